#!/usr/bin/env python3
"""Generates the benchmark's "Simples" source (N records, valid and invalid values mixed) and its
parametrization (every field mapped to its position), from the catalogue versalto-cli writes.

Usage: gera_fonte.py VERSALTO_CLI N FONTE.txt PARAMETRIZACAO.xml"""

import random
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from campos import LARGURAS, POSICOES  # noqa: E402

UFS = "AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS SC SE SP TO".split()


def parametrizacao(cli, destino, posicoes=POSICOES):
    """The catalogue with every field at posicoes[field] (COLUNA, TAMANHO) and no default."""
    with tempfile.TemporaryDirectory() as pasta:
        catalogo = Path(pasta) / "catalogo.xml"
        subprocess.run([cli, "catalogo", str(catalogo)], check=True)
        texto = catalogo.read_bytes().decode("cp1252")

    def mapeia(m):
        linha = m.group(0)
        campo = re.search(r'CAMPO="([^"]*)"', linha).group(1)
        coluna, largura = posicoes[campo]
        # Without a default, every value comes from the source.
        linha = re.sub(r' PADRAO="[^"]*"', "", linha)
        return linha.replace(" ORDEM=", f' COLUNA="{coluna}" TAMANHO="{largura}" ORDEM=')

    Path(destino).write_bytes(re.sub(r"<ROW [^>]*/>", mapeia, texto).encode("cp1252"))


def data(r):
    return f"{r.randint(1, 28):02d}/{r.randint(1, 12):02d}/2024"


def decimal(r, maximo):
    return f"{r.randint(0, maximo)},{r.randint(0, 99):02d}"


def valores(r, n):
    """The values of record n, by field, each at most its width."""
    uf1, uf2 = r.choice(UFS), r.choice(UFS)
    v = {
        "mvtmp_codcliente": "12.345.678/0001-90",
        "mvtmp_serie": str(r.randint(1, 3)),
        "mvtmp_numero": str(n % 9_000_000 + 1),
        "mvtmp_ramo": "54",
        "mvtmp_tipo_doc": r.choice("2345"),
        "mvtmp_data_emissao": "15/03/2024",
        "mvtmp_origem": uf1,
        "mvtmp_destino": uf2,
        "mvtmp_valor_merc": decimal(r, 999_999),
        "mvtmp_tp_mercadoria": r.choice("12"),
        "mvtmp_placa": "ABC%04d" % r.randint(0, 9999),
        "mvtmp_tipo_transp": "1",
        "mvtmp_tipo_mov": r.choice("1234"),
        "mvtmp_filial": "%05d" % r.randint(1, 99),
        "mvtmp_data_embarque": "16/03/2024",
        "mvtmp_hora_embarque": "%02d:%02d" % (r.randint(0, 23), r.randint(0, 59)),
        "mvtmp_urbano": r.choice("SN"),
        "mvtmp_vl_container": decimal(r, 9999),
        "mvtmp_vl_acessorios": decimal(r, 9999),
        "mvtmp_impostos": decimal(r, 9999),
        "mvtmp_lucros": "",
        "mvtmp_frete": decimal(r, 9999),
        "mvtmp_despesas": "",
        "mvtmp_avarias": decimal(r, 999),
        "mvtmp_cpf_motorista": "%011d" % r.randint(1, 99_999_999_999),
        "mvtmp_rg_motorista": "MG%08d" % r.randint(0, 99_999_999),
        "mvtmp_cod_liber_mot": "LIB%06d" % r.randint(0, 999_999),
        "mvtmp_proprio": r.choice("SN"),
        "mvtmp_pc_ou_vi": "N",
        "mvtmp_taxarcfdc": "S",
        "mvtmp_pc_tipo_transp": r.choice("12345"),
        "mvtmp_pc_origem": uf2,
        "mvtmp_pc_destino": r.choice(UFS),
        "mvtmp_pc_tipo_viagem": r.choice("12"),
        "mvtmp_ocd": r.choice("SN"),
        "mvtmp_ic": r.choice("SN"),
        "mvtmp_ri": "N",
        "mvtmp_rastreado": r.choice("SN"),
        "mvtmp_escolta": r.choice("SN"),
        "mvtmp_veic_mp": "N",
        "mvtmp_cod_mercadoria": "M%04d" % r.randint(0, 9999),
        "mvtmp_cep_origem": "%08d" % r.randint(1_000_000, 99_999_999),
        "mvtmp_cep_destino": "%08d" % r.randint(1_000_000, 99_999_999),
        "mvtmp_cnpj_cli_ddr": "98765432000155",
        "mvtmp_merc_nova": "S",
        "mvtmp_obser": "CARGA GERAL LOTE %06d" % r.randint(0, 999_999),
        "mvtmp_cd_mun_ini": "3550308",
        "mvtmp_cd_mun_fim": "3304557",
        "mvtmp_uf_front": "",
        "mvtmp_cd_pais_rem": "",
        "mvtmp_cd_pais_dest": "",
    }
    # About one record in ten carries a wrong value, one in a hundred has no document number.
    sorteio = r.random()
    if sorteio < 0.02:
        v["mvtmp_origem"] = "XX"
    elif sorteio < 0.04:
        v["mvtmp_data_emissao"] = "31/02/2024"
    elif sorteio < 0.06:
        v["mvtmp_valor_merc"] = "12A,00"
    elif sorteio < 0.08:
        v["mvtmp_urbano"] = "X"
    elif sorteio < 0.09:
        v["mvtmp_data_embarque"] = "01/03/2024"  # before the emission date
    elif sorteio < 0.10:
        v["mvtmp_numero"] = ""
        v["mvtmp_placa"] = ""
    return {c: v[c][:w] for c, w in LARGURAS}


def registro(r, n):
    v = valores(r, n)
    return "".join(v[c].ljust(w) for c, w in LARGURAS)


def escreve_linhas(fonte, n, linha):
    """Lines linha(r, 1) to linha(r, n) in CR LF lines, from the generators' one seed."""
    r = random.Random(20240325)
    with open(fonte, "w", encoding="cp1252", newline="") as saida:
        bloco = []
        for i in range(1, n + 1):
            bloco.append(linha(r, i))
            if len(bloco) == 10_000:
                saida.write("\r\n".join(bloco) + "\r\n")
                bloco.clear()
        if bloco:
            saida.write("\r\n".join(bloco) + "\r\n")


def main():
    cli, n, fonte, xml = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    parametrizacao(cli, xml)
    escreve_linhas(fonte, n, registro)


if __name__ == "__main__":
    main()
