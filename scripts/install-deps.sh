#!/usr/bin/env bash
# Installs the Debian packages Zenda needs to build and test; skips what is present.
set -euo pipefail

paquetes=(
  build-essential cmake ninja-build ccache pkg-config python3
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qtbase5-dev qttranslations5-l10n libqt5charts5-dev libvtk9-dev libvtk9-qt-dev
  libpugixml-dev libhpdf-dev libpolyclipping-dev libmuparser-dev libmeschach-dev
  libjpeg62-turbo-dev libssl-dev libcurl4-openssl-dev
  libxcb1-dev
  xvfb xauth poppler-utils
)

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done

if [ ${#faltan[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi
