#!/usr/bin/env bash
# A conversion through the main window (offscreen) against versalto-cli converter on the same
# generated "Simples" file: three runs of each, alternated, then the best time of each side,
# their ratio, and the longest time the window went without serving its events during a run.
# The file (conversao/gera_fonte.py, the conversion benchmark's source) is generated once into
# BUILD/bench-janela.
#   bench/conversao_janela.sh BUILD [REGISTROS]     (default 1,000,000 records)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?"uso: bench/conversao_janela.sh BUILD [REGISTROS]"}
registros=${2:-1000000}
cmake --build "$build" --target conversao_janela versalto-cli >/dev/null

pasta=$build/bench-janela
# Named after the generator, so a changed generator writes a new file.
versao=$(cat bench/conversao/gera_fonte.py bench/conversao/campos.py | sha256sum | cut -c1-10)
fonte=$pasta/simples_${registros}_$versao.txt
parametrizacao=$pasta/Bench_$versao.xml
mkdir -p "$pasta"
if [[ ! -f $fonte || ! -f $parametrizacao ]]; then
  python3 bench/conversao/gera_fonte.py "$build/bin/versalto-cli" "$registros" "$fonte" \
    "$parametrizacao"
fi
echo "Arquivo: $fonte ($(($(stat -L -c %s "$fonte") / 1048576)) MiB, $registros registros)"
cat "$fonte" >/dev/null

cli() {
  local raiz programa inicio fim
  raiz=$(mktemp -d)
  programa=$raiz/programa
  mkdir -p "$programa/Layouts/Simples"
  cp "$parametrizacao" "$programa/Layouts/Simples/Bench.xml"
  inicio=$(date +%s.%N)
  "$build/bin/versalto-cli" converter --tipo simples --parametrizacao Bench --arquivo "$fonte" \
    --pasta-programa "$programa" >/dev/null 2>&1 || [[ $? -eq 1 ]]
  fim=$(date +%s.%N)
  rm -rf "$raiz"
  echo "cli $(echo "$fim - $inicio" | bc) s"
}

resultados=$(for _ in 1 2 3; do
  cli
  QT_QPA_PLATFORM=offscreen "$build/bin/conversao_janela" "$fonte" "$parametrizacao" 2>/dev/null
done)
echo "$resultados"
echo "$resultados" | awk '
  { if (!($1 in t) || $2 + 0 < t[$1]) t[$1] = $2 + 0 }
  $1 == "janela" && $5 + 0 > intervalo { intervalo = $5 + 0 }
  END {
    printf "melhor tempo: versalto-cli %.2f s, janela %.2f s (%.3f×)\n", t["cli"], t["janela"],
           t["janela"] / t["cli"]
    printf "maior intervalo sem servir a janela durante a conversão: %.1f ms\n", intervalo
  }'
