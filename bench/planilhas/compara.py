#!/usr/bin/env python3
"""Our workbook readers against the readers a user would reach for, on the same generated sheet
(30 columns: integers, decimals, repeated and unique texts, dates, and date-times in .xlsx), each
reading every cell: versalto (bench/ler_planilha.cpp), SheetJS in Node and, in Python, openpyxl
read-only (.xlsx) or xlrd (.xls). A peer that is not installed is left out with a note. Runs are
interleaved, `--repeticoes` rounds; the table gives minimum and median.
With `--escala`, versalto alone at each size, to show time and memory per cell staying constant.

Usage: compara.py xlsx|xls [--linhas N] [--repeticoes R] [--escala N,N,...] [--build build-bench]
The .xlsx sheet is written by gera_xlsx.py, the .xls one (BIFF8, at most 65,536 rows) by SheetJS."""

import argparse
import os
import shutil
import subprocess
import sys
from pathlib import Path

AQUI = Path(__file__).resolve().parent
BENCH = AQUI.parent
sys.path.insert(0, str(BENCH / "medida"))
import medicao  # noqa: E402
from medicao import Ferramenta, milhar  # noqa: E402

LINHAS_BIFF8 = 65_536


def sheetjs(build):
    """The folder of the SheetJS module, installed with npm on first use; None without node."""
    modulos = build / "sheetjs" / "node_modules"
    if (modulos / "xlsx").is_dir():
        return modulos
    if not shutil.which("node") or not shutil.which("npm"):
        return None
    pasta = build / "sheetjs"
    pasta.mkdir(parents=True, exist_ok=True)
    instalado = subprocess.run("npm init -y >/dev/null && npm install --silent xlsx", shell=True,
                               cwd=pasta, check=False)
    return modulos if instalado.returncode == 0 else None


def planilha(tipo, linhas, dados, modulosSheetjs):
    """The generated sheet, written once per generator version."""
    gerador = AQUI / "gera_xlsx.py" if tipo == "xlsx" else BENCH / "sheetjs.js"
    arquivo = dados / f"grande_{linhas}_{medicao.assinatura(gerador)}.{tipo}"
    if arquivo.exists():
        return arquivo
    for antigo in dados.glob(f"grande_{linhas}_*.{tipo}"):
        antigo.unlink()  # written by an older generator
    print(f"gerando {arquivo} ...", file=sys.stderr)
    if tipo == "xlsx":
        subprocess.run([sys.executable, str(gerador), str(arquivo), str(linhas)], check=True)
    else:
        if linhas > LINHAS_BIFF8:
            sys.exit(f"uma folha .xls tem no máximo {milhar(LINHAS_BIFF8)} linhas")
        if modulosSheetjs is None:
            sys.exit("a planilha .xls é escrita pelo SheetJS: instale node e npm")
        subprocess.run(["node", str(gerador), "gera", "xls", str(arquivo), str(linhas)], check=True)
    return arquivo


def pares(tipo, arquivo, modulosSheetjs):
    lista = []
    if modulosSheetjs is not None:
        lista.append(Ferramenta("SheetJS (Node)", ["node", "--max-old-space-size=8192",
                                                   BENCH / "sheetjs.js", "le", arquivo]))
    else:
        print("sem node/npm: SheetJS fica de fora", file=sys.stderr)
    leitor = "openpyxl" if tipo == "xlsx" else "xlrd"
    python = medicao.python_com(leitor)
    if python:
        nome = "openpyxl (read-only)" if tipo == "xlsx" else "xlrd"
        lista.append(Ferramenta(nome, [python, AQUI / "pares_python.py", leitor, arquivo]))
    else:
        print(f"sem o módulo {leitor} (Debian: python3-{leitor}): fica de fora", file=sys.stderr)
    return lista


def lado_a_lado(a, build, dados, modulosSheetjs):
    arquivo = planilha(a.tipo, a.linhas, dados, modulosSheetjs)
    celulas = a.linhas * 30
    nosso = Ferramenta("versalto", [build / "bin" / "ler_planilha", arquivo])
    ferramentas = [nosso] + pares(a.tipo, arquivo, modulosSheetjs)
    subprocess.run(["cat", str(arquivo)], stdout=subprocess.DEVNULL, check=True)
    medicao.rodadas(build / "bin" / "mede", ferramentas, a.repeticoes)
    print(f"{arquivo.name}: {milhar(a.linhas)} linhas x 30 colunas, {milhar(celulas)} células, "
          f"{arquivo.stat().st_size / 2**20:.1f} MiB; {a.repeticoes} rodadas alternadas\n")
    print(medicao.tabela(ferramentas, ("células", celulas)))
    print()
    for par in ferramentas[1:]:
        print(medicao.linha_razoes(par, nosso, f"{par.nome} / versalto"))


def escala(a, build, dados, modulosSheetjs):
    tamanhos = [int(t) for t in a.escala.split(",")]
    ferramentas = []
    for linhas in tamanhos:
        arquivo = planilha(a.tipo, linhas, dados, modulosSheetjs)
        ferramentas.append(Ferramenta(milhar(linhas), [build / "bin" / "ler_planilha", arquivo]))
    medicao.rodadas(build / "bin" / "mede", ferramentas, a.repeticoes)
    print(f"versalto lendo .{a.tipo}, 30 colunas; {a.repeticoes} rodadas alternadas\n")
    print("| linhas | células | parede mín | CPU mín | CPU mediana | ns de CPU por célula | "
          "pico (MiB) | bytes de pico por célula |")
    print("|---|---|---|---|---|---|---|---|")
    for linhas, f in zip(tamanhos, ferramentas):
        celulas = linhas * 30
        pico = max(m.pico for m in f.medidas)
        print(f"| {f.nome} | {milhar(celulas)} | {medicao.minimo(f, 'parede'):.2f} s | "
              f"{medicao.minimo(f, 'cpu'):.2f} s | {medicao.mediana(f, 'cpu'):.2f} s | "
              f"{medicao.minimo(f, 'cpu') / celulas * 1e9:.0f} | {pico:.0f} | "
              f"{pico * 2**20 / celulas:.0f} |")


def main():
    argumentos = argparse.ArgumentParser()
    argumentos.add_argument("tipo", choices=("xlsx", "xls"))
    argumentos.add_argument("--linhas", type=int)
    argumentos.add_argument("--repeticoes", type=int, default=3)
    argumentos.add_argument("--escala", help="sizes in rows, e.g. 10000,30000,100000,300000")
    argumentos.add_argument("--build", default="build-bench")
    a = argumentos.parse_args()
    a.linhas = a.linhas or (100_000 if a.tipo == "xlsx" else 60_000)
    build = Path(a.build)
    dados = build / f"bench-{a.tipo}"
    dados.mkdir(parents=True, exist_ok=True)
    modulosSheetjs = sheetjs(build)
    if modulosSheetjs is not None:
        os.environ["NODE_PATH"] = str(modulosSheetjs.resolve())
    (escala if a.escala else lado_a_lado)(a, build, dados, modulosSheetjs)


if __name__ == "__main__":
    main()
