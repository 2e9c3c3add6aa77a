#include "support/DialogosComLog.h"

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

TEST(DialogosComLog, MensagemGravaTextoEClique) {
  AmbienteMaquina maquina;
  teste::InteracaoFalsa falsa;
  DialogosComLog dialogo(falsa);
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

    EXPECT_EQ(dialogo.Pergunta("Gravar?\r\rSim", TipoDialogo::Pergunta, BotoesDialogo::SimNao),
              caso.resposta);
    EXPECT_EQ(falsa.chamadas.at(0).botoes, BotoesDialogo::SimNao);
    EXPECT_EQ(AmbienteMaquina::Conteudo(CaminhoLogGeral(NomeBase)),
              std::string("10:20:30 Dialog: Gravar?\r\rSim\r\n") + caso.linha);
  }
}

TEST(DialogosComLog, DialogoFuncionaMesmoSemLog) {
  AmbienteMaquina maquina;
  std::ofstream(maquina.raiz / "Log") << "um arquivo no lugar da pasta";
  teste::InteracaoFalsa falsa;
  falsa.respostas.push_back(mrNo);
  DialogosComLog dialogo(falsa);

  EXPECT_NO_THROW(dialogo.MostraMensagem("aviso", TipoDialogo::Informacao));
  EXPECT_EQ(dialogo.Pergunta("continuar?", TipoDialogo::Pergunta, BotoesDialogo::SimNao), mrNo);
  EXPECT_EQ(falsa.chamadas.size(), 2u);
}

}  // namespace
}  // namespace versalto
