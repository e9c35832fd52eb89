#!/usr/bin/env bash
# Runs every test built with clang instead of GCC, into build-clang/ (without sanitizers:
# ./test.sh runs the sanitized suite, scripts/fuzz.sh the sanitized readers under clang).
#   scripts/test-clang.sh [ctest arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir="$here/build-clang"
GF_BUILD_DIR="$build_dir" \
GF_CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DGF_SANITIZE=OFF ${GF_CMAKE_ARGS:-}" \
GF_JOB_MB=600 \
  "$here/scripts/setup.sh"
cd "$build_dir"
ctest --output-on-failure -j"$(nproc)" --timeout 300 "$@"
