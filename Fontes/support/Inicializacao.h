#pragma once

// What the program prepares each time it starts, for the desktop program and the command line
// alike, and the version text of its caption.

#include <string>

namespace versalto {

// "Versão 6.0": the major and minor numbers of the program's version.
std::string PegaVersao();

// Creates P/Log, writes today's general log header ("Log Geral") when that file does not exist
// yet, then creates P/Layouts, P/../cnv and P/Layouts/<kind folder> for each source kind.
// The first failure propagates (FalhaArquivo) and the remaining steps are skipped.
void PreparaPastasIniciais();

}  // namespace versalto
