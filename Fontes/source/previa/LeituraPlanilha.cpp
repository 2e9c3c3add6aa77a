#include "source/previa/LeituraPlanilha.h"

#include <fstream>
#include <string>
#include <string_view>

#include "source/xls/LeitorXls.h"
#include "source/xlsx/LeitorXlsx.h"
#include "support/Arquivos.h"
#include "support/Texto.h"

namespace versalto {

namespace {

FormatoPlanilha PelaExtensao(const std::filesystem::path& caminho) {
  // From the name's last dot: a name that is only ".xlsx" has that extension too.
  std::string nome = caminho.filename().string();
  std::size_t ponto = nome.rfind('.');
  bool xlsx =
      ponto != std::string::npos && IguaisSemCaixa(std::string_view(nome).substr(ponto), ".XLSX");
  return xlsx ? FormatoPlanilha::Xlsx : FormatoPlanilha::Xls;
}

}  // namespace

FormatoPlanilha FormatoDaPlanilha(const std::filesystem::path& caminho) {
  char inicio[8] = {};
  std::size_t lidos = 0;
  std::error_code erro;
  // Only a file is opened to look: anything else goes to its reader, which refuses it.
  if (std::filesystem::is_regular_file(caminho, erro)) {
    std::ifstream arquivo(caminho, std::ios::binary);
    arquivo.read(inicio, sizeof inicio);
    lidos = static_cast<std::size_t>(arquivo.gcount());
  }
  std::string_view assinatura(inicio, lidos);
  // Local file header, or the end of an empty archive.
  if (assinatura.starts_with("PK\x03\x04") || assinatura.starts_with("PK\x05\x06")) {
    return FormatoPlanilha::Xlsx;
  }
  if (assinatura == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
    return FormatoPlanilha::Xls;
  }
  return PelaExtensao(caminho);
}

bool EhPlanilhaXlsx(const std::filesystem::path& caminho) {
  return FormatoDaPlanilha(caminho) == FormatoPlanilha::Xlsx;
}

Planilha LePlanilha(const std::filesystem::path& caminho, FormatoPlanilha formato) {
  // The readers open the file their own way: a FIFO would hold them waiting for a writer.
  ExigeArquivoComum(caminho);
  return formato == FormatoPlanilha::Xlsx ? LerXlsx(caminho) : LerXls(caminho);
}

Planilha LePlanilha(const std::filesystem::path& caminho) {
  return LePlanilha(caminho, FormatoDaPlanilha(caminho));
}

}  // namespace versalto
