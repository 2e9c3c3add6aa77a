#pragma once

// The live sample of the parametrization grid: for one row, the value it takes from one record
// of the loaded source and what that value becomes after the row's condition and format, with
// the problems validation finds in it, so that a wrong position or format shows before a run.
// The record goes through the run's own extraction and validators, every row in ORDEM order
// (a RAMO condition sees the record's ramo), and nothing is shown or written: a message a
// validator would show becomes one of the problems.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/TabelaParametrizacao.h"
#include "source/previa/Previa.h"
#include "support/TiposArquivo.h"

namespace versalto {

struct FonteAmostra {
  TipoArquivo tipo = TipoArquivo::Simples;
  const Previa* previa = nullptr;  // the loaded source; null when none is
  std::string separador;           // of delimited text
  // The record as the run numbers it: its line (the header's for "Header/Detalhe", moved to
  // the next odd line as the run does) or its sheet row, 1-based.
  int64_t registro = 1;
  int anoAtual = 2000;  // places two-digit years
};

struct AmostraCampo {
  int64_t registro = 0;   // the record sampled
  std::string lido;       // what the row takes from it: its cut, its cell or field, its default
  std::string resultado;  // the value validation stores for it
  std::string problemas;  // what validation says of it, one problem a line (CR); empty: valid
  bool operator==(const AmostraCampo&) const = default;
};

// The sample of row `linha` (0-based, ORDEM order); nullopt when no source is loaded, the record
// is past its end, delimited text has no separator yet, or the row's TIPO has no type family
// (nothing is extracted for it).
std::optional<AmostraCampo> AmostraDoCampo(const TabelaParametrizacao& tabela, std::size_t linha,
                                           const FonteAmostra& fonte);

}  // namespace versalto
