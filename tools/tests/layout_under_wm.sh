#!/usr/bin/env bash
# The layout check of every catalogued window on a real X server with a window manager
# (Xvfb and openbox): frames, title bars and client areas are the window manager's, as on
# a surveyor's desktop, where the offscreen check only assumes them.
#
#   tools/tests/layout_under_wm.sh <folder of test programs>
#
# The catalogues are dealt out to ZV_LAYOUT_GROUPS groups (default 3) that run side by
# side, each on an X server and window manager of its own: the windows of one group never
# take the activation from another's.
#
# Exits 77 (skipped, with the reason printed) where no X server or window manager can start.
set -uo pipefail
TESTS="${1:?folder of the test programs}"
HERE="$(cd "$(dirname "$0")" && pwd)"
GROUP_COUNT="${ZV_LAYOUT_GROUPS:-3}"

# The catalogues of the test programs named, one after the other.
check_catalogues() {
  local work failed=0 ran=0
  work="$(mktemp -d)"
  export LC_ALL=C.UTF-8
  for test in "$@"; do
    ran=$((ran + 1))
    # A window manager answers in its own time: a catalogue with findings runs once more,
    # and what it finds both times is reported (a layout fault is found every time).
    if ! "$test" --gtest_filter='*WindowLayout*' --gtest_brief=1 >"$work/out" 2>&1 &&
       ! "$test" --gtest_filter='*WindowLayout*' --gtest_brief=1 >"$work/out" 2>&1; then
      failed=$((failed + 1))
      echo "== $(basename "$test")"
      grep -v '^\[' "$work/out" | grep -v '^$' | head -200
    fi
  done
  rm -rf "$work"
  echo "$ran window catalogues checked under openbox, $failed with findings"
  [ "$failed" -eq 0 ]
}
export -f check_catalogues

# Only the programs with a window catalogue.
catalogues=()
for test in "$TESTS"/*; do
  [ -f "$test" ] && [ -x "$test" ] || continue
  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$test" --gtest_list_tests --gtest_filter='*WindowLayout*' 2>/dev/null |
    grep -q '^  ' && catalogues+=("$test")
done
if [ "${#catalogues[@]}" -eq 0 ]; then
  echo "no window catalogue found in $TESTS"
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
runs=()
for ((g = 0; g < GROUP_COUNT; g++)); do
  group=()
  for i in "${!catalogues[@]}"; do
    [ $((i % GROUP_COUNT)) -eq "$g" ] && group+=("${catalogues[$i]}")
  done
  [ "${#group[@]}" -gt 0 ] || continue
  bash "$HERE/../with-window-manager.sh" bash -c 'check_catalogues "$@"' check_catalogues "${group[@]}" \
    >"$work/$g.out" 2>&1 &
  runs+=("$!:$g")
done
failed=0
skipped=0
for run in "${runs[@]}"; do
  wait "${run%%:*}"
  status=$?
  cat "$work/${run##*:}.out"
  if [ "$status" -eq 77 ]; then
    skipped=1
  elif [ "$status" -ne 0 ]; then
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
[ "$skipped" -eq 0 ] || exit 77
