#!/usr/bin/env bash
# Installs the missing Debian packages, then configures and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

pkgs=$(grep -v '^#' tools/debian-packages.txt | tr '\n' ' ')
missing=()
for p in $pkgs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  # Another apt (an unattended upgrade, a second set-up) may hold the package lock: wait for
  # it rather than fail. The lists lock of an update has no such wait, so it is tried again.
  lock=(-o DPkg::Lock::Timeout=600)
  for try in 1 2 3 4 5 6; do
    $SUDO apt-get "${lock[@]}" update -qq && break
    [ "$try" -lt 6 ] || exit 1
    echo "apt-get update failed (the package lists may be locked); trying again in 20 s"
    sleep 20
  done
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${lock[@]}" install -y -qq --no-install-recommends \
    "${missing[@]}"
fi

BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
BUILD_TESTS=${BUILD_TESTS:-ON}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DTAVIN_BUILD_TESTS="$BUILD_TESTS" >/dev/null
cmake --build build
