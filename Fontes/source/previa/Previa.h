#pragma once

// What the preview of a loaded source shows, handed out on demand: the lines of a fixed-width
// text (kinds "Simples" and "Header/Detalhe"), or the rows of cells of a grid (spreadsheets and
// delimited text). A delimited row is split only when it is asked for; its column count is
// worked out once, when the file is loaded. The numbering row and column of the grid are the
// view's, not part of the data.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "source/planilha/Planilha.h"
#include "source/texto/ArquivoTexto.h"

namespace versalto {

class Previa {
 public:
  enum class Forma { Texto, Grade };

  static Previa DeTexto(ArquivoTexto arquivo);
  // `colunas`: the largest number of fields of any line.
  static Previa DeSeparador(ArquivoTexto arquivo, std::string separador, int32_t colunas);
  static Previa DePlanilha(Planilha planilha);

  Forma Tipo() const { return forma_; }

  // Text view: its lines, without their breaks.
  std::size_t QuantidadeLinhasTexto() const { return texto_.QuantidadeLinhas(); }
  std::string_view LinhaTexto(std::size_t i) const { return texto_.Linha(i); }

  // Grid: data rows and columns (0-based here; the view numbers them from 1).
  int64_t QuantidadeLinhasGrade() const;
  int32_t QuantidadeColunasGrade() const { return colunas_; }
  // The cells of a row up to its last one (a sheet row's last value, a delimited line's last
  // field), empty where the row has none: a row is as long as itself, not as the widest row.
  void CelulasDaLinha(int64_t linha, std::vector<std::string>& celulas) const;
  // One cell; a delimited row stays split until another row is asked for.
  std::string_view Celula(int64_t linha, int32_t coluna) const;
  // The sheet of a workbook preview; null for the other kinds.
  const Planilha* PlanilhaLida() const { return planilha_ ? &*planilha_ : nullptr; }

 private:
  const std::vector<std::string>& CamposSeparados(int64_t linha) const;

  Forma forma_ = Forma::Texto;
  ArquivoTexto texto_;  // text kinds and delimited text
  std::optional<Planilha> planilha_;
  std::string separador_;
  int32_t colunas_ = 0;

  mutable int64_t linhaSeparada_ = -1;
  mutable std::vector<std::string> campos_;
  mutable std::vector<Planilha::CelulaDaLinha> daLinha_;  // refilled row by row
};

}  // namespace versalto
