#!/usr/bin/env bash
# Every C++ file in the tree is formatted with the project's .clang-format; a file that differs
# fails the run and is named, with the command that fixes it.
set -euo pipefail
ROOT="${ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
cd "$ROOT"
command -v clang-format >/dev/null || { echo "clang-format is not installed"; exit 1; }
bad=()
while IFS= read -r -d '' f; do
    if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
        bad+=("$f")
    fi
done < <(git ls-files -z -- '*.cpp' '*.h' ':!:tests/fuzz/corpus/**')
if ((${#bad[@]})); then
    printf 'not formatted: %s\n' "${bad[@]}"
    echo "fix with: clang-format -i ${bad[*]}"
    exit 1
fi
echo "format ok: every C++ file matches .clang-format"
