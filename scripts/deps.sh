#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zapamo need, skipping those present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libjpeg62-turbo-dev libgtest-dev libbenchmark-dev
  xvfb openbox xdotool x11-utils imagemagick
  fonts-dejavu-core fonts-liberation2
  clang libclang-rt-14-dev
  dpkg-dev desktop-file-utils appstream lintian
  orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins espeak-ng
  at-spi2-core dbus dbus-bin
)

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
