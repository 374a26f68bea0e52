#!/usr/bin/env bash
# Measures what a newcomer waits for: `./test` in a fresh clone, with an empty compiler
# cache (CCACHE_DISABLE=1) and a given number of jobs, and prints the minutes.
#
#   tools/measure_build.sh [-j JOBS] [REVISION...]
#
# Each revision (default HEAD; a branch, tag or commit of this repository) is cloned into
# a temporary folder and `./test` runs there with JOBS compile jobs and JOBS test jobs
# (default 2). Several revisions are measured one after the other, in the order given:
# repeat them (main HEAD main HEAD) to compare on a busy machine, and read the medians.
# Run it after a change that adds a library or many files; docs/ARCHITECTURE.md holds
# the figures to compare with.
set -euo pipefail
jobs=2
if [ "${1:-}" = "-j" ]; then jobs="$2"; shift 2; fi
case "$jobs" in ''|*[!0-9]*|0) echo "usage: $0 [-j JOBS] [REVISION...]" >&2; exit 2 ;; esac
[ $# -gt 0 ] || set -- HEAD
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/zv-measure.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# ./test asks nproc for its job count; this answers JOBS in the child shells, so that
# any revision's ./test, old or new, runs as it stands with the same parallelism.
nproc() { echo "$jobs"; }
export -f nproc
export jobs CCACHE_DISABLE=1
unset ZORV_BUILD_DIR ZORV_PROGRAM_DIR

status=0
for rev in "$@"; do
  commit="$(git -C "$repo" rev-parse --verify --quiet "$rev^{commit}")" || {
    echo "$rev: no such revision" >&2; status=1; continue; }
  rm -rf "$work/src"
  git clone --quiet --no-checkout "$repo" "$work/src"
  git -C "$work/src" checkout --quiet --detach "$commit"
  log="$work/test.log"
  start=$(date +%s)
  if (cd "$work/src" && ./test) > "$log" 2>&1; then result=passed; else result=FAILED; status=1; fi
  end=$(date +%s)
  tests="$(sed -n 's/^Total Test time (real) = *\([0-9.]*\) sec.*/\1/p' "$log" | tail -1)"
  count="$(grep -cE '^ *[0-9]+/[0-9]+ Test +#' "$log" || true)"
  awk -v rev="$rev" -v c="${commit:0:10}" -v j="$jobs" -v s="$((end - start))" -v t="${tests:-0}" \
      -v n="$count" -v r="$result" 'BEGIN {
        printf "%-12s %s  -j%s  cold ./test %6.1f min  (build %5.1f min, %d ctest tests %4.1f min)  %s\n",
               rev, c, j, s / 60, (s - t) / 60, n, t / 60, r }'
  if [ "$result" = FAILED ]; then tail -40 "$log" >&2; fi
  rm -rf "$work/src"
done
exit $status
