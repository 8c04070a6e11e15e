#!/usr/bin/env bash
# The window soak: labsoak on the real app in a virtual X display (Xvfb), 1024 x 768.
#
#   tools/soak/window_soak.sh BUILD_DIR [labsoak options: --vessels 160 --seconds 1800 ...]
set -euo pipefail
BUILD="${1:?usage: window_soak.sh BUILD_DIR [labsoak options]}"
shift
display=""
for n in $(seq 141 190); do
  if [[ ! -e "/tmp/.X11-unix/X$n" && ! -e "/tmp/.X$n-lock" ]]; then
    display=":$n"
    break
  fi
done
[[ -n "$display" ]] || { echo "window_soak: no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
for _ in $(seq 1 50); do
  [[ -e "/tmp/.X11-unix/X${display#:}" ]] && break
  sleep 0.1
done
"$BUILD/tools/soak/labsoak" --app "$BUILD/app/kolbrin" "$@"
