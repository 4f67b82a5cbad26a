#!/usr/bin/env bash
# Installs the Debian packages Zapamo needs, skipping those present: `deps.sh game` only what building
# and running the game takes, `deps.sh` (or `deps.sh all`) also everything the tests, the fuzzers, the
# package check and the benchmark use.
set -euo pipefail
scope=${1:-all}

game_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-qpa-plugins libjpeg62-turbo-dev libfontconfig-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-dejavu-core
)
test_packages=(
  libgtest-dev libbenchmark-dev
  xvfb openbox xdotool x11-utils imagemagick xclip libxtst-dev libxcb-damage0-dev
  fonts-liberation2
  clang libclang-rt-14-dev
  dpkg-dev desktop-file-utils appstream lintian man-db
  orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins espeak-ng
  at-spi2-core dbus dbus-bin
)
case "$scope" in
  game) packages=("${game_packages[@]}") ;;
  all) packages=("${game_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [game|all]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
