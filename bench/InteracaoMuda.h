#pragma once

// An Interacao that shows nothing and answers every question with "Sim", so that a benchmark
// times the work and not a fake that records calls.

#include <cstdint>
#include <string>

#include "support/Interacao.h"

namespace versalto {

class InteracaoMuda : public Interacao {
 public:
  void MostraMensagem(const std::string&, TipoDialogo) override {}
  int Pergunta(const std::string&, TipoDialogo, BotoesDialogo) override { return mrYes; }
  void IniciaProgresso(const std::string&, int64_t, bool) override {}
  void AvancaProgresso() override {}
  void TerminaProgresso() override {}
  bool InterrupcaoPedida() override { return false; }
};

}  // namespace versalto
