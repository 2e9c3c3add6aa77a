/*
 * Checks the fixed option lists the grid offers: ListaPadrao by catalog field name,
 * ListaFormatoNumero, and ListaColunas for column choices.
 */
#include "model/ListasGrade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Catalogo.h"
#include "support/Texto.h"

namespace versalto {
namespace {

// Each list starts with an empty entry, so the loop checks the size, that empty first entry and
// the last option of every field.
TEST(ListasGrade, ListaDePadraoPorCampo) {
  struct Caso {
    std::string_view campo;
    std::size_t tamanho;  // with the empty entry
    std::string_view ultima;
  };
  for (const Caso& c : {
           Caso{"mvtmp_pc_ou_vi", 3, "Não"_cp},
           Caso{"mvtmp_merc_nova", 3, "Não"_cp},
           Caso{"mvtmp_tipo_transp", 6, "5-Aéreo"_cp},
           Caso{"mvtmp_pc_tipo_transp", 6, "5-Aéreo"_cp},
           Caso{"mvtmp_origem", 28, "TO-Tocantins"},
           Caso{"mvtmp_destino", 28, "TO-Tocantins"},
           Caso{"mvtmp_tipo_doc", 6, "8-Simplificado"},
           Caso{"mvtmp_ramo", 10, "96-TR-AMB"},
           Caso{"mvtmp_tp_mercadoria", 3, "2-Específica"_cp},
           Caso{"mvtmp_tipo_mov", 5, "4-Resp. de Terceiros"},
           Caso{"mvtmp_pc_origem", 29, "VI-Viagem Internacional"},
           Caso{"mvtmp_pc_destino", 40, "VZ-Venezuela"},
           Caso{"mvtmp_uf_front", 12, "SC-Santa Catarina"},
           Caso{"mvtmp_pc_tipo_viagem", 3, "2-Exportação"_cp},
       }) {
    std::span<const std::string_view> lista = ListaPadrao(c.campo);
    ASSERT_EQ(lista.size(), c.tamanho) << c.campo;
    EXPECT_EQ(lista.front(), "") << c.campo;
    EXPECT_EQ(lista.back(), c.ultima) << c.campo;
  }
  // The states in their order, and the border list as the insurer writes it.
  EXPECT_EQ(ListaPadrao("mvtmp_origem")[14], "PA-Pará"_cp);
  EXPECT_EQ(ListaPadrao("mvtmp_pc_destino")[28], "AR-Argentina");
  EXPECT_EQ(ListaPadrao("mvtmp_uf_front")[6], "PA-Parú"_cp);
}

// Counts the catalog fields that ListaPadrao gives a list to. Unknown names, the empty name and
// names in another case get an empty span.
TEST(ListasGrade, CamposSemLista) {
  int comLista = 0;
  for (const CampoCatalogo& c : kCatalogo)
    comLista += ListaPadrao(c.campo).empty() ? 0 : 1;
  // 11 yes/no fields, 2 transport types, 2 states, and the 8 fields with a list of their own.
  EXPECT_EQ(comLista, 23);
  EXPECT_TRUE(ListaPadrao("mvtmp_serie").empty());
  EXPECT_TRUE(ListaPadrao("").empty());
  EXPECT_TRUE(ListaPadrao("MVTMP_RAMO").empty());  // the field is compared as written
}

TEST(ListasGrade, FormatoDoNumeroEColunas) {
  // The number-format list also begins with the empty entry.
  EXPECT_EQ(std::vector<std::string_view>(ListaFormatoNumero().begin(), ListaFormatoNumero().end()),
            (std::vector<std::string_view>{"", "6-Digitos", "9-Digitos"}));
  // ListaColunas(n) gives the numbers 0 to n as text, n + 1 entries, so 0 still yields "0".
  EXPECT_EQ(ListaColunas(3), (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(ListaColunas(0), std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace versalto
