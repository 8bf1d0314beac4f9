#!/usr/bin/env bash
# One whole "Generar imagen" at the default size with the pointer resting on the window, on an
# X server (Xvfb, through the toolkit's xcb platform) and offscreen, three runs each taken in
# turn. The generation must not wait on the server: a round trip to it shows as time on X
# beyond the offscreen figure.
# Usage: bench/generacion-en-x.sh [path to zorvane_bench]
set -euo pipefail
bench=${1:-build/zorvane_bench}
[ -x "$bench" ] || { echo "no benchmark at $bench (cmake --build build --target zorvane_bench)" >&2; exit 2; }

exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
read -r -t 10 numero <&3 || { echo "Xvfb did not start" >&2; exit 2; }

mediana() {  # the median time of the generation, in microseconds, on the given platform
  DISPLAY=":$numero" QT_QPA_PLATFORM=$1 "$bench" --benchmark_filter='^Zorvane/defecto' 2>/dev/null |
    awk '/_median/ { print $2 }'
}

declare -a x offscreen
for _ in 1 2 3; do
  x+=("$(mediana xcb)")
  offscreen+=("$(mediana offscreen)")
done
medio() { printf '%s\n' "$@" | sort -n | sed -n 2p; }
mx=$(medio "${x[@]}")
mo=$(medio "${offscreen[@]}")
echo "xcb (Xvfb): ${x[*]} us; offscreen: ${offscreen[*]} us"
awk -v x="$mx" -v o="$mo" 'BEGIN { printf "median of the runs: xcb %s us, offscreen %s us, xcb / offscreen %.2f\n", x, o, x / o }'
