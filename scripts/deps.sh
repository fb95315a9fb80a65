#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those missing.
set -euo pipefail
packages=(
  cmake ninja-build ccache g++ clang libclang-rt-14-dev
  qtbase5-dev qtbase5-dev-tools libqt5serialport5-dev qtdeclarative5-dev
  libqt5webkit5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools
  libbenchmark-dev
  xvfb xauth poppler-utils fonts-dejavu-core fonts-wqy-microhei
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
