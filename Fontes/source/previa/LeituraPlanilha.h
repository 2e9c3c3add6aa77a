#pragma once

// The workbook reader is chosen by the file's extension: ".XLSX", compared without regard to
// case, is read as .xlsx; any other extension as .xls.

#include <filesystem>

#include "source/planilha/Planilha.h"

namespace versalto {

bool EhPlanilhaXlsx(const std::filesystem::path& caminho);

// The first sheet of the workbook. Throws Falha with the reader's message.
Planilha LePlanilha(const std::filesystem::path& caminho);

}  // namespace versalto
