#!/usr/bin/env bash
# Kolbrin set-up for a fresh Debian 12 machine.
#
#   bash tools/setup.sh run    install what is missing, configure, build, start the lab
#   bash tools/setup.sh test   install what is missing, configure, build, run every check
#
# The test command runs the steps listed in TEST_STEPS below, in order, and stops at the first
# failure with a non-zero exit. To add a check, either append a function to TEST_STEPS or drop an
# executable script into tools/checks.d/ (run in name order, with ROOT, BUILD_DIR (the test
# build) and SANITIZE_DIR in the environment; a non-zero exit fails the run).
# The lab is built in build-main/, the tests (warnings as errors) in build-test/ and
# build-sanitize/, so switching between the two commands rebuilds nothing.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RUN_DIR="$ROOT/build-main"
BUILD_DIR="$ROOT/build-test"
SANITIZE_DIR="$ROOT/build-sanitize"
JOBS="$(nproc)"
export ROOT BUILD_DIR SANITIZE_DIR

PACKAGES=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev
  libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core fonts-noto-cjk fonts-thai-tlwg
  xvfb xdotool imagemagick sqlite3 clang clang-format libclang-rt-14-dev
  desktop-file-utils libxml2-utils shared-mime-info
)

# Warnings are errors in the test builds, except GCC 12's maybe-uninitialized: at -O2 it fires
# on std::optional and std::variant members that are never read uninitialised (GCC bug 80635);
# it still shows as a warning.
WERROR_FLAGS=(-DKOLBRIN_WERROR=ON "-DCMAKE_CXX_FLAGS=-Wno-error=maybe-uninitialized")

TEST_STEPS=(unit_tests sanitizer_tests install_check smoke_test registered_checks)

# What `run` builds: the lab and what it needs at run time, not the tests and benchmarks
# (tools/checks.d/15-run-target.sh holds it to that).
RUN_TARGETS=(kolbrin)

say() { printf '\n== %s\n' "$*"; }

# timed <label> <command...>: runs the command and prints its wall and CPU times, so a slow step
# shows in the CI log (on 2 cores a step takes about (user + sys) / 2).
timed() {
  local label="$1"
  shift
  local TIMEFORMAT="-- $label: %0R s wall, %0U s user, %0S s sys"
  time "$@"
}

install_packages() {
  local missing=() p
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]} == 0)); then
    say "Debian packages: all present"
    return
  fi
  say "Installing: ${missing[*]}"
  local sudo=()
  if [[ "$(id -u)" != 0 ]]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure <dir> <cmake options...>
configure() {
  local dir="$1"
  shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
}

