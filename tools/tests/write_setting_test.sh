#!/usr/bin/env bash
# The settings files a new installation gets: one CP932 line ended by CR LF, and no file
# at all when the value cannot be written (a later run would take an empty file for a
# setting and never write it again).
source "$(dirname "$0")/../common.sh"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

expect_bytes() {  # file, expected bytes as a printf format
  local want got
  want="$(printf "$2" | od -An -tx1)"
  got="$(od -An -tx1 < "$1")"
  [ "$want" = "$got" ] || fail "$1 holds$got, expected$want"
}

write_setting "$dir/DrivePath.sav" "/home/測量/現場/"
expect_bytes "$dir/DrivePath.sav" '/home/\x91\xaa\x97\xca/\x8c\xbb\x8f\xea/\r\n'

write_setting "$dir/MifesPath.sav" "/opt/a,b/Reportviewer"
expect_bytes "$dir/MifesPath.sav" '"/opt/a,b/Reportviewer"\r\n'

# A character CP932 lacks: the run stops, and neither a new nor an old file is left
# half written.
if (write_setting "$dir/New.sav" "/home/josé/") 2>/dev/null; then fail "a value CP932 cannot hold was written"; fi
[ -e "$dir/New.sav" ] && fail "a failed write left New.sav behind"
if (write_setting "$dir/DrivePath.sav" "/home/josé/") 2>/dev/null; then fail "a value CP932 cannot hold was written"; fi
expect_bytes "$dir/DrivePath.sav" '/home/\x91\xaa\x97\xca/\x8c\xbb\x8f\xea/\r\n'
leftovers="$(find "$dir" -name '.*' -type f)"
[ -z "$leftovers" ] || fail "temporary files left: $leftovers"

[ "$failures" -eq 0 ] && echo "write_setting: all passed"
exit "$failures"
