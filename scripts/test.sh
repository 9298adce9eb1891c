#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite twice: once
# in the normal build and once under AddressSanitizer and
# UndefinedBehaviorSanitizer; then the concurrent tests (gtest suites named
# Concurrent...) under ThreadSanitizer; then a short fuzz run. Every build
# treats warnings as errors (VT_WERROR). Each ctest stage runs in a network
# namespace of its own where one can be made (vt_netns, scripts/env.sh), so
# that two checkouts testing on one machine never see each other's samples.
# Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/env.sh
bash scripts/deps.sh
vt_netns_probe

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVT_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$VT_JOBS"
  (cd "$dir" && vt_netns ctest --output-on-failure -j "$VT_JOBS" --timeout 300)
}

echo "== tests =="
run_suite build
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
# new_delete_type_mismatch is off for one defect inside libfastrtps 2.9 itself:
# its statistics writer is deleted through a base of another size when a data
# writer goes (~RTPSWriter on a StatisticsWriterImpl). Leaks, overruns and
# every other check stay on.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:new_delete_type_mismatch=0 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-asan -DVT_SANITIZE=ON
echo "== concurrent tests under ThreadSanitizer =="
# The suppressions name reports from inside libfastrtps, which is not
# instrumented; each carries its reason.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVT_TSAN=ON -DVT_WERROR=ON >/dev/null
cmake --build build-tsan -j "$VT_JOBS"
(cd build-tsan &&
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/../tests/tsan_suppressions.txt" \
    vt_netns ctest --output-on-failure -j "$VT_JOBS" --timeout 300 --no-tests=error -R '^Concurrent')
echo "== short fuzz run =="
bash scripts/fuzz.sh short
