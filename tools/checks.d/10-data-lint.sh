#!/usr/bin/env bash
# The data linter over the shipped tables, as a user of the tool runs it: any problem fails the run.
set -euo pipefail
ROOT="${ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
BUILD_DIR="${BUILD_DIR:-$ROOT/build-main}"
"$BUILD_DIR/tools/chemlint/chemlint" "$ROOT/CSV" | tail -n 40
