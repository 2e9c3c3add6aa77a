#pragma once

// A failure of any kind, as a person reads it: its own message, a lack of memory in Portuguese
// (never the library's wording), and something thrown that is no exception at all.

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "support/Interacao.h"
#include "support/MostraFalha.h"

namespace versalto {

inline constexpr std::string_view kFalhaInesperada = "Falha inesperada.";

// The message of the failure being handled (called inside a catch): MensagemDaFalha
// (MostraFalha.h), or kFalhaInesperada for something thrown that is no exception.
std::string MensagemDaFalhaAtual();

// Shows the failure being handled (called inside a catch) in an error dialog, with the
// operation's prefix when there is one. Lets nothing out: when even the dialog fails, the
// failure goes to the error stream.
void MostraFalhaAtual(Dialogos& dialogos, std::optional<Operacao> operacao) noexcept;

}  // namespace versalto
