#!/usr/bin/env bash
# CTest's browser test: serves build/web with `tools/web.sh --serve` (which first brings the build
# up to date) and drives headless Chromium over it with tests/web/browser_test.mjs. Skipped, with
# the reason, where emcc, Chromium or the npm packages are missing.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
skip() { echo "SKIPPED: $1"; exit 77; }
command -v emcc >/dev/null || skip "emcc is missing (apt-get install emscripten, or ./tools/deps.sh)"
chromium=$(command -v chromium || true)
[ -n "$chromium" ] || skip "chromium is missing (apt-get install chromium, or ./tools/deps.sh)"
command -v node >/dev/null || skip "node is missing"
modules="$root/build/web-node/node_modules"
[ -f "$modules/playwright-core/package.json" ] || skip "playwright-core is missing (./tools/deps.sh installs it)"
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
log=$(mktemp)
"$root/tools/web.sh" --serve "$port" >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$log"' EXIT
# The server answers once the build is up to date.
for _ in $(seq 1 1800); do
  grep -q '^serving ' "$log" && break
  kill -0 "$server" 2>/dev/null || { cat "$log"; echo "the web build or its server failed"; exit 1; }
  sleep 1
done
grep -q '^serving ' "$log" || { tail -20 "$log"; echo "the web build did not finish"; exit 1; }
node "$root/tests/web/browser_test.mjs" "http://127.0.0.1:$port/" "$modules" "$chromium" ${SNIPER_WEB_SHOTS:+"$SNIPER_WEB_SHOTS"}
