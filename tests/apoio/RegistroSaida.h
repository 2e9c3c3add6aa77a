/*
 * Fixtures for the writer tests. TabelaDoCatalogo copies the catalogue's table and can change only
 * the number row's format. RegistroCompleto fills one EstadoRegistro with a value for each field
 * listed here, and sets the document number and branch to match those fields.
 */
#pragma once

// A record as the run hands it to the writers (values already validated for the standard text
// output), and a parametrization table holding the catalogue's rows.

#include <string>

#include "model/Catalogo.h"
#include "model/CatalogoInicial.h"
#include "model/TabelaParametrizacao.h"
#include "source/estado/EstadoRegistro.h"

namespace versalto::teste {

inline TabelaParametrizacao TabelaDoCatalogo(const std::string& formatoNumero = "") {
  TabelaParametrizacao t = TabelaCatalogo();
  // An empty formatoNumero, the default, returns the table exactly as TabelaCatalogo gives it.
  if (!formatoNumero.empty()) {
    // The lookup is dereferenced without a check, so the catalogue must hold a row named
    // mvtmp_numero. The row is copied, edited and written back with Altera.
    std::size_t i = *t.Localiza("mvtmp_numero");
    LinhaParametrizacao l = t[i];
    l.formato = formatoNumero;
    t.Altera(i, l);
  }
  return t;
}

inline EstadoRegistro RegistroCompleto(int64_t numero = 7) {
  EstadoRegistro r;
  r.IniciaRegistro(numero);
  auto v = [&](IdCampo id, const char* valor) { r.Valor(id) = valor; };
  v(IdCampo::mvtmp_codcliente, "12345678000190");
  v(IdCampo::mvtmp_serie, "1");
  v(IdCampo::mvtmp_numero, "4521");
  v(IdCampo::mvtmp_ramo, "54");
  v(IdCampo::mvtmp_tipo_doc, "2");
  v(IdCampo::mvtmp_data_emissao, "250324");
  v(IdCampo::mvtmp_origem, "SP");
  v(IdCampo::mvtmp_destino, "RJ");
  v(IdCampo::mvtmp_valor_merc, "15234,50");
  v(IdCampo::mvtmp_tp_mercadoria, "1");
  v(IdCampo::mvtmp_placa, "ABC1D23");
  v(IdCampo::mvtmp_tipo_transp, "1");
  v(IdCampo::mvtmp_tipo_mov, "1");
  v(IdCampo::mvtmp_filial, "001");
  v(IdCampo::mvtmp_data_embarque, "260324");
  v(IdCampo::mvtmp_hora_embarque, "0830");
  v(IdCampo::mvtmp_urbano, "N");
  v(IdCampo::mvtmp_vl_acessorios, "1500,00");
  v(IdCampo::mvtmp_cpf_motorista, "12345678909");
  v(IdCampo::mvtmp_rg_motorista, "MG1234567");
  v(IdCampo::mvtmp_cod_liber_mot, "LIB998877");
  v(IdCampo::mvtmp_proprio, "S");
  v(IdCampo::mvtmp_pc_ou_vi, "N");
  v(IdCampo::mvtmp_taxarcfdc, "S");
  v(IdCampo::mvtmp_ocd, "N");
  v(IdCampo::mvtmp_ic, "N");
  v(IdCampo::mvtmp_ri, "N");
  v(IdCampo::mvtmp_rastreado, "S");
  v(IdCampo::mvtmp_escolta, "N");
  v(IdCampo::mvtmp_veic_mp, "N");
  v(IdCampo::mvtmp_cod_mercadoria, "A1");
  v(IdCampo::mvtmp_cep_origem, "1310100");
  v(IdCampo::mvtmp_cep_destino, "20040002");
  v(IdCampo::mvtmp_cnpj_cli_ddr, "98765432000155");
  v(IdCampo::mvtmp_merc_nova, "S");
  v(IdCampo::mvtmp_obser, "CARGA FRAGIL");
  v(IdCampo::mvtmp_cd_mun_ini, "3550308");
  v(IdCampo::mvtmp_cd_mun_fim, "3304557");
  // numeroDocumento and ramoAtual repeat the values given to mvtmp_numero and mvtmp_ramo above; a
  // test that changes one of those fields should keep these in step.
  r.numeroDocumento = "4521";
  r.ramoAtual = "54";
  return r;
}

}  // namespace versalto::teste
