#!/usr/bin/env bash
# Builds the libFuzzer programs of tests/fuzz with clang (address and undefined-behaviour
# sanitizers) into build-fuzz/, seeds their corpora from the bundles the build writes plus
# generated inputs of large depth and size, and runs each program for a given time.
#   scripts/fuzz.sh [--time SECONDS] [--parallel N] [--max-len BYTES] [--no-build] [PROGRAM...]
# Defaults: 10 seconds each, one at a time, every program (fuzz_json, fuzz_bundle_index,
# fuzz_bundle, fuzz_bundle_forms, fuzz_cipher, fuzz_config_table, fuzz_package_manifest,
# fuzz_phone_answer, fuzz_order_list, fuzz_server_request, fuzz_server_reply).
# First every program runs its regression inputs once (tests/fuzz/regressions/<program>/ and
# the large hostile inputs generated here): each must finish within a second, or the script
# exits with 1. --regressions-only stops after that pass.
# Corpora grow in build-fuzz/fuzz/corpus/<program>/; a crash leaves its input in
# build-fuzz/fuzz/crashes/<program>/ and makes the script exit with 1.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

seconds=10
parallel=1
max_len=262144
programs=()
build_first=1
regressions_only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --time) seconds="$2"; shift 2 ;;
    --parallel) parallel="$2"; shift 2 ;;
    --max-len) max_len="$2"; shift 2 ;;
    --no-build) build_first=0; shift ;;
    --regressions-only) regressions_only=1; shift ;;
    -h|--help) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "fuzz: unknown option $1" >&2; exit 2 ;;
    *) programs+=("$1"); shift ;;
  esac
