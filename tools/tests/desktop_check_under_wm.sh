#!/usr/bin/env bash
# The desktop checks of the ui tests on a real X server under a window manager:
#   tools/tests/desktop_check_under_wm.sh <zv_ui_tests>
HERE="$(cd "$(dirname "$0")" && pwd)"
exec bash "$HERE/../with-window-manager.sh" "$1" --gtest_filter=DesktopCheck.*
