/*
 * Prepares what the program needs at each start: the log, layout and output folders, today's
 * general log, and the XML template copied into P. PreparaPastasIniciais runs these steps in
 * order. Only the log step catches its own failure and reports it; a failure in any other step
 * stops the ones after it. PegaVersao formats the caption's version text.
 */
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

namespace {

// The day's header, or, when the file is there, an opening that tells at once whether the log
// can be written.
void PreparaLogGeral(Dialogos& avisos) noexcept {
  try {
    ArquivoLog arquivo;
    std::error_code erro;
    // An existing file is only opened, to check at once that it can be written. A missing one gets
    // the day's header.
    if (std::filesystem::exists(CaminhoLogGeral(NomeBase), erro)) {
      AbreLogGeral(arquivo, NomeBase);
    } else {
      GravaCabecalhoLog(arquivo, NomeBase, "Log Geral");
    }
  } catch (const std::exception& falha) {
    // This reports at most once per run and never stops the start.
    AvisaFalhaLogGeral(avisos, falha);
  }
}

}  // namespace

void PreparaPastasIniciais(Dialogos& avisos) {
  CriaPastas(PastaLog());
  PreparaLogGeral(avisos);
  CriaPastas(PastaLayouts());
  CriaPastas(PastaSaida().lexically_normal());
  // One folder per source kind, using each index of kTiposArquivo as the kind.
  for (std::size_t i = 0; i < kTiposArquivo.size(); ++i)
    CriaPastas(PastaDoTipo(static_cast<TipoArquivo>(i)));
  CopiaModeloXmlInstalado(PastaExecutavel());
}

void CopiaModeloXmlInstalado(const std::filesystem::path& pastaExecutavel) {
  const auto amostra = CaminhoModeloXmlInstalado(pastaExecutavel);
  // An existing template is never overwritten, and a missing sample skips the copy without error.
  if (ArquivoExiste(CaminhoModeloXml()) || !ArquivoExiste(amostra)) return;
  GravaArquivoAtomico(CaminhoModeloXml(), LeArquivo(amostra));
}

}  // namespace versalto
