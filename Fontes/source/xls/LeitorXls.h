#pragma once

// Reader of .xls workbooks (Excel 5.0 to 2003: a compound file holding a BIFF5 or BIFF8
// stream). Our own because FreeXL, the kept C library, drops formula results, returns booleans
// as integers and refuses some valid files, so it cannot give the cell texts the system needs.
//
// Reads the first sheet in workbook order into a Planilha, each cell as the text the system
// works with: strings in Windows-1252, numbers in the general form (FormataGeral), dates as
// dd/mm/yyyy, times as hh:mm:ss and both as dd/mm/yyyy hh:mm:ss when the cell's format shows
// a date or time, booleans as "True" and "False", errors as their text ("#DIV/0!"), formulas
// as their last computed value. Cells that only carry a style hold no value.

#include <cstdint>
#include <filesystem>
#include <span>

#include "source/planilha/Planilha.h"

namespace versalto {

// The largest .xls file read: the whole file is held while its workbook stream is taken out.
inline constexpr uint64_t kMaximoBytesXls = uint64_t{1} << 30;

// FalhaArquivo when the file cannot be read; FalhaFormato, naming the file, when it is not a
// readable .xls workbook (a file that does not begin as one is refused from its first block)
// or is larger than kMaximoBytesXls.
Planilha LerXls(const std::filesystem::path& arquivo);

// The same from bytes in memory; FalhaFormato messages do not name a file.
Planilha LerXls(std::span<const uint8_t> bytes);

}  // namespace versalto
