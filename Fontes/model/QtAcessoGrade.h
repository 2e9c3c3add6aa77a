#pragma once

// What a screen reader reads of a table view whose columns hide by source kind (the
// parametrization grid): a table of the columns in sight only, in the order they are shown,
// with their titles as column headers and each cell's text. Qt's own table lists every column
// of the model, hidden ones included, with their titles as showing.

class QTableView;

namespace versalto {

// Gives `tabela` that accessible interface; the view calls it when created.
void AcompanhaColunasVisiveis(QTableView* tabela);

}  // namespace versalto
