#include "source/LeituraPlanilha.h"

#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

bool EhPlanilhaXlsx(const std::filesystem::path& caminho) {
  return IguaisSemCaixa(caminho.extension().string(), ".XLSX");
}

Planilha LePlanilha(const std::filesystem::path& caminho) {
  (void)caminho;
  throw FalhaFormato(std::string("A leitura de planilhas ainda não está disponível."_cp));
}

}  // namespace versalto
