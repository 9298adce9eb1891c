#!/usr/bin/env bash
# The programs with a profile file that Fast DDS cannot use, one case a run:
#   missing        FASTRTPS_DEFAULT_PROFILES_FILE names a file that does not
#                  exist: the host runs, and says once which file it could
#                  not read.
#   fifo           FASTRTPS_DEFAULT_PROFILES_FILE names a FIFO that no one
#                  writes: wreckwatch and the host start all the same, and
#                  each says once that it is no regular file.
#   default_fifo   DEFAULT_FASTRTPS_PROFILES.xml in the working directory is
#                  such a FIFO, SKIP_DEFAULT_XML_FILE unset: the same.
#   malformed, empty, binary
#                  the file is regular but holds no profile, and its path
#                  holds an ESC and a line feed: every line of Fast DDS's
#                  parser on standard error is plain (no colour), with the
#                  path escaped as the printed reports are.
# In every case standard output holds the host's report lines and nothing
# else. Without the profile Fast DDS falls back to its own transports, so
# each program runs in a network namespace of the test's own. Exits 77
# (skipped) where that namespace cannot be made.
# Usage: profile_file_test.sh CASE WRECKFEED_HOST WRECKWATCH PTS_NAMESPACE
set -uo pipefail
which=$1 host=$2 watch=$3 pts=$4
domain=61
skip() { echo "SKIP: $*"; exit 77; }

[[ $(id -u) -eq 0 ]] || skip "needs root to make a network namespace"
command -v unshare >/dev/null || skip "no unshare command"
command -v ip >/dev/null || skip "no ip command (iproute2)"
unshare -n true 2>/dev/null || skip "cannot make a network namespace here"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
check() { echo "FAIL: $*"; fail=1; }

# run NAME COMMAND...: the command in a network namespace of its own, in
# $dir/cwd, its streams in $dir/NAME.out and $dir/NAME.err. A run that
# outlives its 20 s is a hang (status 124).
mkdir "$dir/cwd"
run() {
  local name=$1
  shift
  (cd "$dir/cwd" && timeout 20 unshare -n sh -c 'ip link set lo up && exec "$@"' sh "$@") \
    >"$dir/$name.out" 2>"$dir/$name.err"
  local rc=$?
  [[ $rc -ne 124 ]] || check "$name hung"
  [[ $rc -eq 0 ]] || check "$name exited $rc"
}

expect_host_reports() {
  [[ $(cat "$dir/host.out") == "Writing Accident, count 0" ]] || check "the host's standard output holds more than its report line"
}

case $which in
missing)
  missing=$dir/no_such_profile.xml
  export FASTRTPS_DEFAULT_PROFILES_FILE=$missing SKIP_DEFAULT_XML_FILE=1
  run host "$host" "$domain" 1
  expect_host_reports
  said="profile file $missing (FASTRTPS_DEFAULT_PROFILES_FILE) cannot be read: No such file or directory"
  [[ $(grep -c -F "$said" "$dir/host.err") -eq 1 ]] || check "the host does not say once that the file is missing"
  [[ $(grep -c -F "$missing" "$dir/host.err") -eq 1 ]] || check "the missing file is named more than once"
  ;;
fifo | default_fifo)
  if [[ $which == fifo ]]; then
    fifo=$dir/profile.xml
    export FASTRTPS_DEFAULT_PROFILES_FILE=$fifo SKIP_DEFAULT_XML_FILE=1
    said="profile file $fifo (FASTRTPS_DEFAULT_PROFILES_FILE) cannot be read: not a regular file (a FIFO)"
  else
    fifo=$dir/cwd/DEFAULT_FASTRTPS_PROFILES.xml
    unset SKIP_DEFAULT_XML_FILE FASTRTPS_DEFAULT_PROFILES_FILE
    said="profile file DEFAULT_FASTRTPS_PROFILES.xml (the default in the working directory) cannot be read: not a regular file (a FIFO)"
  fi
  mkfifo "$fifo" || exit 1
  run host "$host" "$domain" 1
  # A negative count: wreckwatch makes its entities and ends at once.
  run watch "$pts" --no-terminal "$watch" "$domain" -1
  expect_host_reports
  for name in host watch; do
    [[ $(grep -c -F "$said" "$dir/$name.err") -eq 1 ]] || check "$name does not say once that the FIFO is no regular file"
  done
  ;;
malformed | empty | binary)
  file=$dir/$'pro\e[31mfile\n.xml'
  case $which in
  malformed) printf '<?xml version="1.0"?>\n<dds><profiles><participant' >"$file" ;;
  empty) : >"$file" ;;
  binary) printf '\x00\x9b\xff\x1b[2J\x01\x02' >"$file" ;;
  esac
  export FASTRTPS_DEFAULT_PROFILES_FILE=$file SKIP_DEFAULT_XML_FILE=1
  run host "$host" "$domain" 1
  expect_host_reports
  shown="$dir/pro\\x1b[31mfile\\x0a.xml"
  grep -q -F "'$shown'" "$dir/host.err" || check "standard error does not name the file, escaped"
  ! LC_ALL=C grep -q -P '[\x00-\x09\x0b-\x1f\x7f]' "$dir/host.err" || check "standard error holds control bytes"
  grep -q 'XMLPARSER Error' "$dir/host.err" || check "no line of Fast DDS's parser"
  while IFS= read -r line; do
    [[ $line =~ ^[0-9-]+\ [0-9:.]+\ \[XMLPARSER\ Error\]\ .*\ -\>\ Function\ [A-Za-z_]+$ ]] ||
      check "not a plain line of the engine's log: $line"
  done <"$dir/host.err"
  ;;
*)
  echo "unknown case $which"
  exit 2
  ;;
esac

if [[ $fail -ne 0 ]]; then
  for f in "$dir"/*.out "$dir"/*.err; do
    echo "--- $(basename "$f")"
    cat -v "$f"
  done
fi
exit $fail
