#!/usr/bin/env bash
# How soon a participant that starts after the others is matched: RUNS runs
# (default 10) of 7 early peers and one late one, each with a writer and a
# reader of the accident topic on the loopback profile. The late peer starts
# 2 s after the early ones and reports the time until its writer and reader
# are matched with all of them. Prints each run's time and the median and
# largest; exits non-zero when a run failed.
#
#   scripts/late_peer.sh [RUNS]
#
# The runs are in a network namespace of their own where one can be made
# (vt_netns, scripts/env.sh), on domain 30 (tests/DOMAINS.md). Builds in
# build (VT_LATE_PEER_BUILD to change).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/env.sh
build=${VT_LATE_PEER_BUILD:-build}
runs=${1:-10}
domain=30
early=7
peer="$build/tests/discovery/late_peer"
# Built here, then run again inside the namespace for the runs.
if [[ -z ${VT_LATE_PEER_NETNS:-} ]]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target late_peer -j "$VT_JOBS" >/dev/null
  VT_LATE_PEER_NETNS=1 vt_netns bash scripts/late_peer.sh "$@"
  exit
fi

times=()
status=0
for run in $(seq 1 "$runs"); do
  pids=()
  for _ in $(seq 1 "$early"); do
    "$peer" early "$domain" 8 & pids+=($!)
  done
  sleep 2
  if ms=$("$peer" late "$domain" "$early"); then
    times+=("$ms")
    echo "run $run: late peer matched after $ms ms"
  else
    echo "run $run: late peer not matched"
    status=1
  fi
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait "${pids[@]}" 2>/dev/null || true
done
if ((${#times[@]})); then
  sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  echo "late peer matched: median ${sorted[$(((${#sorted[@]} - 1) / 2))]} ms, largest ${sorted[-1]} ms, of ${#sorted[@]} runs"
fi
exit $status
