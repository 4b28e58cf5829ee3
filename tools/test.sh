#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh"
build="$root/build/asan"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSNIPER_SANITIZE=ON >/dev/null
cmake --build "$build"
jobs=$(nproc)
cd "$build"
ctest --output-on-failure -j "$jobs" "$@"
