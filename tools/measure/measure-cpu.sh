#!/usr/bin/env bash
# Measures a program under a virtual X server: its CPU use in each half second
# (user + system time of all its threads, from /proc/PID/stat, as a percentage
# of one core), and with --start the time from exec to its first window and
# first picture (through the first_picture preload) and its peak memory.
# Usage: tools/measure/measure-cpu.sh BUILD_DIR DATA_DIR SECONDS PROGRAM [ARGS...]
# Run it from the repository; PROGRAM is a name in BUILD_DIR (game_gdi,
# game_ddraw, game_ddsoft, bare_present). Needs xvfb-run (tools/install-deps.sh).
set -euo pipefail
build=$(cd "$1" && pwd)
data=$(cd "$2" && pwd)
seconds=$3
program=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${QOR_IN_XVFB:-}" ]; then
  exec env QOR_IN_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" "$here/measure-cpu.sh" "$build" "$data" "$seconds" \
    "$program" "$@"
fi
shim="$build/first_picture.so"
cd "$data"
# A machine without a sound card would stop at the sound box: the dummy driver stands in.
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} QOR_T0_NS=$(date +%s%N) LD_PRELOAD="$shim" "$build/$program" "$@" 2>/tmp/measure-cpu.$$ &
pid=$!
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo 0; }
prev=$(ticks)
steps=$((seconds * 2))
for ((i = 1; i <= steps; i++)); do
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || break
  now=$(ticks)
  echo "$(awk -v t="$i" 'BEGIN{printf "%.1f", t / 2}') s: $(((now - prev) * 100 * 2 / hz)) %"
  prev=$now
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
grep "first-picture" /tmp/measure-cpu.$$ || true
rm -f /tmp/measure-cpu.$$
