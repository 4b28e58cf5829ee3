#!/usr/bin/env bash
# The browser build's download size (gzip, as a server sends it) and its time from page load to the
# first frame, from build/web/ served on a free local port. Run ./tools/web.sh first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ -f "$root/build/web/index.html" ] || { echo "web-size: build/web/index.html is missing; run ./tools/web.sh" >&2; exit 1; }
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 "$root/app/web/serve.py" "$root/build/web" "$port" >/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
sleep 1
node "$root/app/web/size_start.mjs" "$root/build/web" "http://127.0.0.1:$port/" "$root/build/web-node/node_modules" \
  "$(command -v chromium)"
