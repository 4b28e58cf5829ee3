#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSNIPER_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target sniper
exec "$root/build/release/sniper" "$@"
