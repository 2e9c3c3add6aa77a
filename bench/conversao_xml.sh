#!/usr/bin/env bash
# An XML run against its floor (default 20,000 records, 3 rounds).
# Usage: bench/conversao_xml.sh [--registros N] [--repeticoes R] [--antes OLDER_CLI]
set -euo pipefail
cd "$(dirname "$0")/.."
bench/prepara.sh versalto-cli mede piso_documentos
exec python3 bench/conversao/xml.py "$@"
