#!/usr/bin/env bash
# The play folder holds the program and the bundled picture sets and nothing else, since the game offers
# every folder beside the program as a set: after the whole build, and in a fresh tree configured as
# `scripts/build.sh game` configures it, with the sets copied in (a library's build folder, had it been
# the play folder, would be there from the configuring on).
# Usage: check-play-folder.sh <source folder> <build folder>
set -euo pipefail
export LC_ALL=C
source_dir=$1
build_dir=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

bundled_sets=$(ls -A "$source_dir/sets")

# The folder as a person lists it; the files the game itself writes there while played are its own.
listing() { ls -A "$1" | grep -vx -e zapamo.ini -e vysledky.ini || true; }

expect_listing() {
  local folder=$1 expected=$2
  local found
  found=$(listing "$folder")
  [ "$found" = "$expected" ] || fail "$folder holds
$found
where it should hold only
$expected"
}

expect_listing "$build_dir/game" "$(printf '%s\n' $bundled_sets zapamo | sort)"

fresh="$build_dir/play-folder-check"
rm -rf "$fresh"
cmake -S "$source_dir" -B "$fresh" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAPAMO_TESTS=OFF >/dev/null
cmake --build "$fresh" --target picture_sets >/dev/null
expect_listing "$fresh/game" "$bundled_sets"
rm -rf "$fresh"
echo "the play folder holds the program and the bundled sets only"
