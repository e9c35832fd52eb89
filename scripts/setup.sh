#!/usr/bin/env bash
# Installs the Debian packages the build needs (only the missing ones), then configures and
# builds into build/. Quiet when everything is already there.
#   scripts/setup.sh [--no-build]
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  cmake ninja-build g++ ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libboost-dev
  libpcre2-dev libglm-dev libsqlite3-dev libcpp-httplib-dev
  libbullet-dev libsndfile1-dev clang libclang-rt-14-dev llvm
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo_cmd=(sudo); else
      echo "setup: missing packages and neither root nor sudo: ${missing[*]}" >&2; exit 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq >/dev/null
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

[ "${1:-}" = "--no-build" ] && exit 0
GF_CMAKE_ARGS=(${GF_CMAKE_ARGS:-})

build_dir="${GF_BUILD_DIR:-$here/build}"
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${GF_CMAKE_ARGS[@]}" >/dev/null
fi
log="$build_dir/last-build.log"
if ! cmake --build "$build_dir" -- -j"$(nproc)" >"$log" 2>&1; then
  grep -E 'error|Error|FAILED' "$log" | head -n 60 >&2
  echo "setup: build failed; full log in $log" >&2
  exit 1
fi
