#!/usr/bin/env python3
"""The whole conversion, side by side on the same generated "Simples" file (all 51 fields mapped,
valid and invalid values mixed): versalto-cli converter, its floor (bench/medida/piso.c: the source
read and an output of the same size written, in 1 MiB blocks) and the plain Python peer
(par_python.py). Each runs `--repeticoes` times, interleaved; the table gives the minimum and the
median, and the ratios against the floor and the peer. versalto also runs on a tenth of the file,
to show that its memory does not grow with the file. With --antes CLI an older versalto-cli runs
in the same rounds, for a before/after.

Usage: compara.py [--registros N] [--repeticoes R] [--sem-python] [--antes CLI] [--build DIR]"""

import shutil
import subprocess
import sys
from pathlib import Path

AQUI = Path(__file__).resolve().parent
sys.path.insert(0, str(AQUI.parent / "medida"))
import medicao  # noqa: E402
from medicao import Ferramenta, milhar  # noqa: E402


def fonte(cli, dados, n, gerador="gera_fonte.py", prefixo="fonte"):
    """The source and parametrization for n records, written once per generator version."""
    versao = medicao.assinatura(AQUI / gerador, AQUI / "gera_fonte.py", AQUI / "campos.py")
    caminho = dados / f"{prefixo}_{n}_{versao}.txt"
    xml = dados / f"Bench_{prefixo}_{n}_{versao}.xml"
    if not caminho.exists() or not xml.exists():
        antigos = [*dados.glob(f"{prefixo}_{n}_*.txt"), *dados.glob(f"Bench_{prefixo}_{n}_*.xml")]
        for antigo in antigos:
            antigo.unlink()  # written by an older generator
        print(f"gerando {caminho} ...", file=sys.stderr)
        subprocess.run([sys.executable, str(AQUI / gerador), str(cli), str(n),
                        str(caminho), str(xml)], check=True)
    return caminho, xml


# versalto-cli's kind option, the kind's folder below Layouts and its extra options.
SIMPLES = ("simples", "Simples", [])
SEPARADOR = ("separador", "Texto_com_separador", ["--separador", ";"])


def conversao(nome, cli, raiz, caminho, xml, tipo=SIMPLES):
    """versalto-cli on a program folder of its own, emptied before each run."""
    pasta = raiz / "prog"
    opcao, layouts, extras = tipo

    def prepara():
        shutil.rmtree(raiz, ignore_errors=True)
        (pasta / "Layouts" / layouts).mkdir(parents=True)
        shutil.copy(xml, pasta / "Layouts" / layouts / "Bench.xml")

    comando = [cli, "converter", "--tipo", opcao, *extras, "--parametrizacao", "Bench",
               "--arquivo", caminho, "--pasta-programa", pasta]
    return Ferramenta(nome, comando, antes=prepara, aceitos=(0, 1))


def tamanho_da_saida(raiz):
    saidas = list((raiz / "cnv").glob("Versalto_*.txt"))
    if not saidas:
        sys.exit("versalto-cli não escreveu a saída")
    return saidas[0].stat().st_size


def main():
    a, build, dados = medicao.argumentos_conversao(1_000_000, ("--sem-python", dict(
        action="store_true",
        help="leave out the Python peer (about a minute per run at 1,000,000)")))
    cli, mede, piso = (build / "bin" / p for p in ("versalto-cli", "mede", "piso"))
    n = a.registros

    caminho, xml = fonte(cli, dados, n)
    caminhoDecimo, xmlDecimo = fonte(cli, dados, n // 10)
    inteiro = conversao("versalto-cli", cli, dados / "execucao", caminho, xml)
    decimo = conversao(f"versalto-cli, {milhar(n // 10)}", cli, dados / "execucao-decimo",
                       caminhoDecimo, xmlDecimo)

    # One unmeasured run: the files in the page cache, and the size of versalto's output, which
    # the floor writes.
    inteiro.antes()
    aquecimento = medicao.mede(mede, inteiro.comando)
    if aquecimento.status not in inteiro.aceitos:
        sys.exit(f"versalto-cli terminou com {aquecimento.status}")
    saida = tamanho_da_saida(dados / "execucao")

    chao = dados / "piso_saida.bin"
    piso = Ferramenta("piso (C, blocos de 1 MiB)", [piso, caminho, chao, saida])
    # versalto flushes each file it writes to disk before naming it; this floor does as well.
    pisoSincrono = Ferramenta("piso com fsync", piso.comando + ["fsync"])
    ferramentas = [inteiro, piso, pisoSincrono, decimo]
    antes = None
    if a.antes:
        antes = conversao("versalto-cli anterior", a.antes, dados / "execucao-antes", caminho, xml)
        ferramentas.append(antes)
    if not a.sem_python:
        pySaida = dados / "python_saida.txt"
        ferramentas.append(Ferramenta("Python (par_python.py)", [
            sys.executable, AQUI / "par_python.py", caminho, pySaida, dados / "python_erros.log"]))
    medicao.rodadas(mede, ferramentas, a.repeticoes)
    chao.unlink(missing_ok=True)
    (dados / "python_saida.txt").unlink(missing_ok=True)
    (dados / "python_erros.log").unlink(missing_ok=True)
    shutil.rmtree(dados / "execucao", ignore_errors=True)
    shutil.rmtree(dados / "execucao-decimo", ignore_errors=True)
    shutil.rmtree(dados / "execucao-antes", ignore_errors=True)

    print(f"Arquivo Simples: {milhar(n)} registros, {caminho.stat().st_size / 2**20:.0f} MiB; "
          f"saída de {saida / 2**20:.0f} MiB; {a.repeticoes} rodadas alternadas\n")
    print(medicao.tabela([f for f in ferramentas if f is not decimo], ("registros", n)))
    print()
    for chaoDe in (piso, pisoSincrono):
        print(medicao.linha_razoes(inteiro, chaoDe, f"versalto / {chaoDe.nome}"))
    if antes:
        print(medicao.linha_razoes(inteiro, antes, "versalto / versalto-cli anterior", casas=2))
    if not a.sem_python:
        pyMin, pyMed = medicao.razoes(ferramentas[-1], inteiro)
        print(f"Python / versalto: {pyMin:.1f}x (mínimos), {pyMed:.1f}x (medianas)")
    print(f"pico de versalto-cli: {max(m.pico for m in inteiro.medidas):.1f} MiB com "
          f"{milhar(n)} registros, {max(m.pico for m in decimo.medidas):.1f} MiB com "
          f"{milhar(n // 10)}")


if __name__ == "__main__":
    main()
