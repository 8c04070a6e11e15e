#!/usr/bin/env bash
# Short bounded fuzz runs: the save-code reader, the CSV reader with the table install and the whole
# lab built from a code with the shipped tables, and the .kolbrin lab-file reader, each for
# FUZZ_SECONDS (default 60) from the committed corpus in tests/fuzz/corpus/<target>/. New inputs go
# to a temporary folder (add the interesting ones to the corpus by hand); a finding is written to
# $BUILD_DIR/../build-fuzz/findings/ and fails the run. Needs clang and libclang-rt-14-dev.
set -euo pipefail
ROOT="${ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
FUZZ_DIR="${FUZZ_DIR:-$ROOT/build-fuzz}"
SECONDS_EACH="${FUZZ_SECONDS:-60}"

cmake -S "$ROOT" -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKOLBRIN_FUZZ=ON -DKOLBRIN_SANITIZE=ON \
  -DKOLBRIN_TESTS=OFF -DKOLBRIN_BENCHMARKS=OFF >/dev/null
cmake --build "$FUZZ_DIR" --target fuzz_savecode fuzz_csv fuzz_lab fuzz_labfile -j "$(nproc)"

findings="$FUZZ_DIR/findings"
mkdir -p "$findings"
status=0
for target in savecode csv lab labfile; do
  fresh="$(mktemp -d)"
  # A lab input runs hundreds of ticks: kept small, a minute tries more of them (the corpus's
  # 256-beaker lab runs whole in the test suite's replay).
  extra=()
  if [ "$target" = lab ]; then extra=(-max_len=8192); fi
  echo "fuzz_$target: ${SECONDS_EACH}s from $(ls "$ROOT/tests/fuzz/corpus/$target" | wc -l) corpus inputs"
  if ! QT_QPA_PLATFORM=offscreen \
      LSAN_OPTIONS="suppressions=$ROOT/tests/fuzz/lsan.supp:print_suppressions=0" \
      UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
      "$FUZZ_DIR/tests/fuzz/fuzz_$target" "${extra[@]}" -max_total_time="$SECONDS_EACH" -timeout=10 \
        -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/$target-" \
        "$fresh" "$ROOT/tests/fuzz/corpus/$target" 2>"$fresh.log"; then
    echo "fuzz_$target found a problem; its input is in $findings:"
    tail -n 60 "$fresh.log"
    status=1
  else
    grep -E "^stat::number_of_executed_units|^Done" "$fresh.log" || true
  fi
  rm -rf "$fresh" "$fresh.log"
done
exit $status
