#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing.
set -euo pipefail
pkgs=(cmake g++ make ccache pkg-config qt6-base-dev qt6-base-dev-tools libqt6sql6-psql libqt6sql6-sqlite
      libgl-dev libxlsxwriter-dev libfreexl-dev postgresql postgresql-client fonts-noto-cjk qt6-translations-l10n sqlite3 xvfb
      poppler-utils unzip)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
