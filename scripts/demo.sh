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

# wreckwatch prints on the terminal device /dev/pts/1. pts_namespace gives
# it a private /dev/pts/1 whose text lands in $out: as root, or as another
# user in a user namespace where the kernel allows it. Without one,
# wreckwatch prints on this machine's /dev/pts/1 when it may open that, and
# else on its standard output, $out.
shared_terminal=""
if "$pts" true 2>/dev/null; then
  "$pts" "$watch" "$domain" 3 >"$out" &
else
  if [[ -w /dev/pts/1 ]]; then
    shared_terminal="the terminal /dev/pts/1 (of $(stat -c %U /dev/pts/1))"
    echo "(no private terminal here: wreckwatch prints its reports on $shared_terminal)"
  else
    echo "(no private terminal here, and /dev/pts/1 cannot be written: wreckwatch prints on its standard output)"
  fi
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
if [[ -s $out ]]; then
  cat "$out"
  echo
elif [[ -n $shared_terminal ]]; then
  echo "(nothing here: the reports went to $shared_terminal)"
else
  echo "(nothing: no report reached wreckwatch)"
fi
