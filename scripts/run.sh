#!/usr/bin/env bash
# Sets everything up, builds and starts Zorvane.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# build/ is the one folder every command of the README works on, so it keeps the benchmark
# target (a folder configured without it by an older run is mended); only the program is built.
cmake -S "$root" -B "$root/build" -DZORVANE_BENCH=ON >/dev/null
cmake --build "$root/build" --target zorvane -j "$(nproc)"
exec "$root/build/zorvane"
