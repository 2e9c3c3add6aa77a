#!/usr/bin/env bash
# Installs what is missing, builds everything and passes every test:
#   0. the layer order of the includes (scripts/verifica-camadas.sh) and the clang-format form
#      of every tracked C++ file (scripts/verifica-formato.sh);
#   1. the normal build: core tests, command-line tests, the windows' tests (Qt Test, offscreen),
#      benchmarks compiled;
#   2. the Release build a user makes by hand, compiled, and its Debian package made and checked
#      as installed (scripts/verifica-pacote.sh);
#   3. the core and window tests again under AddressSanitizer and UndefinedBehaviorSanitizer;
#   4. a short run of every libFuzzer target (clang).
# Every build here treats warnings as errors (VERSALTO_AVISOS_COMO_ERROS).
# VERSALTO_FUZZ_SEGUNDOS sets the seconds per fuzz target (default 20; 0 skips fuzzing).
set -euo pipefail
cd "$(dirname "$0")"
scripts/instalar-dependencias.sh --testes

jobs=$(nproc)
segundos=${VERSALTO_FUZZ_SEGUNDOS:-20}

echo "== Ordem das camadas"
scripts/verifica-camadas.sh
echo "== Formato (clang-format)"
scripts/verifica-formato.sh

echo "== Compilação normal e testes"
# Tests named outright: ./run.sh configures the same build folder without them.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERSALTO_TESTES=ON \
  -DVERSALTO_BENCH=ON -DVERSALTO_AVISOS_COMO_ERROS=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Compilação Release"
# Compiled, not run: the tests above already ran optimized, and the sanitizers below catch what
# would make -O3 behave otherwise; what only this build shows is what the optimizer warns about.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERSALTO_AVISOS_COMO_ERROS=ON \
  >/dev/null
cmake --build build-release -j "$jobs"

echo "== Pacote Debian"
scripts/verifica-pacote.sh build-release

echo "== Testes com AddressSanitizer e UndefinedBehaviorSanitizer"
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVERSALTO_SANITIZADORES=ON \
  -DVERSALTO_AVISOS_COMO_ERROS=ON >/dev/null
cmake --build build-san -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-san --output-on-failure -j "$jobs"

if [[ "$segundos" != 0 ]]; then
  echo "== Fuzzing ($segundos s por alvo)"
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVERSALTO_FUZZ=ON -DVERSALTO_TESTES=OFF -DVERSALTO_JANELAS=OFF \
    -DVERSALTO_AVISOS_COMO_ERROS=ON >/dev/null
  cmake --build build-fuzz -j "$jobs"
  scripts/fuzz.sh build-fuzz "$segundos"
fi
echo "== Todos os testes passaram"
