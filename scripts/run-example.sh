#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job on the bundled example project:
# reads it, calculates it from the staged tree and writes its verification report, whose
# path is printed last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
build/tools/leerproyecto examples/Ejemplo.CTE
ejemplo="$PWD/examples/Ejemplo.CTE"
# A calculation whose minimum requirements fail (exit 2) still has a report to write.
codigo=0
build/stage/calcular "$ejemplo" || codigo=$?
if [ "$codigo" -ne 0 ] && [ "$codigo" -ne 2 ]; then
  exit "$codigo"
fi
build/stage/informe "$ejemplo"
