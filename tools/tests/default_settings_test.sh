#!/usr/bin/env bash
# The settings a new program folder gets: the site root, the report viewer and the era
# of report dates, byte for byte as the settings windows write them; a folder that has
# them keeps the user's values.
source "$(dirname "$0")/../common.sh"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

expect_bytes() {  # file, expected bytes as a printf format
  local want got
  [ -f "$1" ] || { fail "$1 is missing"; return; }
  want="$(printf "$2" | od -An -tx1)"
  got="$(od -An -tx1 < "$1")"
  [ "$want" = "$got" ] || fail "$1 holds$got, expected$want"
}

ZORV_SITE_ROOT="$dir/sites/" install_default_settings "$dir"
expect_bytes "$dir/DrivePath.sav" "$dir/sites/\\r\\n"
[ -d "$dir/sites" ] || fail "the site root was not made"
expect_bytes "$dir/MifesPath.sav" "$dir/Reportviewer\\r\\n"
# "令和" in CP932, then the year offset: era year = western year - 2018.
expect_bytes "$dir/S_Wareki.sav" '"\x97\xdf\x98\x61"\r\n2018\r\n'

# A reinstallation keeps every value the user set.
printf '"\x95\xbd\x90\xac"\r\n1988\r\n' > "$dir/S_Wareki.sav"
printf '/srv/sites/\r\n' > "$dir/DrivePath.sav"
ZORV_SITE_ROOT="$dir/other/" install_default_settings "$dir"
expect_bytes "$dir/S_Wareki.sav" '"\x95\xbd\x90\xac"\r\n1988\r\n'
expect_bytes "$dir/DrivePath.sav" '/srv/sites/\r\n'
leftovers="$(find "$dir" -name '.*' -type f)"
[ -z "$leftovers" ] || fail "temporary files left: $leftovers"

[ "$failures" -eq 0 ] && echo "install_default_settings: all passed"
exit "$failures"
