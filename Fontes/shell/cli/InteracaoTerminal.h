#pragma once

// The dialogs and the progress on a terminal: summaries and notices on standard output,
// messages of kind 2 on standard error, the error window as lines on standard output, question A
// answered from --gravar-validos, no progress panel; Ctrl+C, SIGTERM and SIGHUP ask for an
// interrupt between records.
//
// What goes to standard output is held until the run has named its files (EscreveSaida, or the
// end of the object): a closed or full output can then fail the command but never cost a file.
// Messages of kind 2 go to standard error at once.

#include <string>
#include <vector>

#include "support/Interacao.h"

namespace versalto::cli {

class InteracaoTerminal : public Dialogos, public Progresso {
 public:
  // `respostaSimNao`: the answer to every Sim/Não question (mrYes or mrNo).
  explicit InteracaoTerminal(int respostaSimNao = mrYes);
  ~InteracaoTerminal() override;
  InteracaoTerminal(const InteracaoTerminal&) = delete;
  InteracaoTerminal& operator=(const InteracaoTerminal&) = delete;

  void MostraMensagem(const std::string& texto, TipoDialogo tipo) override;
  int Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) override;
  void MostraJanelaErros(const JanelaErros& janela) override;
  // False once an interrupt was asked for.
  bool AvancaProgresso() override;

  // Writes what was held for standard output, in order.
  void EscreveSaida();

  // Ctrl+C, SIGTERM and SIGHUP set the interrupt flag instead of ending the program; a second
  // one ends it at once.
  static void CapturaInterrupcao();

 private:
  // A text for standard output (EscreveTexto, or as it is), or an error window (its log is read
  // when it is written).
  struct Saida {
    enum class Forma { Texto, Bruto, Janela } forma;
    std::string texto;
    JanelaErros janela;
  };

  void Adia(Saida::Forma forma, std::string texto) {
    saida_.push_back({forma, std::move(texto), {}});
  }
  void EscreveJanela(const JanelaErros& janela);

  int respostaSimNao_;
  std::vector<Saida> saida_;
};

}  // namespace versalto::cli
