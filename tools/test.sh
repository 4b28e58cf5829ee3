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
# again for WebAssembly (about 4 minutes on two cores); SNIPER_WEB_TEST=OFF ./tools/test.sh leaves it out.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSNIPER_SANITIZE=ON -DSNIPER_WERROR=ON \
  -DSNIPER_UNITY="$unity" -DSNIPER_WEB_TEST="${SNIPER_WEB_TEST:-ON}" >/dev/null
cmake --build "$build"
jobs=$(nproc)
cd "$build"
ctest --output-on-failure -j "$jobs" "$@"
# Then each fuzz target for a minute, side by side (SNIPER_FUZZ_SECONDS=0 skips them); a crash
# fails the run, and the input that caused it is in build/fuzz/crashes/.
fuzz_seconds=${SNIPER_FUZZ_SECONDS:-60}
if [ "$fuzz_seconds" -gt 0 ]; then
  targets=(asset script store)
  pids=()
  for t in "${targets[@]}"; do
    "$root/tools/fuzz.sh" "$t" "$fuzz_seconds" >"$root/build/fuzz-$t.log" 2>&1 &
    pids+=($!)
  done
  failed=0
  for i in "${!targets[@]}"; do
    t=${targets[$i]}
    if wait "${pids[$i]}"; then
      runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$root/build/fuzz-$t.log" | grep -o '[0-9]*$' || true)
      cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$root/build/fuzz-$t.log" | tail -1 || true)
      echo "fuzz $t: ${fuzz_seconds} s, ${runs:-?} inputs, $cov, no crash"
    else
      echo "fuzz $t failed (build/fuzz-$t.log):"
      tail -n 60 "$root/build/fuzz-$t.log"
      failed=1
    fi
  done
  exit "$failed"
fi
