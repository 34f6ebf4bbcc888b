#!/usr/bin/env bash
# Configures and builds Zenda in build/ (Ninja, ccache); installs missing packages first.
# With target names, builds only those (scripts/run-example.sh builds zenda_cadena).
set -euo pipefail
cd "$(dirname "$0")/.."
# Paths inside the tree hash alike in every checkout, so ccache serves them all.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
# Debug info would otherwise tie each object to the build folder it was made in, so a second
# checkout (CI's fresh clone, a work tree) would rebuild everything.
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ "$#" -gt 0 ]; then
  cmake --build build -j"$(nproc)" --target "$@"
else
  cmake --build build -j"$(nproc)"
fi
