#pragma once

// The line choices of a run checked before it starts, the same for the window and the command
// line: a first line that is given and not negative, a last line picked, and, when the source's
// records are known, a range that holds at least one of them.

#include <cstdint>
#include <optional>
#include <string_view>

#include "source/previa/CarregaArquivo.h"
#include "support/Texto.h"

namespace versalto {

// The refusals of a first line missing, below 0 or past the records, and of a last line missing
// or before the records.
inline constexpr std::string_view kMensagemLinhaInicial =
    "É necessário informar a partir de qual linha estão os dados."_cp;
inline constexpr std::string_view kMensagemLinhaFinal =
    "É necessário informar até qual linha estão os dados."_cp;

// The refusal to show (kind 2) for these choices; nullopt when the run may start. A first line
// that is no whole number is no refusal: the run fails on it with its own message.
std::optional<std::string_view> RecusaDasLinhas(std::string_view linhaInicial,
                                                std::optional<int64_t> linhaFinal,
                                                const std::optional<ListaLinhas>& registros);

}  // namespace versalto
