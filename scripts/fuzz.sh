#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs each of them.
#
#   scripts/fuzz.sh short                     every target in turn, about a minute in all
#   scripts/fuzz.sh long [seconds] [target...] each target (or those named) for `seconds`
#                                              (default 1800) on VT_FUZZ_WORKERS processes
#                                              (default 4)
#
# Each run starts from the seeds in tests/fuzz/corpus/<target>, copied into
# build-fuzz/fuzz-corpus/<target>, where the corpus then grows; nothing is
# written into the repository. An input that breaks a property or trips a
# sanitizer is saved in build-fuzz/fuzz-findings/<target>/ and the script
# exits non-zero; the next run tries those inputs again first and clears
# them once they pass. Logs are in build-fuzz/fuzz-logs/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/env.sh

mode=${1:-short}
case "$mode" in
  short) seconds_total=60 ;;
  long) seconds_each=${2:-1800}; shift $(( $# >= 2 ? 2 : 1 )) ;;
  *) echo "usage: $0 short | long [seconds] [target...]" >&2; exit 2 ;;
esac

bash scripts/deps.sh
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVT_BUILD_TESTS=OFF \
  -DVT_FUZZ=ON -DVT_SANITIZE=ON -DVT_WERROR=ON -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$build" --target vt_fuzz -j "$VT_JOBS"

bin="$build/tests/fuzz/bin"
if [[ $mode == long && $# -gt 0 ]]; then
  targets=("$@")
else
  mapfile -t targets < <(find "$bin" -maxdepth 1 -type f -executable -name '*_fuzz' -printf '%f\n' | sort)
fi
((${#targets[@]})) || { echo "no fuzz targets in $bin" >&2; exit 1; }

if [[ $mode == short ]]; then
  seconds_each=$(( seconds_total / ${#targets[@]} ))
  ((seconds_each >= 1)) || seconds_each=1
  workers=1
else
  workers=${VT_FUZZ_WORKERS:-4}
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

root=$(pwd)
failed=()
for t in "${targets[@]}"; do
  [[ -x $bin/$t ]] || { echo "$t: no such target" >&2; failed+=("$t"); continue; }
  corpus="$root/$build/fuzz-corpus/$t"
  findings="$root/$build/fuzz-findings/$t"
  logs="$root/$build/fuzz-logs/$t"
  rm -rf "$logs"
  mkdir -p "$corpus" "$findings" "$logs"
  cp -f tests/fuzz/corpus/"$t"/* "$corpus"/
  # The findings of an earlier run are tried first: when they all pass now
  # they are fixed and go; otherwise they stay and count as a finding again.
  if compgen -G "$findings/*" >/dev/null; then
    (cd "$logs" && "$root/$bin/$t" -timeout=10 -rss_limit_mb=2048 "$findings"/* >replay.log 2>&1) && rm -f "$findings"/*
  fi
  args=(-max_len=4096 -rss_limit_mb=2048 -timeout=10 -use_value_profile=1 -max_total_time="$seconds_each"
        -artifact_prefix="$findings/" -print_final_stats=1)
  # Several workers run as libFuzzer jobs that share the corpus, each
  # logging to fuzz-<n>.log in the log directory.
  ((workers > 1)) && args+=(-jobs="$workers" -workers="$workers")
  rc=0
  (cd "$logs" && "$root/$bin/$t" "${args[@]}" "$corpus" >run.log 2>&1) || rc=$?
  # Executions: each fuzzing process's final count (or, when it was cut
  # short, its last status line "#N ..."), summed. With jobs the parent's
  # run.log repeats the jobs' logs and is not counted.
  execs=0
  process_logs=("$logs"/fuzz-*.log)
  [[ -e ${process_logs[0]} ]] || process_logs=("$logs/run.log")
  for log in "${process_logs[@]}"; do
    n=$(grep -oE '^stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' | tail -1 || true)
    [[ -n $n ]] || n=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#' || true)
    execs=$((execs + ${n:-0}))
  done
  if ((rc != 0)) || compgen -G "$findings/*" >/dev/null; then
    echo "$t: FINDING (exit $rc) after $execs executions; inputs in $findings/, logs in $logs/"
    cat "$logs"/*.log | grep -E 'property failed|ERROR: |SUMMARY' | head -5 || true
    failed+=("$t")
  else
    echo "$t: $execs executions in $seconds_each s on $workers process(es), no finding"
  fi
done

if ((${#failed[@]})); then
  echo "fuzzing found problems in: ${failed[*]}" >&2
  exit 1
fi
