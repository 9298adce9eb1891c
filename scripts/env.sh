# Sourced by the scripts: every DDS participant started from here uses the
# project's loopback profile and nothing else.
VT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export FASTRTPS_DEFAULT_PROFILES_FILE="$VT_ROOT/config/loopback_profile.xml"
export SKIP_DEFAULT_XML_FILE=1
# Parallel jobs of the builds and test runs; set VT_JOBS to use fewer.
VT_JOBS="${VT_JOBS:-$(nproc)}"

# vt_netns_probe: finds out once how this shell can make a private network
# namespace and sets VT_NETNS_MODE: "root" (unshare -n), "user" (unshare -rn
# for a user allowed user namespaces) or "none", which it says on standard
# error. VT_NETNS_MODE=none set beforehand runs everything as it is.
vt_netns_probe() {
  [[ -n ${VT_NETNS_MODE:-} ]] && return 0
  if ! command -v unshare >/dev/null || ! command -v ip >/dev/null; then
    VT_NETNS_MODE=none
  elif [[ $(id -u) -eq 0 ]] && unshare -n ip link set lo up 2>/dev/null; then
    VT_NETNS_MODE=root
  elif unshare -rn sh -c 'ip link set lo up && exec unshare --map-user="$0" --map-group="$1" true' \
    "$(id -u)" "$(id -g)" 2>/dev/null; then
    VT_NETNS_MODE=user
  else
    VT_NETNS_MODE=none
  fi
  if [[ $VT_NETNS_MODE == none ]]; then
    echo "no private network namespace can be made here (needs root, or user namespaces for unshare -rn):" \
      "DDS traffic runs on the host's loopback, where another checkout testing on this machine sees it" >&2
  fi
}

# vt_netns COMMAND [ARG...]: runs COMMAND in a network namespace of its own
# whose loopback is up and which has no other interface, so that its DDS
# traffic meets no one else's on the same domain ids. For a user who is not
# root the namespace needs a user namespace, in which that user is mapped
# to root; COMMAND then runs in a second one that maps the user back to
# itself, so that it sees the user's own ids and rights, as outside. Where no
# namespace can be made, COMMAND runs as it is. The exit status is COMMAND's.
vt_netns() {
  vt_netns_probe
  case $VT_NETNS_MODE in
    root) unshare -n sh -c 'ip link set lo up && exec "$@"' vt_netns "$@" ;;
    user)
      unshare -rn sh -c 'ip link set lo up && uid=$1 gid=$2 && shift 2 &&
                         exec unshare --map-user="$uid" --map-group="$gid" "$@"' \
        vt_netns "$(id -u)" "$(id -g)" "$@" ;;
    *) "$@" ;;
  esac
}
