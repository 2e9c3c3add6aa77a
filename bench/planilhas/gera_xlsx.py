#!/usr/bin/env python3
"""Writes the workbook benchmarks' .xlsx sheet at any size (SheetJS cannot write 300,000 rows in
twenty minutes): LINHAS rows x 30 columns cycling through integers, decimals, a repeated text and a
unique text per cell (both as shared strings), dates (dd/mm/yyyy) and date-times
(dd/mm/yyyy hh:mm): the cells bench/sheetjs.js writes. The sheet is streamed into the zip, never
held whole; entries stay under 2 GiB without zip64 records, which SheetJS cannot read (about
1,800,000 rows).

Usage: gera_xlsx.py ARQUIVO.xlsx LINHAS"""

import os
import sys
import zipfile

COLUNAS = 30
TIPOS = 6
REPETIDOS = 97
UNICOS_POR_LINHA = len([c for c in range(COLUNAS) if c % TIPOS == 3])

CONTEUDO = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">\
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>\
<Default Extension="xml" ContentType="application/xml"/>\
<Override PartName="/xl/workbook.xml" \
ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>\
<Override PartName="/xl/worksheets/sheet1.xml" \
ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>\
<Override PartName="/xl/sharedStrings.xml" \
ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>\
<Override PartName="/xl/styles.xml" \
ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>\
</Types>"""

RELACOES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">\
<Relationship Id="rId1" \
Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" \
Target="xl/workbook.xml"/></Relationships>"""

PASTA = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" \
xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">\
<sheets><sheet name="Dados" sheetId="1" r:id="rId1"/></sheets></workbook>"""

RELACOES_PASTA = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">\
<Relationship Id="rId1" \
Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" \
Target="worksheets/sheet1.xml"/>\
<Relationship Id="rId2" \
Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" \
Target="sharedStrings.xml"/>\
<Relationship Id="rId3" \
Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" \
Target="styles.xml"/></Relationships>"""

# Style 1: a date, style 2: a date-time.
ESTILOS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">\
<numFmts count="2"><numFmt numFmtId="164" formatCode="dd/mm/yyyy"/>\
<numFmt numFmtId="165" formatCode="dd/mm/yyyy hh:mm"/></numFmts>\
<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>\
<fills count="1"><fill><patternFill patternType="none"/></fill></fills>\
<borders count="1"><border/></borders>\
<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>\
<cellXfs count="3"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>\
<xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>\
<xf numFmtId="165" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>\
<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>\
</styleSheet>"""


def letra(c):
    return chr(ord("A") + c) if c < 26 else "A" + chr(ord("A") + c - 26)


LETRAS = [letra(c) for c in range(COLUNAS)]


def celula(r, c):
    """The XML of the cell at row r, column c (0-based)."""
    ref = f"{LETRAS[c]}{r + 1}"
    tipo = c % TIPOS
    if tipo == 0:
        return f'<c r="{ref}"><v>{r * 31 + c}</v></c>'
    if tipo == 1:
        return f'<c r="{ref}"><v>{(r * 7 + c) / 100!r}</v></c>'
    if tipo == 2:
        return f'<c r="{ref}" t="s"><v>{r % REPETIDOS}</v></c>'
    if tipo == 3:
        return f'<c r="{ref}" t="s"><v>{REPETIDOS + r * UNICOS_POR_LINHA + c // TIPOS}</v></c>'
    if tipo == 4:
        return f'<c r="{ref}" s="1"><v>{44000 + r % 1000}</v></c>'
    return f'<c r="{ref}" s="2"><v>{44000 + r % 1000 + c * 0.01!r}</v></c>'


def planilha(saida, linhas):
    saida.write(b'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<worksheet '
                b'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">')
    saida.write(f'<dimension ref="A1:{LETRAS[-1]}{linhas}"/><sheetData>'.encode())
    for r in range(linhas):
        texto = "".join(celula(r, c) for c in range(COLUNAS))
        saida.write(f'<row r="{r + 1}">{texto}</row>'.encode())
    saida.write(b"</sheetData></worksheet>")


def textos(saida, linhas):
    """Shared strings in index order: the repeated texts, then each row's unique ones."""
    total = REPETIDOS + linhas * UNICOS_POR_LINHA
    saida.write(f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<sst '
                f'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
                f'count="{total}" uniqueCount="{total}">'.encode())
    saida.write("".join(f"<si><t>São Paulo {k}</t></si>" for k in range(REPETIDOS)).encode())
    unicas = [c for c in range(COLUNAS) if c % TIPOS == 3]
    for r in range(linhas):
        saida.write("".join(f"<si><t>Documento {r}-{c}</t></si>" for c in unicas).encode())
    saida.write(b"</sst>")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    arquivo, linhas = sys.argv[1], int(sys.argv[2])
    with zipfile.ZipFile(arquivo + ".parcial", "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", CONTEUDO)
        z.writestr("_rels/.rels", RELACOES)
        z.writestr("xl/workbook.xml", PASTA)
        z.writestr("xl/_rels/workbook.xml.rels", RELACOES_PASTA)
        z.writestr("xl/styles.xml", ESTILOS)
        with z.open("xl/worksheets/sheet1.xml", "w") as saida:
            planilha(saida, linhas)
        with z.open("xl/sharedStrings.xml", "w") as saida:
            textos(saida, linhas)
    os.replace(arquivo + ".parcial", arquivo)


if __name__ == "__main__":
    main()
