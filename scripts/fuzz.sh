#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a few seconds, from its seeds in
# fuzz/corpus/<target>/; a crash fails the script and leaves the input in build-fuzz/achados/.
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
segundos=${2:-20}
shopt -s nullglob
mkdir -p "$build/achados"
for alvo in fuzz/*.cpp; do
  nome=$(basename "$alvo" .cpp)
  sementes="fuzz/corpus/$nome"
  trabalho="$build/corpus/$nome"
  mkdir -p "$trabalho"
  args=("$trabalho")
  [[ -d "$sementes" ]] && args+=("$sementes")
  echo "-- $nome"
  "$build/bin/$nome" -max_total_time="$segundos" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$build/achados/$nome-" -print_final_stats=0 "${args[@]}" 2>&1 | tail -n 3
done
