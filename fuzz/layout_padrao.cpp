// Random record values through the standard layout: a record is either laid out as a line of
// 569 columns equal to what the general builder (SetAsString, SetAsInteger, SetAsFloat) writes,
// or refused with its problem lines. Input: a byte (odd: 9-digit number), then the 51 values
// separated by "\n".

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "model/CatalogoInicial.h"
#include "output/LayoutPadrao.h"
#include "support/Regional.h"
#include "support/Texto.h"

namespace {

using namespace versalto;

// What the general builder writes for field i of the standard layout.
void EscreveCampoGeral(TLayoutStringList& l, int i, const CampoPadrao& c, std::string_view v) {
  using T = TipoCampoPadrao;
  switch (c.tipo) {
    case T::Brancos:
      l.SetAsString(i, "");
      break;
    case T::Texto:
      l.SetAsString(i, v);
      break;
    case T::ConstanteInteira:
      l.SetAsInteger(i, 33);
      break;
    case T::Inteiro:
    case T::InteiroOuZero:
      l.SetAsInteger(i, LeInteiro32(v).value_or(0));
      break;
    case T::Numero:
    case T::NumeroOuZero: {
      bool simples = v.find_first_of(" ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
                     std::string_view::npos;
      std::optional<NumeroDecimal> n = c.tipo == T::NumeroOuZero
                                           ? (simples ? LeDecimal(v) : std::nullopt)
                                           : LeDecimal(TrimView(v));
      l.SetAsFloat(i, n.value_or(NumeroDecimal{}));
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  if (tamanho == 0) return 0;
  std::string_view resto(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
  EstadoRegistro registro;
  registro.IniciaRegistro(1);
  for (std::string& valor : registro.valores) {
    std::size_t p = resto.find('\n');
    valor = std::string(resto.substr(0, p));
    resto = p == std::string_view::npos ? std::string_view() : resto.substr(p + 1);
  }
  TabelaParametrizacao tabela = TabelaCatalogo();
  if (dados[0] % 2 == 1) {
    LinhaParametrizacao numero = tabela[*tabela.Localiza("mvtmp_numero")];
    numero.formato = "9-Digitos";
    tabela.Altera(*tabela.Localiza("mvtmp_numero"), numero);
  }
  TLayoutStringList layout;
  LayoutPadrao padrao;
  padrao.DefineLayout(layout, tabela);
  std::string erros;
  int64_t valorIS = 0;
  if (!padrao.AdicionaDados(layout, registro, erros, valorIS)) {
    if (!erros.starts_with("Linha 1:\rDocumento ")) std::abort();
    return 0;
  }
  if (!erros.empty() || layout[0].size() != kLarguraLinhaPadrao) std::abort();
  TLayoutStringList geral;
  padrao.DefineLayout(geral, tabela);
  geral.NewLine();
  for (int i = 0; i < kCamposLayoutPadrao; ++i) {
    const CampoPadrao& c = kLayoutPadrao[static_cast<std::size_t>(i)];
    std::string_view v =
        c.idCampo >= 0 ? std::string_view(registro.valores[static_cast<std::size_t>(c.idCampo)])
                       : std::string_view();
    EscreveCampoGeral(geral, i, c, v);
  }
  if (geral[0] != layout[0]) std::abort();
  return 0;
}
