#!/usr/bin/env bash
# Installs the Debian packages the build needs (only the missing ones), then configures and
# builds (into build/ unless told otherwise). Parallel jobs are limited by cores and free memory.
#   scripts/setup.sh [--no-build]
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  cmake ninja-build g++ ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libboost-dev
  libpcre2-dev libglm-dev libsqlite3-dev libpq-dev postgresql libcpp-httplib-dev
  libbullet-dev libsndfile1-dev libexpat1-dev zlib1g-dev clang libclang-rt-14-dev llvm openssl curl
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

# What to build, and where (run.sh and the clang and fuzz scripts set these):
#   GF_BUILD_DIR     build folder (default build/)
#   GF_CMAKE_ARGS    extra configure arguments, used when the folder is first configured
#   GF_TARGETS       targets to build (default: all)
#   GF_JOB_MB        memory one compile job may take, in MB (default 800: a sanitized test file)
#   GF_JOBS          parallel jobs (default: the cores, fewer when memory is short)
GF_CMAKE_ARGS=(${GF_CMAKE_ARGS:-})
GF_TARGETS=(${GF_TARGETS:-})
build_dir="${GF_BUILD_DIR:-$here/build}"

jobs_for_memory() {
  local cores avail_kb per_job_kb by_memory
  cores=$(nproc)
  avail_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
  per_job_kb=$(( ${GF_JOB_MB:-800} * 1024 ))
  by_memory=$(( avail_kb / per_job_kb ))
  [ "$by_memory" -lt 1 ] && by_memory=1
  [ "$avail_kb" -eq 0 ] && by_memory=$cores
  echo $(( by_memory < cores ? by_memory : cores ))
}
jobs="${GF_JOBS:-$(jobs_for_memory)}"
# Paths under the checkout are hashed relative to it, and the build folder is left out of the
# hash (debug information then names the folder that first compiled a file), so clones and
# worktrees share the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${GF_CMAKE_ARGS[@]}" >/dev/null
fi
target_args=()
[ ${#GF_TARGETS[@]} -gt 0 ] && target_args=(--target "${GF_TARGETS[@]}")
started=$(date +%s)
if [ -t 1 ]; then
  # On a terminal ninja shows its own one-line progress.
  if ! cmake --build "$build_dir" "${target_args[@]}" -- -j"$jobs"; then
    echo "setup: build failed in $build_dir" >&2
    exit 1
  fi
else
  log="$build_dir/last-build.log"
  if ! cmake --build "$build_dir" "${target_args[@]}" -- -j"$jobs" >"$log" 2>&1; then
    grep -E 'error|Error|FAILED' "$log" | head -n 60 >&2
    echo "setup: build failed; full log in $log" >&2
    exit 1
  fi
  steps=$(grep -cE '^\[[0-9]+/[0-9]+\]' "$log" || true)
  if [ "$steps" -gt 0 ]; then
    echo "setup: built $build_dir ($steps steps in $(( $(date +%s) - started )) s, $jobs jobs)" >&2
  fi
fi
