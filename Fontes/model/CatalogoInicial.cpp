/*
 * Turns each CampoCatalogo into an owned LinhaParametrizacao. It copies the catalogue columns and
 * adds a few per-field starting values for PADRAO and FORMATO. TabelaCatalogo repeats this for
 * every kCatalogo row in array order, so the table's row order follows ORDEM.
 */
#include "model/CatalogoInicial.h"

#include <string>

#include "support/Texto.h"

namespace versalto {

namespace {

// Maps an empty view to no value, so a field with no note or default stores null instead of "".
std::optional<std::string> TextoOuNulo(std::string_view texto) {
  if (texto.empty()) return std::nullopt;
  return std::string(texto);
}

}  // namespace

LinhaParametrizacao LinhaInicialCatalogo(std::string_view campo, std::string_view descricao,
                                         std::string_view tipo, int32_t ordem,
                                         std::string_view mandatorio, std::string_view observacao,
                                         std::string_view valorDefault) {
  LinhaParametrizacao linha;
  linha.campo = std::string(campo);
  linha.descricao = std::string(descricao);
  linha.tipo = std::string(tipo);
  linha.ordem = ordem;
  linha.mandatorio = std::string(mandatorio);
  // A plain substring test, as the yes/no fields have always been recognised.
  if (ContemTexto(
          "mvtmp_pc_ou_vi|mvtmp_urbano|mvtmp_ocd|mvtmp_ic|mvtmp_ri|mvtmp_proprio|mvtmp_veic_mp|"
          "mvtmp_taxarcfdc|mvtmp_rastreado|mvtmp_escolta|",
          campo)) {
    // Of the yes/no fields, mvtmp_proprio and mvtmp_taxarcfdc start as "Sim" and the others as
    // "Não".
    linha.padrao =
        std::string(campo == "mvtmp_proprio" || campo == "mvtmp_taxarcfdc" ? std::string_view("Sim")
                                                                           : "Não"_cp);
  }
  // The branch field is the only non yes/no row given a PADRAO, and it gets "0".
  if (campo == "mvtmp_filial") linha.padrao = "0";
  linha.observacao = TextoOuNulo(observacao);
  linha.valorDefault = TextoOuNulo(valorDefault);
  // This is the same "6-Digitos" entry that ListaFormatoNumero offers in the grid.
  if (campo == "mvtmp_numero") linha.formato = "6-Digitos";
  return linha;
}

LinhaParametrizacao LinhaInicialCatalogo(const CampoCatalogo& c) {
  return LinhaInicialCatalogo(c.campo, c.descricao, c.tipo, c.ordem, c.mandatorio, c.observacao,
                              c.valorDefault);
}

TabelaParametrizacao TabelaCatalogo() {
  TabelaParametrizacao tabela;
  // Rows are added in kCatalogo order, so row i of the result corresponds to IdCampo value i.
  for (const CampoCatalogo& c : kCatalogo)
    tabela.Inclui(LinhaInicialCatalogo(c));
  return tabela;
}

}  // namespace versalto
