#pragma once

// What the grid, the format and condition dialogs and the preview store in a parametrization
// row, each through the table's own checks (TabelaParametrizacao::Altera), so its listeners
// hear of the cells that changed.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/TabelaParametrizacao.h"
#include "support/TiposArquivo.h"

namespace versalto {

// Stores `texto` in the cell as the grid stores what was typed or chosen: a text with nothing
// but blanks leaves the cell empty (null); an integer column takes a whole number with an
// optional sign and blanks around it, or nothing. Then, as after every row the grid stores, a
// COLUNA of 0 becomes empty. Throws Falha and leaves the row as it was when the text is no
// integer ("'x' is not a valid integer value for field 'COLUNA'") or the table refuses the row.
void AlteraCelula(TabelaParametrizacao& tabela, std::size_t linha, ColunaTabela coluna,
                  std::string_view texto);

// A stretch of the source marked in the preview, counted as the preview counts (64 bits).
struct TrechoMarcado {
  // Fixed-width kinds: 1-based position of its first character in the line. "Planilha
  // Excel": 1-based column of the sheet. "Texto com separador": 1-based field number.
  int64_t coluna = 0;
  // "Planilha Excel" only: 1-based position of its first character in the cell's text; 0 for
  // the whole cell.
  int64_t posicao = 0;
  // Characters marked (fixed-width kinds; "Planilha Excel" with a position).
  int64_t tamanho = 0;
};

// Writes the marked stretch into the row where extraction reads it for the kind: COLUNA and
// TAMANHO for "Simples" and "Header/Detalhe"; COLUNA, POSINI and TAMANHO for "Planilha Excel"
// (POSINI and TAMANHO emptied for a whole cell); COLUNA for "Texto com separador". Throws Falha
// and leaves the row as it was when a needed number is not positive or does not fit the table's
// 32-bit integers.
void MarcaTrecho(TabelaParametrizacao& tabela, std::size_t linha, TipoArquivo tipo,
                 const TrechoMarcado& trecho);

}  // namespace versalto
