#include "source/execucao/FaixaLinhas.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/Erros.h"

namespace versalto {
namespace {

TEST(FaixaLinhas, RecusasDasEscolhasDeLinhas) {
  const std::optional<std::string_view> aPartir = kMensagemLinhaInicial;
  const std::optional<std::string_view> ate = kMensagemLinhaFinal;
  const ListaLinhas cinco{5, 1, 1};
  const ListaLinhas pares{3, 1, 2};  // Header/Detalhe: header lines 1, 3, 5
  struct Caso {
    const char* primeira;
    std::optional<int64_t> ultima;
    std::optional<ListaLinhas> registros;
    std::optional<std::string_view> recusa;
  };
  const Caso casos[] = {
      // A source with no lines leaves the first-line box empty.
      {"", std::nullopt, ListaLinhas{0, 1, 1}, aPartir},
      {"  ", 3, cinco, aPartir},
      {"-1", 3, cinco, aPartir},
      {"1", std::nullopt, cinco, ate},
      {"1", 3, ListaLinhas{0, 1, 1}, ate},
      {"1", 0, cinco, ate},
      {"6", 9, cinco, aPartir},
      {"4", 3, cinco, ate},
      {"0", 1, cinco, std::nullopt},
      {"5", 5, cinco, std::nullopt},
      {"2", 3, pares, std::nullopt},
      {"4", 4, pares, ate},  // no header line from 4 to 4
      {"7", 9, pares, aPartir},
      // Unknown records: only the boxes are checked.
      {"900", 3, std::nullopt, std::nullopt},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(RecusaDasLinhas(c.primeira, c.ultima, c.registros), c.recusa)
        << "'" << c.primeira << "' " << c.ultima.value_or(-99);
  }
  // A first line that is no number is left to the run, which fails on it.
  EXPECT_THROW(RecusaDasLinhas("x", 3, cinco), FalhaConversao);
}

}  // namespace
}  // namespace versalto
