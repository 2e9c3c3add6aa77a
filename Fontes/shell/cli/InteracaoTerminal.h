#pragma once

// The conversion's Interacao on a terminal: summaries and notices on standard output, messages
// of kind 2 on standard error, the error window as lines on standard output, question A
// answered from --gravar-validos, no progress panel; Ctrl+C asks for an interrupt between
// records.

#include <cstdint>
#include <string>

#include "support/Interacao.h"

namespace versalto::cli {

class InteracaoTerminal : public Interacao {
 public:
  // `respostaSimNao`: the answer to every Sim/Não question (mrYes or mrNo).
  explicit InteracaoTerminal(int respostaSimNao);

  void MostraMensagem(const std::string& texto, TipoDialogo tipo) override;
  int Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) override;
  void IniciaProgresso(const std::string&, int64_t, bool) override {}
  void AvancaProgresso() override {}
  void TerminaProgresso() override {}
  bool InterrupcaoPedida() override;
  void MostraJanelaErros(const JanelaErros& janela) override;

  // Messages of kind 2 shown so far.
  int MensagensDeErro() const { return mensagensDeErro_; }

  // Ctrl+C sets the interrupt flag instead of ending the program.
  static void CapturaInterrupcao();

 private:
  int respostaSimNao_;
  int mensagensDeErro_ = 0;
};

}  // namespace versalto::cli
