#!/usr/bin/env bash
# The wreckfeed host with FASTRTPS_DEFAULT_PROFILES_FILE naming a file that
# does not exist: its standard output holds its report lines and nothing
# else, and standard error says once which file could not be read. Without
# the profile Fast DDS falls back to its own transports, so the host runs in
# a network namespace of the test's own. Exits 77 (skipped) where that
# namespace cannot be made.
# Usage: missing_profile_test.sh WRECKFEED_HOST
set -uo pipefail
host=$1
domain=60
skip() { echo "SKIP: $*"; exit 77; }

[[ $(id -u) -eq 0 ]] || skip "needs root to make a network namespace"
command -v unshare >/dev/null || skip "no unshare command"
command -v ip >/dev/null || skip "no ip command (iproute2)"
unshare -n true 2>/dev/null || skip "cannot make a network namespace here"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
missing=$dir/no_such_profile.xml

FASTRTPS_DEFAULT_PROFILES_FILE=$missing SKIP_DEFAULT_XML_FILE=1 \
  unshare -n sh -c 'ip link set lo up && exec "$0" "$1" 3' "$host" "$domain" >"$dir/out" 2>"$dir/err"
rc=$?

fail=0
check() { echo "FAIL: $*"; fail=1; }
[[ $rc -eq 0 ]] || check "host exited $rc"
expected=$'Writing Accident, count 0\nWriting Accident, count 1\nWriting Accident, count 2'
[[ $(cat "$dir/out") == "$expected" ]] || check "standard output holds more than the report lines"
grep -q "profile file $missing (FASTRTPS_DEFAULT_PROFILES_FILE) cannot be read: No such file or directory" \
  "$dir/err" || check "standard error does not name the missing file"
[[ $(grep -c -F "$missing" "$dir/err") -eq 1 ]] || check "the missing file is not reported exactly once"
if [[ $fail -ne 0 ]]; then
  echo "--- standard output"; cat -v "$dir/out"
  echo "--- standard error"; cat -v "$dir/err"
fi
exit $fail
