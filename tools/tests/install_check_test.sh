#!/usr/bin/env bash
# The check that ./run and ./test make before building: which of the suite's Debian
# packages are missing, and what it does about them as root and as another user. A
# name the package list never shows as installed (a virtual one) would make every run
# install or stop for nothing.
source "$(dirname "$0")/../common.sh"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Stand-ins for the system: the installed list, the user and apt-get.
installed_list="$dir/installed"
apt_log="$dir/apt.log"
uid=1000
installed_packages() { cat "$installed_list"; }
id() { echo "$uid"; }
apt-get() { echo "apt-get $*" >> "$apt_log"; }

# Runs install_packages as `uid`; its status, output and apt-get calls land in $dir.
run_check() {
  : > "$apt_log"
  set +e
  (install_packages) > "$dir/out" 2>&1
  status=$?
  set -e
}

# Every package installed: nothing is missing, and neither user runs an apt command.
printf '%s\n' adduser "${PACKAGES[@]}" zlib1g > "$installed_list"
[ -z "$(missing_packages)" ] || fail "with every package installed, missing: $(missing_packages | tr '\n' ' ')"
for uid in 0 1000; do
  run_check
  [ "$status" -eq 0 ] || fail "uid $uid: the check stopped although every package is installed: $(cat "$dir/out")"
  [ ! -s "$apt_log" ] || fail "uid $uid: apt-get ran although every package is installed: $(cat "$apt_log")"
done

# Two missing, one of them shadowed by a package that only provides something like
# its name: exactly those two are named, in the list's order.
grep -vxF -e qt6-serialport-dev -e libeigen3-dev "$installed_list" > "$dir/fewer"
echo libqt6serialport6 >> "$dir/fewer"
mv "$dir/fewer" "$installed_list"
[ "$(missing_packages | tr '\n' ' ')" = "qt6-serialport-dev libeigen3-dev " ] ||
  fail "missing: $(missing_packages | tr '\n' ' '), expected qt6-serialport-dev libeigen3-dev"

uid=1000
run_check
[ "$status" -ne 0 ] || fail "as a user the check went on with packages missing"
grep -qF "sudo apt-get install -y qt6-serialport-dev libeigen3-dev" "$dir/out" ||
  fail "as a user the check did not print the install line: $(cat "$dir/out")"
[ ! -s "$apt_log" ] || fail "as a user apt-get ran: $(cat "$apt_log")"

uid=0
run_check
[ "$status" -eq 0 ] || fail "as root the install failed: $(cat "$dir/out")"
[ "$(cat "$apt_log")" = "apt-get update -qq
apt-get install -y -qq qt6-serialport-dev libeigen3-dev" ] || fail "as root apt-get ran as: $(cat "$apt_log")"

# On this machine, where ./test has installed what the check asks for, the real
# installed list holds every name: each one is a real package.
unset -f installed_packages
source "$(dirname "$0")/../common.sh"
[ -z "$(missing_packages)" ] ||
  fail "not installed here (not a real package name, or not installed yet): $(missing_packages | tr '\n' ' ')"

[ "$failures" -eq 0 ] && echo "install check: all passed"
exit "$failures"
