#pragma once

// The parametrization row each catalogue field starts with, and the whole starting table.

#include <cstdint>
#include <string_view>

#include "model/Catalogo.h"
#include "model/TabelaParametrizacao.h"

namespace versalto {

// The row IncluiCampo stores for these arguments: the given columns, the yes/no default of the
// ten yes/no fields, "0" for the branch and the "6-Digitos" format of the document number.
// An empty note or default text stays null, as the table platform keeps an empty text.
LinhaParametrizacao LinhaInicialCatalogo(std::string_view campo, std::string_view descricao,
                                         std::string_view tipo, int32_t ordem,
                                         std::string_view mandatorio, std::string_view observacao,
                                         std::string_view valorDefault);
LinhaParametrizacao LinhaInicialCatalogo(const CampoCatalogo& campo);

// The 51 starting rows in ORDEM order: the table the catalogue reload builds.
TabelaParametrizacao TabelaCatalogo();

}  // namespace versalto
