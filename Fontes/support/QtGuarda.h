#pragma once

// The one guard between Qt and the core. Every way in from Qt (a slot or a lambda given to
// connect, an event handler, a timer) runs its work through it, so that nothing thrown ever
// reaches Qt's event loop: a failure is shown with the prefix of the operation the person
// started (or alone, where no operation names it), that operation ends there and the program
// goes on.

#include <QtGlobal>
#include <optional>
#include <type_traits>
#include <utility>

#include "support/FalhaAtual.h"
#include "support/Interacao.h"
#include "support/MostraFalha.h"

namespace versalto {

// Runs `passo`; a failure of any kind is shown through `dialogos` (MostraFalhaAtual) and goes no
// further. Returns whether the step went through.
template <typename Passo>
bool ExecutaGuardado(Dialogos& dialogos, std::optional<Operacao> operacao, Passo&& passo) noexcept {
  try {
    std::forward<Passo>(passo)();
    return true;
  } catch (...) {
    MostraFalhaAtual(dialogos, operacao);
    return false;
  }
}

// The dialogs of the program's window, for the guard of a widget that has none of its own (a
// preview, the grid's cells): set by the main window while it lives.
void DefineDialogosDaGuarda(Dialogos* dialogos);
// The failure being handled shown through those dialogs; on the error stream while there are
// none. Lets nothing out.
void MostraFalhaNoPrograma(std::optional<Operacao> operacao = std::nullopt) noexcept;

// ExecutaGuardado for a widget without dialogs of its own (see DefineDialogosDaGuarda).
template <typename Passo>
bool ExecutaGuardado(Passo&& passo) noexcept {
  try {
    std::forward<Passo>(passo)();
    return true;
  } catch (...) {
    MostraFalhaNoPrograma();
    return false;
  }
}

// An event dispatch (QWidget::event, viewportEvent, an event filter) run guarded; an event
// whose handling failed counts as handled.
template <typename Despacho>
bool DespachaGuardado(Dialogos& dialogos, Despacho&& despacho) noexcept {
  bool tratado = true;
  ExecutaGuardado(dialogos, std::nullopt, [&] { tratado = despacho(); });
  return tratado;
}
template <typename Despacho>
bool DespachaGuardado(Despacho&& despacho) noexcept {
  bool tratado = true;
  ExecutaGuardado([&] { tratado = despacho(); });
  return tratado;
}

// A slot for connect that runs `funcao` guarded: with the signal's arguments when it takes them,
// without any otherwise.
template <typename Funcao>
auto Guardado(Dialogos& dialogos, std::optional<Operacao> operacao, Funcao funcao) {
  return [&dialogos, operacao, funcao = std::move(funcao)](auto&&... argumentos) mutable -> void {
    ExecutaGuardado(dialogos, operacao, [&] {
      if constexpr (std::is_invocable_v<Funcao&, decltype(argumentos)...>) {
        funcao(std::forward<decltype(argumentos)>(argumentos)...);
      } else {
        funcao();
      }
    });
  };
}

// Guardado for a widget without dialogs of its own.
template <typename Funcao>
auto Guardado(Funcao funcao) {
  return [funcao = std::move(funcao)](auto&&... argumentos) mutable -> void {
    ExecutaGuardado([&] {
      if constexpr (std::is_invocable_v<Funcao&, decltype(argumentos)...>) {
        funcao(std::forward<decltype(argumentos)>(argumentos)...);
      } else {
        funcao();
      }
    });
  };
}

}  // namespace versalto
