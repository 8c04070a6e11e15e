#!/usr/bin/env bash
# Real-window smoke test: the lab in a virtual X display, worked with the mouse like a person.
#
#   tools/smoke/xvfb_smoke.sh [path/to/kolbrin]
#
# Starts kolbrin under Xvfb with a fresh data folder, taps the first-run welcome away, pulls the
# equipment tab open, drags a 250 mL beaker out of the tray onto the bench, takes a screenshot
# that must not be blank, and
# checks that the lab report store holds the "Add equipment" line (the store keeps the report as
# rendered, where that action reads "Place a Beaker(250mL)1 on the table."). Without an
# argument it runs the installed kolbrin, else the one of $BUILD_DIR. Exits non-zero on any
# failure; KOLBRIN_SMOKE_KEEP=1 keeps the data folder and logs, KOLBRIN_SNAPSHOT_DIR receives
# the screenshot.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BIN="${1:-}"
if [[ -z "$BIN" ]]; then
  if command -v kolbrin >/dev/null 2>&1; then
    BIN="$(command -v kolbrin)"
  else
    BIN="${BUILD_DIR:-$ROOT/build-main}/app/kolbrin"
  fi
fi
[[ -x "$BIN" ]] || { echo "smoke: no kolbrin binary at $BIN" >&2; exit 1; }
for tool in Xvfb xdotool import sqlite3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "smoke: $tool is missing" >&2; exit 1; }
done

work="$(mktemp -d)"
app_pid=""
xvfb_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  [[ -n "${KOLBRIN_SMOKE_KEEP:-}" ]] && echo "smoke: kept $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses.
display=""
for n in $(seq 91 140); do
  if [[ ! -e "/tmp/.X11-unix/X$n" && ! -e "/tmp/.X$n-lock" ]]; then
    display=":$n"
    break
  fi
done
[[ -n "$display" ]] || { echo "smoke: no free X display" >&2; exit 1; }

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 1 50); do
  xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done

export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=xcb "$BIN" >"$work/app.log" 2>&1 &
app_pid=$!

win=""
for _ in $(seq 1 100); do
  win="$(xdotool search --onlyvisible --name '^Kolbrin$' 2>/dev/null | head -n1 || true)"
  [[ -n "$win" ]] && break
  kill -0 "$app_pid" 2>/dev/null || { echo "smoke: kolbrin exited early" >&2; cat "$work/app.log" >&2; exit 1; }
  sleep 0.1
done
[[ -n "$win" ]] || { echo "smoke: no Kolbrin window appeared" >&2; cat "$work/app.log" >&2; exit 1; }
xdotool windowmove "$win" 0 0 windowsize "$win" 1024 768
sleep 1

# Points are in the lab's 1024 x 768 layout, which the window shows at scale 1.
at() { xdotool mousemove --window "$win" "$1" "$2"; sleep 0.05; }
drag_path() {
  # drag_path x0 y0 x1 y1 steps: moves with the button held
  local x0=$1 y0=$2 x1=$3 y1=$4 n=$5 i
  for ((i = 1; i <= n; i++)); do
    at $((x0 + (x1 - x0) * i / n)) $((y0 + (y1 - y0) * i / n))
  done
}

# A first run greets with the welcome card: tap it away, as a newcomer does.
at 512 600
xdotool click 1
sleep 1.5

# Open the equipment drawer: pull its tab down.
at 352 22
xdotool mousedown 1
drag_path 352 22 352 160 6
xdotool mouseup 1
sleep 1

# The tray's first button is the 250 mL beaker, at the tray's left end (x 46 with the seventeen
# buttons of the glassware, burners, stand, tripod, tube and lid): press below it, slide onto it,
# pull it down.
at 48 125
xdotool mousedown 1
sleep 0.1
drag_path 48 125 48 92 3
drag_path 48 92 420 560 12
sleep 0.2
xdotool mouseup 1
sleep 1.5

shot="$work/screen.png"
import -window root "$shot"
spread="$(convert "$shot" -colorspace Gray -format '%[fx:standard_deviation]' info:)"
if ! awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }'; then
  echo "smoke: the screenshot is blank (grey spread $spread)" >&2
  exit 1
fi
if [[ -n "${KOLBRIN_SNAPSHOT_DIR:-}" ]]; then
  mkdir -p "$KOLBRIN_SNAPSHOT_DIR"
  cp "$shot" "$KOLBRIN_SNAPSHOT_DIR/xvfb_smoke.png"
fi

store="$XDG_DATA_HOME/kolbrin/stores.sqlite"
[[ -f "$store" ]] || { echo "smoke: no store file at $store" >&2; exit 1; }
if ! sqlite3 "$store" "SELECT CAST(value AS TEXT) FROM kv WHERE store = 'ReportSO3' AND key = 'Main';" |
    grep -E "Place a .*Beaker\(250mL\)1.* on the table\." >/dev/null; then
  echo "smoke: the report store holds no \"Add equipment\" line for the beaker" >&2
  sqlite3 "$store" "SELECT store, key FROM kv;" >&2 || true
  cat "$work/app.log" >&2
  exit 1
fi
echo "smoke ok: window drawn (grey spread $spread), beaker pulled out, \"Add equipment\" stored"
