#!/usr/bin/env python3
"""The peer of the benchmark: the quick Python script an engineer would write to do the same job
on the benchmark's "Simples" file: cut the 51 fields, check them (mandatory fields, types, dates,
allowed codes, the rules by ramo), lay out the valid records as 569-character lines and write the
errors to a log.

Usage: par_python.py FONTE.txt SAIDA.txt ERROS.log"""

import sys
from datetime import datetime
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from campos import POSICOES  # noqa: E402

UFS = "|AC|AL|AM|AP|BA|CE|DF|ES|GO|MA|MG|MS|MT|PA|PB|PE|PI|PR|RJ|RN|RO|RR|RS|SC|SE|SP|TO|"
SN = "|S|N|"
OBRIGATORIOS = {"mvtmp_codcliente": "CNPJ do Segurado", "mvtmp_serie": "Série do Documento",
                "mvtmp_numero": "Número do Documento", "mvtmp_ramo": "Ramo",
                "mvtmp_tipo_doc": "Tipo do Documento", "mvtmp_data_emissao": "Data de Emissão",
                "mvtmp_origem": "Origem", "mvtmp_destino": "Destino",
                "mvtmp_valor_merc": "Valor da Mercadoria", "mvtmp_tp_mercadoria": "Tipo da Mercadoria",
                "mvtmp_placa": "Placa do Veículo", "mvtmp_tipo_transp": "Tipo de Transporte",
                "mvtmp_tipo_mov": "Tipo de Movimento"}
TEXTOS = {"mvtmp_serie": 5, "mvtmp_ramo": 2, "mvtmp_tipo_doc": 1, "mvtmp_origem": 2,
          "mvtmp_destino": 2, "mvtmp_tp_mercadoria": 1, "mvtmp_placa": 7, "mvtmp_tipo_transp": 1,
          "mvtmp_tipo_mov": 1, "mvtmp_filial": 5, "mvtmp_urbano": 1, "mvtmp_rg_motorista": 20,
          "mvtmp_cod_liber_mot": 25, "mvtmp_proprio": 1, "mvtmp_pc_ou_vi": 1, "mvtmp_taxarcfdc": 1,
          "mvtmp_pc_tipo_transp": 1, "mvtmp_pc_origem": 2, "mvtmp_pc_destino": 2,
          "mvtmp_pc_tipo_viagem": 1, "mvtmp_ocd": 1, "mvtmp_ic": 1, "mvtmp_ri": 1,
          "mvtmp_rastreado": 1, "mvtmp_escolta": 1, "mvtmp_veic_mp": 1, "mvtmp_cod_mercadoria": 5,
          "mvtmp_merc_nova": 1, "mvtmp_obser": 80, "mvtmp_cd_mun_ini": 7, "mvtmp_cd_mun_fim": 7,
          "mvtmp_uf_front": 2, "mvtmp_cd_pais_rem": 4, "mvtmp_cd_pais_dest": 4}
INTEIROS = ["mvtmp_codcliente", "mvtmp_numero", "mvtmp_cpf_motorista", "mvtmp_cep_origem",
            "mvtmp_cep_destino", "mvtmp_cnpj_cli_ddr"]
DECIMAIS = ["mvtmp_valor_merc", "mvtmp_vl_container", "mvtmp_vl_acessorios", "mvtmp_impostos",
            "mvtmp_lucros", "mvtmp_frete", "mvtmp_despesas", "mvtmp_avarias"]
SIM_NAO = ["mvtmp_urbano", "mvtmp_proprio", "mvtmp_veic_mp", "mvtmp_taxarcfdc",
           "mvtmp_rastreado", "mvtmp_escolta"]


def numero(v):
    try:
        return float(v.replace(",", "."))
    except ValueError:
        return None


