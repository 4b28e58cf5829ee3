#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh"
# Warnings stay warnings here: a newer compiler's new warning must not keep a player from playing.
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSNIPER_TESTS=OFF \
  -DSNIPER_WERROR=OFF >/dev/null
cmake --build "$root/build/release" --target sniper
exec "$root/build/release/sniper" "$@"
