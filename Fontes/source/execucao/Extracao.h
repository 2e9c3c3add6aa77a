#pragma once

// Field value extraction: for one source record, the raw value of every parametrization row,
// cut from the record by the rules of the source kind (or the row's default), handed to the
// row's validator in table order; after each row the key values are captured from the record's
// value slots. One walk serves every kind: only the cut differs. What depends only on the table
// (type family, given positions, the default after the dash rule, the key slot) is worked out
// once per run.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/TabelaParametrizacao.h"
#include "source/estado/EstadoRegistro.h"
#include "source/planilha/Planilha.h"
#include "source/texto/ArquivoTexto.h"
#include "source/texto/Split.h"
#include "transform/DestinoValores.h"
#include "transform/FamiliaTipo.h"

namespace versalto {

class Extracao {
 public:
  // The table, the record state and the destination (the run's Validador) must outlive the
  // extraction, and the table must not change while it is in use.
  Extracao(const TabelaParametrizacao& tabela, EstadoRegistro& registro, DestinoValores& destino);

  // Kind "Simples". A failure is passed on as a Falha whose message starts with the trace of the
  // row being processed ("Linha N: Campo: ..., Texto: <the line>") and a blank.
  void GeraValores(std::string_view linha, int64_t numeroLinha);
  // Kind "Header/Detalhe"; numeroLinha is the header line's number.
  void GeraValoresHeaderDetalhe(std::string_view header, int64_t numeroLinha,
                                std::string_view detalhe);
  // Kind "Texto com separador": line numeroLinha (1-based) of the run's line store.
  void GeraValoresCSV(const ArquivoTexto& linhas, int64_t numeroLinha, std::string_view separador);
  void GeraValoresCSV(std::string_view linha, int64_t numeroLinha, std::string_view separador);
  // Kind "Planilha Excel", read from .xls or .xlsx alike: sheet row numeroLinha (1-based).
  void GeraValoresPlanilha(const Planilha& planilha, int64_t numeroLinha);

  // Captures the document number, ramo or driver's CPF when row `linha` is theirs.
  void GuardaCamposChave(std::size_t linha);

 private:
  enum class Chave { Nenhuma, Numero, Ramo, CpfMotorista };
  struct Regra {
    FamiliaTipo familia = FamiliaTipo::Nenhuma;
    // Position columns as the table holds them, 0 for null.
    int32_t coluna = 0;
    int32_t tamanho = 0;
    int32_t posIni = 0;
    std::string_view padrao;         // PADRAO whole
    std::string_view padraoDefault;  // PADRAO after the dash rule of integer rows
    bool cortaCampoNoTraco = false;  // delimited text: an integer field keeps what precedes "-"
    bool header = false;             // REGISTRO is "Header"
    int slot = -1;                   // CAMPO's slot in the record values
    Chave chave = Chave::Nenhuma;
  };

  void PreparaRegras();
  template <typename Corte>
  void Percorre(int64_t numeroLinha, std::size_t& linha, Corte corte);
  static std::string_view ValorPosicional(const Regra& r, std::string_view linha);
  std::string_view ValorSeparado(const Regra& r) const;
  std::string_view ValorPlanilha(const Regra& r) const;
  std::string_view CelulaDaColuna(int32_t coluna) const;
  std::string Rastro(std::size_t linha, int64_t numeroLinha, std::string_view texto) const;

  const TabelaParametrizacao& tabela_;
  EstadoRegistro& registro_;
  DestinoValores& destino_;
  std::vector<Regra> regras_;
  CamposDaLinha campos_;                          // the split delimited line
  std::vector<Planilha::CelulaDaLinha> celulas_;  // the sheet row
};

}  // namespace versalto
