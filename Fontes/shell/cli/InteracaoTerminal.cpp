#include "shell/cli/InteracaoTerminal.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include "shell/cli/Terminal.h"
#include "support/Texto.h"

namespace versalto::cli {

namespace {

volatile std::sig_atomic_t interrupcao = 0;

// The block's bytes in UTF-8, without its CRs (the log's lines end in CR LF). Runs of plain
// ASCII are copied whole.
void AcrescentaSemCr(std::string& saida, std::string_view bloco) {
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < bloco.size(); ++i) {
    auto b = static_cast<unsigned char>(bloco[i]);
    if (b != '\r' && b < 0x80) continue;
    saida.append(bloco.data() + inicio, i - inicio);
    if (b != '\r') saida += Cp1252ParaUtf8(bloco.substr(i, 1));
    inicio = i + 1;
  }
  saida.append(bloco.data() + inicio, bloco.size() - inicio);
}

extern "C" void AoInterromper(int) {
  interrupcao = 1;
}

}  // namespace

InteracaoTerminal::InteracaoTerminal(int respostaSimNao) : respostaSimNao_(respostaSimNao) {}

void InteracaoTerminal::MostraMensagem(const std::string& texto, TipoDialogo tipo) {
  if (tipo == TipoDialogo::Erro) {
    std::fflush(stdout);
    EscreveTexto(stderr, texto);
    return;
  }
  EscreveTexto(stdout, texto);
  std::fputs("\n", stdout);
}

int InteracaoTerminal::Pergunta(const std::string& texto, TipoDialogo, BotoesDialogo botoes) {
  EscreveTexto(stdout, texto);
  int resposta = botoes == BotoesDialogo::SimNao ? respostaSimNao_ : mrOk;
  EscreveTexto(stdout, resposta == mrYes  ? "Resposta: Sim (--gravar-validos sim)"
                       : resposta == mrNo ? "Resposta: Não (--gravar-validos nao)"_cp
                                          : "Resposta: OK");
  std::fputs("\n", stdout);
  return resposta;
}

bool InteracaoTerminal::AvancaProgresso() {
  return interrupcao == 0;
}

void InteracaoTerminal::MostraJanelaErros(const JanelaErros& janela) {
  EscreveTexto(stdout, janela.titulo);
  // The window's lines are the error log's, read in blocks: a list of any size.
  std::FILE* log = std::fopen(janela.log.c_str(), "rb");
  if (log != nullptr) {
    std::string bloco(std::size_t{1} << 16, '\0');
    std::string texto;
    std::size_t lidos;
    while ((lidos = std::fread(bloco.data(), 1, bloco.size(), log)) > 0) {
      texto.clear();
      AcrescentaSemCr(texto, std::string_view(bloco.data(), lidos));
      std::fwrite(texto.data(), 1, texto.size(), stdout);
    }
    std::fclose(log);
  }
  EscreveTexto(stdout, "Arquivo de log salvo em : " + janela.caminhoLog);
  std::fputs("\n", stdout);
}

void InteracaoTerminal::CapturaInterrupcao() {
  struct sigaction acao {};
  acao.sa_handler = AoInterromper;
  sigemptyset(&acao.sa_mask);
  sigaction(SIGINT, &acao, nullptr);
}

}  // namespace versalto::cli
