// vt_e2e_bench MODE [--impl ours|fastdds|fastdds-defaults] [--domain N] [--count N]
//              [--warmup N] [--label TEXT]
// MODE: ping, pong, source, sink, alloc, listen (see modes.h). Run it with
// the project's loopback profile in FASTRTPS_DEFAULT_PROFILES_FILE.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "modes.h"

namespace vt::bench {

ChannelMaker channel_maker(const std::string &impl)
{
    if (impl == "ours") return make_ours;
    if (impl == "fastdds") return make_fastdds;
    if (impl == "fastdds-defaults") return make_fastdds_defaults;
    return nullptr;
}

} // namespace vt::bench

namespace {

int usage()
{
    std::fputs(
        "usage: vt_e2e_bench ping|pong|source|sink|alloc|listen [--impl ours|fastdds|fastdds-defaults] [--domain N]\n"
        "                    [--count N] [--warmup N] [--label TEXT]\n",
        stderr);
    return 3;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) return usage();
    const std::string mode = argv[1];
    vt::bench::Options o;
    for (int i = 2; i + 1 < argc; i += 2) {
        const char *key = argv[i], *value = argv[i + 1];
        if (!std::strcmp(key, "--impl")) o.impl = value;
        else if (!std::strcmp(key, "--domain")) o.domain = std::atoi(value);
        else if (!std::strcmp(key, "--count")) o.count = std::atoi(value);
        else if (!std::strcmp(key, "--warmup")) o.warmup = std::atoi(value);
        else if (!std::strcmp(key, "--label")) o.label = value;
        else return usage();
    }
    if ((argc - 2) % 2 || !vt::bench::channel_maker(o.impl) || o.count < 1 || o.warmup < 0) return usage();
    // The figures go to a pipe: one line each, at once.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (mode == "ping") return vt::bench::run_ping(o);
    if (mode == "pong") return vt::bench::run_pong(o);
    if (mode == "source") return vt::bench::run_source(o);
    if (mode == "sink") return vt::bench::run_sink(o);
    if (mode == "alloc") return vt::bench::run_alloc(o);
    if (mode == "listen") return vt::bench::run_listen(o);
    return usage();
}
