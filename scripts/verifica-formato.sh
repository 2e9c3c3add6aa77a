#!/usr/bin/env bash
# Fails, listing the files, when a tracked C++ file is not as clang-format (with the project's
# .clang-format) would write it. `clang-format -i FILE...` puts them right.
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' arquivos < <(git ls-files -z -- '*.cpp' '*.h')
else  # an unpacked copy without its history
  mapfile -d '' arquivos < <(find Fontes tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0)
fi

# One clang-format for every file (a process per file costs a minute on a busy machine); its
# first complaint in each file names the file.
relato=$(clang-format --dry-run --Werror -ferror-limit=1 "${arquivos[@]}" 2>&1) && status=0 ||
  status=$?
fora=$(sed -nE 's/^(.+):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' \
  <<<"$relato" | sort -u)

if [[ -n $fora ]]; then
  echo "Fora do formato do clang-format (clang-format -i para corrigir):"
  sed 's/^/  /' <<<"$fora"
  exit 1
elif ((status != 0)); then
  echo "$relato"
  exit 1
fi
echo "Formato em ordem (${#arquivos[@]} arquivos)."
