#!/usr/bin/env bash
# Installs what building and testing Vesmarq needs (Debian 12), then
# configures the build in build/. Safe to run again: it installs only what is
# missing. Uses sudo when not run as root.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev zlib1g-dev libgl-dev qt6-qpa-plugins
  libgtest-dev libgmock-dev libbenchmark-dev libeigen3-dev nlohmann-json3-dev
  xvfb xauth x11-utils xdotool openbox imagemagick poppler-utils libxml2-utils fonts-dejavu-core openssl
  clang libclang-rt-14-dev clang-tidy cppcheck python3
  appstream desktop-file-utils shared-mime-info librsvg2-bin optipng
  qt6-l10n-tools qt6-tools-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake --preset release >/dev/null
