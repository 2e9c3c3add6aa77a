#pragma once

// The field separator of delimited text as the separator dialog takes it: the typed text trimmed
// of blanks, so a blank or a tab can never be chosen there. A text that is blank is refused with
// kMensagemSeparadorInvalido (a notice) and the dialog stays open.

#include <optional>
#include <string>
#include <string_view>

#include "support/Texto.h"

namespace versalto {

inline constexpr std::string_view kMensagemSeparadorInvalido = "Digite um separador válido."_cp;

inline std::optional<std::string> SeparadorDigitado(std::string_view texto) {
  std::string_view separador = TrimView(texto);
  if (separador.empty()) return std::nullopt;
  return std::string(separador);
}

}  // namespace versalto
