#!/usr/bin/env bash
# Checks C++ files against .clang-format and names each one that differs.
#   tools/format-check.sh              every tracked .cpp and .h
#   tools/format-check.sh --base REV   only the .cpp and .h files changed since REV (committed or not)
# Exits 1 when a file differs, 2 on a usage or set-up problem.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

base=""
while [ $# -gt 0 ]; do
  case "$1" in
    --base) [ $# -ge 2 ] || { echo "format-check: --base needs a revision" >&2; exit 2; }; base=$2; shift 2 ;;
    -h|--help) sed -n '2,5s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) echo "format-check: unknown argument \"$1\" (use --base REV)" >&2; exit 2 ;;
  esac
done

# The tree is formatted by clang-format 14 (Debian bookworm's); another major version lays out a
# few constructs differently, so the check insists on 14 whatever else is installed.
want=14
fmt=""
for c in clang-format-$want clang-format; do
  version=$("$c" --version 2>/dev/null) || continue
  if [[ $version =~ version\ $want\. ]]; then fmt=$c; break; fi
done
if [ -z "$fmt" ]; then
  echo "format-check: needs clang-format $want (Debian: apt-get install clang-format-$want)" >&2
  exit 2
fi

if [ -n "$base" ]; then
  git rev-parse --verify --quiet "$base^{commit}" >/dev/null ||
    { echo "format-check: --base $base is not a revision of this repository" >&2; exit 2; }
  mapfile -t files < <({ git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h'
                         git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } | sort -u)
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi

# One clang-format run over all files (a process per file is slow); it names each violation as
# "FILE:LINE:COL: error: code should be clang-formatted".
[ ${#files[@]} -gt 0 ] || { echo "format-check: no C++ files to check"; exit 0; }
status=0
report=$(printf '%s\0' "${files[@]}" | xargs -0 "$fmt" --style=file --dry-run --Werror 2>&1) || status=$?
mapfile -t bad < <(printf '%s\n' "$report" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if [ ${#bad[@]} -eq 0 ] && [ $status -ne 0 ]; then
  printf '%s\n' "$report" >&2
  echo "format-check: $fmt failed (exit $status)" >&2
  exit 2
fi
for f in "${bad[@]}"; do
  echo "$f: not laid out as .clang-format says; fix with: $fmt -i $f"
done
if [ ${#bad[@]} -gt 0 ]; then
  echo "format-check: ${#bad[@]} of ${#files[@]} files need clang-format ($fmt)"
  exit 1
fi
echo "format-check: ${#files[@]} files as .clang-format says"
