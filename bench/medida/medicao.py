"""What every benchmark script here shares: running each tool through the small C parent `mede`
(so a peak is the tool's own, never the harness's), repeating the runs with the tools interleaved
(A B C A B C: a shared machine's slow moment falls on all of them alike), the minimum and median of
each figure, and cached data named after the generator that wrote it."""

import argparse
import hashlib
import statistics
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path


@dataclass
class Medida:
    parede: float  # s
    cpu: float  # s, user + system
    pico: float  # MiB, the measured process's own peak resident memory
    status: int


@dataclass
class Ferramenta:
    nome: str
    comando: list
    # Runs before each measured run, unmeasured (e.g. clearing an output folder).
    antes: object = None
    # Exit statuses that are not a failure (versalto-cli ends with 1 when records were refused).
    aceitos: tuple = (0,)
    medidas: list = field(default_factory=list)


def mede(binario, comando, saida="/dev/null"):
    with tempfile.NamedTemporaryFile("r", suffix=".mede") as relatorio:
        subprocess.run([str(binario), "-o", relatorio.name, "-s", str(saida), "--"]
                       + [str(c) for c in comando], check=False)
        parede, cpu, pico, status = relatorio.read().split()
    return Medida(float(parede), float(cpu), int(pico) / 1024, int(status))


def rodadas(binario, ferramentas, repeticoes):
    """Runs every tool `repeticoes` times, interleaved; stops at the first failure."""
    for rodada in range(repeticoes):
        for f in ferramentas:
            if f.antes:
                f.antes()
            m = mede(binario, f.comando)
            if m.status not in f.aceitos:
                sys.exit(f"{f.nome} terminou com {m.status}: {' '.join(map(str, f.comando))}")
            f.medidas.append(m)
            print(f"  rodada {rodada + 1}: {f.nome:28} {m.parede:8.2f} s {m.cpu:8.2f} s-cpu "
                  f"{m.pico:9.1f} MiB", file=sys.stderr)


def minimo(f, atributo):
    return min(getattr(m, atributo) for m in f.medidas)


def mediana(f, atributo):
    return statistics.median(getattr(m, atributo) for m in f.medidas)


def razoes(a, b, atributo="parede"):
    """a / b for the minimum and for the median."""
    return minimo(a, atributo) / minimo(b, atributo), mediana(a, atributo) / mediana(b, atributo)


def linha_razoes(a, b, rotulo=None, casas=1):
    """"a / b: wall ... (minimums), ... (medians); processor ..., ..." for two measured tools."""
    pMin, pMed = razoes(a, b)
    cMin, cMed = razoes(a, b, "cpu")
    rotulo = rotulo or f"{a.nome} / {b.nome}"
    return (f"{rotulo}: parede {pMin:.{casas}f}x (mínimos), {pMed:.{casas}f}x (medianas); "
            f"processador {cMin:.{casas}f}x, {cMed:.{casas}f}x")


def argumentos_conversao(registros, *extras):
    """The options every conversion benchmark takes (--registros, --repeticoes, --build,
    --antes), with `extras` as (name, keyword arguments) pairs; gives the parsed options, the
    build folder and its data folder (made when missing)."""
    argumentos = argparse.ArgumentParser()
    argumentos.add_argument("--registros", type=int, default=registros)
    argumentos.add_argument("--repeticoes", type=int, default=3)
    argumentos.add_argument("--build", default="build-bench")
    argumentos.add_argument("--antes", help="an older versalto-cli, measured in the same rounds")
    for nome, opcoes in extras:
        argumentos.add_argument(nome, **opcoes)
    a = argumentos.parse_args()
    build = Path(a.build)
    dados = build / "bench-dados"
    dados.mkdir(parents=True, exist_ok=True)
    return a, build, dados


def tabela(ferramentas, unidades=None):
    """Markdown table: wall and processor time (min / median), peak memory (max), per tool;
    `unidades` (name, count) adds a rate column from the minimum wall time."""
    cab = "| | parede mín | parede mediana | CPU mín | CPU mediana | pico (MiB) |"
    sep = "|---|---|---|---|---|---|"
    if unidades:
        cab += f" {unidades[0]}/s |"
        sep += "---|"
    linhas = [cab, sep]
    for f in ferramentas:
        pico = max(m.pico for m in f.medidas)
        linha = (f"| {f.nome} | {minimo(f, 'parede'):.2f} s | {mediana(f, 'parede'):.2f} s | "
                 f"{minimo(f, 'cpu'):.2f} s | {mediana(f, 'cpu'):.2f} s | {pico:.1f} |")
        if unidades:
            linha += f" {milhar(round(unidades[1] / minimo(f, 'parede')))} |"
        linhas.append(linha)
    return "\n".join(linhas)


def milhar(n):
    return f"{n:,}"


def assinatura(*arquivos):
    """Short hash of the generator files, for the name of the data they write: a changed generator
    writes new data instead of reusing the old."""
    h = hashlib.sha256()
    for a in arquivos:
        h.update(Path(a).read_bytes())
    return h.hexdigest()[:10]


def python_com(*modulos):
    """A Python interpreter that imports `modulos` (the Debian packages live in /usr/bin/python3,
    which may not be the first python3 on the path), or None."""
    for candidato in (sys.executable, "/usr/bin/python3"):
        teste = subprocess.run([candidato, "-c", "import " + ", ".join(modulos)],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        if teste.returncode == 0:
            return candidato
    return None
