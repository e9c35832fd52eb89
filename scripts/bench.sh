#!/usr/bin/env bash
# Builds the benchmarks without sanitizers into build-bench/ and runs them all.
#   scripts/bench.sh [benchmark args...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" --no-build
cmake -S "$here" -B "$here/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGF_SANITIZE=OFF -DGF_BUILD_TESTS=OFF >/dev/null
cmake --build "$here/build-bench" >/dev/null
for b in "$here"/build-bench/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
