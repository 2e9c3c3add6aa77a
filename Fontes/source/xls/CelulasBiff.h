#pragma once

// The cell records of one sheet of a BIFF5/BIFF8 stream, turned into cell texts.

#include <cstdint>
#include <span>

#include "source/planilha/Planilha.h"
#include "source/xls/GlobaisBiff.h"

namespace versalto {

// Reads the sheet whose BOF record is at `inicio` up to its EOF, adding each cell that holds a
// value to `planilha`. FalhaFormato for a corrupt record or a column past the format's 256.
void LeCelulas(std::span<const uint8_t> fluxo, uint32_t inicio, const GlobaisBiff& globais,
               Planilha& planilha);

}  // namespace versalto
