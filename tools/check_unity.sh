#!/usr/bin/env bash
# Checks that the test files that share unity files (all but those in
# cmake/UnityAlone.cmake) can: for each test executable, all its shared files are
# compiled as one translation unit
# (syntax only, so it takes a fraction of a build) and the clashes are printed, such as
# two files defining the same helper in anonymous namespaces. Run it after configuring:
#
#   tools/check_unity.sh [BUILD_DIR]      (default: build)
#   ONLY='zv_forms_tests|Axialine_tests' tools/check_unity.sh   (only these executables)
#
# A file that clashes gives its helper a name of its own, or goes on the list of
# cmake/UnityAlone.cmake (it then compiles on its own).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
db="$build/compile_commands.json"
[ -f "$db" ] || { echo "No $db: configure the build first." >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Each unity file with its compile command, one per line (file, a tab, the command as the
# shell reads it).
python3 - "$db" > "$work/unity" <<'PY'
import json, re, sys
for entry in json.load(open(sys.argv[1])):
    if re.search(r'/Unity/unity_[^/]*_cxx\.cxx$', entry["file"]):
        print(entry["file"] + "\t" + entry["command"])
PY
[ -s "$work/unity" ] || { echo "No unity files in $build (ZV_UNITY off?)." >&2; exit 2; }

status=0
for dir in $(cut -f1 "$work/unity" | xargs -n1 dirname | sort -u); do
  target="$(basename "$(dirname "$dir")" .dir)"
  [[ -z "${ONLY:-}" || "$target" =~ ^($ONLY)$ ]] || continue
  whole="$work/$target.cxx"
  grep -hE '^#include "' $(grep -F "$dir/" "$work/unity" | cut -f1) > "$whole"
  command="$(grep -F "$dir/" "$work/unity" | head -1 | cut -f2)"
  command="${command% -o *} -fsyntax-only $whole"
  if (cd "$build" && eval "$command") > "$work/$target.log" 2>&1; then
    echo "$target: $(wc -l < "$whole") files compile together"
  else
    status=1
    echo "$target: clashes"
    # Clashes first; a file that compiles alone but not with the others may fail otherwise.
    { grep -E 'error:' "$work/$target.log" | grep -E 'redefinition|conflicting|ambiguous' ||
        grep -E 'error:' "$work/$target.log" || true; } | sed 's/^/  /' | head -20
  fi
done
exit $status
