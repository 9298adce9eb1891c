#!/usr/bin/env bash
# The main job: installs what is missing, builds, then runs the subscriber
# wreckwatch and a publisher host in one private domain on loopback, lets a
# handful of reports flow and shows what the subscriber printed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/env.sh
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$VT_JOBS"
if [[ -x scripts/demo.sh ]]; then
  exec bash scripts/demo.sh build
fi
echo "The programs are not built yet: wreckwatch and the publisher host come with the next stage."
