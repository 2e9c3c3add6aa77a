#include "source/previa/LeituraPlanilha.h"

#include <string>
#include <string_view>

#include "source/xls/LeitorXls.h"
#include "source/xlsx/LeitorXlsx.h"
#include "support/Arquivos.h"
#include "support/Texto.h"

namespace versalto {

bool EhPlanilhaXlsx(const std::filesystem::path& caminho) {
  // From the name's last dot: a name that is only ".xlsx" has that extension too.
  std::string nome = caminho.filename().string();
  std::size_t ponto = nome.rfind('.');
  return ponto != std::string::npos &&
         IguaisSemCaixa(std::string_view(nome).substr(ponto), ".XLSX");
}

Planilha LePlanilha(const std::filesystem::path& caminho) {
  // The readers open the file their own way: a FIFO would hold them waiting for a writer.
  ExigeArquivoComum(caminho);
  return EhPlanilhaXlsx(caminho) ? LerXlsx(caminho) : LerXls(caminho);
}

}  // namespace versalto
