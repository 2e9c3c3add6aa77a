#include "source/LeituraPlanilha.h"

#include "source/LeitorXls.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

bool EhPlanilhaXlsx(const std::filesystem::path& caminho) {
  return IguaisSemCaixa(caminho.extension().string(), ".XLSX");
}

Planilha LePlanilha(const std::filesystem::path& caminho) {
  if (EhPlanilhaXlsx(caminho)) {
    throw FalhaFormato(std::string("A leitura de planilhas .xlsx ainda não está disponível."_cp));
  }
  return LerXls(caminho);
}

}  // namespace versalto
