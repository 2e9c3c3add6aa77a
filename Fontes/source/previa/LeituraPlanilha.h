#pragma once

// The workbook reader is chosen by the file's first bytes, not by its name: a zip package is
// read as .xlsx (that reader names the other zip-based formats, .xlsb and OpenDocument), a
// compound file as .xls. A file that is neither goes to the reader its extension names
// (".XLSX", compared without regard to case, or else .xls), whose message says what it is not.

#include <filesystem>

#include "source/planilha/Planilha.h"

namespace versalto {

enum class FormatoPlanilha { Xls, Xlsx };

FormatoPlanilha FormatoDaPlanilha(const std::filesystem::path& caminho);
bool EhPlanilhaXlsx(const std::filesystem::path& caminho);

// The first sheet of the workbook, read by the reader of `formato`. Throws Falha with the
// reader's message.
Planilha LePlanilha(const std::filesystem::path& caminho, FormatoPlanilha formato);
Planilha LePlanilha(const std::filesystem::path& caminho);

}  // namespace versalto
