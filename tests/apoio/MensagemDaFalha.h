#pragma once

// The message of the failure a step throws, for tests that look at what a caller would show.

#include <string>

#include "support/Erros.h"

namespace versalto::teste {

// The message of the Falha `passo` throws; "" when it throws none.
template <typename Passo>
std::string MensagemDaFalha(Passo&& passo) {
  try {
    passo();
  } catch (const Falha& falha) {
    return falha.what();
  }
  return "";
}

}  // namespace versalto::teste
