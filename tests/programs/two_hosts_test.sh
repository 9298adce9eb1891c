#!/usr/bin/env bash
# Two hosts of the test's own, in two network namespaces joined by a veth
# pair: wreckwatch on one prints the reports of the wreckfeed host on the
# other. Each host's profile names only its own address and the other host's
# address as its unicast peer, multicast off, as a user's two machines would
# run it. Exits 77 (skipped) where namespaces cannot be made.
# Usage: two_hosts_test.sh WRECKWATCH WRECKFEED_HOST PTS_NAMESPACE
set -uo pipefail
watch=$1 host=$2 pts=$3
domain=217
skip() { echo "SKIP: $*"; exit 77; }

[[ $(id -u) -eq 0 ]] || skip "needs root to make network namespaces"
command -v ip >/dev/null || skip "no ip command (iproute2)"

tag=$$
a=vt_a_$tag b=vt_b_$tag
net=$((tag % 200 + 20))
addr_a=10.213.$net.1 addr_b=10.213.$net.2
dir=$(mktemp -d)
cleanup() {
  [[ -n ${watch_pid:-} ]] && kill "$watch_pid" 2>/dev/null
  ip netns del "$a" 2>/dev/null
  ip netns del "$b" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

ip netns add "$a" 2>/dev/null || skip "cannot make network namespaces here"
ip netns add "$b" || exit 1
ip link add "va$tag" netns "$a" type veth peer name "vb$tag" netns "$b" || skip "cannot make a veth pair"
ip -n "$a" addr add "$addr_a/24" dev "va$tag"
ip -n "$b" addr add "$addr_b/24" dev "vb$tag"
for ns in "$a" "$b"; do ip -n "$ns" link set lo up; done
ip -n "$a" link set "va$tag" up
ip -n "$b" link set "vb$tag" up

profile() { # own address, peer address
  cat <<XML
<?xml version="1.0" encoding="UTF-8" ?>
<dds xmlns="http://www.eprosima.com/XMLSchemas/fastRTPS_Profiles">
  <profiles>
    <transport_descriptors>
      <transport_descriptor>
        <transport_id>host_udpv4</transport_id>
        <type>UDPv4</type>
        <interfaceWhiteList><address>$1</address></interfaceWhiteList>
        <maxInitialPeersRange>32</maxInitialPeersRange>
      </transport_descriptor>
    </transport_descriptors>
    <participant profile_name="host" is_default_profile="true">
      <rtps>
        <useBuiltinTransports>false</useBuiltinTransports>
        <userTransports><transport_id>host_udpv4</transport_id></userTransports>
        <defaultUnicastLocatorList><locator><udpv4><address>$1</address></udpv4></locator></defaultUnicastLocatorList>
        <builtin>
          <metatrafficUnicastLocatorList><locator><udpv4><address>$1</address></udpv4></locator></metatrafficUnicastLocatorList>
          <initialPeersList><locator><udpv4><address>$2</address></udpv4></locator></initialPeersList>
        </builtin>
      </rtps>
    </participant>
  </profiles>
</dds>
XML
}
# Reports the host writes: 4 s of them, so that a slow discovery still
# leaves a run of them to check.
count=16
profile "$addr_a" "$addr_b" >"$dir/a.xml"
profile "$addr_b" "$addr_a" >"$dir/b.xml"

ip netns exec "$a" env FASTRTPS_DEFAULT_PROFILES_FILE="$dir/a.xml" SKIP_DEFAULT_XML_FILE=1 \
  "$pts" "$watch" "$domain" 3 >"$dir/printed" 2>"$dir/watch.err" &
watch_pid=$!
sleep 2
ip netns exec "$b" env FASTRTPS_DEFAULT_PROFILES_FILE="$dir/b.xml" SKIP_DEFAULT_XML_FILE=1 \
  "$host" "$domain" "$count" >"$dir/host.out" 2>"$dir/host.err"
host_status=$?
wait "$watch_pid"
watch_status=$?
watch_pid=

report() { printf 'Accident    this is a route %d            0%22s' "$1" ""; }
printed=$(cat "$dir/printed")
if [[ $host_status -ne 0 || $watch_status -ne 0 ]]; then
  echo "FAIL: host $host_status, wreckwatch $watch_status"; cat "$dir"/*.err; exit 1
fi
# Reports written before discovery matched the two are not delivered (the
# default QoS is volatile); from the first that arrives on, every later one
# arrives in order, up to the last.
tail="" matched=0
for ((n = count - 1; n >= 0; n--)); do
  tail="$(report "$n")$tail"
  [[ "$printed" == "$tail" ]] && { matched=1; break; }
done
if ((!matched)); then
  echo "FAIL: wreckwatch printed [$printed]"; cat "$dir"/*.err; exit 1
fi
echo "PASS: wreckwatch on $addr_a printed the reports of the host on $addr_b"
