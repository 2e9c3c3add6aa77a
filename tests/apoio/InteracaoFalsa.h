#pragma once

// A scripted Interacao for tests: records every call and answers questions from a queue
// (mrYes when the queue is empty).

#include <deque>
#include <string>
#include <vector>

#include "support/Arquivos.h"
#include "support/Interacao.h"

namespace versalto::teste {

struct ChamadaInteracao {
  // "MostraMensagem", "Pergunta", "IniciaProgresso", "TerminaProgresso", "MostraJanelaErros"
  std::string metodo;
  std::string texto;
  int tipo = 0;
  int botoes = 0;
};

class InteracaoFalsa : public Interacao {
 public:
  void MostraMensagem(const std::string& texto, TipoDialogo tipo) override {
    chamadas.push_back({"MostraMensagem", texto, tipo, kBotoesOk});
  }
  int Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) override {
    chamadas.push_back({"Pergunta", texto, tipo, botoes});
    if (respostas.empty()) return mrYes;
    int r = respostas.front();
    respostas.pop_front();
    return r;
  }
  void IniciaProgresso(const std::string& legenda, int64_t maximo, bool interrompivel) override {
    chamadas.push_back({"IniciaProgresso", legenda, static_cast<int>(maximo), interrompivel});
    passos = 0;
  }
  void AvancaProgresso() override {
    ++passos;
    if (interromperNoPasso > 0 && passos >= interromperNoPasso) interromper = true;
  }
  void TerminaProgresso() override { chamadas.push_back({"TerminaProgresso", "", 0, 0}); }
  bool InterrupcaoPedida() override { return interromper; }
  void MostraJanelaErros(const JanelaErros& janela) override {
    chamadas.push_back({"MostraJanelaErros", janela.titulo, 0, 0});
    janelas.push_back(janela);
  }

  // The lines of an error window: the lines of its error log.
  static std::vector<std::string> LinhasDaJanela(const JanelaErros& janela) {
    std::string texto = LeArquivo(janela.log);
    std::vector<std::string> linhas;
    for (std::size_t inicio = 0; inicio < texto.size();) {
      std::size_t fim = texto.find("\r\n", inicio);
      if (fim == std::string::npos) fim = texto.size();
      linhas.push_back(texto.substr(inicio, fim - inicio));
      inicio = fim + 2;
    }
    return linhas;
  }

  // Texts shown with MostraMensagem, in order.
  std::vector<std::string> Mensagens() const {
    std::vector<std::string> r;
    for (const auto& c : chamadas) {
      if (c.metodo == "MostraMensagem") r.push_back(c.texto);
    }
    return r;
  }

  std::vector<ChamadaInteracao> chamadas;
  std::vector<JanelaErros> janelas;
  std::deque<int> respostas;
  int64_t passos = 0;
  int64_t interromperNoPasso = 0;  // >0: asks for an interrupt once this many steps were made
  bool interromper = false;
};

}  // namespace versalto::teste
