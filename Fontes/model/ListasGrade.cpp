/*
 * Supplies the grid's pick lists. ListaPadrao chooses the PADRAO list for a field identifier,
 * ListaFormatoNumero gives the FORMATO choices, and ListaColunas lists column numbers. The lists
 * are namespace-scope constexpr arrays built by joining smaller arrays at compile time. The spans
 * returned point into that static storage and stay valid for the whole run. ListaPadrao tries the
 * shared substring lists first, then an exact-match table, and otherwise returns an empty span.
 */
#include "model/ListasGrade.h"

#include <array>

#include "support/Texto.h"

namespace versalto {

namespace {

// `a` followed by `b`.
template <std::size_t N, std::size_t M>
constexpr std::array<std::string_view, N + M> Seguidas(const std::array<std::string_view, N>& a,
                                                       const std::array<std::string_view, M>& b) {
  // Value-initialising every element is what lets this function build the array in a constant
  // expression.
  std::array<std::string_view, N + M> r{};
  for (std::size_t i = 0; i < N; ++i)
    r[i] = a[i];
  for (std::size_t i = 0; i < M; ++i)
    r[N + i] = b[i];
  return r;
}

// Used as the first entry of almost every list, so a cell can be set back to empty.
constexpr std::array<std::string_view, 1> kVazia = {""};

constexpr std::array<std::string_view, 27> kEstados = {
    "AC-Acre",        "AL-Alagoas",      "AM-Amazonas",          "AP-Amapá"_cp,
    "BA-Bahia",       "CE-Ceará"_cp,     "DF-Distrito Federal",  "ES-Espírito Santo"_cp,
    "GO-Goiás"_cp,    "MA-Maranhão"_cp,  "MG-Minas Gerais",      "MS-Mato Grosso do Sul",
    "MT-Mato Grosso", "PA-Pará"_cp,      "PB-Paraíba"_cp,        "PE-Pernambuco",
    "PI-Piauí"_cp,    "PR-Paraná"_cp,    "RJ-Rio de Janeiro",    "RN-Rio Grande do Norte",
    "RO-Rondônia"_cp, "RR-Roraima",      "RS-Rio Grande do Sul", "SC-Santa Catarina",
    "SE-Sergipe",     "SP-São Paulo"_cp, "TO-Tocantins"};

// Three entries: empty, "Sim" and "Não".
constexpr auto kSimNao = Seguidas(kVazia, std::array<std::string_view, 2>{"Sim", "Não"_cp});
constexpr auto kTransportes = Seguidas(
    kVazia, std::array<std::string_view, 5>{"1-Rodoviário"_cp, "2-Marítimo"_cp, "3-Fluvial",
                                            "4-Ferroviário"_cp, "5-Aéreo"_cp});
// 1 + 27 = 28 entries: empty followed by every state.
constexpr auto kUfs = Seguidas(kVazia, kEstados);
constexpr auto kTiposDoc =
    Seguidas(kVazia, std::array<std::string_view, 5>{"2-Conhecimento", "3-NF", "4-Ordem Carga",
                                                     "5-Outros", "8-Simplificado"});
constexpr auto kRamos =
    Seguidas(kVazia, std::array<std::string_view, 9>{"21-TN", "32-RCTRC/VI", "38-RCTFC",
                                                     "52-RCT/AC", "54-RC/TRC", "55-RC/DC",
                                                     "56-RC/AC", "95-RCT-AMB", "96-TR-AMB"});
constexpr auto kTiposMercadoria =
    Seguidas(kVazia, std::array<std::string_view, 2>{"1-Geral", "2-Específica"_cp});
constexpr auto kTiposMovimento =
    Seguidas(kVazia, std::array<std::string_view, 4>{"1-Padrão"_cp, "2-Cancelado", "3-Cortesia",
                                                     "4-Resp. de Terceiros"});
// 28 + 1 = 29 entries. It starts from kUfs, which already begins with the empty entry, so no
// second kVazia is added.
constexpr auto kOrigensComplementares =
    Seguidas(kUfs, std::array<std::string_view, 1>{"VI-Viagem Internacional"});
// 28 + 12 = 40 entries: the states followed by the neighbouring countries.
constexpr auto kDestinosComplementares = Seguidas(
    kUfs,
    std::array<std::string_view, 12>{"AR-Argentina", "BO-Bolivia", "CH-Chile", "CO-Colombia",
                                     "EQ-Equador", "GF-Guiana Francesa", "GU-Guiana", "PU-Peru",
                                     "PY-Paraguai", "SU-Surinami", "UG-Uruguai", "VZ-Venezuela"});
// 1 + 11 = 12 entries.
constexpr auto kUfsFronteira =
    Seguidas(kVazia, std::array<std::string_view, 11>{
                         "AC-Acre", "AM-Amazonas", "AP-Amapá"_cp, "MS-Mato Grosso do Sul",
                         "MT-Mato Grosso", "PA-Parú"_cp, "PR-Paraná"_cp, "RO-Rondônia"_cp,
                         "RR-Roraima", "RS-Rio Grande do Sul", "SC-Santa Catarina"});
constexpr auto kTiposViagem =
    Seguidas(kVazia, std::array<std::string_view, 2>{"1-Importação"_cp, "2-Exportação"_cp});

// The first entry is empty, so FORMATO can be cleared.
constexpr std::array<std::string_view, 3> kFormatosNumero = {"", "6-Digitos", "9-Digitos"};

// Pairs an exact field identifier with the list it gets. The span is built from the constexpr
// arrays above.
struct ListaDoCampo {
  std::string_view campo;
  std::span<const std::string_view> lista;
};

const std::array<ListaDoCampo, 8> kListasPorCampo = {{
    {"mvtmp_tipo_doc", kTiposDoc},
    {"mvtmp_ramo", kRamos},
    {"mvtmp_tp_mercadoria", kTiposMercadoria},
    {"mvtmp_tipo_mov", kTiposMovimento},
    {"mvtmp_pc_origem", kOrigensComplementares},
    {"mvtmp_pc_destino", kDestinosComplementares},
    {"mvtmp_uf_front", kUfsFronteira},
    {"mvtmp_pc_tipo_viagem", kTiposViagem},
}};

// The three lists shared by several fields go by a substring test, as their fields are written
// in one text each.
bool ContidoEm(std::string_view texto, std::string_view campo) {
  // Every text contains the empty string, so without this check an empty identifier would get the
  // yes/no list.
  return !campo.empty() && ContemTexto(texto, campo);
}

}  // namespace

std::span<const std::string_view> ListaPadrao(std::string_view campo) {
  // Eleven fields get Sim/Não here, one more than the ten that LinhaInicialCatalogo gives a
  // starting yes/no value, because mvtmp_merc_nova is included.
  if (ContidoEm("mvtmp_pc_ou_vi|mvtmp_urbano|mvtmp_ocd|mvtmp_ic|mvtmp_ri|mvtmp_proprio|"
                "mvtmp_veic_mp|mvtmp_taxarcfdc|mvtmp_rastreado|mvtmp_escolta|mvtmp_merc_nova|",
                campo)) {
    return kSimNao;
  }
  if (ContidoEm("|mvtmp_tipo_transp|mvtmp_pc_tipo_transp|", campo)) return kTransportes;
  // "mvtmp_pc_origem" is not contained in this text. It falls through to the table below and gets
  // the 29-entry list, not kUfs.
  if (ContidoEm("|mvtmp_origem|mvtmp_destino|", campo)) return kUfs;
  for (const ListaDoCampo& l : kListasPorCampo) {
    // An exact comparison that respects letter case, unlike IndiceCampo.
    if (l.campo == campo) return l.lista;
  }
  // An empty span means the PADRAO cell has no pick list.
  return {};
}

std::span<const std::string_view> ListaFormatoNumero() {
  return kFormatosNumero;
}

std::vector<std::string> ListaColunas(int quantidade) {
  std::vector<std::string> lista;
  // Gives quantidade + 1 entries, starting at "0". A count of 3 gives "0" to "3", and a negative
  // count gives an empty list.
  for (int i = 0; i <= quantidade; ++i)
    lista.push_back(std::to_string(i));
  return lista;
}

}  // namespace versalto
