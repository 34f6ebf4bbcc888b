#!/usr/bin/env bash
# Configures and builds Zenda in build/ (Ninja, ccache); installs missing packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
# Paths inside the tree hash alike in every checkout, so ccache serves them all.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
