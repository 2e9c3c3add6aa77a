#pragma once

// The dialogs and the progress on a terminal: summaries and notices on standard output,
// messages of kind 2 on standard error, the error window as lines on standard output, question A
// answered from --gravar-validos, no progress panel; Ctrl+C asks for an interrupt between
// records.

#include <string>

#include "support/Interacao.h"

namespace versalto::cli {

class InteracaoTerminal : public Dialogos, public Progresso {
 public:
  // `respostaSimNao`: the answer to every Sim/Não question (mrYes or mrNo).
  explicit InteracaoTerminal(int respostaSimNao = mrYes);

  void MostraMensagem(const std::string& texto, TipoDialogo tipo) override;
  int Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) override;
  void MostraJanelaErros(const JanelaErros& janela) override;
  // False once Ctrl+C was pressed.
  bool AvancaProgresso() override;

  // Ctrl+C sets the interrupt flag instead of ending the program.
  static void CapturaInterrupcao();

 private:
  int respostaSimNao_;
};

}  // namespace versalto::cli
