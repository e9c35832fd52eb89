#!/usr/bin/env bash
# Fails when the objects of an engine folder use a symbol that only a folder its target does not
# depend on defines. A folder depends on the folders it names (engine/CMakeLists.txt, all below
# it) and on those they depend on in turn.
# Usage: scripts/check_engine_links.sh FOLDER|USED,USED|OBJECT:OBJECT ...   (lowest folder first)
set -euo pipefail
declare -A uses objects
order=()
for entry in "$@"; do
    IFS='|' read -r name used files <<<"$entry"
    uses[$name]="${used//,/ }"
    objects[$name]="$files"
    order+=("$name")
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
declare -A reach
for name in "${order[@]}"; do
    # Lowest first: the folders a folder uses already know what they reach.
    all="$name"
    for used in ${uses[$name]}; do
        [[ -n "${reach[$used]+x}" ]] || { echo "engine/$name uses engine/$used, which is not below it" >&2; exit 1; }
        all="$all ${reach[$used]}"
    done
    reach[$name]="$(tr ' ' '\n' <<<"$all" | sort -u | tr '\n' ' ')"
    for r in ${reach[$name]}; do echo "$name $r"; done >>"$work/reach"
    IFS=':' read -ra files <<<"${objects[$name]}"
    # POSIX format: symbol, type, value, size; U is undefined, w and v undefined weak.
    nm -P -g "${files[@]}" | awk -v folder="$name" 'NF >= 2 && $1 !~ /:$/ {
        if ($2 == "U") print folder, $1 >> "'"$work/used"'"
        else if ($2 != "w" && $2 != "v") print folder, $1 >> "'"$work/defined"'"
    }'
done
touch "$work/used" "$work/defined"

awk -v reachFile="$work/reach" -v definedFile="$work/defined" '
BEGIN {
    while ((getline line < reachFile) > 0) { split(line, p, " "); reach[p[1], p[2]] = 1 }
    while ((getline line < definedFile) > 0) { split(line, p, " "); definers[p[2]] = definers[p[2]] " " p[1] }
    bad = 0
}
{
    folder = $1; symbol = $2
    if (!(symbol in definers) || seen[folder, symbol]++) next
    n = split(definers[symbol], d, " ")
    ok = 0
    for (i = 1; i <= n; i++) if ((folder, d[i]) in reach) ok = 1
    if (!ok) {
        printf "engine/%s uses %s of engine/%s, a folder its target does not depend on\n", folder, symbol, d[1]
        bad = 1
    }
}
END {
    if (bad) exit 1
    print "engine links: every folder uses only the folders its target depends on"
}' "$work/used" | c++filt >&2
