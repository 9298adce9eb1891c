#!/usr/bin/env bash
# Installs, with apt-get, whatever the build, the tests and the demo need and
# the machine does not have yet. Needs root (or sudo) only when something is
# missing. Packages named as arguments are installed too when missing.
#
#   deps.sh [PACKAGE...]        the build with the tests, the fuzz targets, the demo
#   deps.sh demo [PACKAGE...]   only the programs that the demo runs (no tests)
set -euo pipefail

if [[ ${1:-} == demo ]]; then
  shift
  packages=(build-essential cmake libfastrtps-dev libfastcdr-dev "$@")
else
  packages=(
    build-essential cmake
    libgtest-dev libgmock-dev
    libfastrtps-dev libfastcdr-dev
    nlohmann-json3-dev libxml2-dev
    clang libclang-rt-14-dev
    iproute2 util-linux
    "$@"
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
