"""The "Simples" layout of the benchmark: every one of the 51 target fields at a position of its
own. Shared by the data generator and the Python peer."""

# (field, width), in catalogue order; positions follow one another from column 1.
LARGURAS = [
    ("mvtmp_codcliente", 18), ("mvtmp_serie", 3), ("mvtmp_numero", 7), ("mvtmp_ramo", 2),
    ("mvtmp_tipo_doc", 1), ("mvtmp_data_emissao", 10), ("mvtmp_origem", 2), ("mvtmp_destino", 2),
    ("mvtmp_valor_merc", 12), ("mvtmp_tp_mercadoria", 1), ("mvtmp_placa", 7),
    ("mvtmp_tipo_transp", 1), ("mvtmp_tipo_mov", 1), ("mvtmp_filial", 5),
    ("mvtmp_data_embarque", 10), ("mvtmp_hora_embarque", 5), ("mvtmp_urbano", 1),
    ("mvtmp_vl_container", 10), ("mvtmp_vl_acessorios", 10), ("mvtmp_impostos", 10),
    ("mvtmp_lucros", 10), ("mvtmp_frete", 10), ("mvtmp_despesas", 10), ("mvtmp_avarias", 10),
    ("mvtmp_cpf_motorista", 11), ("mvtmp_rg_motorista", 12), ("mvtmp_cod_liber_mot", 15),
    ("mvtmp_proprio", 1), ("mvtmp_pc_ou_vi", 1), ("mvtmp_taxarcfdc", 1),
    ("mvtmp_pc_tipo_transp", 1), ("mvtmp_pc_origem", 2), ("mvtmp_pc_destino", 2),
    ("mvtmp_pc_tipo_viagem", 1), ("mvtmp_ocd", 1), ("mvtmp_ic", 1), ("mvtmp_ri", 1),
    ("mvtmp_rastreado", 1), ("mvtmp_escolta", 1), ("mvtmp_veic_mp", 1),
    ("mvtmp_cod_mercadoria", 5), ("mvtmp_cep_origem", 8), ("mvtmp_cep_destino", 8),
    ("mvtmp_cnpj_cli_ddr", 14), ("mvtmp_merc_nova", 1), ("mvtmp_obser", 40),
    ("mvtmp_cd_mun_ini", 7), ("mvtmp_cd_mun_fim", 7), ("mvtmp_uf_front", 2),
    ("mvtmp_cd_pais_rem", 4), ("mvtmp_cd_pais_dest", 4),
]

POSICOES = {}
_coluna = 1
for _campo, _largura in LARGURAS:
    POSICOES[_campo] = (_coluna, _largura)
    _coluna += _largura
LARGURA_LINHA = _coluna - 1
