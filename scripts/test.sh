#!/usr/bin/env bash
# Sets everything up, builds and runs the whole test suite: once as a normal
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S "$root" -B "$root/build" -DZORVANE_BENCH=ON >/dev/null
cmake --build "$root/build" -j "$jobs"
(cd "$root/build" && ctest -j "$jobs" --output-on-failure --timeout 300)

cmake -S "$root" -B "$root/build-sanitize" -DZORVANE_SANITIZE=ON -DZORVANE_BENCH=OFF >/dev/null
cmake --build "$root/build-sanitize" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$root/build-sanitize" && ctest -j "$jobs" --output-on-failure --timeout 600)
