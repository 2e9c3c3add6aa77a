#!/usr/bin/env bash
# Our .xls reader against SheetJS on the same generated workbook (60,000 rows x 30 columns,
# BIFF8), in one run: time per read and peak memory of each, and the ratio.
# Usage: bench/xls_contra_sheetjs.sh BUILD_DIR [ROWS]   (needs node and npm; SheetJS is
# installed into BUILD_DIR/sheetjs on first use)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
linhas=${2:-60000}
pasta="$build/bench-xls"
mkdir -p "$pasta"
if [[ ! -d "$build/sheetjs/node_modules/xlsx" ]]; then
  (mkdir -p "$build/sheetjs" && cd "$build/sheetjs" && npm init -y >/dev/null && npm install --silent xlsx)
fi
export NODE_PATH="$PWD/$build/sheetjs/node_modules"
arquivo="$pasta/grande_$linhas.xls"
[[ -f "$arquivo" ]] || node bench/sheetjs.js gera xls "$arquivo" "$linhas"

nosso=$(VERSALTO_XLS_BENCH="$arquivo" /usr/bin/time -f "%M" -o "$pasta/nosso.mem" \
  "$build/bin/micro_LeitorXls" --benchmark_format=csv 2>/dev/null | grep '^"LeituraXls' | cut -d, -f3,4)
deles=$(/usr/bin/time -f "%M" -o "$pasta/deles.mem" node bench/sheetjs.js le "$arquivo" | awk '{print $2 "," $4}')
printf 'arquivo: %s (%s bytes)\n' "$arquivo" "$(stat -c %s "$arquivo")"
printf 'versalto: %s ms (parede, processador)  pico %6d KB\n' "$nosso" "$(cat "$pasta/nosso.mem")"
printf 'sheetjs:  %s ms (parede, processador)  pico %6d KB\n' "$deles" "$(cat "$pasta/deles.mem")"
awk -v a="$deles" -v b="$nosso" 'BEGIN { split(a, x, ","); split(b, y, ",");
  printf "razão (sheetjs / versalto): parede %.1fx, processador %.1fx\n", x[1] / y[1], x[2] / y[2] }'
