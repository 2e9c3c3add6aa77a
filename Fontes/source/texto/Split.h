#pragma once

// Splitting of a delimited line into fields (Windows-1252 text).
//
// Only the first character of the separator separates. Unless the separator is exactly one
// blank, blanks are ordinary characters: they neither end a field nor are skipped. Characters
// with codes 1 to 32 are skipped before and after a field and end an unquoted field. A field
// that begins with a double quote runs to the next lone double quote ("" inside stands for one);
// what follows the closing quote up to the next separator starts a new field. A separator at the
// end of the line adds an empty field; two in a row give an empty field between them. The text
// "[*ESPACO*]" inside a field is read as a blank.

#include <string>
#include <string_view>
#include <vector>

namespace versalto {

// Fills `campos` with the fields of `linha`. The strings already in `campos` are reused, so a
// caller that keeps the vector from line to line allocates only when a field grows. An empty
// separator is a Falha.
void Split(std::string_view separador, std::string_view linha, std::vector<std::string>& campos);

}  // namespace versalto
