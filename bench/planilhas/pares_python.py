#!/usr/bin/env python3
"""The Python peers of the workbook benchmarks, reading the sheet as a preview would: every cell's
value as text. openpyxl in read-only mode (its streaming reader) for .xlsx, xlrd for .xls (dates
turned into dates by their number format, as openpyxl does).

Usage: pares_python.py openpyxl ARQUIVO.xlsx | pares_python.py xlrd ARQUIVO.xls
Prints the number of cells read."""

import sys


def openpyxl_le(arquivo):
    import openpyxl

    pasta = openpyxl.load_workbook(arquivo, read_only=True)
    celulas = 0
    for linha in pasta.worksheets[0].iter_rows(values_only=True):
        for valor in linha:
            if valor is not None:
                str(valor)
                celulas += 1
    pasta.close()
    return celulas


def xlrd_le(arquivo):
    import xlrd

    pasta = xlrd.open_workbook(arquivo)
    folha = pasta.sheet_by_index(0)
    celulas = 0
    for r in range(folha.nrows):
        for c in folha.row(r):
            if c.ctype == xlrd.XL_CELL_EMPTY:
                continue
            if c.ctype == xlrd.XL_CELL_DATE:
                str(xlrd.xldate.xldate_as_datetime(c.value, pasta.datemode))
            else:
                str(c.value)
            celulas += 1
    return celulas


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("openpyxl", "xlrd"):
        sys.exit(__doc__)
    leitor = openpyxl_le if sys.argv[1] == "openpyxl" else xlrd_le
    print(f"{sys.argv[1]} {leitor(sys.argv[2])} celulas")
