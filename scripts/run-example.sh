#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole calculation of the bundled example
# project: the engine on the building, the reference generator, the engine on the
# reference; prints how each run ended, both demands and the verdict.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cp examples/Ejemplo.CTE build/stage/Datos/Ejemplo.CTE
build/stage/calcular build/stage/Datos/Ejemplo.CTE
