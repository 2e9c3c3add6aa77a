#!/usr/bin/env bash
# Our .xlsx reader against SheetJS on the same generated workbook (100,000 rows x 30 columns:
# numbers, decimals, repeated and unique texts as shared strings, dates, date-times), in one
# run: wall and processor time of one read and peak memory of each, and the ratios.
# Usage: bench/xlsx_contra_sheetjs.sh BUILD_DIR [ROWS]   (BUILD_DIR configured with
# -DVERSALTO_BENCH=ON; needs node and npm: SheetJS is installed into BUILD_DIR/sheetjs on first
# use, and the workbook, written by SheetJS, is kept in BUILD_DIR/bench-xlsx)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
linhas=${2:-100000}
pasta="$build/bench-xlsx"
mkdir -p "$pasta"
cmake --build "$build" --target ler_planilha >/dev/null
if [[ ! -d "$build/sheetjs/node_modules/xlsx" ]]; then
  (mkdir -p "$build/sheetjs" && cd "$build/sheetjs" && npm init -y >/dev/null && npm install --silent xlsx)
fi
export NODE_PATH="$PWD/$build/sheetjs/node_modules"
arquivo="$pasta/grande_$linhas.xlsx"
[[ -f "$arquivo" ]] || node --max-old-space-size=8192 bench/sheetjs.js gera xlsx "$arquivo" "$linhas"

nosso=$(/usr/bin/time -f "%M" -o "$pasta/nosso.mem" "$build/bin/ler_planilha" "$arquivo")
deles=$(/usr/bin/time -f "%M" -o "$pasta/deles.mem" \
  node --max-old-space-size=8192 bench/sheetjs.js le "$arquivo")
read -r _ nossoMs _ nossoCpu _ celulas _ _ _ <<<"$nosso"
read -r _ delesMs _ delesCpu _ _ _ <<<"$deles"
printf 'arquivo: %s (%s bytes, %s células)\n' "$arquivo" "$(stat -c %s "$arquivo")" "$celulas"
printf 'versalto: %9.1f ms  %9.1f ms de processador  pico %8d KB\n' "$nossoMs" "$nossoCpu" "$(cat "$pasta/nosso.mem")"
printf 'sheetjs:  %9.1f ms  %9.1f ms de processador  pico %8d KB\n' "$delesMs" "$delesCpu" "$(cat "$pasta/deles.mem")"
awk -v a="$delesMs" -v b="$nossoMs" -v c="$delesCpu" -v d="$nossoCpu" -v n="$celulas" 'BEGIN {
  printf "razão (sheetjs / versalto): %.1fx no relógio, %.1fx no processador\n", a / b, c / d
  printf "versalto: %.2f milhões de células por segundo de processador\n", n / d / 1000
}'
