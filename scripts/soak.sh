#!/usr/bin/env bash
# Builds the soak program and runs it on the loopback profile.
#
#   scripts/soak.sh                  both goals in turn: 4 reports a second for
#                                    10 minutes into wreckwatch, then full speed,
#                                    reliable, for 2 minutes into a typed reader
#   scripts/soak.sh PACE SECONDS [RECEIVER]
#                                    one run: PACE programs or full, RECEIVER
#                                    typed (default) or wreckwatch (programs
#                                    pace only; its terminal needs root or
#                                    user namespaces)
#
# Each run prints reports sent, received, refused and lost, and resident
# memory at the start, after the first minute and at the end; the script
# exits non-zero when a run lost or refused a report or memory grew more than
# 1 % after the first minute. Builds in build-soak (VT_SOAK_BUILD to change).
# Each run is in a network namespace of its own where one can be made
# (vt_netns, scripts/env.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/env.sh

build=${VT_SOAK_BUILD:-build-soak}
domain=${VT_SOAK_DOMAIN:-190}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target soak -j "$VT_JOBS" >/dev/null
soak="$build/tests/soak/soak"
vt_netns_probe

if [[ $# -gt 0 ]]; then
  vt_netns "$soak" "$1" "${2:?usage: $0 [PACE SECONDS [RECEIVER]]}" "$domain" "${3:-typed}"
  exit
fi
status=0
vt_netns "$soak" programs 600 "$domain" wreckwatch || status=1
vt_netns "$soak" full 120 "$domain" typed || status=1
exit $status
