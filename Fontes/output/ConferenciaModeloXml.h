#pragma once

// What the XML template says about itself before the first document: whether its documents will
// be well-formed, and in which encoding its values are written.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace versalto {

// The encoding the template declares for its documents. No declaration, or one without an
// encoding, means UTF-8, as in any XML document.
enum class CodificacaoModelo { Utf8, Cp1252 };

// "utf-8" (in any letter case) or no encoding: UTF-8; any other declared encoding keeps the
// values' Windows-1252 bytes (windows-1252 and iso-8859-1 read them as they are).
CodificacaoModelo CodificacaoDoModelo(std::string_view texto);

// Why the template does not make a well-formed document once each placeholder holds a plain
// value, with the line and column where it fails; nullopt when it does.
std::optional<std::string> ProblemaModeloXml(std::string_view texto,
                                             std::span<const std::string_view> marcadores);

// Reads the template at `caminho` and throws FalhaFormato naming it and where it fails when its
// documents would not be well-formed.
void ExigeModeloXmlBemFormado(const std::filesystem::path& caminho,
                              std::span<const std::string_view> marcadores);

}  // namespace versalto
