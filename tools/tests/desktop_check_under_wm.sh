#!/usr/bin/env bash
# The desktop checks of the ui tests on a real X server under a window manager:
#   tools/tests/desktop_check_under_wm.sh <zv_ui_tests>
# In the sanitizer build the X platform of Qt loads libxkbcommon-x11, which hands strndup
# a buffer with no terminating NUL (sound: strndup reads at most its count), and the
# strict string checks of AddressSanitizer stop the program on it before any window is
# made. As for the layout check, a later setting turns them off here alone.
HERE="$(cd "$(dirname "$0")" && pwd)"
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
exec bash "$HERE/../with-window-manager.sh" "$1" --gtest_filter=DesktopCheck.*
