#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need. Needs root or sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  nlohmann-json3-dev libsimdjson-dev libglm-dev
  freetds-dev freetds-bin tdsodbc unixodbc-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcpp-httplib-dev libssl-dev openssl # HTTP(S) of the upload service and its client
  python3 # the tests read exported tables and the pilot report with its csv and html modules
  chromium # the look test lays out the pilot report as a browser does
  fonts-noto-core fonts-wqy-microhei fonts-noto-color-emoji
  emscripten python3-fonttools # the browser build (scripts/build-web.sh) and its tests (chromium above)
)
# Node.js and npm run the second database client of the tests; a machine may already have them from elsewhere.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "setup: missing packages (${missing[*]}) and neither root nor sudo to install them" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq || { echo "setup: apt-get update failed" >&2; exit 1; }
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" \
  || { echo "setup: apt-get install failed" >&2; exit 1; }
