#!/usr/bin/env bash
# Sets everything up, builds and starts Zorvane.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DZORVANE_BENCH=OFF >/dev/null
cmake --build "$root/build" --target zorvane -j "$(nproc)"
exec "$root/build/zorvane"
