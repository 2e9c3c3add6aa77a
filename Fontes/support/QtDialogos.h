#pragma once

// The message dialog behind the core's Dialogos. Wrap it in DialogosComLog for the "Dialog: "
// lines of the general log.

#include "support/FormShowMessage.h"
#include "support/Interacao.h"

namespace versalto {

class DialogosJanela : public Dialogos {
 public:
  void MostraMensagem(const std::string& texto, TipoDialogo tipo) override {
    MostraDialogo(texto, tipo, BotoesDialogo::Ok);
  }
  int Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) override {
    return MostraDialogo(texto, tipo, botoes);
  }
};

}  // namespace versalto
