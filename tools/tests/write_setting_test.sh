#!/usr/bin/env bash
# The settings files a new installation gets: CP932 lines ended by CR LF, and no file
# at all when the value cannot be written (a later run would take an empty file for a
# setting and never write it again).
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

# A new program folder: the site root, the report viewer and the era of report dates,
# byte for byte as the settings windows write them. No outside program is installed
# (an empty search path): their settings are left for the first use to ask.
new="$dir/new"
mkdir -p "$new" "$dir/nothing"
ZORV_PROGRAM_PATH="$dir/nothing" ZORV_SITE_ROOT="$new/sites/" install_default_settings "$new"
expect_bytes "$new/DrivePath.sav" "$new/sites/\r\n"
[ -d "$new/sites" ] || fail "the site root was not made"
expect_bytes "$new/MifesPath.sav" "$new/Reportviewer\r\n"
# "令和" in CP932, then the year offset: era year = western year - 2018.
expect_bytes "$new/S_Wareki.sav" '"\x97\xdf\x98\x61"\r\n2018\r\n'
# A reinstallation keeps every value the user set.
printf '"\x95\xbd\x90\xac"\r\n1988\r\n' > "$new/S_Wareki.sav"
printf '/srv/sites/\r\n' > "$new/DrivePath.sav"
ZORV_PROGRAM_PATH="$dir/nothing" ZORV_SITE_ROOT="$new/other/" install_default_settings "$new"
expect_bytes "$new/S_Wareki.sav" '"\x95\xbd\x90\xac"\r\n1988\r\n'
expect_bytes "$new/DrivePath.sav" '/srv/sites/\r\n'
[ -e "$new/other" ] && fail "a reinstallation made another site root"

for name in ExcelPath AutoCADPath AcrobatPath; do
  [ -e "$new/$name.sav" ] && fail "$name.sav was written without the program installed"
done

# The outside programs a Debian desktop brings: the first of each kind found on the
# search path, by its full path. A file of that name that cannot be run is no program.
bin="$dir/bin dir"
mkdir -p "$bin"
for name in localc soffice librecad okular evince; do
  printf '#!/bin/sh\n' > "$bin/$name"
  chmod +x "$bin/$name"
done
chmod -x "$bin/evince"
desk="$dir/desk"
mkdir -p "$desk"
ZORV_PROGRAM_PATH="$dir/nothing:$bin" ZORV_SITE_ROOT="$desk/sites/" install_default_settings "$desk"
expect_bytes "$desk/ExcelPath.sav" "$bin/localc\r\n"
expect_bytes "$desk/AutoCADPath.sav" "$bin/librecad\r\n"
expect_bytes "$desk/AcrobatPath.sav" "$bin/okular\r\n"
# A reinstallation keeps the programs the user chose, and a program installed later
# is written when its setting is still missing.
printf '/opt/gnumeric\r\n' > "$desk/ExcelPath.sav"
rm "$desk/AcrobatPath.sav"
chmod +x "$bin/evince"
ZORV_PROGRAM_PATH="$bin" ZORV_SITE_ROOT="$desk/sites/" install_default_settings "$desk"
expect_bytes "$desk/ExcelPath.sav" '/opt/gnumeric\r\n'
expect_bytes "$desk/AutoCADPath.sav" "$bin/librecad\r\n"
expect_bytes "$desk/AcrobatPath.sav" "$bin/evince\r\n"

[ "$failures" -eq 0 ] && echo "write_setting: all passed"
exit "$failures"
