#!/usr/bin/env bash
# Frame rate of the window side by side for two builds, in one run: mission 48 at 1280x720 under
# Mesa's software renderer on two cores, at its briefing, live (briefing closed) and through the
# scope, RUNS runs of each interleaved so both builds see the same machine. Also the first frame
# (launch to a one-frame screenshot on disk, and to the end of that run) and screenshots of both
# builds compared pixel by pixel.
#
#   bench/frame_compare.sh BASE_SNIPER NEW_SNIPER [RUNS] [FRAMES] [NEW_FLAGS...]
#
# NEW_FLAGS go to the new build only (e.g. --render-scale 0.75). Needs Xvfb; screenshots and logs
# land in $OUT (default /tmp/frame-compare). Both builds read this tree's assets unless BASE_ASSETS
# names the base build's own (an older build may not read newer scene files).
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: bench/frame_compare.sh BASE_SNIPER NEW_SNIPER [RUNS] [FRAMES] [NEW_FLAGS...]" >&2
  exit 2
fi
base=$(realpath "$1")
new=$(realpath "$2")
runs=${3:-25}
frames=${4:-200}
shift $(($# < 4 ? $# : 4))
new_flags=("$@")
here=$(cd "$(dirname "$0")" && pwd)
assets="$here/../assets"
base_assets=$(realpath "${BASE_ASSETS:-$assets}")
out=${OUT:-/tmp/frame-compare}
for exe in "$base" "$new"; do
  [[ -x $exe ]] || { echo "frame_compare: $exe is not a program" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "frame_compare: Xvfb is not installed" >&2; exit 2; }
rm -rf "$out" && mkdir -p "$out"
g++ -O2 -o "$out/png_diff" "$here/png_diff.cpp"

# One virtual display for every run; it picks a free number itself.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r -t 15 display <&3 || { echo "frame_compare: Xvfb did not start" >&2; exit 2; }
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
export DISPLAY=":$display" LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2

# The scenes: the briefing as the mission opens, live after closing it, and through the scope.
cat >"$out/live.txt" <<'SCRIPT'
mission 48
wait 2.5
close-briefing
wait 1
SCRIPT
cat >"$out/scope.txt" <<'SCRIPT'
mission 48
wait 2.5
close-briefing
wait 1
set "Touch Canvas/ZoomSlider" Slider.value 1
frames 2
zoom 4
wait 1
SCRIPT

# Prints "median_ms fps" of one run.
run_one() {
  local exe=$1 scene=$2 png=$3
  shift 3
  local dir=$assets
  [[ $exe == "$base" ]] && dir=$base_assets
  local args=(--assets "$dir" --data-dir "$out/data-$RANDOM" --mission 48 --screenshot "$png" --frames "$frames"
    --stats)
  [[ $scene != briefing ]] && args+=(--script "$out/$scene.txt")
  local line
  line=$(taskset -c 0,1 "$exe" "${args[@]}" "$@" 2>>"$out/errors.log" | grep '^frames ' | tail -1)
  [[ -n $line ]] || { echo "frame_compare: $exe gave no frame times for $scene (see $out/errors.log)" >&2; exit 1; }
  sed -E 's/^frames [0-9]+, median ([0-9.]+) ms, p95 ([0-9.]+) ms, ([0-9.]+) fps$/\1 \2 \3/' <<<"$line"
}

# "shown exited" wall times in ms of launching, drawing one frame and writing it: until its PNG is
# on disk (the first frame, watched for every millisecond or so), and until the program has ended.
first_frame() {
  local exe=$1
  shift
  local dir=$assets
  [[ $exe == "$base" ]] && dir=$base_assets
  local t0 t1 t2 pid png="$out/first-$RANDOM.png"
  t0=$(date +%s%N)
  taskset -c 0,1 "$exe" --assets "$dir" --data-dir "$out/data-$RANDOM" --mission 48 --screenshot "$png" \
    --frames 1 "$@" >/dev/null 2>>"$out/errors.log" &
  pid=$!
  while [[ ! -s $png ]] && kill -0 "$pid" 2>/dev/null; do sleep 0.001; done
  t1=$(date +%s%N)
  wait "$pid" || true
  t2=$(date +%s%N)
  rm -f "$png"
  echo "$(((t1 - t0) / 1000000)) $(((t2 - t0) / 1000000))"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

scenes=(briefing live scope)
for ((r = 1; r <= runs; ++r)); do
  for scene in "${scenes[@]}"; do
    read -r med p95 fps < <(run_one "$base" "$scene" "$out/base-$scene.png")
    echo "$fps $med $p95" >>"$out/base-$scene.txt"
    read -r med p95 fps < <(run_one "$new" "$scene" "$out/new-$scene.png" "${new_flags[@]}")
    echo "$fps $med $p95" >>"$out/new-$scene.txt"
  done
  first_frame "$base" >>"$out/base-first.txt"
  first_frame "$new" "${new_flags[@]}" >>"$out/new-first.txt"
  echo "run $r of $runs done" >&2
done

printf '\nmission 48, 1280x720, llvmpipe on 2 cores, %d runs of %d frames (medians over the runs)\n' "$runs" "$frames"
printf '%-10s %12s %12s %12s %12s %8s\n' scene "base fps" "new fps" "base p95 ms" "new p95 ms" speedup
for scene in "${scenes[@]}"; do
  bf=$(cut -d' ' -f1 "$out/base-$scene.txt" | median)
  nf=$(cut -d' ' -f1 "$out/new-$scene.txt" | median)
  bp=$(cut -d' ' -f3 "$out/base-$scene.txt" | median)
  np=$(cut -d' ' -f3 "$out/new-$scene.txt" | median)
  printf '%-10s %12.1f %12.1f %12.2f %12.2f %7.2fx\n' "$scene" "$bf" "$nf" "$bp" "$np" "$(awk -v a="$nf" -v b="$bf" 'BEGIN {print a / b}')"
done
printf '%-10s %12s %12s   (launch to the first frame on disk)\n' "first ms" \
  "$(cut -d' ' -f1 "$out/base-first.txt" | median)" "$(cut -d' ' -f1 "$out/new-first.txt" | median)"
printf '%-10s %12s %12s   (launch to the end of the one-frame run)\n' "exit ms" \
  "$(cut -d' ' -f2 "$out/base-first.txt" | median)" "$(cut -d' ' -f2 "$out/new-first.txt" | median)"
printf '\nscreenshots (base against new, last run):\n'
for scene in "${scenes[@]}"; do
  printf '%-10s %s\n' "$scene" "$("$out/png_diff" "$out/base-$scene.png" "$out/new-$scene.png")"
done
