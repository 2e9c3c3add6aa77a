/*
 * Returns one entry per table column, in table order. Only REGISTRO, POSINI and TAMANHO change
 * visibility with the source kind. CAMPO, ORDEM and MANDATORIO are always hidden, with width 0 and
 * no title.
 */
#include "model/LayoutGrade.h"

#include "support/Texto.h"

namespace versalto {

LayoutGrade LayoutGradeDoTipo(TipoArquivo tipo) {
  using C = ColunaTabela;
  bool headerDetalhe = tipo == TipoArquivo::HeaderDetalhe;
  std::vector<std::string_view> registros;
  // Only Header/Detalhe gets a REGISTRO pick list. Its first entry is empty, so the cell can be
  // cleared from the list.
  if (headerDetalhe) registros = {"", "Header", "Detalhe"};
  return {{
      {C::Campo, "", 0, false, false, {}},
      {C::Descricao, "Campo", 200, true, true, {}},
      {C::Tipo, "Tipo", 90, true, true, {}},
      {C::Registro, "Registro", 60, false, headerDetalhe, registros},
      {C::Coluna, "Coluna", 50, false, true, {}},
      {C::PosIni, "Posição Inicial"_cp, 150, false, tipo == TipoArquivo::PlanilhaExcel, {}},
      {C::Tamanho, "Tamanho", 74, false, tipo != TipoArquivo::TextoSeparador, {}},
      {C::Padrao, "Padrão"_cp, 120, false, true, {}},
      {C::Formato, "Formato", 150, false, true, {}},
      {C::Condicao, "Condição"_cp, 150, true, true, {}},
      {C::Default, "Default", 150, true, true, {}},
      {C::Observacao, "Observações"_cp, 750, true, true, {}},
      {C::Ordem, "", 0, false, false, {}},
      {C::Mandatorio, "", 0, false, false, {}},
  }};
}

}  // namespace versalto
