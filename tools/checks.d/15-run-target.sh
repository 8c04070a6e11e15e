#!/usr/bin/env bash
# `bash tools/setup.sh run` builds the lab and what it needs, not the test suites and benchmarks:
# the commands Ninja would run for its targets from scratch compile nothing of tests/ or
# benchmarks/, and do synthesise the sounds the lab plays.
set -euo pipefail
ROOT="${ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
build="${BUILD_DIR:-$ROOT/build-test}"
# shellcheck source=../setup.sh
source "$ROOT/tools/setup.sh"
commands="$(ninja -C "$build" -t commands "${RUN_TARGETS[@]}")"
extra="$(grep -E "[^ ]*(/|^)(tests|benchmarks)/[^ ]*\.cpp" <<<"$commands" || true)"
if [[ -n "$extra" ]]; then
  echo "setup.sh run (${RUN_TARGETS[*]}) would build tests or benchmarks:"
  head -n 5 <<<"$extra"
  exit 1
fi
if ! grep -q "sndsynth" <<<"$commands"; then
  echo "setup.sh run (${RUN_TARGETS[*]}) would not synthesise the lab's sounds"
  exit 1
fi
echo "run target ok: ${RUN_TARGETS[*]} builds $(grep -c . <<<"$commands") commands, no test or benchmark"
