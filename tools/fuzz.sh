#!/usr/bin/env bash
# Builds the fuzz targets with clang (in build/fuzz) and runs one of them for SECONDS.
#   tools/fuzz.sh asset|script|store SECONDS [JOBS]
# Its corpus grows in build/fuzz/corpus/TARGET, seeded from assets/, tests/scenarios/ or a few
# small stores; a crashing input is written to build/fuzz/crashes/TARGET/ and fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: tools/fuzz.sh asset|script|store SECONDS"
target=${1:-}
seconds=${2:-}
case "$target" in
  asset | script | store) ;;
  *) echo "fuzz.sh: unknown target \"$target\"; $usage" >&2; exit 2 ;;
esac
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz.sh: SECONDS must be a whole number above 0, not \"$seconds\"; $usage" >&2
  exit 2
fi
build="$root/build/fuzz"
# Several runs may start at once (CI runs the three side by side): one builds, the others wait.
mkdir -p "$root/build"
exec 9>"$root/build/.fuzz-build.lock"
flock 9
if [ ! -f "$build/build.ninja" ]; then
  # -O1 with line tables: quick to build on CI's two cores, fast enough to fuzz, stacks with lines.
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
    -DSNIPER_SANITIZE=ON -DSNIPER_FUZZ=ON -DSNIPER_TESTS=OFF -DSNIPER_BENCH=OFF -DSNIPER_UNITY=ON \
    -DSNIPER_WERROR=ON >/dev/null
fi
cmake --build "$build" --target "fuzz_$target" fuzz_store_seeds >/dev/null
flock -u 9

seeds="$build/seeds/$target"
rm -rf "$seeds"
mkdir -p "$seeds" "$build/corpus/$target" "$build/crashes/$target"
case "$target" in
  asset) (cd "$root/assets" && find . -name '*.json' | while read -r f; do cp "$f" "$seeds/$(echo "${f#./}" | tr / _)"; done) ;;
  script) cp "$root"/tests/scenarios/*.txt "$seeds/" ;;
  store) "$build/fuzz_store_seeds" "$seeds" ;;
esac
# The words asset files and scripts are made of (keys, class names, commands, paths), taken from
# the game's own files, so the fuzzer need not find them byte by byte. SNIPER_FUZZ_DICT=0 leaves
# them out.
dict=()
if [ "${SNIPER_FUZZ_DICT:-1}" != 0 ] && [ "$target" != store ]; then
  python3 "$root/tools/fuzz/make_dict.py" "$target" "$build/$target.dict"
  dict=(-dict="$build/$target.dict")
fi
# A script that plays long missions takes seconds per input under the sanitizers.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
exec "$build/fuzz_$target" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=4096 -print_final_stats=1 \
  "${dict[@]}" -artifact_prefix="$build/crashes/$target/" "$build/corpus/$target" "$seeds"
