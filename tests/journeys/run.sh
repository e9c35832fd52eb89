#!/usr/bin/env bash
# Plays one journey script with the arena program on a fresh data folder.
#   tests/journeys/run.sh ARENA SCRIPT [arena options...]
set -euo pipefail
arena=$1
script=$2
shift 2
data=$(mktemp -d "${TMPDIR:-/tmp}/gf-journey.XXXXXX")
trap 'rm -rf "$data"' EXIT
"$arena" --script "$script" --data-dir "$data" --seed 7 "$@"
