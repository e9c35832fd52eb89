#!/usr/bin/env bash
# Plays the game: installs what is missing, builds, then runs the arena.
#   ./run.sh [--frames N] [--data-dir DIR] [--use-new-res] [--release] [--audio-out FILE] [--help]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/setup.sh"
exec "$here/build/apps/arena/arena" "$@"
