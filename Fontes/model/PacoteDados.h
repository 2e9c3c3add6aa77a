#pragma once

// The XML data packet in which parametrization files and P/Temp.xml keep the table.
//
// Reading takes what the table platform writes: one line or indented; no encoding declared and
// raw Windows-1252 bytes, or encoding="UTF-8"; escaped and raw control characters; PARAMS with a
// change log, other attributes or PARAM children; a stray closing </PARAMS>; and ROWs with
// RowState, of which the current table is every row with (RowState & 0x23) == 0. A delta packet
// (DATASET_DELTA="1") is refused, and so is a malformed one: an attribute twice in an element, a
// second packet after the first, an element inside a ROW, two current rows of one field (which
// mapping would count?). FIELDs are matched to the table's 14 columns by attrname, without
// regard to letter case: a FIELD the table does not know is dropped with its values, and
// a column the file does not declare is null in every row (a file written before the column
// existed). The file's own column set is kept for the reconciliation.
//
// Writing produces the platform's one-line merged form (no change log), values as
// Windows-1252 bytes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/TabelaParametrizacao.h"

namespace versalto {

// A parametrization holds 51 rows of a few kilobytes each, even with a long change log: a file
// past this is no parametrization and is refused before it is read.
inline constexpr uint64_t kTamanhoMaximoPacote = uint64_t{16} << 20;

struct PacoteDados {
  // The table's columns that the file declares in its FIELDS.
  std::array<bool, kQuantidadeColunas> temColuna{};
  // The current rows, in the file's order, as read (not yet stored in a table).
  std::vector<LinhaParametrizacao> linhas;
  // For each current row, its ROW's number in the file (from 1, every ROW counted), for messages.
  std::vector<int> numeroRow;

  bool TemColuna(ColunaTabela c) const { return temColuna[static_cast<std::size_t>(c)]; }
};

// Reads a packet from its bytes. `nomeArquivo` (Windows-1252) names the file in messages.
// Throws FalhaFormato saying where and why the packet cannot be read.
PacoteDados LePacoteDados(std::string_view bytes, std::string_view nomeArquivo);
// The same from a file, which must be a regular file of at most kTamanhoMaximoPacote bytes
// (FalhaArquivo otherwise).
PacoteDados LeArquivoPacote(const std::filesystem::path& caminho);

// The rows stored in a table (trailing blanks dropped, widths, required columns, unique ORDEM).
// A row that cannot be stored fails with a message naming the file and the row.
TabelaParametrizacao MontaTabela(const PacoteDados& pacote, std::string_view nomeArquivo);
// LeArquivoPacote and MontaTabela: the table the file holds, in ORDEM order.
TabelaParametrizacao LeTabelaParametrizacao(const std::filesystem::path& caminho);

// The packet of a table, byte for byte as the platform writes a merged table.
std::string EscrevePacoteDados(const TabelaParametrizacao& tabela);
// Writes the packet over the file atomically (GravaArquivoAtomico: temporary file beside it,
// flushed to disk, then renamed; a symbolic link's target is what is rewritten).
void GravaTabelaParametrizacao(const std::filesystem::path& caminho,
                               const TabelaParametrizacao& tabela);

}  // namespace versalto
