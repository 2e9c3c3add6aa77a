#!/usr/bin/env python3
"""Side by side, in one run, on the same generated "Simples" file (all 51 fields mapped, valid and
invalid values mixed): versalto-cli converter, the plain Python peer (par_python.py) and the
physical floor (reading the source with cat and writing an output of the same size as
versalto's). Reports wall and CPU time, records per second, peak memory and the ratios; also runs
versalto on a tenth of the file to show that its memory does not grow with the file.

Usage: compara.py [--registros N] [--cli build/bin/versalto-cli] [--dados build/bench-dados]"""

import argparse
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

AQUI = Path(__file__).resolve().parent


def milhar(n):
    return f"{n:,}".replace(",", ".")


def executa(comando, saida=subprocess.DEVNULL):
    """Runs a command; returns (wall s, cpu s, peak RSS MiB, exit status)."""
    inicio = time.perf_counter()
    processo = subprocess.Popen(comando, stdout=saida, stderr=subprocess.DEVNULL)
    _, status, uso = os.wait4(processo.pid, 0)
    parede = time.perf_counter() - inicio
    return parede, uso.ru_utime + uso.ru_stime, uso.ru_maxrss / 1024, os.waitstatus_to_exitcode(status)


def fonte(cli, dados, n):
    caminho = dados / f"fonte_{n}.txt"
    xml = dados / "Bench.xml"
    if not caminho.exists() or not xml.exists():
        print(f"gerando {caminho} ...", file=sys.stderr)
        subprocess.run([sys.executable, str(AQUI / "gera_fonte.py"), cli, str(n), str(caminho),
                        str(xml)], check=True)
    return caminho, xml


def versalto(cli, dados, caminho, xml):
    raiz = dados / "execucao"
    shutil.rmtree(raiz, ignore_errors=True)
    pasta = raiz / "prog"
    (pasta / "Layouts" / "Simples").mkdir(parents=True)
    shutil.copy(xml, pasta / "Layouts" / "Simples" / "Bench.xml")
    medida = executa([cli, "converter", "--tipo", "simples", "--parametrizacao", "Bench",
                      "--arquivo", str(caminho), "--pasta-programa", str(pasta)])
    saidas = list((raiz / "cnv").glob("Versalto_*.txt"))
    tamanho = saidas[0].stat().st_size if saidas else 0
    return medida, tamanho, raiz


def main():
    argumentos = argparse.ArgumentParser()
    argumentos.add_argument("--registros", type=int, default=1_000_000)
    argumentos.add_argument("--cli", default="build/bin/versalto-cli")
    argumentos.add_argument("--dados", default="build/bench-dados")
    a = argumentos.parse_args()
    dados = Path(a.dados)
    dados.mkdir(parents=True, exist_ok=True)
    n = a.registros

    caminho, xml = fonte(a.cli, dados, n)
    caminhoDecimo, _ = fonte(a.cli, dados, n // 10)
    subprocess.run(["cat", str(caminho), str(caminhoDecimo)], stdout=subprocess.DEVNULL, check=True)

    (vParede, vCpu, vMem, vStatus), tamanho, raiz = versalto(a.cli, dados, caminho, xml)
    if vStatus not in (0, 1):
        sys.exit(f"versalto-cli terminou com {vStatus}")
    (dParede, dCpu, dMem, _), _, _ = versalto(a.cli, dados, caminhoDecimo, xml)
    shutil.rmtree(raiz, ignore_errors=True)

    pySaida = dados / "python_saida.txt"
    pParede, pCpu, pMem, pStatus = executa(
        [sys.executable, str(AQUI / "par_python.py"), str(caminho), str(pySaida),
         str(dados / "python_erros.log")])
    pySaida.unlink(missing_ok=True)
    if pStatus != 0:
        sys.exit(f"par_python.py terminou com {pStatus}")

    chao = dados / "chao_saida.bin"
    lParede, lCpu, lMem, _ = executa(
        ["sh", "-c", f'cat "{caminho}" > /dev/null && head -c {tamanho} /dev/zero > "{chao}"'])
    chao.unlink(missing_ok=True)

    print(f"Arquivo Simples: {milhar(n)} registros, {caminho.stat().st_size / 2**20:.0f} MiB; "
          f"saída de {tamanho / 2**20:.0f} MiB")
    print(f"{'':24} {'parede (s)':>10} {'CPU (s)':>9} {'registros/s':>13} {'memória (MiB)':>14}")
    for nome, parede, cpu, memoria in [
        ("versalto-cli", vParede, vCpu, vMem),
        ("Python (par_python.py)", pParede, pCpu, pMem),
        ("piso (cat + head)", lParede, lCpu, lMem),
    ]:
        print(f"{nome:24} {parede:10.2f} {cpu:9.2f} {milhar(round(n / parede)):>13} {memoria:14.1f}")
    print(f"versalto-cli com {milhar(n // 10)} registros: memória {dMem:.1f} MiB "
          f"(com {milhar(n)}: {vMem:.1f} MiB)")
    print(f"Python / versalto: {pParede / vParede:.1f}x (parede), {pCpu / vCpu:.1f}x (CPU)   "
          f"[meta: >= 30x]")
    print(f"versalto / piso:   {vParede / lParede:.1f}x (parede)   [meta: <= 5x]")


if __name__ == "__main__":
    main()
