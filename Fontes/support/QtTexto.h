#pragma once

// Core text is Windows-1252 bytes; the windows speak QString. These two convert at that edge.

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace versalto {

QString TextoQt(std::string_view cp1252);
// Characters Windows-1252 lacks become "?".
std::string TextoCp1252(const QString& texto);

// A path as the windows show it, and the path of a name a window was given.
QString QtDoCaminho(const std::filesystem::path& caminho);
std::filesystem::path CaminhoDeQt(const QString& nome);

}  // namespace versalto
