#!/usr/bin/env bash
# Installs the tedious test client from package-lock.json unless it is there already.
set -euo pipefail
cd "$(dirname "$0")"
if [ ! -d node_modules/tedious ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
