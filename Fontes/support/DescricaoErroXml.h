#pragma once

// Why pugixml stopped reading a document, in the words an operator reads (Windows-1252): one
// text per status, for the parametrization packets and the XML template alike.

#include <pugixml.hpp>
#include <string_view>

namespace versalto {

std::string_view DescricaoErroXml(pugi::xml_parse_status status);

}  // namespace versalto
