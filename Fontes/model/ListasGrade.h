#pragma once

// The pick lists of the parametrization grid's cells: PADRAO by the row's CAMPO, FORMATO of
// the document number, and COLUNA after a sheet or delimited file was loaded (REGISTRO's is in
// LayoutGrade). Every list starts with the empty entry; an entry is stored exactly as shown.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace versalto {

// The PADRAO list of a row whose CAMPO is `campo`; empty when the field has none (its default
// is typed freely). Texts are Windows-1252.
std::span<const std::string_view> ListaPadrao(std::string_view campo);

// The FORMATO list of the document number: the empty entry, "6-Digitos", "9-Digitos".
std::span<const std::string_view> ListaFormatoNumero();

// The COLUNA list after a load: "0", "1", ... up to `quantidade` data columns.
std::vector<std::string> ListaColunas(int quantidade);

}  // namespace versalto
