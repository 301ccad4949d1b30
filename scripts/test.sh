#!/usr/bin/env bash
# Sets up the machine, builds everything with sanitizers and runs every test through ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
step() { echo "== $*"; }
fail() { echo "test.sh: step failed: $1" >&2; exit 1; }

step "setup"; "$root/scripts/setup.sh" || fail "setup"
build="$root/build/test"
step "configure"; cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSOLVENNE_SANITIZE=ON >/dev/null || fail "configure"
step "build"; cmake --build "$build" -j "$(nproc)" || fail "build"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
step "test"; ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || fail "test"
