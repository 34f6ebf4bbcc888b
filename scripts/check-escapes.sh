#!/usr/bin/env bash
# A hex escape followed by a hex letter reads that letter into the character: "energ\xEDa"
# prints "energÚ" with g++ (a warning only) and does not compile with clang. Every escape of an
# accented letter is split from a hex digit after it ("energ\xED" "a"). Lists the lines that
# are not, outside comments, and fails if there is one.
# Usage: bash scripts/check-escapes.sh [source folder]
set -uo pipefail
cd "${1:-$(dirname "$0")/..}"
if grep -rnP --include='*.cpp' --include='*.h' --exclude-dir=build --exclude-dir='build-*' \
     '^(?!\s*//).*"[^"]*\\x[0-9A-Fa-f]{2}[0-9A-Fa-f]' .; then
  echo "Escapes followed by a hex digit: split them after the escape." >&2
  exit 1
fi
exit 0
