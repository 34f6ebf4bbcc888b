#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# Tests that render with VTK (label gui) start their own Xvfb through xvfb-run -a, so the
# suite needs no display.
ctest --test-dir build --output-on-failure -j"$(nproc)"
