#!/usr/bin/env bash
# Sets up the machine, builds everything with sanitizers and runs every test through ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
step() { echo "== $*"; }
fail() { echo "test.sh: step failed: $1" >&2; exit 1; }

# ctest pads every result line to its longest test name. This prints each result as "count status time name"
# in at most 100 columns, a passed test's long name cut short (a failed one's stays whole, and ctest lists the
# failed ones again at the end); the start lines go, all else stays.
brief() {
  awk '
    /^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: / {
      count = $1
      line = $0
      sub(/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: /, "", line)
      padding = match(line, / \.\.\.+/)
      name = substr(line, 1, padding - 1)
      outcome = substr(line, padding + RLENGTH)
      sub(/^ *(\*\*\*)?/, "", outcome)
      sub(/ +sec$/, "s", outcome)
      seconds = outcome
      sub(/^.* /, "", seconds)
      sub(/ +[^ ]*$/, "", outcome)
      line = sprintf("%7s %-6s %7s %s", count, outcome, seconds, name)
      if (outcome == "Passed" && length(line) > 100) line = substr(line, 1, 97) "..."
      print line
      fflush()
      next
    }
    /^ +Start +[0-9]+: / { next }
    { print; fflush() }'
}

step "setup"; "$root/scripts/setup.sh" || fail "setup"
build="$root/build/test"
# -g1 keeps the line tables that sanitizer reports need and drops the rest of the debug information, which made
# the forty test programs (each linking the game) take 7.6 GB of a CI machine's disk.
step "configure"; cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 \
  -DSOLVENNE_SANITIZE=ON -DSOLVENNE_WERROR=ON >/dev/null || fail "configure"
step "build"; cmake --build "$build" -j "$(nproc)" || fail "build"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
step "test"; ctest --test-dir "$build" --output-on-failure -j "$(nproc)" | brief || fail "test"
# The browser build and its tests in chromium, after the native tests so that a native failure shows first.
step "web"; "$root/scripts/test-web.sh" || fail "web"
