#pragma once

// How the parametrization grid shows the table's columns for a source kind: title, width in
// pixels, read-only flag, visibility and the pick list of the cell. The window applies it to its
// table view; PADRAO and FORMATO get their per-row pick lists from the grid editor.

#include <array>
#include <string_view>
#include <vector>

#include "model/TabelaParametrizacao.h"
#include "support/TiposArquivo.h"

namespace versalto {

struct ColunaGrade {
  ColunaTabela coluna;
  std::string_view titulo;  // Windows-1252
  int largura;
  bool somenteLeitura;
  bool visivel;
  std::vector<std::string_view> listaEscolha;  // empty: no pick list
};

using LayoutGrade = std::array<ColunaGrade, kQuantidadeColunas>;

// The columns in table order, laid out for the kind.
LayoutGrade LayoutGradeDoTipo(TipoArquivo tipo);

}  // namespace versalto
