#!/usr/bin/env bash
# Our .xlsx and .xls readers against SheetJS and the Python readers, or alone across sizes.
#   bench/planilhas.sh xlsx                                  # 100,000 rows x 30 columns, with peers
#   bench/planilhas.sh xlsx --escala 10000,30000,100000,300000
#   bench/planilhas.sh xls                                   # 60,000 rows x 30 columns, with peers
#   bench/planilhas.sh xls --escala 10000,30000,60000
# Options: --linhas N, --repeticoes R (3). Needs node and npm for SheetJS (installed into
# build-bench/sheetjs on first use; .xls sheets are written by it), python3-openpyxl and
# python3-xlrd for the Python peers; a missing peer is left out.
set -euo pipefail
cd "$(dirname "$0")/.."
bench/prepara.sh ler_planilha mede
exec python3 bench/planilhas/compara.py "$@"
