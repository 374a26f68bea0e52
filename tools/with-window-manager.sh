#!/usr/bin/env bash
# Runs a command on a fresh X server (Xvfb) with a window manager (openbox), as on a
# surveyor's desktop: DISPLAY names the server and Qt draws on it (QT_QPA_PLATFORM=xcb).
#
#   tools/with-window-manager.sh <command> [arguments...]
#
# ZV_SCREEN sets the screen's size (default 1920x1080x24; a small laptop: 1280x800x24).
# Exits 77, saying why, where no X server or window manager can start; otherwise with the
# command's own exit status.
set -uo pipefail
for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (Debian packages xvfb and openbox)"
    exit 77
  fi
done

work="$(mktemp -d)"
pids=()
stop_desktop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  pids=()
}
trap 'stop_desktop; rm -rf "$work"' EXIT

# An X server on a free display and the window manager on it; false, with the reason in
# $work/why, where either does not start.
start_desktop() {
  : >"$work/display"
  # The server picks a free display and writes its number once it accepts clients.
  Xvfb -displayfd 3 -screen 0 "${ZV_SCREEN:-1920x1080x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "${pids[0]}" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$work/display" ]; then
    { echo "the X server did not start:"; cat "$work/xvfb.log"; } >"$work/why"
    return 1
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
    { echo "the window manager did not start on $DISPLAY:"; cat "$work/openbox.log"; } >"$work/why"
    return 1
  fi
}

# Now and then, with several of these runs starting and ending X servers side by side on a
# loaded machine, the window manager cannot open the display a new server named: a fresh
# server is asked for before the run is skipped.
for attempt in 1 2 3 4 5; do
  start_desktop && break
  stop_desktop
  if [ "$attempt" -eq 5 ]; then
    echo "SKIPPED: $(cat "$work/why")"
    exit 77
  fi
  sleep 0.5
done

export QT_QPA_PLATFORM=xcb
# In the sanitizer build: the X platform of Qt loads libxkbcommon-x11, which hands strndup
# a buffer with no terminating NUL (sound: strndup reads at most its count), and the strict
# string checks of AddressSanitizer stop every program drawn here on it before its first
# window. The checks stay on for the tests run offscreen; here a later setting turns them off.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
"$@"
