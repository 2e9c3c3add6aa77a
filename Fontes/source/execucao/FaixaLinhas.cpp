#include "source/execucao/FaixaLinhas.h"

#include <algorithm>

#include "support/Regional.h"

namespace versalto {

std::optional<std::string_view> RecusaDasLinhas(std::string_view linhaInicial,
                                                std::optional<int64_t> linhaFinal,
                                                const std::optional<ListaLinhas>& registros) {
  // An empty first-line box (a source with no lines offers none) says no line at all.
  if (TrimView(linhaInicial).empty()) return kMensagemLinhaInicial;
  int64_t primeira = StrToInt(linhaInicial);
  if (primeira < 0) return kMensagemLinhaInicial;
  if (!linhaFinal) return kMensagemLinhaFinal;
  if (!registros) return std::nullopt;
  // The window's line lists hold only the source's lines, so a range that holds none of its
  // records is no choice the operator could have made from them.
  const int64_t ultima = *linhaFinal;
  if (registros->quantidade == 0 || ultima < 1) return kMensagemLinhaFinal;
  // A first line of 0 means the first record.
  primeira = std::max<int64_t>(primeira, 1);
  if (primeira > registros->Numero(registros->quantidade - 1)) return kMensagemLinhaInicial;
  const int64_t primeiroNaFaixa =
      (primeira - registros->primeiro + registros->passo - 1) / registros->passo;
  if (ultima < registros->Numero(primeiroNaFaixa)) return kMensagemLinhaFinal;
  return std::nullopt;
}

}  // namespace versalto
