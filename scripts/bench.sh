#!/usr/bin/env bash
# Builds the benchmarks without sanitizers into build-bench/ and runs them all. The build takes
# its parallel jobs as setup.sh chooses them (GF_JOBS, GF_JOB_MB override); GF_TARGETS builds only the
# named benchmark programs (then only those built are there to run).
#   scripts/bench.sh [benchmark args...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
GF_BUILD_DIR="$here/build-bench" \
  GF_CMAKE_ARGS="-DCMAKE_BUILD_TYPE=Release -DGF_SANITIZE=OFF -DGF_BUILD_TESTS=OFF" \
  "$here/scripts/setup.sh"
for b in "$here"/build-bench/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
