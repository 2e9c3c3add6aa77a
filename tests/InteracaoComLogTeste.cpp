/*
 * Checks that InteracaoComLog passes each dialog to the wrapped interaction unchanged and appends
 * two lines to the general log: the dialog text, then the button clicked. Yes and OK are logged as
 * OK/SIM, No and Cancel as CANCEL/NAO. A log that cannot be written must not stop the dialog or
 * its answer.
 */
#include "support/InteracaoComLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "apoio/AmbienteMaquina.h"
#include "apoio/InteracaoFalsa.h"
#include "support/Logs.h"
#include "support/Texto.h"

namespace versalto {
namespace {

using teste::AmbienteMaquina;

TEST(InteracaoComLog, MensagemGravaTextoEClique) {
  AmbienteMaquina maquina;
  teste::InteracaoFalsa falsa;
  InteracaoComLog dialogo(falsa);
  std::string texto("Arquivo não encontrado."_cp);
  dialogo.MostraMensagem(texto, kDialogoErro);

  ASSERT_EQ(falsa.chamadas.size(), 1u);
  EXPECT_EQ(falsa.chamadas[0].texto, texto);
  EXPECT_EQ(falsa.chamadas[0].tipo, kDialogoErro);
  // Both lines carry the same time prefix and end in CR LF: the message first, then the click.
  EXPECT_EQ(AmbienteMaquina::Conteudo(CaminhoLogGeral(NomeBase)),
            "10:20:30 Dialog: " + texto + "\r\n10:20:30 Dialog: Clicou OK/SIM\r\n");
}

TEST(InteracaoComLog, PerguntaGravaOBotaoDaResposta) {
  struct Caso {
    int resposta;
    const char* linha;
  };
  const Caso casos[] = {
      {mrYes, "10:20:30 Dialog: Clicou OK/SIM\r\n"},
      {mrOk, "10:20:30 Dialog: Clicou OK/SIM\r\n"},
      {mrNo, "10:20:30 Dialog: Clicou CANCEL/NAO\r\n"},
      {mrCancel, "10:20:30 Dialog: Clicou CANCEL/NAO\r\n"},
  };
  for (const Caso& caso : casos) {
    // Each case gets a fresh environment, so the log holds only that case's two lines.
    AmbienteMaquina maquina;
    teste::InteracaoFalsa falsa;
    // The fake gives this queued answer back from Pergunta.
    falsa.respostas.push_back(caso.resposta);
    InteracaoComLog dialogo(falsa);

    // The bare CRs inside the question reach the log untouched; only the line end is CR LF.
    EXPECT_EQ(dialogo.Pergunta("Gravar?\r\rSim", kDialogoPergunta, kBotoesSimNao), caso.resposta);
    EXPECT_EQ(falsa.chamadas.at(0).botoes, kBotoesSimNao);
    EXPECT_EQ(AmbienteMaquina::Conteudo(CaminhoLogGeral(NomeBase)),
              std::string("10:20:30 Dialog: Gravar?\r\rSim\r\n") + caso.linha);
  }
}

TEST(InteracaoComLog, DialogoFuncionaMesmoSemLog) {
  AmbienteMaquina maquina;
  // A file named Log in place of the folder leaves the log unwritable.
  std::ofstream(maquina.raiz / "Log") << "um arquivo no lugar da pasta";
  teste::InteracaoFalsa falsa;
  falsa.respostas.push_back(mrNo);
  InteracaoComLog dialogo(falsa);

  EXPECT_NO_THROW(dialogo.MostraMensagem("aviso", kDialogoInformacao));
  EXPECT_EQ(dialogo.Pergunta("continuar?", kDialogoPergunta, kBotoesSimNao), mrNo);
  // Both dialogs still reached the fake even though nothing could be logged.
  EXPECT_EQ(falsa.chamadas.size(), 2u);
}

}  // namespace
}  // namespace versalto
