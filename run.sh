#!/usr/bin/env bash
# Plays the game: installs what is missing, builds only the game and its bundles (optimised,
# compiled as the developers' build-dev/ so that ccache shares the work, linked stripped; without
# sanitizers, tests or benchmarks) into build-run/, then runs the arena: it boots, opens the hall
# and plays one whole match headless with the bot, ending with the match's one-line result.
#   ./run.sh [--frames N] [--matches N] [--seed S] [--revive accept|decline] [--summary FILE]
#            [--data-dir DIR] [--release] [--use-new-res] [--audio-out FILE] [--script FILE]
#            [--device FILE] [--boot framework|game] [--help]
# (the arena's options; README.md lists them and `./run.sh --help` explains them)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
GF_BUILD_DIR="$here/build-run" \
GF_CMAKE_ARGS="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXE_LINKER_FLAGS=-s -DGF_SANITIZE=OFF -DGF_BUILD_TESTS=OFF -DGF_BUILD_BENCH=OFF" \
GF_TARGETS="arena arena_bundles" \
GF_JOB_MB=500 \
  "$here/scripts/setup.sh"
exec "$here/build-run/apps/arena/arena" "$@"
