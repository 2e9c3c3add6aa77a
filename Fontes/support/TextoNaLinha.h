#pragma once

// A value quoted inside one line of a text the system writes (an error of the record, a problem
// of the parametrization): the value comes from a source or a parametrization and may hold line
// breaks, which would end the line there and let the rest pass for a line of the system's own
// ("Total de Erros: 0", "Linha 99:").

#include <string>
#include <string_view>

namespace versalto {

// Appends the value with every control character (below a blank, and DEL) written as \xNN.
void AcrescentaNaLinha(std::string& destino, std::string_view valor);
std::string NaLinha(std::string_view valor);

}  // namespace versalto
