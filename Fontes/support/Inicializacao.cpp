#include "support/Inicializacao.h"

#include <filesystem>

#include "VersaoPrograma.h"
#include "support/Logs.h"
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
  const std::filesystem::path pasta = PastaPrograma();
  CriaPastas(pasta / "Log");
  std::error_code erro;
  if (!std::filesystem::exists(CaminhoLogGeral(NomeBase), erro)) {
    ArquivoLog arquivo;
    GravaCabecalhoLog(arquivo, NomeBase, "Log Geral");
  }
  CriaPastas(pasta / "Layouts");
  CriaPastas((pasta / ".." / "cnv").lexically_normal());
  for (const DescricaoTipoArquivo& tipo : kTiposArquivo)
    CriaPastas(pasta / "Layouts" / tipo.pastaLayout);
}

}  // namespace versalto
