#pragma once

// Core text is Windows-1252 bytes; the windows speak QString. These two convert at that edge.

#include <QString>
#include <string>
#include <string_view>

namespace versalto {

QString TextoQt(std::string_view cp1252);
// Characters Windows-1252 lacks become "?".
std::string TextoCp1252(const QString& texto);

}  // namespace versalto
