/*
 * Exercises the general log and the error log inside AmbienteMaquina, whose clock and folders each
 * test adjusts. The expectations rest on its default instant and on PC01 as the machine name.
 * PreparaPastasIniciais starts a day's general log with kCabecalho and reports its own failures
 * through an InteracaoFalsa. GravaLog and GravaLinhasLog append timestamped CR LF lines, while
 * RegistraErro and GravaLogErro append to a daily error file under pasta and swallow their
 * failures.
 */
#include "support/Logs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apoio/AmbienteMaquina.h"
#include "apoio/InteracaoFalsa.h"
#include "support/Erros.h"
#include "support/Inicializacao.h"
#include "support/Texto.h"
#include "support/Utilitarios.h"

namespace versalto {
namespace {

using teste::AmbienteMaquina;

// Where the start says what it could not do.
teste::InteracaoFalsa avisosDaPartida;

// Only PreparaPastasIniciais writes this header, and only when the day's file does not exist yet;
// events add none.
const std::string kCabecalho =
    "Log Geral\r\n"
    "\r\n"
    "Hora      Evento\r\n"
    "-------- -------------------------------------------------------------\r\n";

struct CasoNome {
  bool rede;
  Data dia;
  const char* nome;
};

// The name is Versalto_ followed by day, month and two-digit year, plus _ and the machine name
// only when a network is present; GravaLog alone creates the file.
TEST(Logs, NomeDoLogGeralTemDataESufixoDaMaquinaSoComRede) {
  const CasoNome casos[] = {
      {true, {2025, 4, 11}, "Versalto_110425_PC01.Log"},
      {false, {2025, 4, 11}, "Versalto_110425.Log"},
      {true, {2000, 1, 2}, "Versalto_020100_PC01.Log"},
  };
  for (const CasoNome& caso : casos) {
    AmbienteMaquina maquina;
    DefineRedePresente(caso.rede);
    maquina.instante.data = caso.dia;
    GravaLog("evento");
    EXPECT_EQ(CaminhoLogGeral(NomeBase), maquina.raiz / "Log" / caso.nome);
    EXPECT_TRUE(std::filesystem::exists(maquina.raiz / "Log" / caso.nome)) << caso.nome;
  }
}

// A second start on the same day finds the file and adds no header; a new day gets a new file
// holding only the header.
TEST(Logs, DuasPartidasNoMesmoDiaGravamUmSoCabecalho) {
  AmbienteMaquina maquina;
  PreparaPastasIniciais(avisosDaPartida);
  GravaLog("primeira");
  maquina.instante.hora = {15, 0, 1};
  PreparaPastasIniciais(avisosDaPartida);
  GravaLog("segunda");

  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.raiz / "Log" / "Versalto_110425_PC01.Log"),
            kCabecalho + "10:20:30 primeira\r\n15:00:01 segunda\r\n");

  maquina.instante = {{2025, 4, 12}, {8, 0, 0}};
  PreparaPastasIniciais(avisosDaPartida);
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.raiz / "Log" / "Versalto_120425_PC01.Log"),
            kCabecalho);
}

// The file is picked by each event's instant, so the line past midnight opens a new file without a
// header, since no start ran for that day.
TEST(Logs, EventoDepoisDaMeiaNoiteVaiParaOArquivoDoNovoDiaSemCabecalho) {
  AmbienteMaquina maquina;
  maquina.instante = {{2025, 4, 10}, {23, 59, 58}};
  PreparaPastasIniciais(avisosDaPartida);
  GravaLog("antes");
  maquina.instante = {{2025, 4, 11}, {0, 0, 3}};
  GravaLog("Dialog: depois");

  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.raiz / "Log" / "Versalto_100425_PC01.Log"),
            kCabecalho + "23:59:58 antes\r\n");
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.raiz / "Log" / "Versalto_110425_PC01.Log"),
            "00:00:03 Dialog: depois\r\n");
}

// The CRs inside the text are written unchanged, and each string in the vector becomes its own
// stamped line.
TEST(Logs, TextoDoEventoEGravadoComoVeio) {
  AmbienteMaquina maquina;
  std::string texto = std::string("Erro ao abrir o arquivo: \r\rNão há"_cp);
  std::vector<std::string> textos = {texto, "segunda linha"};
  ArquivoLog arquivo;
  GravaLinhasLog(arquivo, NomeBase, textos);

  EXPECT_EQ(AmbienteMaquina::Conteudo(CaminhoLogGeral(NomeBase)),
            "10:20:30 " + texto + "\r\n10:20:30 segunda linha\r\n");
}

