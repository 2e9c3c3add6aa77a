#!/usr/bin/env bash
# Fails when a file under Fontes/ includes a header from a folder above its own in the layer
# order (lowest first). Folders of one layer are ordered too, so no two folders include each
# other. A folder not in the list is an error: every new folder takes its place here.
set -euo pipefail
cd "$(dirname "$0")/.."

camadas=(
  support
  model
  source/estado
  source/texto
  source/planilha
  source/xls
  source/xlsx
  source/previa
  transform
  output
  source/execucao
  shell
)

nivel() {  # the layer of a folder (relative to Fontes), or nothing when it has none
  local pasta=$1 i
  for i in "${!camadas[@]}"; do
    if [[ $pasta == "${camadas[$i]}" || $pasta == "${camadas[$i]}"/* ]]; then
      echo "$i"
      return
    fi
  done
}

falhas=0
while IFS= read -r arquivo; do
  relativo=${arquivo#Fontes/}
  origem=$(nivel "$(dirname "$relativo")")
  if [[ -z $origem ]]; then
    echo "$arquivo: a pasta não está na ordem das camadas (scripts/verifica-camadas.sh)"
    falhas=1
    continue
  fi
  while IFS=: read -r linha incluido; do
    [[ $incluido == */* ]] || continue  # generated headers (VersaoPrograma.h)
    destino=$(nivel "$(dirname "$incluido")")
    if [[ -z $destino ]]; then
      echo "$arquivo:$linha: inclui \"$incluido\", de uma pasta fora da ordem das camadas"
      falhas=1
    elif ((destino > origem)); then
      echo "$arquivo:$linha: inclui \"$incluido\", de uma camada acima (${camadas[$destino]} > ${camadas[$origem]})"
      falhas=1
    fi
  done < <(grep -n -E '^\s*#\s*include\s*"' "$arquivo" | sed -E 's/^([0-9]+):.*"([^"]+)".*/\1:\2/')
done < <(find Fontes -name '*.h' -o -name '*.cpp' | sort)

if ((falhas)); then
  echo "Ordem das camadas, da mais baixa: ${camadas[*]}"
  exit 1
fi
echo "Camadas em ordem."
