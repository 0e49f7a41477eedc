#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo data need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libx11-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  ffmpeg unifont xvfb xauth x11-apps imagemagick sox netpbm
  xfonts-base xdotool  # SDL draws its message boxes with the X core fonts; the box test answers them
  clang libclang-rt-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
