#pragma once

// The records a run of a text source goes through, counted without the run: every line
// ("Simples"), every header line ("Header/Detalhe"), every line but a blank last one (delimited
// text, whose run drops it). The command line checks the range it is given against them, as the
// window's line lists, which hold only the file's lines, check it.

#include <filesystem>

#include "source/previa/CarregaArquivo.h"
#include "support/TiposArquivo.h"

namespace versalto {

// Throws what the line reader throws, and the run's refusal of a "Header/Detalhe" file with an
// odd number of lines. Not for sheets: their rows come with the workbook.
ListaLinhas RegistrosDoTexto(TipoArquivo tipo, const std::filesystem::path& arquivo);

}  // namespace versalto
