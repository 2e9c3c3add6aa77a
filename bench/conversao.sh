#!/usr/bin/env bash
# The whole conversion of a generated "Simples" file against its floor and a plain Python script,
# interleaved runs, minimum and median (default 1,000,000 records, 3 rounds).
# Usage: bench/conversao.sh [--registros N] [--repeticoes R] [--sem-python] [--antes OLDER_CLI]
set -euo pipefail
cd "$(dirname "$0")/.."
bench/prepara.sh versalto-cli mede piso
exec python3 bench/conversao/compara.py "$@"
