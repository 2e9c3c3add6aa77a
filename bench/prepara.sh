#!/usr/bin/env bash
# Configures the benchmarks' own build folder (build-bench, never the checkout's build/) and builds
# the targets named. Usage: bench/prepara.sh TARGET...
# On a shared machine: CMAKE_BUILD_PARALLEL_LEVEL=1 nice -n 19 bench/...
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ! -f build-bench/CMakeCache.txt ]]; then
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERSALTO_BENCH=ON \
    -DVERSALTO_TESTES=OFF >/dev/null
fi
cmake --build build-bench --target "$@" >/dev/null
