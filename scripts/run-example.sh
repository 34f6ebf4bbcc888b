#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole calculation of the bundled example
# project: the engine on the building, the reference generator, the engine on the
# reference; prints how each run ended, both demands and the verdict, then writes the
# verification report beside the project and prints its path last. Builds only what this
# needs (the programs and the staged tree); scripts/test.sh builds the rest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh zenda_cadena
ejemplo="$PWD/build/stage/Datos/Ejemplo.CTE"
cp examples/Ejemplo.CTE "$ejemplo"
# A calculation whose minimum requirements fail (exit 2) still has a report to write.
codigo=0
build/stage/calcular "$ejemplo" || codigo=$?
if [ "$codigo" -ne 0 ] && [ "$codigo" -ne 2 ]; then
  exit "$codigo"
fi
build/stage/informe "$ejemplo"
