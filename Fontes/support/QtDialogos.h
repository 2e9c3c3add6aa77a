#pragma once

// The message dialog behind Interacao's messages and questions. Wrap it in InteracaoComLog for
// the "Dialog: " lines of the general log. It has no progress panel: the main window does.

#include "support/FormShowMessage.h"
#include "support/Interacao.h"

namespace versalto {

class DialogosJanela : public Interacao {
 public:
  void MostraMensagem(const std::string& texto, TipoDialogo tipo) override {
    MostraDialogo(texto, tipo, kBotoesOk);
  }
  int Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) override {
    return MostraDialogo(texto, tipo, botoes);
  }

  void IniciaProgresso(const std::string&, int64_t, bool) override {}
  void AvancaProgresso() override {}
  void TerminaProgresso() override {}
  bool InterrupcaoPedida() override { return false; }
};

}  // namespace versalto