done
[ ${#programs[@]} -eq 0 ] && programs=(fuzz_json fuzz_bundle_index fuzz_bundle fuzz_bundle_forms fuzz_cipher
                                       fuzz_config_table fuzz_package_manifest fuzz_phone_answer fuzz_order_list
                                       fuzz_server_request fuzz_server_reply)

build="$here/build-fuzz"
if [ "$build_first" -eq 1 ]; then
  GF_BUILD_DIR="$build" \
  GF_CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DGF_FUZZ=ON -DGF_BUILD_TESTS=OFF -DGF_BUILD_BENCH=OFF" \
  GF_TARGETS="fuzz_all" \
    "$here/scripts/setup.sh"
fi

work="$build/fuzz"
seeds="$work/seeds"
bundles="$build/apps/arena/Data/StreamingAssets/Android/Arena"
package="$build/apps/arena/Data/StreamingAssets/Android/ResPackage"
rm -rf "$seeds"
mkdir -p "$seeds" "$work/corpus" "$work/crashes" "$work/logs"

# ---- Seeds -----------------------------------------------------------------------------------
repeat() { awk -v s="$1" -v n="$2" 'BEGIN { for (i = 0; i < n; i++) printf "%s", s }'; }  # repeat TEXT COUNT
selector() { printf "\\x$(printf %02x "$1")"; }     # one selector byte
seed_dir() { mkdir -p "$seeds/$1"; echo "$seeds/$1"; }

# Plain containers of every bundle, and a bundle whose template nests deeply.
plain="$work/plain"
deep_assets="$work/deep-assets"
rm -rf "$plain" "$deep_assets"
mkdir -p "$deep_assets/bundles/deep/tree"
cp -r "$here/assets/config" "$deep_assets/config"
echo '{"dependencies": [], "tags": ["base"]}' >"$deep_assets/bundles/deep/tree/bundle.json"
{ repeat '{"name":"n","children":[' 250; echo -n '{"name":"leaf"}'; repeat ']}' 250; } \
  >"$deep_assets/bundles/deep/tree/tree.prefab.json"
"$build/apps/bundletool/bundletool" --assets "$here/assets" --out "$plain/sample" --game Arena --form plain >/dev/null
"$build/apps/bundletool/bundletool" --assets "$deep_assets" --out "$plain/deep" --game Deep --form plain >/dev/null ||
  echo "fuzz: the bundle tool refused the deep template; the bundle corpus goes without it" >&2

d=$(seed_dir fuzz_bundle)
find "$plain" -type f ! -name ABFiles.txt -print0 | while IFS= read -r -d '' f; do
  cp "$f" "$d/$(echo "${f#"$plain"/}" | tr '/' '_')"
done

d=$(seed_dir fuzz_json)
find "$here/assets" -name '*.json' -print0 | while IFS= read -r -d '' f; do cp "$f" "$d/$(basename "$f")"; done
echo '{"UserDataList":[{"Key":"volume","StrVar":null,"IntVar":3,"FloatVar":0.5},{"Key":"name","StrVar":"勇者","IntVar":0,"FloatVar":0}]}' >"$d/userdata.json"
echo '{"Flag":true,"Count":3,"Big":9007199254740991,"Ratio":0.5,"Precise":0.1,"Name":"n","Best":{"A":1},"List":[{"A":2}],"Grid":[[1,2],[3]],"Counts":{"a":1},"Labels":{"1":"x"}}' >"$d/record.json"
{ repeat '[' 50000; repeat ']' 50000; } >"$d/deep-arrays.json"
{ repeat '{"a":' 20000; echo -n 1; repeat '}' 20000; } >"$d/deep-objects.json"
{ repeat '[' 300; repeat ']' 300; } >"$d/past-the-depth-limit.json"
{ echo -n '{"UserDataList":['; repeat '{"Key":"k","IntVar":1},' 4000; echo -n '{}]}'; } >"$d/many-records.json"
{ echo -n '["'; repeat 'x\u00e9\n' 10000; echo -n '"]'; } >"$d/long-text.json"

d=$(seed_dir fuzz_bundle_index)
cp "$bundles/ABFiles.txt" "$d/ABFiles.txt"
{ head -n 1 "$bundles/ABFiles.txt"; for i in $(seq 1 2000); do echo "b$i|f$i|0123456789abcdef0123456789abcdef|$i|$i"; done; } >"$d/many-lines.txt"

d=$(seed_dir fuzz_package_manifest)
find "$package" -name '*.json' -print0 | while IFS= read -r -d '' f; do cp "$f" "$d/$(basename "$f")"; done
{ repeat '[' 50000; repeat ']' 50000; } >"$d/deep-arrays.json"

d=$(seed_dir fuzz_bundle_forms)
find "$bundles" "$package" -type f ! -name '*.txt' ! -name '*.json' ! -name '*.version' -print0 |
  while IFS= read -r -d '' f; do
    for s in $(seq 0 17); do { selector "$s"; cat "$f"; } >"$d/$s-$(basename "$f")"; done
  done

d=$(seed_dir fuzz_config_table)
for f in "$here"/assets/config/*.json; do
  for s in 0 1 2 3; do { selector "$s"; cat "$f"; } >"$d/$s-$(basename "$f")"; done
done
{ selector 4; cat "$here/assets/config/ArenaTipConfig.txt"; } >"$d/4-ArenaTipConfig.txt"
for s in 0 1 2 3; do { selector "$s"; repeat '[' 50000; repeat ']' 50000; } >"$d/$s-deep-arrays.json"; done
{ selector 1; echo -n '['; repeat '{"id":1,"name":"r","skins":[{"datas":[1,2]}]},' 2000; echo -n '{}]'; } >"$d/1-many-rows.json"

d=$(seed_dir fuzz_phone_answer)
# Selector 0 is the video answer, 1 the button status, 2 the interstitial result, 4 the ad click.
{ selector 0; echo -n '{"videoFlag":"0","result":"0"}'; } >"$d/0-video-success.json"
{ selector 0; echo -n '{"videoFlag":"0","result":"1"}'; } >"$d/0-video-fail.json"
{ selector 0; echo -n '[{"videoFlag":"0","result":"0"}]'; } >"$d/0-video-list.json"
{ selector 1; echo -n '{"status":"2"}'; } >"$d/1-status.json"
{ selector 2; echo -n '{"result":"1"}'; } >"$d/2-interstitial.json"
{ selector 4; echo -n '{"adzType":"3"}'; } >"$d/4-click.json"
{ selector 0; repeat '{"a":' 5000; echo -n 1; repeat '}' 5000; } >"$d/0-deep-objects.json"

d=$(seed_dir fuzz_order_list)
echo '[{"orderNo":"GPA.1","prodId":"com.g.gold1","platStatus":"1","clientStatus":"0","orderSign":"s","platOrderNo":"p","productId":"com.g.gold1","productPrice":"0.99","platCreateTime":"1"}]' >"$d/failed.json"
echo '[{"orderNo":"R1","prodId":"com.g.noads"}]' >"$d/refunds.json"
echo '{"orderId":"GPA.2","json":"{}"}' >"$d/success.json"
echo '[7,"x",null,{"orderNo":true,"prodId":12}]' >"$d/mixed.json"
{ repeat '[' 50000; repeat ']' 50000; } >"$d/deep-arrays.json"
{ echo -n '['; repeat '{"orderNo":"o","prodId":"p","platStatus":"1","clientStatus":"0"},' 4000; echo -n '{}]'; } >"$d/many-orders.json"

d=$(seed_dir fuzz_server_request)
printf 'POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Length: 16\r\n\r\n{"userId":"u1"}\n' >"$d/login.http"
printf 'POST /data/private/update HTTP/1.1\r\nHost: x\r\ntoken: x\r\nContent-Length: 26\r\n\r\n{"Datas":{"gold":"{\\"g\\":1}"}}' >"$d/update.http"

d=$(seed_dir fuzz_server_reply)
# The selector byte picks the protocol (0 is id 1); each seed is a reply of the server.
{ selector 2; echo -n '{"code":0,"msg":"","data":{"uid":42,"token":"t","isNewPlayer":true}}'; } >"$d/3-login.json"
{ selector 5; echo -n '{"code":0,"msg":"","data":{"data":{"a":"{}"},"version":{"a":3}}}'; } >"$d/6-get.json"
{ selector 11; echo -n '{"code":0,"msg":"","data":{"version":{"a":3,"b":-1}}}'; } >"$d/12-version.json"
{ selector 14; echo -n '{"code":1006,"msg":"token invalid"}'; } >"$d/15-logout-refused.json"
{ selector 18; echo -n '{"code":0,"msg":"","data":{"list":[{"attachment":"x","userId":"u"}]}}'; } >"$d/19-attachment.json"
{ selector 5; repeat '{"data":' 5000; repeat '}' 5000; } >"$d/6-deep.json"

d=$(seed_dir fuzz_cipher)
# The cipher program writes enciphered samples under each key itself.
GF_FUZZ_WRITE_SEEDS="$d" ASAN_OPTIONS=detect_leaks=0 "$build/tests/fuzz/fuzz_cipher" >/dev/null 2>&1 ||
  echo "fuzz: fuzz_cipher could not write its seeds" >&2
find "$bundles" -type f ! -name '*.txt' -print0 | while IFS= read -r -d '' f; do
  { selector 1; cat "$f"; } >"$d/1-$(basename "$f")"
done

# ---- Regression inputs -------------------------------------------------------------------------
# Hostile inputs that once took tens of seconds and gigabytes; each is run once, not fuzzed.
regressions="$work/regressions"
rm -rf "$regressions"
mkdir -p "$regressions"
regression_dir() { mkdir -p "$regressions/$1"; echo "$regressions/$1"; }
fill() { head -c "$2" /dev/zero | tr '\0' "$1"; }  # fill CHAR COUNT
for name in "${programs[@]}"; do
  d=$(regression_dir "$name")
  [ -d "$here/tests/fuzz/regressions/$name" ] && cp "$here/tests/fuzz/regressions/$name"/* "$d/"
done
ten_mib=$((10 * 1024 * 1024))
d=$(regression_dir fuzz_config_table)
for s in 0 1 2 3; do
  { selector "$s"; fill '[' "$ten_mib"; } >"$d/$s-ten-mib-of-open-brackets.json"
  { selector "$s"; fill '{' "$ten_mib"; } >"$d/$s-ten-mib-of-open-objects.json"
done
{ selector 0; echo -n '{"Datas":'; fill '[' "$ten_mib"; } >"$d/0-ten-mib-of-open-brackets-in-datas.json"
d=$(regression_dir fuzz_package_manifest)
fill '[' "$ten_mib" >"$d/ten-mib-of-open-brackets.json"
{ echo -n '{"FileVersion":1,"Bundles":'; fill '[' "$ten_mib"; } >"$d/ten-mib-of-open-brackets-in-bundles.json"
d=$(regression_dir fuzz_json)
fill '[' "$ten_mib" >"$d/ten-mib-of-open-brackets.json"
fill '{' "$ten_mib" >"$d/ten-mib-of-open-objects.json"
d=$(regression_dir fuzz_bundle)
GF_FUZZ_WRITE_REGRESSIONS="$d" ASAN_OPTIONS=detect_leaks=0 "$build/tests/fuzz/fuzz_bundle" >/dev/null 2>&1 ||
  echo "fuzz: fuzz_bundle could not write its regression inputs" >&2

export LSAN_OPTIONS="suppressions=$here/tests/fuzz/lsan.supp:print_suppressions=0"
regress_one() {
  local name="$1" log="$work/logs/$1.regressions.log"
  local files=("$regressions/$name"/*)
  [ -e "${files[0]}" ] || return 0
  # Given files, libFuzzer runs each once; -timeout=1 fails any that takes a second or more.
  if "$build/tests/fuzz/$name" -timeout=1 -rss_limit_mb=2048 "${files[@]}" >"$log" 2>&1; then
    echo "fuzz: $name: ${#files[@]} regression inputs, each within a second"
  else
    echo "fuzz: $name FAILED a regression input (log $log)"
    grep -E 'ERROR|SUMMARY|Running:|timeout' "$log" | tail -n 5 | sed 's/^/  /'
    return 1
  fi
}
failed=0
for name in "${programs[@]}"; do regress_one "$name" || failed=1; done
[ "$regressions_only" -eq 1 ] && exit "$failed"

# ---- Runs ------------------------------------------------------------------------------------
# Leaks inside third-party decoders are suppressed; our own still fail the run.
run_one() {
  local name="$1" log="$work/logs/$1.log"
  mkdir -p "$work/corpus/$name" "$work/crashes/$name"
  if "$build/tests/fuzz/$name" -max_total_time="$seconds" -max_len="$max_len" -timeout=30 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$work/crashes/$name/" \
       "$work/corpus/$name" "$seeds/$name" >"$log" 2>&1; then
    local runs
    runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo '?')
    echo "fuzz: $name: $runs runs in $seconds s, nothing found"
  else
    echo "fuzz: $name FAILED (log $log, inputs in $work/crashes/$name/)"
    grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -n 5 | sed 's/^/  /'
    return 1
  fi
}

running=0
for name in "${programs[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
