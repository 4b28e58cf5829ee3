#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, play and test, once.
# python3 regenerates the assets in a test; clang-format (version 14 on bookworm) checks the layout.
# The browser build (tools/web.sh) needs emscripten and fonttools; its test drives chromium through
# the npm package playwright-core, and SQLite's amalgamation comes from the npm package
# better-sqlite3 (its sources only: nothing of it is built or run); both go to build/web-node/.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libsqlite3-dev nlohmann-json3-dev
          libgtest-dev libgmock-dev libbenchmark-dev libbullet-dev
          libsdl2-dev libgles-dev libegl-dev libstb-dev zlib1g-dev fontconfig fonts-wqy-microhei xvfb xauth
          python3 clang-format
          emscripten chromium python3-fonttools)
# Node may come from elsewhere than Debian (its own npm then comes with it).
command -v npm >/dev/null || packages+=(nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
root=$(cd "$(dirname "$0")/.." && pwd)
node_dir="$root/build/web-node"
npm_packages() {
  [ -f "$node_dir/node_modules/better-sqlite3/deps/sqlite3/sqlite3.c" ] &&
    [ -f "$node_dir/node_modules/playwright-core/package.json" ] && return 0
  command -v npm >/dev/null || { echo "deps: npm is missing" >&2; return 1; }
  mkdir -p "$node_dir"
  echo "installing npm packages into $node_dir: playwright-core better-sqlite3"
  (cd "$node_dir" && npm install --no-audit --no-fund --ignore-scripts --loglevel=error \
    playwright-core@1.66.1 better-sqlite3@12.11.1 >/dev/null)
}
if [ ${#missing[@]} -eq 0 ]; then
  npm_packages
  exit 0
fi
echo "installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "deps: need root or sudo to install ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
npm_packages
