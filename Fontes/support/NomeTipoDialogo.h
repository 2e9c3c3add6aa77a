#pragma once

// What a dialog of a kind is called for a screen reader, which cannot see its picture.

#include <string_view>

#include "support/Interacao.h"

namespace versalto {

// "Erro", "Pergunta", or "Informação" for every other kind (Windows-1252).
inline std::string_view NomeDoTipoDialogo(TipoDialogo tipo) {
  switch (tipo) {
    case TipoDialogo::Erro:
      return "Erro";
    case TipoDialogo::Pergunta:
      return "Pergunta";
    default:
      return "Informa\xE7\xE3o";
  }
}

}  // namespace versalto
