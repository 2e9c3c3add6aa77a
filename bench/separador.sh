#!/usr/bin/env bash
# "Texto com separador" against "Simples" on the same records, interleaved runs, minimum and
# median, peak memory at the full size and at a tenth (default 1,000,000 lines, 3 rounds).
# Usage: bench/separador.sh [--registros N] [--repeticoes R] [--antes VERSALTO_CLI]
set -euo pipefail
cd "$(dirname "$0")/.."
bench/prepara.sh versalto-cli mede
exec python3 bench/conversao/separador.py "$@"
