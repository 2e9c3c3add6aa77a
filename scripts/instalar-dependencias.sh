#!/usr/bin/env bash
# Installs the Debian packages Versalto needs to build, test and run, only when missing.
# Usage: scripts/instalar-dependencias.sh [--testes]
set -euo pipefail

# qt6-translations-l10n: Qt's own texts in Portuguese, which the program carries (cmake/Janelas.cmake).
pacotes=(build-essential cmake ninja-build pkg-config libpugixml-dev libzip-dev zlib1g-dev
  qt6-base-dev qt6-translations-l10n)
if [[ "${1:-}" == "--testes" ]]; then
  # file and dpkg-dev (in build-essential) make the Debian package; desktop-file-utils checks it.
  # python3-openpyxl and python3-xlrd are the Python peers of bench/planilhas.sh.
  pacotes+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format file
    desktop-file-utils python3-openpyxl python3-xlrd)
fi

faltando=()
for p in "${pacotes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltando+=("$p")
  fi
done
[[ ${#faltando[@]} -eq 0 ]] && exit 0

echo "Instalando: ${faltando[*]}"
if [[ $(id -u) -eq 0 ]]; then
  executar=()
elif command -v sudo >/dev/null; then
  executar=(sudo)
else
  echo "Faltam pacotes (${faltando[*]}) e não há como instalá-los: rode como root ou instale o sudo." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${executar[@]}" apt-get update -qq
"${executar[@]}" apt-get install -y -qq --no-install-recommends "${faltando[@]}"
