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

// The block's bytes in UTF-8, without its CRs (the log's lines end in CR LF) and with the bytes a
// terminal would obey escaped (the lines quote the source's values). Runs of plain ASCII are
// copied whole.
void AcrescentaParaTerminal(std::string& saida, std::string_view bloco) {
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < bloco.size(); ++i) {
    char c = bloco[i];
    auto b = static_cast<unsigned char>(c);
    if (b < 0x80 && !ComandaTerminal(c)) continue;
    saida.append(bloco.data() + inicio, i - inicio);
    if (ComandaTerminal(c)) {
      if (c != '\r') AcrescentaEscapeHex(saida, c);
    } else {
      saida += Cp1252ParaUtf8(bloco.substr(i, 1));
    }
    inicio = i + 1;
  }
  saida.append(bloco.data() + inicio, bloco.size() - inicio);
}

// The first signal asks for an interrupt; a second one ends the program as the signal would.
extern "C" void AoInterromper(int sinal) {
  if (interrupcao != 0) {
    std::signal(sinal, SIG_DFL);
    std::raise(sinal);
    return;
  }
  interrupcao = 1;
}

}  // namespace

InteracaoTerminal::InteracaoTerminal(int respostaSimNao) : respostaSimNao_(respostaSimNao) {}

InteracaoTerminal::~InteracaoTerminal() {
  EscreveSaida();
}

void InteracaoTerminal::MostraMensagem(const std::string& texto, TipoDialogo tipo) {
  if (tipo == TipoDialogo::Erro) {
    EscreveTexto(stderr, texto);
    return;
  }
  Adia(Saida::Forma::Texto, texto);
  Adia(Saida::Forma::Bruto, "\n");
}

int InteracaoTerminal::Pergunta(const std::string& texto, TipoDialogo, BotoesDialogo botoes) {
  Adia(Saida::Forma::Texto, texto);
  int resposta = botoes == BotoesDialogo::SimNao ? respostaSimNao_ : mrOk;
  Adia(Saida::Forma::Texto,
       std::string(resposta == mrYes  ? "Resposta: Sim (--gravar-validos sim)"
                   : resposta == mrNo ? "Resposta: Não (--gravar-validos nao)"_cp
                                      : "Resposta: OK"));
  Adia(Saida::Forma::Bruto, "\n");
  return resposta;
}

bool InteracaoTerminal::AvancaProgresso() {
  return interrupcao == 0;
}

void InteracaoTerminal::MostraJanelaErros(const JanelaErros& janela) {
  saida_.push_back({Saida::Forma::Janela, {}, janela});
}

void InteracaoTerminal::EscreveSaida() {
  for (const Saida& s : saida_) {
    switch (s.forma) {
      case Saida::Forma::Texto:
        EscreveTexto(stdout, s.texto);
        break;
      case Saida::Forma::Bruto:
        EscreveBruto(stdout, s.texto);
        break;
      case Saida::Forma::Janela:
        EscreveJanela(s.janela);
        break;
    }
    if (std::ferror(stdout)) break;
  }
  saida_.clear();
  Descarrega(stdout);
}

void InteracaoTerminal::EscreveJanela(const JanelaErros& janela) {
  EscreveTexto(stdout, janela.titulo);
  // The window's lines are the error log's, read in blocks: a list of any size.
  std::FILE* log = std::fopen(janela.log.c_str(), "rb");
  if (log != nullptr) {
    std::string bloco(std::size_t{1} << 16, '\0');
    std::string texto;
    std::size_t lidos;
    while ((lidos = std::fread(bloco.data(), 1, bloco.size(), log)) > 0 && !std::ferror(stdout)) {
      texto.clear();
      AcrescentaParaTerminal(texto, std::string_view(bloco.data(), lidos));
      EscreveUtf8(stdout, texto);
    }
    std::fclose(log);
  }
  EscreveTexto(stdout, "Arquivo de log salvo em : " + janela.caminhoLog);
  EscreveUtf8(stdout, "\n");
}

void InteracaoTerminal::CapturaInterrupcao() {
  struct sigaction acao {};
  acao.sa_handler = AoInterromper;
  sigemptyset(&acao.sa_mask);
  for (int sinal : {SIGINT, SIGTERM, SIGHUP})
    sigaction(sinal, &acao, nullptr);
}

}  // namespace versalto::cli
