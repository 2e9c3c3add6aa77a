#pragma once

// The .xlsx reader: the first worksheet in workbook order, into the sheet store, with every
// cell's text in the system's forms (numbers in the general form, dates dd/mm/yyyy, times
// hh:mm:ss, date-times both, booleans "True"/"False", text in Windows-1252). The package is
// untrusted: a file that is no workbook, a damaged or truncated zip, a zip bomb, a DTD, an index
// beyond the format's limits fail with FalhaFormato and a clear message; memory stays bounded.

#include <filesystem>
#include <string>
#include <string_view>

#include "source/planilha/Planilha.h"
#include "source/xlsx/PacoteXlsx.h"

namespace versalto {

Planilha LerXlsx(const std::filesystem::path& arquivo);
Planilha LerXlsx(const std::filesystem::path& arquivo, const LimitesXlsx& limites);
// A workbook held in memory.
Planilha LerXlsxDaMemoria(std::string_view bytes, const LimitesXlsx& limites = {});

// The part a relationship's target names: `alvo` relative to the folder of the part `origem`
// ("xl/workbook.xml"), or absolute from the package root ("/xl/..."); "." and ".." resolved,
// %XX escapes decoded.
std::string ResolveAlvo(std::string_view origem, std::string_view alvo);

}  // namespace versalto
