#pragma once

// Whether the last line of a text source is blank after trimming, told from the file's end
// alone, so that a reader streaming the lines knows before the first one whether the last is a
// record. The lines are those LeitorLinhas gives: CR LF, LF or a lone CR end a line, a break at
// the end adds no line, and the byte order mark that starts a decoded file is no character. A
// UTF-16 file is read through its decoded lines.

#include <filesystem>

namespace versalto {

// False for a file with no lines. Throws FalhaArquivo when the file cannot be read.
bool UltimaLinhaEmBranco(const std::filesystem::path& caminho);

}  // namespace versalto
