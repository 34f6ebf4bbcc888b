#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job on the bundled example project.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
build/tools/leerproyecto examples/Ejemplo.CTE
