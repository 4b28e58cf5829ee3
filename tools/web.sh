#!/usr/bin/env bash
# The game in a browser: installs what is missing, builds the WebAssembly build into build/web/
# (index.html, index.js, index.wasm, index.data) and, with --serve PORT, serves that folder on
# 127.0.0.1 (--bind ADDR to let a phone on the same network in).
#   ./tools/web.sh                 build
#   ./tools/web.sh --serve 8080    build, then serve until Ctrl-C
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=""
bind=127.0.0.1
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) [ $# -ge 2 ] || { echo "web.sh: --serve needs a port" >&2; exit 2; }; port=$2; shift 2 ;;
    --bind) [ $# -ge 2 ] || { echo "web.sh: --bind needs an address" >&2; exit 2; }; bind=$2; shift 2 ;;
    *) echo "web.sh: unknown argument \"$1\" (--serve PORT [--bind ADDR])" >&2; exit 2 ;;
  esac
done
if [ -n "$port" ] && ! [[ "$port" =~ ^[0-9]+$ ]]; then
  echo "web.sh: --serve takes a port number, not \"$port\"" >&2
  exit 2
fi
"$root/tools/deps.sh"
# Debian's emscripten finds its node modules here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
node_dir="$root/build/web-node"
sqlite_dir="$node_dir/node_modules/better-sqlite3/deps/sqlite3"
[ -f "$sqlite_dir/sqlite3.c" ] || { echo "web.sh: $sqlite_dir/sqlite3.c is missing (tools/deps.sh installs it)" >&2; exit 1; }
obj="$root/build/web-obj"
mkdir -p "$obj" "$root/build/web"
# Only the characters the game shows: about 130 KB instead of the whole 5 MB font.
font="$obj/game-font.ttf"
/usr/bin/python3 "$root/app/web/font_subset.py" "$font" >/dev/null
emcmake cmake -S "$root" -B "$obj" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSNIPER_UNITY=ON \
  -DSNIPER_WERROR=ON -DSNIPER_SQLITE_DIR="$sqlite_dir" -DSNIPER_WEB_FONT="$font" \
  -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$root/build/web" >/dev/null
cmake --build "$obj"
if [ -n "$port" ]; then
  exec /usr/bin/python3 "$root/app/web/serve.py" "$root/build/web" "$port" --bind "$bind"
fi
