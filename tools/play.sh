#!/usr/bin/env bash
# Installs what is missing, builds the programs, makes the demo data when it is
# missing or older than its generator, and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOR_TESTS=OFF -DQOR_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc)"
if [ -x build/mkdata ] && { [ ! -f demo/global.ini ] || [ build/mkdata -nt demo/global.ini ]; }; then
  build/mkdata demo
fi
mkdir -p demo
cd demo
exec ../build/"${1:-game_gdi}"
