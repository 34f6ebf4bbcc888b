#!/usr/bin/env bash
# Builds every program, library and test in the clang configuration of the fuzz targets
# (address and undefined-behaviour sanitizers, build-fuzz/) and runs the tests that drive
# the calculation chain as processes there: calcular, informe, HOLVA and PanoxW, sanitized.
# Kept out of the default test command (scripts/test.sh). A pattern selects other tests;
# "SecuenciaLargaEditor3D" is the long random run of the 3D editor's commands and
# "SecuenciaLargaPlano" that of the plan editor and its road to the 3D editor (their seeds
# and steps are the cache entries ZENDA_SECUENCIA_SEMILLAS and ZENDA_SECUENCIA_PASOS).
# Usage: bash scripts/test-sanitized.sh [ctest-name-pattern]
set -euo pipefail
cd "$(dirname "$0")/.."
patron="${1:-Cadena|Calcular|Informe|LeerProyecto|Holva|PanoxW}"
bash scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DZENDA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j4
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Window tests that render under Xvfb load the software GL driver; unloaded at exit, the
# blocks it still holds would be reported as leaks of an unknown module, so it stays loaded.
driver=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
if [ -f "$driver" ]; then export LD_PRELOAD="$driver"; fi
ctest --test-dir build-fuzz -LE fuzz -R "$patron" --output-on-failure -j4
