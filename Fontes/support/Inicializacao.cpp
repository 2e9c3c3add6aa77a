#include "support/Inicializacao.h"

#include <filesystem>

#include "VersaoPrograma.h"
#include "support/Arquivos.h"
#include "support/Logs.h"
#include "support/PastasPrograma.h"
#include "support/Plataforma.h"
#include "support/Texto.h"
#include "support/TiposArquivo.h"
#include "support/Utilitarios.h"

namespace versalto {

std::string PegaVersao() {
  return std::string("Versão "_cp) + std::to_string(kVersaoMaior) + "." +
         std::to_string(kVersaoMenor);
}

void PreparaPastasIniciais() {
  CriaPastas(PastaLog());
  if (!std::filesystem::exists(CaminhoLogGeral(NomeBase))) {
    ArquivoLog arquivo;
    GravaCabecalhoLog(arquivo, NomeBase, "Log Geral");
  }
  CriaPastas(PastaLayouts());
  CriaPastas(PastaSaida().lexically_normal());
  for (std::size_t i = 0; i < kTiposArquivo.size(); ++i)
    CriaPastas(PastaDoTipo(static_cast<TipoArquivo>(i)));
  CopiaModeloXmlInstalado(PastaExecutavel());
}

void CopiaModeloXmlInstalado(const std::filesystem::path& pastaExecutavel) {
  const auto amostra = CaminhoModeloXmlInstalado(pastaExecutavel);
  if (ArquivoExiste(CaminhoModeloXml()) || !ArquivoExiste(amostra)) return;
  GravaArquivoAtomico(CaminhoModeloXml(), LeArquivo(amostra));
}

}  // namespace versalto
