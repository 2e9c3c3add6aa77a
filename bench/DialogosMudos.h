#pragma once

// Dialogs that show nothing and answer every question with "Sim", so that a benchmark times the
// work and not a fake that records calls.

#include <string>

#include "support/Interacao.h"

namespace versalto {

class DialogosMudos : public Dialogos {
 public:
  void MostraMensagem(const std::string&, TipoDialogo) override {}
  int Pergunta(const std::string&, TipoDialogo, BotoesDialogo) override { return mrYes; }
};

}  // namespace versalto
