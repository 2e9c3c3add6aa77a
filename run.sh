#!/usr/bin/env bash
# Installs what is missing, builds Versalto (versalto-cli and the desktop program versalto) and
# runs its main job.
# Without arguments it converts the sample in exemplos/ and shows the summary; with arguments
# they go to versalto-cli (./run.sh --help lists them).
set -euo pipefail
cd "$(dirname "$0")"
scripts/instalar-dependencias.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERSALTO_TESTES=OFF >/dev/null
cmake --build build -j "$(nproc)" --target versalto-cli versalto
if [[ $# -gt 0 ]]; then
  exec build/bin/versalto-cli "$@"
fi
exec scripts/exemplo.sh build/bin/versalto-cli
