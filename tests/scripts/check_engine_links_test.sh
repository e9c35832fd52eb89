#!/usr/bin/env bash
# Cases of scripts/check_engine_links.sh on three small folders compiled here: low, mid (uses
# low) and top (uses mid). A call down passes, also past a folder between; a call up or to a
# folder not depended on fails, naming both folders and the symbol.
# Usage: tests/scripts/check_engine_links_test.sh [source root] [compiler]
set -uo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
cxx="${2:-c++}"
check="$root/scripts/check_engine_links.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

compile() {  # name, source
    printf '%s\n' "$2" >"$work/$1.cpp"
    "$cxx" -c -o "$work/$1.o" "$work/$1.cpp" || { echo "FAIL: cannot compile $1"; exit 1; }
}
compile low 'int LowValue() { return 1; }'
compile low_up 'int MidValue(); int LowValue() { return MidValue(); }'
compile mid 'int LowValue(); int MidValue() { return LowValue() + 1; }'
compile side 'int SideValue() { return 3; }'
compile top 'int LowValue(); int MidValue(); int TopValue() { return LowValue() + MidValue(); }'
compile top_side 'int SideValue(); int TopValue() { return SideValue(); }'

# expected outcome | low's object | folder cases after low | text the failure must show
cases=(
    "pass|low|mid|low|mid.o;top|mid|top.o|"
    "pass|low|mid|low|mid.o;side||side.o;top|mid|top.o|"
    "fail|low_up|mid|low|mid.o;top|mid|top.o|engine/low uses MidValue() of engine/mid, a folder its target does not depend on"
    "fail|low|mid|low|mid.o;side||side.o;top|mid|top_side.o|engine/top uses SideValue() of engine/side, a folder its target does not depend on"
    "fail|low|mid|top|mid.o;top|mid|top.o|engine/mid uses engine/top, which is not below it"
)
failures=0
n=0
for entry in "${cases[@]}"; do
    IFS='|' read -r expected lowObject rest <<<"$entry"
    message="${entry##*|}"
    rest="${rest%|*}"
    n=$((n + 1))
    args=("low||$work/$lowObject.o")
    IFS=';' read -ra folders <<<"$rest"
    for folder in "${folders[@]}"; do
        IFS='|' read -r name uses object <<<"$folder"
        args+=("$name|$uses|$work/$object")
    done
    output="$(bash "$check" "${args[@]}" 2>&1)"
    status=$?
    if [[ "$expected" == pass && $status -ne 0 ]]; then
        echo "FAIL case $n: should pass, got status $status: $output"
        failures=$((failures + 1))
    elif [[ "$expected" == fail && ($status -eq 0 || "$output" != *"$message"*) ]]; then
        echo "FAIL case $n: status $status, expected '$message' in: $output"
        failures=$((failures + 1))
    else
        echo "ok   case $n: $expected"
    fi
done
[[ $failures -eq 0 ]] || { echo "$failures case(s) failed"; exit 1; }
