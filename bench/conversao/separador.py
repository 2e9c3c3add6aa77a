#!/usr/bin/env python3
""""Texto com separador" against "Simples" on the same records: gera_separado.py writes the
records of gera_fonte.py with their fields joined by ";" and a parametrization mapping each field
by its column; versalto-cli converts both files in the same rounds, interleaved, and the ratio of
their times is the cost per record of the delimited kind over the fixed-width one. The delimited
file also runs at a tenth of its size, to show whether memory grows with the file. With
`--antes CLI`, another versalto-cli (a build of an earlier commit) runs the delimited files too,
for a before/after table from one run.

Usage: separador.py [--registros N] [--repeticoes R] [--build build-bench] [--antes CLI]"""

import shutil
import sys
from pathlib import Path

AQUI = Path(__file__).resolve().parent
sys.path.insert(0, str(AQUI.parent / "medida"))
import medicao  # noqa: E402
from compara import SEPARADOR, conversao, fonte  # noqa: E402
from medicao import milhar  # noqa: E402


def main():
    a, build, dados = medicao.argumentos_conversao(1_000_000)
    cli, mede = build / "bin" / "versalto-cli", build / "bin" / "mede"
    n, decimo = a.registros, a.registros // 10

    simples = fonte(cli, dados, n)
    separado = fonte(cli, dados, n, "gera_separado.py", "separado")
    separadoDecimo = fonte(cli, dados, decimo, "gera_separado.py", "separado")
    execucao = dados / "execucao-separador"

    def roda(nome, programa, arquivos, tipo=SEPARADOR):
        return conversao(nome, programa, execucao, *arquivos, tipo)

    ferramentas = [
        roda("Simples", cli, simples, tipo=("simples", "Simples", [])),
        roda("Texto com separador", cli, separado),
        roda(f"Texto com separador, {milhar(decimo)}", cli, separadoDecimo),
    ]
    if a.antes:
        ferramentas += [
            roda("Texto com separador (antes)", a.antes, separado),
            roda(f"Texto com separador (antes), {milhar(decimo)}", a.antes, separadoDecimo),
        ]
    # One unmeasured run of each: the files in the page cache.
    for f in ferramentas:
        f.antes()
        medicao.mede(mede, f.comando)
    medicao.rodadas(mede, ferramentas, a.repeticoes)
    shutil.rmtree(execucao, ignore_errors=True)

    print(f"{milhar(n)} registros: Simples {simples[0].stat().st_size / 2**20:.0f} MiB, "
          f"Texto com separador {separado[0].stat().st_size / 2**20:.0f} MiB; "
          f"{a.repeticoes} rodadas alternadas\n")
    print(medicao.tabela(ferramentas))
    print()
    base, inteiro, menor = ferramentas[:3]
    pares = [("depois", inteiro, menor)]
    if a.antes:
        pares.insert(0, ("antes", ferramentas[3], ferramentas[4]))
    for rotulo, grande, pequeno in pares:
        pMin, pMed = medicao.razoes(grande, base)
        cMin, cMed = medicao.razoes(grande, base, "cpu")
        print(f"{rotulo}: separador / Simples por registro: parede {pMin:.2f}x (mínimos), "
              f"{pMed:.2f}x (medianas); processador {cMin:.2f}x, {cMed:.2f}x; pico "
              f"{max(m.pico for m in grande.medidas):.1f} MiB com {milhar(n)} linhas, "
              f"{max(m.pico for m in pequeno.medidas):.1f} MiB com {milhar(decimo)}")


if __name__ == "__main__":
    main()
