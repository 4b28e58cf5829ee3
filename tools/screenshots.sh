#!/usr/bin/env bash
# Takes the README's screenshots: each scenario of tools/screens/ played in a real window under a
# virtual X display, at 1280x720 and at 800x600, into docs/screens/NAME-WxH.png.
#   tools/screenshots.sh [--all] [--out DIR] [--sniper PATH]
# --all also takes the other scenarios of tools/screens/ (tutorial steps, pause, warning, doubled
# reward); the README shows only briefing, scope, bullet camera, completion and failure.
# The game is the one in build/release (built here when missing) unless --sniper names another;
# SCREENSHOT_JOBS pictures are taken at once (4 by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/docs/screens"
sniper=""
all=0
while [ $# -gt 0 ]; do
  case "$1" in
    --all) all=1 ;;
    --out) [ $# -ge 2 ] || { echo "screenshots.sh: --out needs a folder" >&2; exit 2; }; out="$2"; shift ;;
    --sniper) [ $# -ge 2 ] || { echo "screenshots.sh: --sniper needs a program" >&2; exit 2; }; sniper="$2"; shift ;;
    *) echo "screenshots.sh: unknown argument '$1' (takes --all, --out DIR, --sniper PATH)" >&2; exit 2 ;;
  esac
  shift
done
command -v xvfb-run >/dev/null || { echo "screenshots.sh: xvfb-run is missing (tools/deps.sh installs it)" >&2; exit 2; }
if [ -z "$sniper" ]; then
  sniper="$root/build/release/sniper"
  if [ ! -x "$sniper" ]; then
    cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSNIPER_TESTS=OFF \
      -DSNIPER_WERROR=OFF >/dev/null
    cmake --build "$root/build/release" --target sniper >/dev/null
  fi
fi
[ -x "$sniper" ] || { echo "screenshots.sh: no game program at $sniper" >&2; exit 2; }
mkdir -p "$out"

shots=(briefing scope bullet_camera completion failure)
if [ "$all" = 1 ]; then
  shots=()
  for f in "$root"/tools/screens/*.txt; do shots+=("$(basename "$f" .txt)"); done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One picture per job, a few at a time; each with a fresh save folder, so progress from one
# scenario never leaks into the next.
take() {
  local name=$1 size=$2 png="$out/$1-$2.png" dir="$work/$1-$2"
  mkdir -p "$dir"
  if ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 ${size}x24" "$sniper" --data-dir "$dir/data" \
    --assets "$root/assets" --size "$size" --screenshot "$png" --frames 3 --script "$root/tools/screens/$name.txt" \
    >"$dir/log" 2>&1; then
    echo "$png"
  else
    echo "screenshots.sh: $name at $size failed:" >&2
    tail -5 "$dir/log" >&2
    return 1
  fi
}
jobs_max=${SCREENSHOT_JOBS:-4}
pids=()
for name in "${shots[@]}"; do
  [ -f "$root/tools/screens/$name.txt" ] || { echo "screenshots.sh: no scenario tools/screens/$name.txt" >&2; exit 2; }
  for size in 1280x720 800x600; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do sleep 0.2; done
    take "$name" "$size" &
    pids+=($!)
  done
done
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=1; done
exit "$failed"
