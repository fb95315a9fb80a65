#!/usr/bin/env bash
# The one list of Debian packages the project needs; installs the missing ones
# (apt-get, through sudo unless run as root).
#
#   scripts/deps.sh [-h|--help]
#
# Prints "Installing: PACKAGE..." and apt-get's output when some are
# missing, nothing when all are installed.
set -euo pipefail
# shellcheck source=scripts/usage.sh
source "$(dirname "$0")/usage.sh"
zw_answer_help "$@"
packages=(
  # toolchain: CMake + Ninja, GCC for the application and tests, clang and its
  # runtime for the fuzz targets and its linker, ccache when building again
  cmake ninja-build ccache g++ clang libclang-rt-14-dev lld clang-format
  # Qt 5.15: base (core, gui, widgets, network, xml, test, print support,
  # concurrent), serial port, declarative (QJSEngine), WebKit, SVG, OpenGL,
  # tools (lrelease)
  qtbase5-dev qtbase5-dev-tools libqt5serialport5-dev qtdeclarative5-dev
  libqt5webkit5-dev libqt5svg5-dev libqt5opengl5-dev qttools5-dev qttools5-dev-tools
  # the X server query that tells whether only software could draw OpenGL
  libxcb1-dev
  # Qt's own texts (dialog buttons, file dialogs, context menus) in ja and zh
  qttranslations5-l10n
  # benchmarks
  libbenchmark-dev
  # tests that need a display, PDF checks and fonts for rendering
  xvfb xauth poppler-utils fonts-dejavu-core fonts-wqy-microhei fonts-ipafont-gothic
  # real clicks and keys at the application: window manager, keyboard and mouse,
  # the X selection read back, screenshots, the mouse pointer's shape read back,
  # a file operation held so that its progress box can be shot
  openbox xdotool xclip imagemagick libxfixes-dev strace
  # desktop caches refreshed after registering the file types (update-mime-database,
  # update-desktop-database); the MIME lookup that xdg-mime uses outside a desktop
  shared-mime-info desktop-file-utils xdg-utils libfile-mimeinfo-perl
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
