#pragma once

// What the text preview tells about a selection: the line, its record part (Header on odd lines,
// Detalhe on even ones), the 1-based column where the selection starts and its length, so that
// the position and size of a field can be read off the source.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/TiposArquivo.h"

namespace versalto {

struct LeituraSelecao {
  int64_t linha = 0;
  std::string_view registro;  // "Header" or "Detalhe"
  int64_t coluna = 0;
  int64_t tamanho = 0;
  std::string dica;  // the tooltip, lines joined by CR
};

// The read-out of a selection of `tamanho` characters at `inicio` in the preview's text, whose
// line breaks are CR LF (each counts as two characters). A selection that reaches a line break
// is cut before it; nullopt when nothing is left (the tooltip is switched off).
std::optional<LeituraSelecao> LeSelecao(std::string_view texto, int64_t inicio, int64_t tamanho,
                                        TipoArquivo tipo);

// The read-out of a selection already placed: line and column 1-based, tamanho > 0.
LeituraSelecao DescreveSelecao(int64_t linha, int64_t coluna, int64_t tamanho, TipoArquivo tipo);

}  // namespace versalto
