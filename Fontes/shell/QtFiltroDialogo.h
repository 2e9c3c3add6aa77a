#pragma once

// A file filter in the notation of the source kinds ("description|pattern" pairs joined by "|",
// patterns inside a pair by ";") as the name filters of Qt's open dialog. Each pattern is offered
// in upper case too, since files written on Windows often end in .TXT or .CSV and the dialog
// tells letter case apart elsewhere. "Todos os arquivos (*)" comes last, for a file named
// otherwise.

#include <QStringList>
#include <string_view>

namespace versalto {

QStringList FiltrosDialogo(std::string_view filtro);

}  // namespace versalto
