#!/usr/bin/env bash
# The include structure between the source folders: no circle, the model includes no view and no
# Qt header (tools/layers/layers.py prints the graph that ARCHITECTURE.md draws).
set -euo pipefail
ROOT="${ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
python3 "$ROOT/tools/layers/layers.py" "$ROOT"
