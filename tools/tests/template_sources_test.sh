#!/usr/bin/env bash
# Every data/make_sources.py makes again, byte for byte, the committed .fods sources the
# installed spreadsheet templates and printed sheets were converted from: a script changed
# without its sources made again (or the other way round) would leave templates that no
# script describes.
command -v python3 >/dev/null || { echo "python3 not found: skipped"; exit 77; }
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

scripts=0
while IFS= read -r script; do
  scripts=$((scripts + 1))
  program="$(dirname "$(dirname "$script")")"          # programs/<Program>[/<part>]
  out="$dir/$program"
  mkdir -p "$out/data" "$out/tests"                     # a script may write beside data/
  if ! (cd "$out/data" && PYTHONDONTWRITEBYTECODE=1 python3 "$root/$script"); then
    fail "$script stopped with an error"
    continue
  fi
  made=0
  while IFS= read -r file; do
    made=$((made + 1))
    rel="${file#"$dir/"}"
    if [ ! -f "$root/$rel" ]; then
      fail "$script makes $rel, which is not committed"
    elif ! cmp -s "$file" "$root/$rel"; then
      fail "$script makes $rel other than the committed one"
    fi
  done < <(find "$out" -type f -name '*.fods')
  [ "$made" -gt 0 ] || fail "$script made no .fods file"
done < <(cd "$root" && find programs -path '*/data/make_sources.py' | sort)

[ "$scripts" -gt 0 ] || fail "no data/make_sources.py found under $root/programs"
[ "$failures" -eq 0 ] && echo "all $scripts source scripts make their committed sources"
exit $((failures > 0))
