#!/usr/bin/env bash
# Builds the fuzz targets of the file readers (one per line of fuzz/FuzzReaders.cpp) with
# clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in a build folder of
# their own, then runs each for the given time from its seed inputs in fuzz/seeds/<name>/.
# A target that finds a crash, hang, leak or undefined behaviour keeps the input in
# <build>/fuzz-runs/<name>/findings/ and the script ends with status 1.
#   tools/fuzz.sh [seconds per target, default 60] [pattern of reader names]
# Needs clang (Debian: clang, libclang-rt-dev); JOBS sets the build's parallel jobs and
# FUZZ_JOBS how many targets run at once.
source "$(dirname "$0")/common.sh"
EACH="${1:-60}"
PATTERN="${2:-}"
BUILD="${ZORV_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
JOBS="${JOBS:-$(nproc)}"
if ! command -v clang++ >/dev/null; then
  echo "clang++ is needed: apt-get install clang libclang-rt-dev" >&2
  exit 1
fi
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}" CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DZV_FUZZ=ON >/dev/null
cmake --build "$BUILD" --parallel "$JOBS" --target fuzz_all

export QT_QPA_PLATFORM=offscreen
RUNS="$BUILD/fuzz-runs"
# FUZZ_JOBS targets run at once (default 1); each writes its verdict beside its log.
FUZZ_JOBS="${FUZZ_JOBS:-1}"
run_one() {
  local target="$1" name="${1#fuzz_}"
  local run="$RUNS/$name"
  rm -rf "$run/verdict"
  mkdir -p "$run/corpus" "$run/findings"
  # New inputs go to the run's corpus; the seeds in the tree are only read.
  if "$BUILD/fuzz/$target" -max_total_time="$EACH" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
       -print_final_stats=1 -artifact_prefix="$run/findings/" "$run/corpus" "$ROOT/fuzz/seeds/$name" \
       >"$run/log" 2>&1; then
    echo "clean    $name  ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$run/log" | grep -o '[0-9]*$') runs)"
  else
    echo "FINDING  $name  (see $run/log and $run/findings/)"
    echo finding >"$run/verdict"
  fi
}
names=()
while read -r target; do
  name="${target#fuzz_}"
  if [ -n "$PATTERN" ] && ! [[ "$name" =~ $PATTERN ]]; then
    continue
  fi
  while [ "$(jobs -rp | wc -l)" -ge "$FUZZ_JOBS" ]; do
    wait -n || true
  done
  run_one "$target" &
  names+=("$name")
done <"$BUILD/fuzz/targets.txt"
wait
found=()
for name in "${names[@]}"; do
  [ -f "$RUNS/$name/verdict" ] && found+=("$name")
done
if [ ${#found[@]} -gt 0 ]; then
  echo "Findings in: ${found[*]}" >&2
  exit 1
fi
echo "${#names[@]} targets, no finding"
