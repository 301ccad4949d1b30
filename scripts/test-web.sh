#!/usr/bin/env bash
# Builds the browser build (scripts/build-web.sh) and runs its tests in Debian's chromium through playwright-core,
# installed from npm into tests/web/node_modules (no browser is downloaded), the upload service's test against
# the native build's service and stand-in (build/test, or SOLVENNE_NATIVE_BUILD). Ends with one line in ctest's words;
# the exit code is that of the tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build-web.sh"
# The service's tests send through the upload service (or its stalling test program) into the stand-in, programs of
# the native build.
native="${SOLVENNE_NATIVE_BUILD:-$root/build/test}"
[ -f "$native/CMakeCache.txt" ] || cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$native" -j "${WEB_JOBS:-$(nproc)}" --target researchdb solvenne-upload-service stalling-upload-service >/dev/null
export SOLVENNE_NATIVE_BUILD="$native"
tests="$root/tests/web"
(cd "$tests" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
log="$root/build/web-tests.tap"
set +e
(cd "$tests" && node --test --test-reporter=tap --test-reporter-destination="$log" \
   --test-reporter=spec --test-reporter-destination=stdout ./*.test.js)
code=$?
set -e
count() { sed -n "s/^# $1 \\([0-9]*\\)\$/\\1/p" "$log" | tail -n 1; }
passed="$(count pass)"
failed="$(count fail)"
skipped="$(count skipped)"
run=$((${passed:-0} + ${failed:-0}))
percent=$((run > 0 ? 100 * ${passed:-0} / run : 0))
echo "web tests: ${percent}% tests passed, ${failed:-0} tests failed out of $((run + ${skipped:-0}))" \
  "(${skipped:-0} skipped)"
[ "$code" -eq 0 ] && [ "$run" -gt 0 ]
