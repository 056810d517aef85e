#!/bin/sh
# Adds a ninth mode to a copy of the project as the guide to adding a mode says, and checks
# that the build, the target-point generator and the game take it: the copy builds, the
# generator writes the new mode's row, and a whole game of the new mode is played and kept.
# Usage: scratch-mode.sh SOURCE_DIR
set -eu
source=$1
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
echo "$work"
mkdir -p "$work/tools/bake" "$work/tests"
cp -r "$source/CMakeLists.txt" "$source/cmake" "$source/src" "$source/assets" "$work/"
cp "$source"/tools/bake/*.h "$source"/tools/bake/*.cpp "$work/tools/bake/"
python3 "$source/tests/extending/add-scratch-mode.py" "$work"

# The points of the modes that hold their own areas, then the generator on the ninth mode.
sed -n 's/^constexpr engine::Vec2 kMode\([0-9]*\)\[\].*/MODE \1/p; s/^ *{\(-*[0-9.]*\)f, \(-*[0-9.]*\)f},$/\1 \2/p' \
  "$source/src/content/AreaTargetPoints.cpp" |
  awk '/^MODE/ { mode = $2; next } { print mode, $1, $2 }' >"$work/points.txt"
b="$work/include/content"
mkdir -p "$b" "$work/include/engine"
cp "$work"/src/content/*.h "$b/"
cp "$work"/src/engine/*.h "$work/include/engine/"
c++ -std=c++20 -I"$work/include" -I"$work/tools/bake" \
  "$source/tests/extending/GenerateTargetPoints.cpp" "$work/tools/bake/TargetPointsSource.cpp" \
  "$work/src/content/Modes.cpp" "$work/src/content/Language.cpp" \
  "$work/src/content/UiStrings.cpp" -o "$work/generate"
"$work/generate" <"$work/points.txt" >"$work/src/content/AreaTargetPoints.cpp"
[ "$(grep -c 'std::span<const engine::Vec2>{},' "$work/src/content/AreaTargetPoints.cpp")" -eq 2 ] ||
  { echo "the generator wrote no row for the ninth mode"; exit 1; }

cmake -S "$work" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DTERRAGRID_TESTS=OFF \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" -j "$(nproc 2>/dev/null || echo 2)" --target terragrid-script \
  >"$work/build.log" 2>&1 || { grep -E -A3 'error' "$work/build.log" | head -40; exit 1; }

# A whole game of the ninth mode, from its settings button to its record.
{
  printf 'frames 1\nclick BUTTONSETTING\nclick BUTTONSETTING8SCRATCH\nclick BUTTONSETTINGRETURN\n'
  printf 'click BASIC\nstate\n'
  i=0; while [ $i -lt 25 ]; do echo place; i=$((i + 1)); done
  printf 'state\n'
} >"$work/game.script"
mkdir "$work/data"
"$work/build/src/platform/headless/terragrid-script" --data-dir "$work/data" "$work/game.script" \
  >"$work/game.out"
grep '^STATE' "$work/game.out" | head -1 | grep -q '"PiecesCount":25' ||
  { echo "the ninth mode's game did not deal 25 pieces"; tail -20 "$work/game.out"; exit 1; }
grep '^STATE' "$work/game.out" | tail -1 | grep -q '"mode":8' ||
  { echo "the ninth mode was not chosen"; exit 1; }
grep '^STATE' "$work/game.out" | tail -1 | grep -q '"placed":25' ||
  { echo "the ninth mode's game was not finished"; exit 1; }
grep -q '<mode number="8"' "$work/data/records.xml" ||
  { echo "records.xml keeps nothing of the ninth mode"; cat "$work/data/records.xml"; exit 1; }
echo "a ninth mode builds, is generated and plays"
