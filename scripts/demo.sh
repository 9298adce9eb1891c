#!/usr/bin/env bash
# Runs wreckwatch and the wreckfeed host in one private domain on loopback:
# wreckwatch for three periods of 4 s, the host for ten reports, then shows
# what wreckwatch printed. Usage: demo.sh BUILD_DIR [DOMAIN]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/env.sh
build=${1:-build}
domain=${2:-77}
watch="$build/subscriber/wreckwatch"
host="$build/publisher/wreckfeed_host"
pts="$build/tests/support/pts_namespace"
[[ -x $pts ]] || { echo "demo.sh: no $pts (the target pts_namespace)" >&2; exit 1; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# wreckwatch prints on the terminal device /dev/pts/1. As root it gets a
# private /dev/pts/1 of its own whose text lands in $out; otherwise it
# writes to /dev/pts/1 when it may, or to its standard output.
if [[ $(id -u) -eq 0 ]] && "$pts" true 2>/dev/null; then
  "$pts" "$watch" "$domain" 3 >"$out" &
else
  echo "(not root: wreckwatch writes to /dev/pts/1 when that is a terminal it may open)"
  "$watch" "$domain" 3 >"$out" &
fi
watch_pid=$!
started=$SECONDS
sleep 1.5
echo "== wreckfeed host, domain $domain =="
"$host" "$domain" 10
left=$((12 - (SECONDS - started)))
((left > 0)) || left=0
echo "== waiting for wreckwatch to end its 3 periods of 4 s (about $left s more), then its reports =="
wait "$watch_pid"
echo "== wreckwatch printed =="
cat "$out"
echo
