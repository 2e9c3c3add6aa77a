#pragma once

// The worksheet part of an .xlsx workbook, scanned once from the inflater into the sheet store:
// each cell's text in the system's forms, no allocation per cell.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "source/planilha/Planilha.h"
#include "source/planilha/TextoCelula.h"
#include "source/xlsx/EscanerXml.h"

namespace versalto {

inline constexpr int64_t kMaximoLinhasXlsx = 1048576;
inline constexpr int32_t kMaximoColunasXlsx = 16384;

// What the sheet needs from the rest of the workbook.
struct ContextoFolha {
  const std::vector<Planilha::TextoGuardado>* textosCompartilhados = nullptr;
  const std::vector<ClasseFormato>* formatosDosEstilos = nullptr;  // by cellXfs index
  bool data1904 = false;
  // The most bytes the sheet's part can hold: what it says of its size is believed only so far.
  uint64_t bytesMaximos = UINT64_MAX;
};

void LeFolhaXlsx(EscanerXml& xml, const ContextoFolha& contexto, Planilha& planilha);

// A cell reference such as "AB12": 0-based row and column. Refuses (FalhaFormato) indexes past
// the format's limits; nullopt when it is no reference.
struct Referencia {
  int64_t linha;
  int32_t coluna;
};
std::optional<Referencia> LeReferencia(std::string_view texto);

// Column letters of a 0-based column: 0 is "A", 27 is "AB".
std::string NomeColuna(int32_t coluna);

// The general number form of a number as the workbook writes it ("1234.5", "1.5E+20") into
// `saida` (at least kMaximoTextoNumero bytes); returns its length, 0 when it is no number.
inline constexpr std::size_t kMaximoTextoNumero = 32;
std::size_t EscreveNumeroGeral(std::string_view bruto, char* saida);

}  // namespace versalto
