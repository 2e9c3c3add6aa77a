#pragma once

// The Editar buttons' clicks over the grid's FORMATO and CONDICAO cells: each opens its modal
// dialog on a row of the table and frees it when it closes. A dialog that cannot be opened (a
// stored text it cannot read back) is shown as a failure of opening it.

#include <QWidget>
#include <cstddef>
#include <string>

#include "model/RegrasGrade.h"
#include "model/TabelaParametrizacao.h"
#include "support/Interacao.h"

namespace versalto {

// BtnEditFormatClick: the dialog of the row's TIPO (DialogoFormatoDoTipo); an integer row opens
// none. Returns the dialog chosen, Nenhum also when it could not be opened.
DialogoFormato AbreFormato(QWidget* pai, Dialogos& dialogos, TabelaParametrizacao& tabela,
                           std::size_t linha);

// BtnEditCondicaoClick: the condition dialog on the row. False when it could not be opened.
bool AbreCondicao(QWidget* pai, Dialogos& dialogos, TabelaParametrizacao& tabela, std::size_t linha,
                  const std::string& telefoneSuporte);

}  // namespace versalto
