#include "source/texto/SeparadorCampos.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace versalto {
namespace {

struct CasoSeparador {
  const char* digitado;
  std::optional<std::string> separador;  // nullopt: refused, the dialog stays open
};

TEST(SeparadorCampos, TextoDoDialogoAparado) {
  const CasoSeparador casos[] = {
      {";", ";"},
      {"  |  ", "|"},
      {"||", "||"},
      {" ; , ", "; ,"},
      // A blank or a tab can never be chosen: trimmed, nothing is left.
      {"", std::nullopt},
      {" ", std::nullopt},
      {"\t", std::nullopt},
  };
  for (const CasoSeparador& c : casos) {
    EXPECT_EQ(SeparadorDigitado(c.digitado), c.separador) << '"' << c.digitado << '"';
  }
}

}  // namespace
}  // namespace versalto
