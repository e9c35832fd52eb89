#!/usr/bin/env bash
# Fails when a program defines a symbol that an object of the framework's folders above the
# kernel defines (strong symbols only: inline functions and templates may be compiled anywhere).
# Usage: tests/scripts/kernel_alone_symbols.sh <program> <file listing the objects, one a line>
set -euo pipefail
program="$1"
objects="$2"

above="$(mktemp)"
trap 'rm -f "$above"' EXIT
mapfile -t files <"$objects"
[[ ${#files[@]} -gt 0 ]] || { echo "no objects listed in $objects" >&2; exit 2; }
nm --defined-only "${files[@]}" 2>/dev/null | awk 'NF == 3 && $2 ~ /^[TDBR]$/ { print $3 }' | sort -u >"$above"
[[ -s "$above" ]] || { echo "the objects in $objects define no symbol" >&2; exit 2; }

found="$(nm --defined-only "$program" | awk 'NF == 3 { print $3 }' | sort -u | comm -12 - "$above")"
if [[ -n "$found" ]]; then
    echo "$program defines symbols of the framework above the kernel:" >&2
    c++filt <<<"$found" >&2
    exit 1
fi
echo "$program: no symbol of the framework above the kernel ($(wc -l <"$above") checked)"
