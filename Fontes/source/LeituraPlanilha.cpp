/*
 * Picks the workbook reader by extension: .xlsx in any letter case goes to LerXlsx, and any other
 * extension, or none, goes to LerXls.
 */
#include "source/LeituraPlanilha.h"

#include "source/LeitorXls.h"
#include "source/LeitorXlsx.h"
#include "support/Texto.h"

namespace versalto {

bool EhPlanilhaXlsx(const std::filesystem::path& caminho) {
  return IguaisSemCaixa(caminho.extension().string(), ".XLSX");
}

Planilha LePlanilha(const std::filesystem::path& caminho) {
  return EhPlanilhaXlsx(caminho) ? LerXlsx(caminho) : LerXls(caminho);
}

}  // namespace versalto
