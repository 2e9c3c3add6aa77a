#pragma once

// What the workbook part of a BIFF5/BIFF8 stream says before any sheet: the version, the date
// system, the code page of 8-bit text, the number formats reached through each cell style,
// the shared strings and where each sheet's records begin.

#include <cstdint>
#include <span>
#include <vector>

#include "source/planilha/Planilha.h"
#include "source/planilha/TextoCelula.h"
#include "support/PaginaCodigo.h"

namespace versalto {

struct GlobaisBiff {
  bool biff8 = true;
  bool sistema1904 = false;
  ConversorPaginaCodigo pagina;
  std::vector<ClasseFormato> classeDoXf;                      // by cell style index
  std::vector<Planilha::TextoGuardado> textosCompartilhados;  // kept in the sheet's arena
  std::vector<uint32_t> inicioDasPlanilhas;                   // in workbook order

  ClasseFormato ClasseDoXf(uint16_t xf) const {
    return xf < classeDoXf.size() ? classeDoXf[xf] : ClasseFormato::Numero;
  }
};

// Reads from the stream's first record to the end of the workbook part. The shared strings are
// kept in `planilha`'s arena. FalhaFormato for a stream that is not BIFF5/BIFF8, an encrypted
// workbook or a corrupt record.
GlobaisBiff LeGlobais(std::span<const uint8_t> fluxo, Planilha& planilha);

}  // namespace versalto
