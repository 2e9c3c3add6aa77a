/*
 * Holds one of three previews: fixed-width lines, delimited text or a sheet. It serves grid cells
 * on demand. A text-only preview reports zero grid rows. Workbook rows come from the sheet.
 * Delimited rows are split lazily, and the one split row is cached in the mutable members so const
 * readers can reuse it.
 */
#include "source/previa/Previa.h"

#include "source/texto/Split.h"

namespace versalto {

Previa Previa::DeTexto(ArquivoTexto arquivo) {
  Previa p;
  p.forma_ = Forma::Texto;
  p.texto_ = std::move(arquivo);
  return p;
}

Previa Previa::DeSeparador(ArquivoTexto arquivo, std::string separador, int32_t colunas) {
  Previa p;
  p.forma_ = Forma::Grade;
  p.texto_ = std::move(arquivo);
  p.separador_ = std::move(separador);
  p.colunas_ = colunas;
  return p;
}

Previa Previa::DePlanilha(Planilha planilha) {
  Previa p;
  p.forma_ = Forma::Grade;
  p.colunas_ = planilha.QuantidadeColunas();
  p.planilha_ = std::move(planilha);
  return p;
}

int64_t Previa::QuantidadeLinhasGrade() const {
  if (forma_ != Forma::Grade) return 0;
  // For a grid, a sheet takes precedence over the text lines.
  if (planilha_) return planilha_->QuantidadeLinhas();
  return static_cast<int64_t>(texto_.QuantidadeLinhas());
}

const std::vector<std::string>& Previa::CamposSeparados(int64_t linha) const {
  // Only a row different from the cached one is split again; -1 means none is cached yet.
  if (linha != linhaSeparada_) {
    Split(separador_, texto_.Linha(static_cast<std::size_t>(linha)), campos_);
    linhaSeparada_ = linha;
  }
  return campos_;
}

void Previa::CelulasDaLinha(int64_t linha, std::vector<std::string>& celulas) const {
  celulas.clear();
  // A row out of range yields an empty vector.
  if (linha < 0 || linha >= QuantidadeLinhasGrade()) return;
  if (planilha_) {
    planilha_->CelulasDaLinha(linha, daLinha_);
    if (daLinha_.empty()) return;
    // The row's length is the last cell's column plus one: cells at columns 0 and 3 give 4
    // strings, with 1 and 2 left empty.
    celulas.resize(static_cast<std::size_t>(daLinha_.back().coluna) + 1);
    for (const Planilha::CelulaDaLinha& c : daLinha_) {
      celulas[static_cast<std::size_t>(c.coluna)].assign(c.texto);
    }
    return;
  }
  celulas = CamposSeparados(linha);
}

std::string_view Previa::Celula(int64_t linha, int32_t coluna) const {
  // A column past the widest row's count is empty even when a field exists.
  if (linha < 0 || linha >= QuantidadeLinhasGrade() || coluna < 0 || coluna >= colunas_) return {};
  if (planilha_) return planilha_->Celula(linha, coluna);
  const std::vector<std::string>& campos = CamposSeparados(linha);
  if (static_cast<std::size_t>(coluna) >= campos.size()) return {};
  // The view points into the cache, so it holds only until another row is split.
  return campos[static_cast<std::size_t>(coluna)];
}

}  // namespace versalto