# build <dir> [targets...]: every target when none is named
build() {
  local dir="$1"
  shift
  say "Building $dir${1:+ ($*)}"
  if (($#)); then
    cmake --build "$dir" -j "$JOBS" --target "$@"
  else
    cmake --build "$dir" -j "$JOBS"
  fi
}

ctest_in() {
  # Headless: Qt draws offscreen, and the suite never waits on a display.
  (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS" --timeout 300)
}

unit_tests() {
  say "Test suite"
  ctest_in "$BUILD_DIR"
}

sanitizer_tests() {
  say "Test suite under ASan and UBSan"
  configure "$SANITIZE_DIR" -DCMAKE_BUILD_TYPE=Debug -DKOLBRIN_SANITIZE=ON "${WERROR_FLAGS[@]}" \
    -DKOLBRIN_BENCHMARKS=OFF
  build "$SANITIZE_DIR"
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1" \
    LSAN_OPTIONS="suppressions=$ROOT/tools/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest_in "$SANITIZE_DIR"
}

# A subshell, so that its clean-up trap and its temporary folders end with it.
install_check() (
  say "Installed tree"
  prefix="$(mktemp -d)"
  home="$(mktemp -d)"
  trap 'rm -rf "$prefix" "$home"' EXIT
  cmake --install "$BUILD_DIR" --prefix "$prefix" >/dev/null
  local share="$prefix/share/kolbrin"
  test -x "$prefix/bin/kolbrin" || { echo "kolbrin binary not installed"; return 1; }
  test -f "$prefix/share/applications/kolbrin.desktop" || { echo ".desktop entry not installed"; return 1; }
  test -f "$prefix/share/icons/hicolor/scalable/apps/kolbrin.svg" || { echo "icon not installed"; return 1; }
  # The desktop entry opens lab files: it and the MIME type's XML must be valid as installed.
  local mime="$prefix/share/mime/packages/kolbrin.xml"
  test -f "$mime" || { echo "MIME type not installed"; return 1; }
  desktop-file-validate "$prefix/share/applications/kolbrin.desktop" || { echo "the .desktop entry is not valid"; return 1; }
  grep -q '^MimeType=application/x-kolbrin-lab;' "$prefix/share/applications/kolbrin.desktop" || { echo "the .desktop entry declares no lab MIME type"; return 1; }
  xmllint --noout "$mime" || { echo "the MIME type's XML is not well-formed"; return 1; }
  grep -q 'type="application/x-kolbrin-lab"' "$mime" || { echo "the MIME XML does not define application/x-kolbrin-lab"; return 1; }
  if command -v update-mime-database >/dev/null; then
    update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || { echo "update-mime-database rejects the MIME XML"; return 1; }
  fi
  ls "$share/labs/"*.kolbrin >/dev/null 2>&1 || { echo "no prepared labs installed"; return 1; }
  test -d "$share" || { echo "data folder not installed"; return 1; }
  local f tables=0
  for f in "$ROOT"/CSV/*.csv; do
    [[ -e "$f" ]] || continue
    tables=$((tables + 1))
    # Byte for byte: the records are separated by carriage returns, which must survive git and
    # the install.
    cmp -s "$f" "$share/CSV/$(basename "$f")" 2>/dev/null || { echo "installed $(basename "$f") differs"; return 1; }
    if [[ -s "$f" ]] && ! grep -q $'\r' "$share/CSV/$(basename "$f")"; then
      echo "installed $(basename "$f") has no carriage returns"
      return 1
    fi
  done
  # The installed app must find its own tables: run it briefly and look for a table it could not
  # read (it names the file on stderr).
  local log="$home/stderr.txt"
  set +e
  XDG_DATA_HOME="$home" QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/kolbrin" 2>"$log"
  local rc=$?
  set -e
  if [[ $rc != 124 && $rc != 0 ]]; then
    echo "installed kolbrin exited with $rc"
    cat "$log"
    return 1
  fi
  for f in "$ROOT"/CSV/*.csv; do
    [[ -e "$f" ]] || continue
    if grep -q "cannot read table /CSV/$(basename "$f")" "$log"; then
      echo "installed kolbrin did not find $(basename "$f"):"
      cat "$log"
      return 1
    fi
  done
  echo "install ok: $tables table(s) byte-identical, binary, .desktop and icon in place"
)

smoke_test() {
  say "Real-window smoke test (Xvfb)"
  "$ROOT/tools/smoke/xvfb_smoke.sh" "$BUILD_DIR/app/kolbrin"
}

registered_checks() {
  local script
  for script in "$ROOT"/tools/checks.d/*; do
    [[ -f "$script" && -x "$script" ]] || continue
    say "Check $(basename "$script")"
    timed "$(basename "$script")" "$script"
  done
}

main() {
  local mode="${1:-}"
  case "$mode" in
    run)
      install_packages
      configure "$RUN_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLBRIN_WERROR=OFF
      build "$RUN_DIR" "${RUN_TARGETS[@]}"
      say "Starting the lab"
      exec "$RUN_DIR/app/kolbrin"
      ;;
    test)
      install_packages
      timed configure configure "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${WERROR_FLAGS[@]}"
      timed build build "$BUILD_DIR"
      local step
      for step in "${TEST_STEPS[@]}"; do
        timed "$step" "$step"
      done
      say "All checks passed"
      ;;
    *)
      echo "usage: bash tools/setup.sh run|test" >&2
      exit 2
      ;;
  esac
}

# Sourced (by a check that reads RUN_TARGETS), it only defines.
if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  main "$@"
fi
