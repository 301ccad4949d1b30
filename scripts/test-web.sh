#!/usr/bin/env bash
# Builds the browser build (scripts/build-web.sh) and runs its tests in Debian's chromium through playwright-core,
# installed from npm into tests/web/node_modules (no browser is downloaded). Ends with one line in ctest's words;
# the exit code is that of the tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build-web.sh"
tests="$root/tests/web"
(cd "$tests" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
log="$root/build/web-tests.tap"
set +e
(cd "$tests" && node --test --test-reporter=tap --test-reporter-destination="$log" \
   --test-reporter=spec --test-reporter-destination=stdout ./*.test.js)
code=$?
set -e
passed="$(sed -n 's/^# pass \([0-9]*\)$/\1/p' "$log" | tail -n 1)"
failed="$(sed -n 's/^# fail \([0-9]*\)$/\1/p' "$log" | tail -n 1)"
total=$((${passed:-0} + ${failed:-0}))
percent=$((total > 0 ? 100 * ${passed:-0} / total : 0))
echo "web tests: ${percent}% tests passed, ${failed:-0} tests failed out of ${total}"
[ "$code" -eq 0 ] && [ "$total" -gt 0 ]
