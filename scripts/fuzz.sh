#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour sanitizers) in
# build-fuzz/ and runs each for the given seconds (default 60), seeded from the shipped
# files. Usage: bash scripts/fuzz.sh [seconds] [target-name-pattern]
# The targets are kept out of the default test run (scripts/test.sh): they need their own
# instrumented build. Inputs that crash are left in build-fuzz/ as crash-* files.
set -euo pipefail
cd "$(dirname "$0")/.."
segundos="${1:-60}"
patron="${2:-fuzz_}"
bash scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DZENDA_FUZZ=ON -DZENDA_FUZZ_SEGUNDOS="$segundos" >/dev/null
objetivos=$(sed -n 's/^foreach(objetivo \(.*\))$/\1/p' fuzz/CMakeLists.txt)
cmake --build build-fuzz -j4 --target $(for o in $objetivos; do printf 'fuzz_%s ' "$o"; done)
cd build-fuzz
ctest -L fuzz -R "$patron" --output-on-failure --timeout $((segundos + 120))
