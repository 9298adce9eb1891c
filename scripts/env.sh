# Sourced by the scripts: every DDS participant started from here uses the
# project's loopback profile and nothing else.
VT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export FASTRTPS_DEFAULT_PROFILES_FILE="$VT_ROOT/config/loopback_profile.xml"
export SKIP_DEFAULT_XML_FILE=1
VT_JOBS="$(nproc)"
