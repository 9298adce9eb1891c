#!/usr/bin/env bash
# pts_namespace run by a user who is not root (nobody, 65534): the command
# gets a private /dev/pts/1 in a user namespace and runs as that same user.
# Exits 77 (skipped) where the test cannot switch users or the kernel allows
# no user namespaces. Usage: pts_namespace_user_test.sh PTS_NAMESPACE
set -uo pipefail
pts=$1
skip() { echo "SKIP: $*"; exit 77; }

[[ $(id -u) -eq 0 ]] || skip "needs root to run as another user"
command -v setpriv >/dev/null || skip "no setpriv (util-linux)"
as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
as_nobody test -x "$pts" || skip "$pts cannot be run by nobody"
as_nobody unshare --user true 2>/dev/null || skip "the kernel gives nobody no user namespace"

out=$(as_nobody "$pts" sh -c 'printf "uid %s" "$(id -u)" >/dev/pts/1' 2>&1)
status=$?
if ((status != 0)) || [[ $out != "uid 65534" ]]; then
  echo "FAIL: status $status, terminal said: $out"
  exit 1
fi
echo "ok: $out"
