#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# Slow suites carry the label "lento" and run on request: ctest --test-dir build -L lento
ctest --test-dir build --output-on-failure -j"$(nproc)" -LE lento
