#!/usr/bin/env bash
# Builds the benchmarks in release mode in build-bench, runs every one of them
# on loopback and prints one table of figures beside their yardsticks, which
# it also writes to bench/RESULTS.md, naming the commit it measured. With
# uncommitted changes in the work tree the table names no commit and goes to
# build-bench/bench-results/RESULTS.md only. Installs what is missing with apt-get
# (root or sudo). Nothing here asserts a timing; the exit status only says
# whether every run produced its figures.
#
#   scripts/bench.sh [rounds]
#
# rounds (default 3): how often each end-to-end run is repeated, the two
# implementations taking turns, so that the table can show the spread.
#
# The runs are in a network namespace of their own where one can be made
# (vt_netns, scripts/env.sh): after the build the script runs again there.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/env.sh
rounds=${1:-3}
# The figures belong to a commit only when the tree holds nothing else.
clean_tree() { [[ -z $(git status --porcelain --untracked-files=no 2>/dev/null) ]]; }
build=build-bench

if [[ -z ${VT_BENCH_NETNS:-} ]]; then
  clean_at_start=0
  clean_tree && clean_at_start=1
  bash scripts/deps.sh fastddsgen cyclonedds-dev cyclonedds-tools libbenchmark-dev
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVT_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j "$VT_JOBS" --target vt_codec_bench vt_e2e_bench wreckwatch wreckfeed_host pts_namespace
  VT_BENCH_NETNS=1 VT_BENCH_CLEAN_AT_START=$clean_at_start vt_netns bash scripts/bench.sh "$@"
  exit
fi
clean_at_start=${VT_BENCH_CLEAN_AT_START:-0}

out="$build/bench-results"
rm -rf "$out"
mkdir -p "$out"
codec="$build/bench/vt_codec_bench"
e2e="$build/bench/e2e/vt_e2e_bench"
udp_profile="$FASTRTPS_DEFAULT_PROFILES_FILE"
shm_profile="$VT_ROOT/bench/config/loopback_shm_profile.xml"
# Cyclone DDS (ddsperf) on the loopback interface only.
export CYCLONEDDS_URI="file://$VT_ROOT/bench/config/cyclone_loopback.xml"

# Domains of the benchmarks (tests/DOMAINS.md): 200-209.
dom_alloc=200 dom_lat_udp=201 dom_lat_shm=202 dom_cyclone=203 dom_flow=204 dom_listen=205

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

echo "== 1. encode and decode (Google Benchmark, 5 repetitions, medians) =="
"$codec" --benchmark_repetitions=5 --benchmark_min_time=0.3 --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$out/codec.json" --benchmark_out_format=json >/dev/null

echo "== 2. allocations per sample (write-take loop in one process) =="
for impl in ours fastdds; do
  timeout 120 "$e2e" alloc --impl "$impl" --domain $dom_alloc --count 10000 --warmup 1000 | tee -a "$out/alloc.txt"
done

# One ping-pong: pong in the background, ping in the foreground.
pingpong() { # impl domain label
  "$e2e" pong --impl "$1" --domain "$2" >/dev/null &
  local pong=$!
  pids+=("$pong")
  timeout 180 "$e2e" ping --impl "$1" --domain "$2" --count 10000 --warmup 1000 --label "$3" | tee -a "$out/latency.txt"
  wait "$pong" || true
}

# fastdds: Fast DDS set as our layer sets it (the yardstick of the goals);
# fastdds-defaults: Fast DDS with its own defaults, for comparison.
echo "== 3. round-trip latency (10 000 round trips a run, $rounds rounds) =="
for ((r = 1; r <= rounds; ++r)); do
  for impl in ours fastdds fastdds-defaults; do pingpong "$impl" $dom_lat_udp udp; done
done
for ((r = 1; r <= rounds; ++r)); do
  for impl in ours fastdds; do FASTRTPS_DEFAULT_PROFILES_FILE="$shm_profile" pingpong "$impl" $dom_lat_shm shm; done
done
# Cyclone's own ping-pong: one line a second with the one-way latency
# (half the round trip) of that second's round trips.
ddsperf -i $dom_cyclone -D 14 pong >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
timeout 30 ddsperf -i $dom_cyclone -D 12 ping size 36 >"$out/cyclone_ping.txt" 2>&1 || true
wait || true

echo "== 4. throughput (reliable, keep all, 200 000 samples a run, $rounds rounds) =="
for ((r = 1; r <= rounds; ++r)); do
  for impl in ours fastdds fastdds-defaults; do
    "$e2e" source --impl "$impl" --domain $dom_flow --count 200000 >/dev/null &
    source_pid=$!
    pids+=("$source_pid")
    timeout 180 "$e2e" sink --impl "$impl" --domain $dom_flow --count 200000 | tee -a "$out/throughput.txt" || true
    wait "$source_pid" || true
  done
done

echo "== 5. a subscriber at 4 reports a second: wreckwatch and a plain Fast DDS subscriber =="
# CPU seconds of a process (all its threads), and its resident set in KiB.
# (schedstat counts nanoseconds; the clock ticks of stat are too coarse for a
# process that sleeps nearly all the time.)
cpu_seconds() { cat /proc/"$1"/task/*/schedstat | awk '{ ns += $1 } END { printf "%.6f", ns / 1e9 }'; }
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
# wreckwatch prints on /dev/pts/1: in a namespace of its own with a private
# terminal when that can be had (root, or a user namespace), so that no
# one's terminal is written.
if "$build/tests/support/pts_namespace" true 2>/dev/null; then
  "$build/tests/support/pts_namespace" "$build/subscriber/wreckwatch" $dom_listen 9 >"$out/wreckwatch.out" &
  ns=$!
  pids+=("$ns")
  sleep 0.5
  watch=$(pgrep -P "$ns" | head -1)
else
  echo "(no private terminal: wreckwatch writes to /dev/pts/1 when it may open it)"
  "$build/subscriber/wreckwatch" $dom_listen 9 >"$out/wreckwatch.out" &
  watch=$!
  pids+=("$watch")
fi
"$e2e" listen --impl fastdds --domain $dom_listen --count 36 >/dev/null 2>"$out/listen_fastdds.log" &
plain=$!
pids+=("$plain")
"$build/publisher/wreckfeed_host" $dom_listen 150 >/dev/null &
pids+=($!)
sleep 6
t0=$(date +%s.%N) w0=$(cpu_seconds "$watch") p0=$(cpu_seconds "$plain")
sleep 24
t1=$(date +%s.%N) w1=$(cpu_seconds "$watch") p1=$(cpu_seconds "$plain")
minus() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.6f", b - a }'; }
{
  echo "listen impl=wreckwatch seconds=$(minus "$t0" "$t1") cpu_seconds=$(minus "$w0" "$w1") rss_kib=$(rss_kib "$watch")"
  echo "listen impl=fastdds seconds=$(minus "$t0" "$t1") cpu_seconds=$(minus "$p0" "$p1") rss_kib=$(rss_kib "$plain")"
} | tee "$out/listen.txt"
wait || true
pids=()

if ((clean_at_start)) && clean_tree; then
  python3 bench/report.py "$out" "$rounds" "$(git rev-parse --short HEAD)" >bench/RESULTS.md
  cat bench/RESULTS.md
else
  python3 bench/report.py "$out" "$rounds" "" >"$out/RESULTS.md"
  cat "$out/RESULTS.md"
  echo "The work tree has uncommitted changes: bench/RESULTS.md is left as it was; this table is in $out/RESULTS.md."
fi
