#!/usr/bin/env python3
"""Generates the records of gera_fonte.py (the same values, in the same order) as "Texto com
separador" lines: the 51 fields joined by ";", the free-text observation between double quotes as
a spreadsheet's export writes it; and a parametrization mapping each field by its column.

Usage: gera_separado.py VERSALTO_CLI N FONTE.txt PARAMETRIZACAO.xml"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from campos import LARGURAS  # noqa: E402
from gera_fonte import escreve_linhas, parametrizacao, valores  # noqa: E402

# Field i (from 1) is column i; TAMANHO stays the field's width, as in the "Simples" table.
COLUNAS = {campo: (i + 1, largura) for i, (campo, largura) in enumerate(LARGURAS)}


def linha(v):
    return ";".join(f'"{v[c]}"' if c == "mvtmp_obser" else v[c] for c, _ in LARGURAS)


def main():
    cli, n, fonte, xml = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    parametrizacao(cli, xml, COLUNAS)
    escreve_linhas(fonte, n, lambda r, i: linha(valores(r, i)))


if __name__ == "__main__":
    main()
