#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer in a build
# folder of its own and runs every test under them; any finding fails its test.
#   tools/sanitize.sh [ctest arguments...]     e.g. tools/sanitize.sh -R Site
# JOBS sets the parallel jobs (default: all cores); CXX=clang++ builds with clang.
source "$(dirname "$0")/common.sh"
install_packages
BUILD="${ZORV_SANITIZE_BUILD_DIR:-$ROOT/build-sanitize}"
JOBS="${JOBS:-$(nproc)}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}" CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_SANITIZE=ON >/dev/null
cmake --build "$BUILD" --parallel "$JOBS"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Leaks of the Qt platform libraries, which are not built here, are theirs to mend.
export LSAN_OPTIONS="suppressions=$ROOT/tools/sanitize.supp:print_suppressions=0"
cd "$BUILD"
ctest --output-on-failure --parallel "$JOBS" --timeout 900 "$@"
