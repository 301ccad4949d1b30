#!/usr/bin/env bash
# Builds the game for the browser into build/web/ (index.html, solvenne.js, solvenne.wasm, solvenne.data), a
# folder any static web server serves. Debian's emscripten cannot fetch its ports, so SDL2 and the libraries
# under it are built here from Debian's own source packages, into a cache under build/web-deps/ that later runs
# reuse. Needs root or sudo the first time (apt-get installs the toolchain).
#
#   WEB_JOBS=N   parallel jobs of every build step (default: all cores)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${WEB_JOBS:-$(nproc)}"
deps="$root/build/web-deps"
prefix="$deps/prefix"
out="$root/build/web"
step() { echo "== build-web: $*"; }
fail() { echo "build-web: $*" >&2; exit 1; }

# The toolchain. Its JS optimizer needs acorn, which Debian keeps under /usr/share/nodejs, where a node that is
# not Debian's does not look.
packages=(emscripten python3-fonttools dpkg-dev cmake pkg-config)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  step "installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# A cache of its own: Debian's is frozen and read-only, and the system libraries it builds go there.
export EM_CACHE="$deps/emcache"
mkdir -p "$deps"
if [ ! -d "$EM_CACHE" ]; then
  cp -r /usr/share/emscripten/cache "$EM_CACHE"
fi

# Debian's source packages, fetched with apt state of their own so that the machine's sources and lists stay as
# they are.
sources=(libsdl2 freetype harfbuzz libsdl2-ttf libsdl2-image libpng1.6 zlib simdjson)
fetch_sources() {
  local apt="$deps/apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d" "$deps/src"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    >"$apt/sources.list"
  local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
                 -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
  logged sources apt-get "${options[@]}" update
  (cd "$deps/src" && logged sources apt-get "${options[@]}" source "${sources[@]}")
}

# The source folder of a package: dpkg-source unpacks it as NAME-VERSION.
source_dir() {
  local dir
  dir="$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n 1)"
  [ -n "$dir" ] || fail "no source folder for $1"
  echo "$dir"
}

# Runs a build step with its output in a log of its own, shown when the step fails.
logged() {
  local log="$deps/logs/$1.log"
  shift
  mkdir -p "$deps/logs"
  "$@" >>"$log" 2>&1 || { tail -n 40 "$log" >&2; fail "failed: $*; the whole log is $log"; }
}

cmake_library() {
  local name="$1" src="$2"
  shift 2
  step "building $name"
  logged "$name" emcmake cmake -S "$src" -B "$deps/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  logged "$name" cmake --build "$deps/build/$name" -j "$jobs"
  logged "$name" cmake --install "$deps/build/$name"
}

build_dependencies() {
  local package
  for package in "${sources[@]}"; do
    find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$package-[0-9]*" 2>/dev/null | grep -q . ||
      { fetch_sources; break; }
  done
  rm -rf "$deps/build" "$deps/logs" "$prefix"
  mkdir -p "$deps/build" "$prefix/include" "$prefix/lib"

  step "building zlib"
  # zlib's CMake names a file the Debian repack removed; its own configure works.
  local zlib
  zlib="$(source_dir zlib)"
  cp -r "$zlib" "$deps/build/zlib"
  (cd "$deps/build/zlib" && logged zlib emconfigure ./configure --static --prefix="$prefix" &&
     logged zlib emmake make -j "$jobs" install)

  cmake_library libpng "$(source_dir libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$prefix"
  # FreeType draws the colour emoji font from its PNG bitmaps; HarfBuzz is tied in through SDL2_ttf instead.
  cmake_library freetype "$(source_dir freetype)" -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$prefix"
  # Without threads: otherwise its exported config names Threads::Threads, which breaks the game's link.
  cmake_library harfbuzz "$(source_dir harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON
  # Its exported config names its headers' folder without the prefix.
  sed -i 's|INTERFACE_INCLUDE_DIRECTORIES "/harfbuzz"|INTERFACE_INCLUDE_DIRECTORIES "${_IMPORT_PREFIX}/include/harfbuzz"|' \
    "$prefix/lib/cmake/harfbuzz/harfbuzzConfig.cmake"
  cmake_library sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  cmake_library sdl2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
    -DSDL2TTF_SAMPLES=OFF
  cmake_library sdl2_image "$(source_dir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF

  # The record files' reader; its fallback kernel serves wasm, and the browser has no threads for it.
  cmake_library simdjson "$(source_dir simdjson)" -DSIMDJSON_DEVELOPER_MODE=OFF -DSIMDJSON_ENABLE_THREADS=OFF \
    -DSIMDJSON_BUILD_STATIC_LIB=ON

  # Header-only libraries, copied so that the host's /usr/include stays off the wasm include path.
  cp -r /usr/include/glm "$prefix/include/"
  cp -r /usr/include/nlohmann "$prefix/include/"
  mkdir -p "$prefix/share/cmake"
  cp -r /usr/share/cmake/glm /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  echo "${sources[*]}" >"$deps/done"
}

if [ "$(cat "$deps/done" 2>/dev/null)" != "${sources[*]}" ]; then
  build_dependencies
else
  step "dependencies cached in $deps"
fi

# The fonts, cut to the characters the game's texts use, at the paths the engine opens them by.
step "subsetting the fonts"
fonts="$root/build/web-fonts"
rm -rf "$fonts"
font_files=(
  /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
  /usr/share/fonts/truetype/noto/NotoSansTamil-Regular.ttf /usr/share/fonts/truetype/noto/NotoSansTamil-Bold.ttf
  /usr/share/fonts/truetype/wqy/wqy-microhei.ttc /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf
)
for font in "${font_files[@]}"; do
  [ -f "$font" ] || fail "missing font $font (scripts/setup.sh installs the game's fonts)"
  # Debian's fonttools belongs to Debian's python, whichever python3 comes first on the PATH.
  /usr/bin/python3 "$root/scripts/subset-fonts.py" "$fonts$(dirname "$font")" "$root" "$font"
done

step "building the game"
game="$root/build/web-game"
emcmake cmake -S "$root" -B "$game" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DSOLVENNE_TESTS=OFF -DSOLVENNE_BENCH=OFF -DSOLVENNE_GALLERY=OFF \
  -DSOLVENNE_RESEARCH_TOOLS=OFF -DSOLVENNE_WEB_FONTS="$fonts" \
  >/dev/null
cmake --build "$game" -j "$jobs" --target solvenne

rm -rf "$out"
mkdir -p "$out"
cp "$game/app/solvenne.js" "$game/app/solvenne.wasm" "$game/app/solvenne.data" "$out/"
cp "$root/web/index.html" "$root/web/shell.js" "$out/"
step "done: $out ($(du -sh "$out" | cut -f1))"
