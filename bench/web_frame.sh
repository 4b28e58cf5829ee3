#!/usr/bin/env bash
# The browser build's frame time against the window's, from the same sources: mission 48 at
# 1280x720 with the briefing closed, in headless Chromium (SwiftShader, `?bench=1` so each frame
# waits for its drawing) and in the native window under Xvfb (Mesa's llvmpipe) with `--stats` for
# as many frames as the page drew. Both run on the same two cores. Then one table with the download
# size (gzip) and the time from page load to the first frame, from tools/web-size.sh.
#
#   bench/web_frame.sh [SECONDS]      (default 5 seconds of frames in the page)
#
# Builds build/web (tools/web.sh) and build/release/sniper when they are missing and brings them up
# to date with the sources otherwise, so both sides are the same code. Only 127.0.0.1 is served.
# Logs and screenshots of both sides (web.png, native.png) land in $OUT (default /tmp/web-frame).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-5}
[[ $seconds =~ ^[0-9]+$ && $seconds -gt 0 ]] || { echo "web_frame: SECONDS must be a whole number above 0, not \"$seconds\"" >&2; exit 2; }
out=${OUT:-/tmp/web-frame}
rm -rf "$out" && mkdir -p "$out"
cores=0,1

"$root/tools/web.sh" >"$out/web-build.log" 2>&1 || { tail -20 "$out/web-build.log" >&2; echo "web_frame: the web build failed" >&2; exit 1; }
sniper="$root/build/release/sniper"
[[ -f $root/build/release/build.ninja ]] ||
  cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSNIPER_TESTS=OFF \
    -DSNIPER_WERROR=OFF >/dev/null
cmake --build "$root/build/release" --target sniper >"$out/native-build.log" 2>&1 ||
  { tail -20 "$out/native-build.log" >&2; echo "web_frame: the native build failed" >&2; exit 1; }
chromium=$(command -v chromium) || { echo "web_frame: chromium is missing (./tools/deps.sh)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "web_frame: Xvfb is missing (./tools/deps.sh)" >&2; exit 2; }
modules="$root/build/web-node/node_modules"
[[ -f $modules/playwright-core/package.json ]] || { echo "web_frame: $modules has no playwright-core (./tools/deps.sh)" >&2; exit 2; }

# The page, served on a free loopback port.
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 "$root/app/web/serve.py" "$root/build/web" "$port" --bind 127.0.0.1 >"$out/serve.log" 2>&1 &
server=$!
xvfb_pid=""
trap 'kill "$server" 2>/dev/null || true; [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do
  /usr/bin/python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 1)" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || { cat "$out/serve.log" >&2; echo "web_frame: the server did not start" >&2; exit 1; }
  sleep 0.2
done
line=$(taskset -c "$cores" node "$root/bench/web_frame.mjs" "http://127.0.0.1:$port/" "$modules" "$chromium" "$seconds" "$out/web.png")
read -r _ frames _ web_ms _ canvas _ interval <<<"$line"

# The window, for as many frames, after the same briefing (closed by the script).
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r -t 15 display <&3 || { echo "web_frame: Xvfb did not start" >&2; exit 2; }
cat >"$out/live.txt" <<'SCRIPT'
mission 48
wait 2.5
close-briefing
wait 1
SCRIPT
stats=$(DISPLAY=":$display" LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2 \
  taskset -c "$cores" "$sniper" --assets "$root/assets" --data-dir "$out/data" --mission 48 --size 1280x720 \
  --script "$out/live.txt" --screenshot "$out/native.png" --frames "$frames" --stats 2>>"$out/native.log" |
  grep '^frames ' | tail -1) || true
[[ -n $stats ]] || { echo "web_frame: the window gave no frame times (see $out/native.log)" >&2; exit 1; }
native_ms=$(sed -E 's/^frames [0-9]+, median ([0-9.]+) ms.*/\1/' <<<"$stats")

# Download size and page load to first frame.
"$root/tools/web-size.sh" >"$out/size.txt"
gzip_kib=$(sed -nE 's/^download .*gzip +([0-9]+) KiB$/\1/p' "$out/size.txt")
first_ms=$(sed -nE 's/^first frame .*\(median ([0-9]+) ms.*/\1/p' "$out/size.txt")
[[ -n $gzip_kib && -n $first_ms ]] || { cat "$out/size.txt" >&2; echo "web_frame: tools/web-size.sh gave no figures" >&2; exit 1; }

printf '\nmission 48, 1280x720, briefing closed, %d frames each, both on cores %s\n' "$frames" "$cores"
printf '(browser: headless Chromium, SwiftShader, ?bench=1, canvas %s; native: the window under Xvfb, llvmpipe)\n' "$canvas"
printf '%12s %12s %8s %14s %8s %14s %16s\n' "browser ms" "native ms" ratio "page every ms" ratio "download gzip" \
  "first frame ms"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {print a / b}'; }
printf '%12.2f %12.2f %7.2fx %14.2f %7.2fx %10s KiB %16s\n' "$web_ms" "$native_ms" "$(ratio "$web_ms" "$native_ms")" \
  "$interval" "$(ratio "$interval" "$native_ms")" "$gzip_kib" "$first_ms"
printf 'browser ms: median work of a page frame (frame-ms); page every ms: wall time between the page'"'"'s frames,\n'
printf 'which also holds the drawing Chromium does outside the frame (the game asks for 60 fps)\n'
