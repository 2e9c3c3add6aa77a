#!/usr/bin/env bash
# What hostile inputs cost before they are refused: wall time and peak memory of versalto-cli on
# a 2 GB sparse file whose first byte is a null (it costs no disk), on a FIFO nobody writes to,
# and with /dev/zero as the source. Give a second build folder to run an older build beside it.
#
#   bench/arquivos_hostis.sh BUILD_DIR [OTHER_BUILD_DIR]
set -euo pipefail

builds=("$@")
fixtures="$(cd "$(dirname "$0")/.." && pwd)/tests/fixtures/saida"
[ ${#builds[@]} -ge 1 ] || { echo "uso: $0 BUILD_DIR [OUTRO_BUILD_DIR]" >&2; exit 2; }

dados=$(mktemp -d)
trap 'rm -rf "$dados"' EXIT
truncate -s 2000000000 "$dados/nulos.txt"
mkfifo "$dados/fila.txt"
mkdir -p "$dados/prog"

# One command: seconds, peak resident memory and exit status (124: stopped after `limite`
# seconds; its memory then counts until it was stopped).
mede() {
  local rotulo=$1 limite=$2
  shift 2
  local status=0
  /usr/bin/time -f '%e %M' -o "$dados/tempo" timeout "$limite" "$@" >/dev/null 2>"$dados/erros" ||
    status=$?
  read -r segundos kb < <(tail -n 1 "$dados/tempo") || { segundos=0; kb=0; }
  printf '| %s | %s s | %s MB | %s | %s |\n' "$rotulo" "$segundos" "$(( kb / 1024 ))" \
    "$status" "$(head -c 90 "$dados/erros" | tr '\n' ' ')"
}

for build in "${builds[@]}"; do
  cli="$build/bin/versalto-cli"
  echo
  echo "$cli"
  echo '| command | wall | peak | exit | message |'
  echo '|---|---|---|---|---|'
  mede 'previa simples, 2 GB of nulls' 60 "$cli" previa --tipo simples --arquivo "$dados/nulos.txt"
  mede 'previa separador, 2 GB of nulls' 60 "$cli" previa --tipo separador --separador ';' \
    --arquivo "$dados/nulos.txt"
  mede 'converter separador, 2 GB of nulls' 60 "$cli" converter --tipo separador --separador ';' \
    --parametrizacao "$fixtures/Separador.xml" --arquivo "$dados/nulos.txt" --pasta-programa "$dados/prog"
  mede 'converter simples, 2 GB of nulls' 60 "$cli" converter --tipo simples \
    --parametrizacao "$fixtures/Simples.xml" --arquivo "$dados/nulos.txt" --pasta-programa "$dados/prog"
  mede 'parametrizacao, 2 GB of nulls' 60 "$cli" parametrizacao "$dados/nulos.txt"
  mede 'previa simples, a FIFO' 5 "$cli" previa --tipo simples --arquivo "$dados/fila.txt"
  mede 'converter simples, /dev/zero' 5 "$cli" converter --tipo simples \
    --parametrizacao "$fixtures/Simples.xml" --arquivo /dev/zero --pasta-programa "$dados/prog"
done
