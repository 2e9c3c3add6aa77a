#pragma once

// Scripted dialogs and progress for tests: records every call, in order, and answers questions
// from a queue (mrYes when the queue is empty).

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/Arquivos.h"
#include "support/Interacao.h"

namespace versalto {

// Failed expectations name the kind and the buttons by their number.
inline std::ostream& operator<<(std::ostream& saida, TipoDialogo tipo) {
  return saida << "TipoDialogo " << static_cast<int>(tipo);
}
inline std::ostream& operator<<(std::ostream& saida, BotoesDialogo botoes) {
  return saida << "BotoesDialogo " << static_cast<int>(botoes);
}

namespace teste {

struct ChamadaInteracao {
  // "MostraMensagem", "Pergunta", "IniciaProgresso", "TerminaProgresso", "MostraJanelaErros"
  std::string metodo;
  std::string texto;  // the message, the question, the progress caption, the window's title
  TipoDialogo tipo = TipoDialogo::Informacao;
  BotoesDialogo botoes = BotoesDialogo::Ok;
  int64_t maximo = 0;  // IniciaProgresso
  bool interrompivel = false;
};

class InteracaoFalsa : public Dialogos, public Progresso {
 public:
  void MostraMensagem(const std::string& texto, TipoDialogo tipo) override {
    chamadas.push_back({"MostraMensagem", texto, tipo, BotoesDialogo::Ok});
  }
  int Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) override {
    chamadas.push_back({"Pergunta", texto, tipo, botoes});
    if (respostas.empty()) return mrYes;
    int r = respostas.front();
    respostas.pop_front();
    return r;
  }
  void MostraJanelaErros(const JanelaErros& janela) override {
    chamadas.push_back({"MostraJanelaErros", janela.titulo});
    janelas.push_back(janela);
  }

  void IniciaProgresso(const std::string& legenda, int64_t maximo, bool interrompivel) override {
    ChamadaInteracao chamada{"IniciaProgresso", legenda};
    chamada.maximo = maximo;
    chamada.interrompivel = interrompivel;
    chamadas.push_back(chamada);
    passos = 0;
  }
  bool AvancaProgresso() override {
    ++passos;
    if (aoAvancar) aoAvancar(passos);
    return interromperNoPasso == 0 || passos < interromperNoPasso;
  }
  void TerminaProgresso() override { chamadas.push_back({"TerminaProgresso", ""}); }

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
  int64_t interromperNoPasso = 0;                // >0: the step of that number asks to stop
  std::function<void(int64_t passo)> aoAvancar;  // runs at every step, with its number
};

}  // namespace teste
}  // namespace versalto
