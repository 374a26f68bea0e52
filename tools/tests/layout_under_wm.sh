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
for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (Debian packages xvfb and openbox)"
    exit 77
  fi
done

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "${pids[0]}" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "SKIPPED: the X server did not start:"
  cat "$work/xvfb.log"
  exit 77
fi
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# The window manager is running once it names itself on the root window.
for _ in $(seq 100); do
  if command -v xprop >/dev/null; then
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  else
    sleep 1 && break
  fi
  kill -0 "${pids[1]}" 2>/dev/null || break
  sleep 0.1
done
if ! kill -0 "${pids[1]}" 2>/dev/null; then
  echo "SKIPPED: the window manager did not start:"
  cat "$work/openbox.log"
  exit 77
fi

export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
failed=0
ran=0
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
echo "$ran window catalogues checked under openbox, $failed with findings"
[ "$ran" -gt 0 ] && [ "$failed" -eq 0 ]
