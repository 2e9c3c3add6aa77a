/*
 * Holds the target record's catalogue as a compile-time table, an enum whose values are the slots
 * of that table, and two constexpr helpers that work on those slots. IdCampo and kCatalogo must
 * stay in the same order, because NomeCampo reads kCatalogo at the enum's integer value and
 * EhNumeroLongo compares slots, not names. kQuantidadeCampos sizes the array and bounds the search
 * in IndiceCampo, so all three must change together when a field is added. The table holds only
 * string_views over literals, so rows can be read at compile time and need no setup before use.
 */
#pragma once

// The standard target record: its 51 fields in ORDEM order, with the values IncluiCampo gives
// each row. Texts are Windows-1252, byte for byte as the insurer's back office knows them
// (including "Marátimo" and "Aáreo" in the complementary transport row).

#include <array>
#include <cstdint>
#include <string_view>

#include "support/Texto.h"

namespace versalto {

// One catalogue row. Every text member views a literal with static storage, so rows are never
// copied into owned strings here.
struct CampoCatalogo {
  // Field identifier. IndiceCampo matches it ignoring letter case, so "MVTMP_RAMO" finds slot 3.
  std::string_view campo;
  std::string_view descricao;
  // Type text for display, such as "Texto(5)" or "Decimal(15,2)". Nothing in this file parses it.
  std::string_view tipo;
  // 1-based position. In every row shown it equals the slot plus one: mvtmp_serie has ordem 2 at
  // slot 1.
  int32_t ordem;
  // "S" for the first thirteen rows (mvtmp_codcliente to mvtmp_tipo_mov) and "N" for the rest.
  std::string_view mandatorio;
  // An empty literal when the field has no note. LinhaInicialCatalogo turns it into a null value,
  // not an empty string.
  std::string_view observacao;
  // Empty for most rows. The yes/no fields carry texts such as "S=Sim", as in mvtmp_proprio and
  // mvtmp_taxarcfdc.
  std::string_view valorDefault;
};

// Equals the number of IdCampo enumerators, 0 through 50.
inline constexpr int kQuantidadeCampos = 51;

// Slot of each field in the record value table, in ORDEM order (ORDEM - 1).
enum class IdCampo : int {
  // Enumerators take 0, 1, 2 and so on implicitly. Inserting one shifts every later slot, so the
  // kCatalogo row must be inserted at the same place.
  mvtmp_codcliente,
  mvtmp_serie,
  mvtmp_numero,
  mvtmp_ramo,
  mvtmp_tipo_doc,
  mvtmp_data_emissao,
  mvtmp_origem,
  mvtmp_destino,
  mvtmp_valor_merc,
  mvtmp_tp_mercadoria,
  mvtmp_placa,
  mvtmp_tipo_transp,
  mvtmp_tipo_mov,
  mvtmp_filial,
  mvtmp_data_embarque,
  mvtmp_hora_embarque,
  mvtmp_urbano,
  mvtmp_vl_container,
  mvtmp_vl_acessorios,
  mvtmp_impostos,
  mvtmp_lucros,
  mvtmp_frete,
  mvtmp_despesas,
  mvtmp_avarias,
  mvtmp_cpf_motorista,
  mvtmp_rg_motorista,
  mvtmp_cod_liber_mot,
  mvtmp_proprio,
  mvtmp_pc_ou_vi,
  mvtmp_taxarcfdc,
  mvtmp_pc_tipo_transp,
  mvtmp_pc_origem,
  mvtmp_pc_destino,
  mvtmp_pc_tipo_viagem,
  mvtmp_ocd,
  mvtmp_ic,
  mvtmp_ri,
  mvtmp_rastreado,
  mvtmp_escolta,
  mvtmp_veic_mp,
  mvtmp_cod_mercadoria,
  mvtmp_cep_origem,
  mvtmp_cep_destino,
  mvtmp_cnpj_cli_ddr,
  mvtmp_merc_nova,
  mvtmp_obser,
  mvtmp_cd_mun_ini,
  mvtmp_cd_mun_fim,
  mvtmp_uf_front,
  mvtmp_cd_pais_rem,
  // Last enumerator, value 50, which is kQuantidadeCampos - 1.
  mvtmp_cd_pais_dest
};

// Row i describes the field whose IdCampo value is i. For example, IdCampo::mvtmp_ramo is 3, and
// kCatalogo[3] is "mvtmp_ramo" with ordem 4.
inline constexpr std::array<CampoCatalogo, kQuantidadeCampos> kCatalogo = {
    {{"mvtmp_codcliente", "CNPJ do Segurado", "Inteiro", 1, "S", "", ""},
     {"mvtmp_serie", "Série do Documento"_cp, "Texto(5)", 2, "S", "", ""},
     {"mvtmp_numero", "Número do Documento"_cp, "Inteiro", 3, "S", "", ""},
     {"mvtmp_ramo", "Ramo", "Texto(2)", 4, "S",
      "21-TN  / 32-RCTRC/VI / 38-RCTFC / 52-RCT/AC / 54-RC/TRC / 55-RC/DC / 56-RC/AC / 95-RCT-AMB "
      "/ 96-TR-AMB",
      ""},
     {"mvtmp_tipo_doc", "Tipo do Documento", "Texto(1)", 5, "S",
      "2-Conhecimento / 3-NF / 4-Ordem Carga / 5-Outros / 8-Simplificado", ""},
     {"mvtmp_data_emissao", "Data de Emissão"_cp, "Data", 6, "S", "", ""},
     {"mvtmp_origem", "Origem", "Texto(2)", 7, "S", "", ""},
     {"mvtmp_destino", "Destino", "Texto(2)", 8, "S", "", ""},
     {"mvtmp_valor_merc", "Valor da Mercadoria", "Decimal(15,2)", 9, "S", "", ""},
     {"mvtmp_tp_mercadoria", "Tipo da Mercadoria", "Texto(1)", 10, "S", "1-Geral / 2-Específica"_cp,
      ""},
     {"mvtmp_placa", "Placa do Veículo"_cp, "Texto(7)", 11, "S", "", ""},
     {"mvtmp_tipo_transp", "Tipo de Transporte", "Texto(1)", 12, "S",
      "1-Rodoviário / 2-Marítimo / 3-Fluvial / 4-Ferroviário / 5-Aéreo"_cp, ""},
     {"mvtmp_tipo_mov", "Tipo de Movimento", "Texto(1)", 13, "S",
      "1-Padrão / 2-Cancelado / 3-Cortesia / 4-Resp. de Terceiros"_cp, ""},
     {"mvtmp_filial", "Filial", "Texto(5)", 14, "N", "", ""},
     {"mvtmp_data_embarque", "Data de Embarque", "Data", 15, "N",
      "Se não houver conteúdo, o sistema assumirá a data de emissão como data de embarque"_cp, ""},
     {"mvtmp_hora_embarque", "Hora de Embarque", "Hora", 16, "N", "", ""},
     {"mvtmp_urbano", "Urbano", "Texto(1)", 17, "N", "S=Sim / N=Não"_cp, "N=Não"_cp},
     {"mvtmp_vl_container", "Valor de Container", "Decimal(15,2)", 18, "N", "", ""},
     {"mvtmp_vl_acessorios", "Valor de Acessórios"_cp, "Decimal(15,2)", 19, "N", "", ""},
     {"mvtmp_impostos", "Valor de Impostos", "Decimal(15,2)", 20, "N", "", ""},
     {"mvtmp_lucros", "Valor de Lucros Esperados", "Decimal(15,2)", 21, "N",
      "Somente para o ramo 21-TN", ""},
     {"mvtmp_frete", "Valor do Frete", "Decimal(15,2)", 22, "N", "Somente para o ramo 21-TN", ""},
     {"mvtmp_despesas", "Valor de Despesas", "Decimal(15,2)", 23, "N", "Somente para o ramo 21-TN",
      ""},
     {"mvtmp_avarias", "Valor de Avarias", "Decimal(15,2)", 24, "N", "", ""},
     {"mvtmp_cpf_motorista", "CPF do Motorista", "Inteiro", 25, "N", "", ""},
     {"mvtmp_rg_motorista", "RG do Motorista", "Texto(20)", 26, "N", "", ""},
     {"mvtmp_cod_liber_mot", "Código de Liberação do Motorista"_cp, "Texto(25)", 27, "N", "", ""},
     {"mvtmp_proprio", "Transporte Próprio"_cp, "Texto(1)", 28, "N", "S=Sim / N=Não"_cp, "S=Sim"},
     {"mvtmp_pc_ou_vi", "Percurso compl ou VI", "Texto(1)", 29, "N", "S=Sim / N=Não"_cp,
      "N=Não"_cp},
     {"mvtmp_taxarcfdc", "Taxa RC-DC", "Texto(1)", 30, "N", "S=Sim / N=Não"_cp, "S=Sim"},
     {"mvtmp_pc_tipo_transp", "Tipo de Transporte Complementar", "Texto(1)", 31, "N",
      "1-Rodoviário / 2-Marátimo / 3-Fluvial / 4-Ferroviário / 5-Aáreo"_cp, ""},
     {"mvtmp_pc_origem", "Origem Complementar", "Texto(2)", 32, "N",
      "'VI' para o ramo 32-RCTRC/VI / UF válida para demais ramos"_cp, ""},
     {"mvtmp_pc_destino", "Destino Complementar", "Texto(2)", 33, "N",
      "País válido para o ramo 32-RCTRC/VI / UF válida para os demais ramos"_cp, ""},
     {"mvtmp_pc_tipo_viagem", "Tipo de Viagem", "Texto(1)", 34, "N",
      "1-Importação / 2-Exportação somente para o ramo 32-RCTRC/VI"_cp, ""},
     {"mvtmp_ocd", "OCD", "Texto(1)", 35, "N",
      "S=Sim / N=Não, sendo que para o ramo 52-RCT/AC, somente N=Não"_cp, "N=Não"_cp},
     {"mvtmp_ic", "IC", "Texto(1)", 36, "N",
      "S=Sim / N=Não, sendo que para o ramo 52-RCT/AC, somente N=Não"_cp, "N=Não"_cp},
     {"mvtmp_ri", "RI", "Texto(1)", 37, "N",
      "S=Sim / N=Não, sendo que para o ramo 52-RCT/AC, somente N=Não"_cp, "N=Não"_cp},
     {"mvtmp_rastreado", "Rastreado", "Texto(1)", 38, "N", "S=Sim / N=Não"_cp, "N=Não"_cp},
     {"mvtmp_escolta", "Escoltado", "Texto(1)", 39, "N", "S=Sim / N=Não"_cp, "N=Não"_cp},
     {"mvtmp_veic_mp", "Veículo Meios Próprios"_cp, "Texto(1)", 40, "N", "S=Sim / N=Não"_cp,
      "N=Não"_cp},
     {"mvtmp_cod_mercadoria", "Código da Mercadoria"_cp, "Texto(5)", 41, "N", "", ""},
     {"mvtmp_cep_origem", "CEP de Origem", "Inteiro", 42, "N", "", ""},
     {"mvtmp_cep_destino", "CEP de Destino", "Inteiro", 43, "N", "", ""},
     {"mvtmp_cnpj_cli_ddr", "CNPJ/CPF do DDR", "Inteiro", 44, "N", "", ""},
     {"mvtmp_merc_nova", "Mercadoria Nova", "Texto(1)", 45, "N",
      "S=Sim / N=Não apenas para o ramo 21-TN, para os demais ramos, somente S=Sim"_cp, "S=Sim"},
     {"mvtmp_obser", "Observação"_cp, "Texto(80)", 46, "N", "", ""},
     {"mvtmp_cd_mun_ini", "Cod. IBGE Municipio Origem", "Texto(7)", 47, "N", "", ""},
     {"mvtmp_cd_mun_fim", "Cod. IBGE Municipio Destino", "Texto(7)", 48, "N", "", ""},
     {"mvtmp_uf_front", "UF Fronteira", "Texto(2)", 49, "N", "", ""},
     {"mvtmp_cd_pais_rem", "Cod. País Remetente"_cp, "Texto(4)", 50, "N", "", ""},
     {"mvtmp_cd_pais_dest", "Cod. País Destinatario"_cp, "Texto(4)", 51, "N", "", ""}}};

// Slot of a field identifier compared without regard to letter case; -1 when it is none.
int IndiceCampo(std::string_view campo);

// The integer fields that hold tax numbers and postcodes: they may exceed the 32-bit range and
// their punctuation ("12.345.678/0001-90", "01310-100") is not part of the value.
constexpr bool EhNumeroLongo(int slot) {
  // True for exactly five slots: 0, 24, 41, 42 and 43. Slot 1 (mvtmp_serie), for example, gives
  // false.
  return slot == static_cast<int>(IdCampo::mvtmp_codcliente) ||
         slot == static_cast<int>(IdCampo::mvtmp_cpf_motorista) ||
         slot == static_cast<int>(IdCampo::mvtmp_cep_origem) ||
         slot == static_cast<int>(IdCampo::mvtmp_cep_destino) ||
         slot == static_cast<int>(IdCampo::mvtmp_cnpj_cli_ddr);
}

constexpr std::string_view NomeCampo(IdCampo id) {
  // Reads the row at the enum's integer value. For example, IdCampo::mvtmp_placa (10) gives
  // "mvtmp_placa".
  return kCatalogo[static_cast<int>(id)].campo;
}

}  // namespace versalto
