#!/usr/bin/env bash
# Writes a picture of every window of the suite, drawn offscreen in the suite's font, into
# a folder, with an index page (index.html) showing them side by side with their names,
# captions and sizes, so that a reviewer looks at all windows at once.
#
#   tools/window-gallery.sh [--wm] [folder]        (default: build/gallery)
#
# With --wm the windows are drawn on an X server under a window manager (Xvfb and openbox),
# each picture taken from the screen with its real frame, title bar and place.
#
# The windows are those of the layout check's catalogues (ui/testing/LayoutCheck.h): the
# script builds the suite, then runs each test program's layout cases with ZV_GALLERY_DIR
# set. A window the check finds fault with still gets its picture; the faults are listed
# on the page.
source "$(dirname "$0")/common.sh"
WM=""
if [ "${1:-}" = "--wm" ]; then
  WM="$ROOT/tools/with-window-manager.sh"
  shift
fi
OUT="${1:-$BUILD/gallery}"
build
mkdir -p "$OUT"
OUT="$(cd "$OUT" && pwd)"
rm -f "$OUT"/*.png "$OUT"/*.txt "$OUT"/index.html "$OUT"/findings.log

export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ZV_GALLERY_DIR="$OUT"
[ -n "$WM" ] && unset QT_QPA_PLATFORM
# Qt notes a missing runtime folder on every start; the note is no layout finding.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
for test in "$BUILD"/tests/*; do
  [ -x "$test" ] && [ -f "$test" ] || continue
  $WM "$test" --gtest_filter='*WindowLayout*' --gtest_brief=1 >>"$OUT/findings.log" 2>&1 || true
done

html() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g'; }

{
  echo '<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8"><title>Zorvatrine windows</title>'
  echo '<style>body{font-family:sans-serif;background:#eee}main{display:flex;flex-wrap:wrap;gap:16px;align-items:flex-start}'
  echo 'figure{margin:0;padding:8px;background:#fff;border:1px solid #ccc}figcaption{font-size:13px;margin-top:4px}'
  echo 'pre{background:#fff;padding:8px;border:1px solid #c00}</style></head><body>'
  count=$(find "$OUT" -maxdepth 1 -name '*.png' | wc -l)
  echo "<h1>Zorvatrine: ${count} windows</h1>"
  if grep -q ': .*: ' "$OUT/findings.log"; then
    echo '<h2>Layout findings</h2><pre>'
    grep -E '^[A-Za-z_0-9]+: [^ ]' "$OUT/findings.log" | html
    echo '</pre>'
  fi
  echo '<main>'
  for png in $(cd "$OUT" && ls *.png | sort -f); do
    name="${png%.png}"
    about=""
    [ -f "$OUT/$name.txt" ] && about="$(html <"$OUT/$name.txt" | sed 's/$/<br>/' | tr -d '\n')"
    echo "<figure><img src=\"$png\" alt=\"$name\"><figcaption><b>$name</b><br>$about</figcaption></figure>"
  done
  echo '</main></body></html>'
} >"$OUT/index.html"
echo "$count windows: $OUT/index.html"
