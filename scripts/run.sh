#!/usr/bin/env bash
# Sets up the machine, builds the game in release mode and runs it; arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
fail() { echo "run.sh: step failed: $1" >&2; exit 1; }

"$root/scripts/setup.sh" || fail "setup"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSOLVENNE_TESTS=OFF -DSOLVENNE_BENCH=OFF >/dev/null || fail "configure"
cmake --build "$build" -j "$(nproc)" --target solvenne || fail "build"
exec "$build/app/solvenne" "$@"
