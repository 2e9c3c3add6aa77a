#pragma once

// Wraps the dialogs so that every message and question is traced in the general log the way
// the message dialog does it: "Dialog: " and the text when shown, then the button pressed. A
// dialog never fails because of its log: a log that cannot be written is said once, through the
// wrapped dialogs (AvisaFalhaLogGeral), and left behind.

#include <string>
#include <string_view>

#include "support/Interacao.h"

namespace versalto {

class DialogosComLog : public Dialogos {
 public:
  explicit DialogosComLog(Dialogos& envolvidos) : interna(envolvidos) {}

  void MostraMensagem(const std::string& texto, TipoDialogo tipo) override;
  int Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) override;
  // The error window is a window of its own, not the message dialog: it is not traced.
  void MostraJanelaErros(const JanelaErros& janela) override { interna.MostraJanelaErros(janela); }

 private:
  void GravaLogDoDialogo(std::string_view texto) noexcept;
  void GravaTextoMostrado(const std::string& texto) noexcept;

  Dialogos& interna;
};

}  // namespace versalto