def linha_layout(v):
    def t(campo, n):
        return v.get(campo, "")[:n].ljust(n)

    def i(campo, n):
        return str(int(v[campo])).zfill(n)[:n]

    def d(campo, n, casas=2):
        x = numero(v.get(campo, "")) if v.get(campo) else None
        if x is None:
            x = 0.0
        return str(round(x * 10 ** casas)).zfill(n)[:n]

    return "".join([
        "033", t("mvtmp_serie", 3), " " * 8, i("mvtmp_numero", 6), " " * 35, t("mvtmp_origem", 2),
        " " * 35, t("mvtmp_destino", 2), t("mvtmp_urbano", 1), i("mvtmp_tp_mercadoria", 1),
        " " * 7, d("mvtmp_valor_merc", 15), " " * 7, t("mvtmp_placa", 7), " " * 32,
        t("mvtmp_cod_liber_mot", 15), d("mvtmp_cpf_motorista", 11, 0),
        d("mvtmp_codcliente", 15, 0), t("mvtmp_ocd", 1), t("mvtmp_ic", 1), t("mvtmp_ri", 1),
        t("mvtmp_proprio", 1), " " * 79, t("mvtmp_data_emissao", 6), i("mvtmp_tipo_doc", 1),
        i("mvtmp_tipo_transp", 1), i("mvtmp_tipo_mov", 1), " " * 4, t("mvtmp_pc_ou_vi", 1),
        t("mvtmp_pc_tipo_transp", 1) if v.get("mvtmp_pc_tipo_transp", "").isdigit() else "0",
        t("mvtmp_pc_origem", 2), t("mvtmp_pc_destino", 2), t("mvtmp_rg_motorista", 11),
        i("mvtmp_ramo", 2), t("mvtmp_filial", 5), t("mvtmp_rastreado", 1), t("mvtmp_escolta", 1),
        t("mvtmp_obser", 80), d("mvtmp_vl_container", 14), d("mvtmp_vl_acessorios", 14),
        t("mvtmp_veic_mp", 1), t("mvtmp_data_embarque", 6), d("mvtmp_frete", 14),
        d("mvtmp_despesas", 14), d("mvtmp_impostos", 14), d("mvtmp_lucros", 14),
        t("mvtmp_cod_mercadoria", 5), t("mvtmp_hora_embarque", 4), d("mvtmp_cep_origem", 8, 0),
        d("mvtmp_cep_destino", 8, 0), t("mvtmp_cnpj_cli_ddr", 15), t("mvtmp_merc_nova", 1),
        t("mvtmp_pc_tipo_viagem", 1), d("mvtmp_avarias", 14), t("mvtmp_cd_mun_ini", 7),
        t("mvtmp_cd_mun_fim", 7), t("mvtmp_taxarcfdc", 1)])


