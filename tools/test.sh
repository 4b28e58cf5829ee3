#!/usr/bin/env bash
# Installs what is missing, checks the layout, builds with the sanitizers and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh"
# A formatting slip fails before anything is built.
"$root/tools/format-check.sh"
build="$root/build/asan"
# A clean build (CI's) compiles in batches, about three times faster; SNIPER_UNITY=OFF ./tools/test.sh
# compiles file by file, which rebuilds less after a small change.
unity=${SNIPER_UNITY:-ON}
# Warnings in our own code are errors here (and so in CI). The browser test builds the whole game
# again for WebAssembly: SNIPER_WEB_TEST=ON ./tools/test.sh runs it too.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSNIPER_SANITIZE=ON -DSNIPER_WERROR=ON \
  -DSNIPER_UNITY="$unity" -DSNIPER_WEB_TEST="${SNIPER_WEB_TEST:-OFF}" >/dev/null
cmake --build "$build"
jobs=$(nproc)
cd "$build"
ctest --output-on-failure -j "$jobs" "$@"
