#pragma once

// What the program prepares each time it starts, for the desktop program and the command line
// alike, and the version text of its caption.

#include <filesystem>
#include <string>

#include "support/Interacao.h"

namespace versalto {

// "Versão 6.0": the major and minor numbers of the program's version.
std::string PegaVersao();

// Creates P/Log, writes today's general log header ("Log Geral") when that file does not exist
// yet, then creates P/Layouts, P/../cnv and P/Layouts/<kind folder> for each source kind;
// an installed program then copies the XML template sample it carries into P when P has no
// template (so XML output works from the first start). A general log that cannot be written is
// said through `avisos` (once, AvisaFalhaLogGeral) and the start goes on; any other failure
// propagates (FalhaArquivo) and the remaining steps are skipped.
void PreparaPastasIniciais(Dialogos& avisos);

// The copy of the template sample: from the data installed beside the executable's folder
// into P, only when P has no template and the sample is there.
void CopiaModeloXmlInstalado(const std::filesystem::path& pastaExecutavel);

}  // namespace versalto
