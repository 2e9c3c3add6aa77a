#pragma once

// Wraps an Interacao so that every message and question is traced in the general log the way
// the message dialog does it: "Dialog: " and the text when shown, then the button pressed.

#include "support/Interacao.h"

namespace versalto {

class InteracaoComLog : public Interacao {
 public:
  explicit InteracaoComLog(Interacao& envolvida) : interna(envolvida) {}

  void MostraMensagem(const std::string& texto, TipoDialogo tipo) override;
  int Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) override;

  void IniciaProgresso(const std::string& legenda, int64_t maximo, bool interrompivel) override {
    interna.IniciaProgresso(legenda, maximo, interrompivel);
  }
  void AvancaProgresso() override { interna.AvancaProgresso(); }
  void TerminaProgresso() override { interna.TerminaProgresso(); }
  bool InterrupcaoPedida() override { return interna.InterrupcaoPedida(); }
  // The error window is a window of its own, not the message dialog: it is not traced.
  void MostraJanelaErros(const JanelaErros& janela) override { interna.MostraJanelaErros(janela); }

 private:
  Interacao& interna;
};

}  // namespace versalto
