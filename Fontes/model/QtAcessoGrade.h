#pragma once

// What a screen reader reads of a table view whose columns hide by source kind (the
// parametrization grid): a table of the columns shown only, in the order they are shown, with
// their titles as column headers and each cell's text; among its children the hidden columns'
// titles and cells are invisible. Qt's own table counts every column of the model and gives
// the titles of hidden columns as showing.

class QTableView;

namespace versalto {

// Gives `tabela` that accessible interface; the view calls it when created.
void AcompanhaColunasVisiveis(QTableView* tabela);

}  // namespace versalto
