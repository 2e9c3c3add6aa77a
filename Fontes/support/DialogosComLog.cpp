#include "support/DialogosComLog.h"

#include <exception>
#include <string_view>

#include "support/Logs.h"

namespace versalto {

namespace {

// A dialog never fails because of its log: a log that cannot be written is left behind.
void GravaLogDoDialogo(std::string_view texto) noexcept {
  try {
    GravaLog(texto);
  } catch (...) {
  }
}

void GravaTextoMostrado(const std::string& texto) noexcept {
  try {
    GravaLogDoDialogo("Dialog: " + texto);
  } catch (...) {
  }
}

}  // namespace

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
