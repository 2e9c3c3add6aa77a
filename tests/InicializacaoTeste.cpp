/*
 * Checks the startup helpers. PegaVersao must give the fixed version text. In a fresh machine
 * environment, PreparaPastasIniciais must create every program folder and a log file under Log.
 * When a file stands where Layouts must go, it must throw FalhaArquivo naming that folder.
 */
#include "support/Inicializacao.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apoio/AmbienteMaquina.h"
#include "apoio/InteracaoFalsa.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {
namespace {

using teste::AmbienteMaquina;

// One instance is shared by both tests, so whatever it records is not reset between them.
teste::InteracaoFalsa avisosDaPartida;

TEST(Inicializacao, PegaVersaoDaMaiorEMenor) {
  EXPECT_EQ(PegaVersao(), "Versão 6.0"_cp);
}

TEST(Inicializacao, PrimeiraPartidaCriaTodasAsPastasEOLogDoDia) {
  AmbienteMaquina maquina;
  PreparaPastasIniciais(avisosDaPartida);
  for (const char* pasta :
       {"prog/Log", "prog/Layouts", "prog/Layouts/Simples", "prog/Layouts/Header_Detalhe",
        "prog/Layouts/Planilha_Excel", "prog/Layouts/Texto_com_separador", "cnv", "Log"}) {
    EXPECT_TRUE(std::filesystem::is_directory(maquina.raiz / pasta)) << pasta;
  }
  EXPECT_TRUE(std::filesystem::exists(maquina.raiz / "Log" / "Versalto_110425_PC01.Log"));
}

TEST(Inicializacao, PastaImpossivelInterrompeComAFalha) {
  AmbienteMaquina maquina;
  // A plain file with the folder's name makes creating that folder impossible.
  std::ofstream(maquina.pasta / "Layouts") << "um arquivo no lugar da pasta";
  try {
    PreparaPastasIniciais(avisosDaPartida);
    FAIL() << "deveria falhar";
  } catch (const FalhaArquivo& falha) {
    EXPECT_NE(std::string(falha.what()).find("Layouts"), std::string::npos) << falha.what();
  }
  // No cnv folder exists after the failure, so creation stops at the blocked folder instead of
  // going on to the later ones.
  EXPECT_FALSE(std::filesystem::exists(maquina.raiz / "cnv"));
}

}  // namespace
}  // namespace versalto
