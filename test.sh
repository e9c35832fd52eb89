#!/usr/bin/env bash
# Runs every test: installs what is missing, builds (with AddressSanitizer and
# UndefinedBehaviorSanitizer), then runs ctest.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/setup.sh"
cd "$here/build"
ctest --output-on-failure -j"$(nproc)" --timeout 300
