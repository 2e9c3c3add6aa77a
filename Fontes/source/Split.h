#pragma once

// Splitting of a delimited line into fields: quoted fields ("" stands for one quote), control
// characters and blanks around fields skipped, a trailing separator giving an empty last field.
// Blanks inside a field survive (unless the separator is a blank): they are protected by the
// token "[*ESPACO*]" while the line is cut.

#include <string>
#include <string_view>
#include <vector>

namespace versalto {

// Only the first character of `separador` is used; an empty separator is a Falha. `campos` is
// cleared and refilled; its strings keep their capacity, so a list reused from line to line
// does not allocate once it has grown.
void Split(std::string_view separador, std::string_view linha, std::vector<std::string>& campos);

}  // namespace versalto
