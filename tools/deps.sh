#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, play and test, once.
# python3 regenerates the assets in a test; clang-format (version 14 on bookworm) checks the layout.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libsqlite3-dev nlohmann-json3-dev
          libgtest-dev libgmock-dev libbenchmark-dev libbullet-dev
          libsdl2-dev libgles-dev libegl-dev libstb-dev fontconfig fonts-wqy-microhei xvfb xauth
          python3 clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "deps: need root or sudo to install ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