def valida(n, bruto):
    v = {}
    erros = []
    doc = bruto["mvtmp_numero"].strip()

    def erro(campo, texto, valor):
        erros.append(f"Documento {doc} - {OBRIGATORIOS.get(campo, campo)} - {texto} ({valor}) / ({valor}).")

    for campo, valor in bruto.items():
        valor = valor.strip()
        if not valor and campo in OBRIGATORIOS:
            erros.append(f"Documento {doc} - {OBRIGATORIOS[campo]} - Campo vazio.")
        if campo in TEXTOS:
            valor = valor.upper()[:TEXTOS[campo]]
        elif campo in INTEIROS:
            valor = "".join(c for c in valor if c.isdigit())
            if valor:
                valor = str(int(valor))
        elif campo in DECIMAIS:
            if valor:
                x = numero(valor)
                if x is None:
                    erro(campo, "Tipo de dado incorreto.", valor)
                else:
                    valor = f"{x:05.2f}".replace(".", ",")
        elif campo in ("mvtmp_data_emissao", "mvtmp_data_embarque"):
            if valor:
                try:
                    data = datetime.strptime(valor, "%d/%m/%Y")
                    v[campo + "_data"] = data
                    valor = data.strftime("%d%m%y")
                except ValueError:
                    erro(campo, "Tipo de dado incorreto.", valor)
            elif campo == "mvtmp_data_embarque":
                valor = "      "
        elif campo == "mvtmp_hora_embarque":
            if valor:
                try:
                    valor = datetime.strptime(valor, "%H:%M").strftime("%H%M")
                except ValueError:
                    erro(campo, "Tipo de dado incorreto.", valor)
        v[campo] = valor

    ramo = v["mvtmp_ramo"]
    for campo in SIM_NAO:
        if v[campo] and v[campo] not in SN:
            erro(campo, "Valor fora da faixa aceita.", v[campo])
    for campo in ("mvtmp_ocd", "mvtmp_ic", "mvtmp_ri"):
        if v[campo] and v[campo] not in (SN if ramo != "52" else "|N|"):
            erro(campo, "Valor fora da faixa aceita.", v[campo])
    if v["mvtmp_merc_nova"] and v["mvtmp_merc_nova"] not in ("|S|" if ramo != "21" else SN):
        erro("mvtmp_merc_nova", "Valor fora da faixa aceita.", v["mvtmp_merc_nova"])
    for campo in ("mvtmp_origem", "mvtmp_destino", "mvtmp_pc_origem", "mvtmp_pc_destino"):
        if v[campo] and v[campo] not in UFS:
            erro(campo, "Valor fora da faixa aceita.", v[campo])
    if v["mvtmp_tipo_mov"] and v["mvtmp_tipo_mov"] not in "|1|2|3|4|":
        erro("mvtmp_tipo_mov", "Valor fora da faixa aceita.", v["mvtmp_tipo_mov"])
    if v["mvtmp_pc_tipo_transp"] and v["mvtmp_pc_tipo_transp"] not in "|1|2|3|4|5|":
        erro("mvtmp_pc_tipo_transp", "Valor fora da faixa aceita.", v["mvtmp_pc_tipo_transp"])
    if v["mvtmp_pc_tipo_viagem"] and v["mvtmp_pc_tipo_viagem"] not in "|1|2|":
        erro("mvtmp_pc_tipo_viagem", "Valor fora da faixa aceita.", v["mvtmp_pc_tipo_viagem"])
    if ("mvtmp_data_embarque_data" in v and "mvtmp_data_emissao_data" in v
            and v["mvtmp_data_embarque_data"] < v["mvtmp_data_emissao_data"]):
        erro("mvtmp_data_embarque", "A data de embarque é inferior à data de emissão.",
             v["mvtmp_data_embarque"])
    if not erros and not v.get("mvtmp_rg_motorista") and not v.get("mvtmp_cpf_motorista"):
        v["mvtmp_rg_motorista"] = "1"
    return v, [f"Linha {n}:"] + erros if erros else []


def main():
    fonte, saida, log = sys.argv[1:4]
    cortes = [(campo, c - 1, c - 1 + t) for campo, (c, t) in POSICOES.items()]
    lista_erros = []
    validos = ignorados = com_erro = 0
    total_is = 0.0
    with open(fonte, encoding="cp1252", newline="") as entrada, \
            open(saida, "w", encoding="cp1252", newline="") as arquivo:
        for n, linha in enumerate(entrada, 1):
            linha = linha.rstrip("\r\n")
            bruto = {campo: linha[a:b] for campo, a, b in cortes}
            v, erros = valida(n, bruto)
            if not erros:
                arquivo.write(linha_layout(v) + "\r\n")
                validos += 1
                total_is += numero(v["mvtmp_valor_merc"]) or 0.0
            elif not v["mvtmp_numero"].isdigit():
                ignorados += 1
            else:
                com_erro += 1
                if lista_erros:
                    lista_erros.append("")
                lista_erros.extend(erros)
    lista_erros += ["", f"Total de Erros: {com_erro}"]
    Path(log).write_text("\r\n".join(lista_erros) + "\r\n", encoding="cp1252")
    print(f"validos={validos} com_erro={com_erro} ignorados={ignorados} is={total_is:.2f}")


if __name__ == "__main__":
    main()
