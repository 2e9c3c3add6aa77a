#!/usr/bin/env bash
# The text preview of a "Simples" file against the core's read of it: three runs of each,
# alternated, each in its own process (offscreen), then the best time and the peak memory of
# each side and their ratios. The file (conversao/gera_fonte.py, the conversion benchmark's
# source) is generated once into BUILD/bench-previa.
#   bench/previa_texto.sh BUILD [LINHAS]     (default 1,000,000 lines, about 300 MB)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?"uso: bench/previa_texto.sh BUILD [LINHAS]"}
linhas=${2:-1000000}
cmake --build "$build" --target previa_texto versalto-cli >/dev/null

pasta=$build/bench-previa
# Named after the generator, so a changed generator writes a new file.
versao=$(cat bench/conversao/gera_fonte.py bench/conversao/campos.py | sha256sum | cut -c1-10)
fonte=$pasta/simples_${linhas}_$versao.txt
mkdir -p "$pasta"
if [[ ! -f $fonte ]]; then
  python3 bench/conversao/gera_fonte.py "$build/bin/versalto-cli" "$linhas" "$fonte" \
    "$pasta/parametrizacao_$versao.xml"
fi
mb=$(($(stat -L -c %s "$fonte") / 1048576))
echo "Arquivo: $fonte ($mb MiB, $linhas linhas)"

resultados=$(for _ in 1 2 3; do
  "$build/bin/previa_texto" nucleo "$fonte"
  QT_QPA_PLATFORM=offscreen "$build/bin/previa_texto" janela "$fonte" 2>/dev/null
  QT_QPA_PLATFORM=offscreen "$build/bin/previa_texto" programa "$fonte" 2>/dev/null
done)
echo "$resultados"
echo "$resultados" | awk -v mb="$mb" '
  $1 == "rolagem" { if (!rolagem || $2 + 0 < rolagem) rolagem = $2 + 0; next }
  {
    if (!($1 in t) || $2 + 0 < t[$1]) t[$1] = $2 + 0
    if ($6 + 0 > pico[$1]) pico[$1] = $6 + 0
    base[$1] = $8
  }
  END {
    printf "melhor tempo: núcleo %.3f s, prévia %.3f s (%.2f×)\n", t["nucleo"], t["janela"],
           t["janela"] / t["nucleo"]
    printf "pico: núcleo %.0f MB, prévia %.0f MB (%.0f MB antes do arquivo); prévia / arquivo %.2f×\n",
           pico["nucleo"], pico["janela"], base["janela"], pico["janela"] / mb
    printf "janela principal: %.3f s (%.2f× o núcleo), pico %.0f MB (%.0f MB antes do arquivo; %.2f× o arquivo)\n",
           t["programa"], t["programa"] / t["nucleo"], pico["programa"], base["programa"],
           pico["programa"] / mb
    printf "rolagem: %.2f ms por tela (1280 x 800)\n", rolagem
  }'
