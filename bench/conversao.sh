#!/usr/bin/env bash
# Builds versalto-cli and compares it, in one run, with the Python peer and the physical floor
# on a generated "Simples" file (default 1,000,000 records; bench/conversao.sh --registros N).
# The data is generated once into build/bench-dados.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target versalto-cli >/dev/null
exec python3 bench/conversao/compara.py "$@"
