#!/usr/bin/env bash
# Sets up the machine, builds the benchmarks in release mode and runs them; arguments go to every benchmark.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
fail() { echo "bench.sh: step failed: $1" >&2; exit 1; }

"$root/scripts/setup.sh" || fail "setup"
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSOLVENNE_TESTS=OFF >/dev/null || fail "configure"
cmake --build "$build" -j "$(nproc)" || fail "build"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
for b in "$build"/bench/*/bench_*; do
  [ -x "$b" ] || continue
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@" || fail "$(basename "$b")"
done
