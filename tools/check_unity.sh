#!/usr/bin/env bash
# Checks that the test files listed in cmake/UnityChecked.cmake can share unity files:
# for each test executable, every listed file of it is compiled as one translation unit
# (syntax only, so it takes a fraction of a build) and the clashes are printed, such as
# two files defining the same helper in anonymous namespaces. Run it after configuring:
#
#   tools/check_unity.sh [BUILD_DIR]      (default: build)
#
# A file that clashes stays out of the list (it then compiles on its own), or its
# helper gets a name of its own.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
db="$build/compile_commands.json"
[ -f "$db" ] || { echo "No $db: configure the build first." >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# compile_commands.json as CMake writes it: "command" then "file" lines for each entry.
grep -E '^  "(command|file)":' "$db" | paste - - |
  sed -E 's/^  "command": "(.*)",\t  "file": "(.*)"$/\2\t\1/' |
  grep -E '/Unity/unity_[^/]*_cxx\.cxx'$'\t' > "$work/unity" || true
[ -s "$work/unity" ] || { echo "No unity files in $build (ZV_UNITY off?)." >&2; exit 2; }

status=0
for dir in $(cut -f1 "$work/unity" | xargs -n1 dirname | sort -u); do
  target="$(basename "$(dirname "$dir")" .dir)"
  whole="$work/$target.cxx"
  grep -hE '^#include "' $(grep -F "$dir/" "$work/unity" | cut -f1) > "$whole"
  command="$(grep -F "$dir/" "$work/unity" | head -1 | cut -f2 | sed 's/\\"/"/g')"
  command="${command% -o *} -fsyntax-only $whole"
  if (cd "$build" && eval "$command") > "$work/$target.log" 2>&1; then
    echo "$target: $(wc -l < "$whole") files compile together"
  else
    status=1
    echo "$target: clashes"
    grep -E 'error:' "$work/$target.log" | grep -E 'redefinition|conflicting|ambiguous' | sed 's/^/  /' | head -20
  fi
done
exit $status
