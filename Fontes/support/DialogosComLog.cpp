/*
 * Forwards each dialog to the wrapped Dialogos, logging the shown text before it and the pressed
 * button after it. Log failures are caught inside the noexcept helpers, so the dialog still
 * appears and its answer is returned.
 */
#include "support/DialogosComLog.h"

#include <exception>
#include <string_view>

#include "support/Logs.h"

namespace versalto {

void DialogosComLog::GravaLogDoDialogo(std::string_view texto) noexcept {
  try {
    GravaLog(texto);
  } catch (const std::exception& falha) {
    AvisaFalhaLogGeral(interna, falha);
  } catch (...) {
  }
}

void DialogosComLog::GravaTextoMostrado(const std::string& texto) noexcept {
  // The try also covers building the concatenated string, whose allocation could throw inside a
  // noexcept function.
  try {
    GravaLogDoDialogo("Dialog: " + texto);
  } catch (...) {
  }
}

void DialogosComLog::MostraMensagem(const std::string& texto, TipoDialogo tipo) {
  GravaTextoMostrado(texto);
  interna.MostraMensagem(texto, tipo);
  GravaLogDoDialogo("Dialog: Clicou OK/SIM");
}

int DialogosComLog::Pergunta(const std::string& texto, TipoDialogo tipo, BotoesDialogo botoes) {
  GravaTextoMostrado(texto);
  int resposta = interna.Pergunta(texto, tipo, botoes);
  if (resposta == mrOk || resposta == mrYes) {
    GravaLogDoDialogo("Dialog: Clicou OK/SIM");
  } else if (resposta == mrCancel || resposta == mrNo) {
    GravaLogDoDialogo("Dialog: Clicou CANCEL/NAO");
  }
  return resposta;
}

}  // namespace versalto
