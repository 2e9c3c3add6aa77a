/*
 * Tests DialogosComLog wrapped around a fake interaction that records each call and replays queued
 * answers. Every message or question is passed on unchanged, and its text and the button pressed
 * are appended to the general log. Each log line is stamped with AmbienteMaquina's fixed time and
 * ends in CR LF. When the log cannot be written, the wrapper shows one error notice before the
 * first dialog, and every dialog still runs.
 */
#include "support/DialogosComLog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "apoio/AmbienteMaquina.h"
#include "apoio/InteracaoFalsa.h"
#include "support/Logs.h"
#include "support/Texto.h"

namespace versalto {
namespace {

using teste::AmbienteMaquina;

TEST(DialogosComLog, MensagemGravaTextoEClique) {
  AmbienteMaquina maquina;
  teste::InteracaoFalsa falsa;
  DialogosComLog dialogo(falsa);
  // The text is converted with the _cp suffix, and the same bytes must reach both the dialog and
  // the log.
  std::string texto("Arquivo não encontrado."_cp);
  dialogo.MostraMensagem(texto, TipoDialogo::Erro);

  ASSERT_EQ(falsa.chamadas.size(), 1u);
  EXPECT_EQ(falsa.chamadas[0].texto, texto);
  EXPECT_EQ(falsa.chamadas[0].tipo, TipoDialogo::Erro);
  EXPECT_EQ(AmbienteMaquina::Conteudo(CaminhoLogGeral(NomeBase)),
            "10:20:30 Dialog: " + texto + "\r\n10:20:30 Dialog: Clicou OK/SIM\r\n");
}

TEST(DialogosComLog, PerguntaGravaOBotaoDaResposta) {
  struct Caso {
    int resposta;
    const char* linha;
  };
  // Yes and OK log the same line; No and Cancel log the other.
  const Caso casos[] = {
      {mrYes, "10:20:30 Dialog: Clicou OK/SIM\r\n"},
      {mrOk, "10:20:30 Dialog: Clicou OK/SIM\r\n"},
      {mrNo, "10:20:30 Dialog: Clicou CANCEL/NAO\r\n"},
      {mrCancel, "10:20:30 Dialog: Clicou CANCEL/NAO\r\n"},
  };
  for (const Caso& caso : casos) {
    AmbienteMaquina maquina;
    teste::InteracaoFalsa falsa;
    falsa.respostas.push_back(caso.resposta);
    DialogosComLog dialogo(falsa);

    // The bare \r inside the question is kept verbatim in the log; only the end of each log line
    // becomes CR LF.
    EXPECT_EQ(dialogo.Pergunta("Gravar?\r\rSim", TipoDialogo::Pergunta, BotoesDialogo::SimNao),
              caso.resposta);
    EXPECT_EQ(falsa.chamadas.at(0).botoes, BotoesDialogo::SimNao);
    EXPECT_EQ(AmbienteMaquina::Conteudo(CaminhoLogGeral(NomeBase)),
              std::string("10:20:30 Dialog: Gravar?\r\rSim\r\n") + caso.linha);
  }
}

// A general log that cannot be written (its folder's place taken by a file, its own by a folder
// or a FIFO, a full disk) is said once, as an error through the wrapped dialogs, and every
// dialog still works.
TEST(DialogosComLog, LogQueNaoPodeSerGravadoEDitoUmaVez) {
  struct Caso {
    const char* nome;
    std::function<void(const AmbienteMaquina&)> ocupa;
    const char* motivo;
  };
  // Each case puts something at the log path before the first dialog, so the first write fails for
  // a different reason.
  const Caso casos[] = {
      {"arquivo no lugar da pasta",
       [](const AmbienteMaquina& m) { std::ofstream(m.raiz / "Log") << "um arquivo"; },
       "Não foi possível criar a pasta"},
      {"pasta no lugar do log",
       [](const AmbienteMaquina&) {
         std::filesystem::create_directories(CaminhoLogGeral(NomeBase));
       },
       "é uma pasta"},
      {"FIFO no lugar do log",
       [](const AmbienteMaquina&) {
         std::filesystem::create_directories(CaminhoLogGeral(NomeBase).parent_path());
         ::mkfifo(CaminhoLogGeral(NomeBase).c_str(), 0600);
       },
       "não é um arquivo comum"},
  };
  for (const Caso& caso : casos) {
    AmbienteMaquina maquina;
    caso.ocupa(maquina);
    teste::InteracaoFalsa falsa;
    // Only the question needs a queued answer; the error notice is a plain message.
    falsa.respostas.push_back(mrNo);
    DialogosComLog dialogo(falsa);

    EXPECT_NO_THROW(dialogo.MostraMensagem("aviso", TipoDialogo::Informacao));
    EXPECT_EQ(dialogo.Pergunta("continuar?", TipoDialogo::Pergunta, BotoesDialogo::SimNao), mrNo);
    dialogo.MostraMensagem("outro aviso", TipoDialogo::Informacao);

    // Four calls means one notice plus the three dialogs. The failure is reported once, not once
    // per write.
    ASSERT_EQ(falsa.chamadas.size(), 4u) << caso.nome;
    const teste::ChamadaInteracao& aviso = falsa.chamadas[0];
    EXPECT_EQ(aviso.tipo, TipoDialogo::Erro) << caso.nome;
    EXPECT_TRUE(aviso.texto.starts_with("Não foi possível "_cp)) << aviso.texto;
    // The notice names the log file and the reason, and ends by saying the program continues.
    EXPECT_NE(aviso.texto.find("Versalto_110425_PC01.Log"), std::string::npos) << aviso.texto;
    EXPECT_NE(aviso.texto.find(Utf8ParaCp1252(caso.motivo)), std::string::npos) << aviso.texto;
    EXPECT_TRUE(aviso.texto.ends_with(
        ".\rO programa continua; os eventos que não puderem ser gravados ficarão fora do log "
        "geral."_cp))
        << aviso.texto;
    EXPECT_EQ(falsa.chamadas[1].texto, "aviso") << caso.nome;
    EXPECT_EQ(falsa.chamadas[2].texto, "continuar?") << caso.nome;
    EXPECT_EQ(falsa.chamadas[3].texto, "outro aviso") << caso.nome;
  }
}

}  // namespace
}  // namespace versalto
