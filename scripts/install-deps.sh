#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Runs apt-get only when something is missing, so a prepared machine stays offline.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev
  libpng-dev zlib1g-dev libsqlite3-dev sqlite3
  libgtest-dev libbenchmark-dev libzint-dev
  qt6-translations-l10n libc-l10n xdg-utils file
  xvfb xauth xdotool x11-xkb-utils xclip imagemagick fonts-wine fonts-dejavu-core fonts-dejavu-extra
  zbar-tools zxing-cpp-tools emf2svg printemf pngcheck poppler-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
