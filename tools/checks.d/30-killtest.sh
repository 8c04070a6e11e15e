#!/usr/bin/env bash
# The kill test: the real app, headless on a stored lab, killed with SIGKILL at random moments and
# started again; the stored lab must always read back whole and be at most 31 ticks old, every
# portion must come back in its state and every closed vessel with its mass.
# KILLTEST_KILLS sets the number of kills (default 50; 200 for the full bar).
set -euo pipefail
ROOT="${ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
BUILD_DIR="${BUILD_DIR:-$ROOT/build-main}"
"$BUILD_DIR/tools/killtest/killtest" --app "$BUILD_DIR/app/kolbrin" --tables "$ROOT/CSV" \
  --kills "${KILLTEST_KILLS:-50}" --seed "${KILLTEST_SEED:-1}" | tail -n 5
