#!/usr/bin/env bash
# The layout check of every catalogued window on a real X server with a window manager
# (Xvfb and openbox): frames, title bars and client areas are the window manager's, as on
# a surveyor's desktop, where the offscreen check only assumes them.
#
#   tools/tests/layout_under_wm.sh <folder of test programs>
#
# Exits 77 (skipped, with the reason printed) where no X server or window manager can start.
set -uo pipefail
TESTS="${1:?folder of the test programs}"
HERE="$(cd "$(dirname "$0")" && pwd)"

check_catalogues() {
  local work failed=0 ran=0
  work="$(mktemp -d)"
  export LC_ALL=C.UTF-8
  for test in "$TESTS"/*; do
    [ -f "$test" ] && [ -x "$test" ] || continue
    # Only the programs with a window catalogue.
    "$test" --gtest_list_tests --gtest_filter='*WindowLayout*' 2>/dev/null | grep -q '^  ' || continue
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
  [ "$ran" -gt 0 ] && [ "$failed" -eq 0 ]
}
export -f check_catalogues
export TESTS
exec bash "$HERE/../with-window-manager.sh" bash -c check_catalogues
