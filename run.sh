#!/usr/bin/env bash
# Installs what is missing, builds Versalto (versalto-cli and the desktop program versalto) and
# runs its main job.
# Without arguments: where a display is present, it opens the desktop program on the sample of
# exemplos/ (its parametrization chosen, its file loaded); where none is, it says so and
# converts the sample with versalto-cli, showing the summary. With arguments they go to
# versalto-cli (./run.sh --help lists them).
set -euo pipefail
cd "$(dirname "$0")"
scripts/instalar-dependencias.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERSALTO_TESTES=OFF >/dev/null
cmake --build build -j "$(nproc)" --target versalto-cli versalto
if [[ $# -gt 0 ]]; then
  exec build/bin/versalto-cli "$@"
fi
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
  exec scripts/exemplo-janela.sh build/bin/versalto
fi
echo "Sem tela (DISPLAY e WAYLAND_DISPLAY vazios): o exemplo é convertido pela linha de comando."
exec scripts/exemplo.sh build/bin/versalto-cli
