#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing.
set -euo pipefail
pkgs=(cmake g++ make ccache pkg-config qt6-base-dev qt6-base-dev-tools libqt6sql6-psql libqt6sql6-sqlite
      libgl-dev libxlsxwriter-dev libfreexl-dev libzip-dev python3-xlwt postgresql postgresql-client fonts-noto-cjk qt6-translations-l10n sqlite3 xvfb
      poppler-utils unzip openssl)
missing() {
  local p
  for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}
todo=($(missing))
[ ${#todo[@]} -eq 0 ] && exit 0
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  # without root and without sudo nothing can be installed here: say what is missing and stop
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Missing packages: ${todo[*]}. Install them as root: apt-get install ${todo[*]}" >&2
    exit 1
  fi
  SUDO="sudo"
fi
echo "installing: ${todo[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another install may be running (a second make started at the same time, the system's
# own updates): wait up to ten minutes for the package manager's locks instead of failing.
# apt-get install waits by itself for the dpkg lock; apt-get update does not wait for the
# lock of the package lists, so it is tried again while that lock is held.
wait=600
apt=($SUDO apt-get -o DPkg::Lock::Timeout=$wait)
until out=$("${apt[@]}" update -qq 2>&1); do
  if [ $SECONDS -lt $wait ] && grep -q 'Could not get lock' <<<"$out"; then
    sleep 3
  else
    echo "$out" >&2; exit 1
  fi
done
# the other install may have brought them
todo=($(missing))
[ ${#todo[@]} -eq 0 ] && exit 0
"${apt[@]}" install -y -qq --no-install-recommends "${todo[@]}"
