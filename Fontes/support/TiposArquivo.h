#pragma once

// The four source kinds, identified by their position in the kind list.

#include <array>
#include <string_view>

#include "support/Texto.h"

namespace versalto {

enum class TipoArquivo : int {
  Simples = 0,
  HeaderDetalhe = 1,
  PlanilhaExcel = 2,
  TextoSeparador = 3
};

struct DescricaoTipoArquivo {
  std::string_view legenda;      // item text of the kind list
  std::string_view pastaLayout;  // folder below P/Layouts ("/" and blanks turned into "_")
  std::string_view filtro;       // open-dialog filter, description|pattern pairs
};

inline constexpr std::array<DescricaoTipoArquivo, 4> kTiposArquivo = {{
    {"Simples", "Simples", "*.txt|*.txt"},
    {"Header/Detalhe", "Header_Detalhe", "*.txt|*.txt"},
    {"Planilha Excel", "Planilha_Excel", "*.xls, *.xlsx|*.xls; *.xlsx"},
    {"Texto com separador", "Texto_com_separador", "*.txt|*.txt|*.csv|*.csv"},
}};

constexpr const DescricaoTipoArquivo& Descricao(TipoArquivo tipo) {
  return kTiposArquivo[static_cast<std::size_t>(tipo)];
}

// The target kind chosen with the radio buttons "Txt-Layout  Padrão " and "Xml-Outros Docs".
enum class TipoSaida { LayoutPadrao, XmlOutros };

}  // namespace versalto