// A plain file where the log folder should be makes GravaLog throw with the file name. The start
// still creates its other folders and shows one error dialog, and does not repeat it on the next
// start.
TEST(Logs, PastaDoLogImpossivelFalhaComMensagemSemTravar) {
  AmbienteMaquina maquina;
  std::ofstream(maquina.raiz / "Log") << "um arquivo no lugar da pasta";
  try {
    GravaLog("evento");
    FAIL() << "GravaLog deveria falhar";
  } catch (const FalhaArquivo& falha) {
    EXPECT_NE(std::string(falha.what()).find("Versalto_110425_PC01.Log"), std::string::npos)
        << falha.what();
  }
  // The start goes on without its log, and says so once.
  teste::InteracaoFalsa avisos;
  EXPECT_NO_THROW(PreparaPastasIniciais(avisos));
  EXPECT_TRUE(std::filesystem::is_directory(maquina.raiz / "cnv"));
  ASSERT_EQ(avisos.Mensagens().size(), 1u);
  EXPECT_NE(avisos.Mensagens()[0].find("Versalto_110425_PC01.Log"), std::string::npos);
  EXPECT_EQ(avisos.chamadas[0].tipo, TipoDialogo::Erro);
  PreparaPastasIniciais(avisos);
  EXPECT_EQ(avisos.Mensagens().size(), 1u);
}

// A FIFO in the log's place would hold the program until a reader came.
TEST(Logs, FifoNoLugarDoLogFalhaSemEsperar) {
  AmbienteMaquina maquina;
  ::alarm(30);
  std::filesystem::create_directories(maquina.raiz / "Log");
  // If opening the FIFO blocked, the 30-second alarm set above would end the test instead of
  // letting it hang.
  ASSERT_EQ(::mkfifo(CaminhoLogGeral(NomeBase).c_str(), 0600), 0);
  try {
    GravaLog("evento");
    FAIL() << "GravaLog deveria falhar";
  } catch (const FalhaArquivo& falha) {
    EXPECT_NE(std::string(falha.what()).find("não é um arquivo comum"_cp), std::string::npos)
        << falha.what();
  }
  std::filesystem::create_directories(maquina.pasta / "Log");
  ASSERT_EQ(::mkfifo(CaminhoLogErro("ERRO").c_str(), 0600), 0);
  EXPECT_NO_THROW(RegistraErro("perdido"));
  ::alarm(0);
}

TEST(Logs, LogDeErroAcrescentaLinhasNoArquivoDoDia) {
  AmbienteMaquina maquina;
  RegistraErro("primeiro");
  maquina.instante.hora = {11, 0, 0};
  GravaLogErro("segundo", "ERRO");

  // Error log names are the machine, then year, month and day, then the kind, under pasta rather
  // than raiz.
  auto caminho = maquina.pasta / "Log" / "PC01-20250411_ERRO.log";
  EXPECT_EQ(CaminhoLogErro("ERRO"), caminho);
  EXPECT_EQ(AmbienteMaquina::Conteudo(caminho), "10:20:30 primeiro\r\n11:00:00 segundo\r\n");
}

TEST(Logs, FalhaDoLogDeErroEEngolida) {
  AmbienteMaquina maquina;
  std::ofstream(maquina.pasta / "Log") << "um arquivo no lugar da pasta";
  EXPECT_NO_THROW(RegistraErro("perdido"));
  // The failed write leaves the blocking file in place.
  EXPECT_TRUE(std::filesystem::is_regular_file(maquina.pasta / "Log"));
}

TEST(Logs, SemNomeDoComputadorOLogDeErroUsaErrorEAnotaAFalhaUmaVez) {
  AmbienteMaquina maquina;
  // An empty computer name gives "#Error#", and the missing name is noted in the error log ahead
  // of the event.
  DefineNomeComputador("");
  EXPECT_EQ(NomeMaquina(), "#Error#");
  RegistraErro("falha do layout");

  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.pasta / "Log" / "#Error#-20250411_ERRO.log"),
            std::string("10:20:30 O sistema não informou o nome do computador\r\n"_cp) +
                "10:20:30 falha do layout\r\n");
}

}  // namespace
}  // namespace versalto
