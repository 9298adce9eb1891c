#!/usr/bin/env bash
# The main job: installs what the programs need, builds only what the demo
# runs (wreckwatch, the wreckfeed host and the private terminal for
# wreckwatch) in build-demo, without the tests, then runs the demo: both
# programs in one private domain on loopback, a handful of reports, and what
# the subscriber printed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/env.sh
bash scripts/deps.sh demo
build=build-demo
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVT_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$VT_JOBS" --target wreckwatch wreckfeed_host pts_namespace
exec bash scripts/demo.sh "$build"
