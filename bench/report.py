#!/usr/bin/env python3
"""Turns the raw output of one scripts/bench.sh run into one Markdown table:
each figure beside its yardstick measured in the same run, the ratio, and
the goal it is held against. Usage: report.py RESULTS_DIR ROUNDS COMMIT
(COMMIT empty: the work tree had changes of its own, and no commit is named)."""
import json
import os
import platform
import re
import statistics
import sys
import time

out_dir = sys.argv[1]
rounds = sys.argv[2] if len(sys.argv) > 2 else "?"
commit = sys.argv[3] if len(sys.argv) > 3 else ""
# The yardsticks: Fast DDS set as our layer sets it (the goals are held
# against it), and Fast DDS with its own defaults.
LIKE_OURS = "raw Fast DDS, set as our layer"
DEFAULTS = "raw Fast DDS, its defaults"
rows = []  # (section, figure, value, yardstick, yardstick value, ratio, goal, verdict)


def path(name):
    return os.path.join(out_dir, name)


def lines(name):
    try:
        with open(path(name)) as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def records(name, kind):
    """The key=value lines of one kind ("latency", "alloc", ...)."""
    found = []
    for line in lines(name):
        words = line.split()
        if not words or words[0] != kind:
            continue
        found.append(dict(w.split("=", 1) for w in words[1:] if "=" in w))
    return found


def fmt(x, unit=""):
    if x is None:
        return "n/a"
    if isinstance(x, str):
        return x
    if abs(x) >= 1000:
        text = f"{x:,.0f}"
    elif abs(x) >= 100:
        text = f"{x:.0f}"
    elif abs(x) >= 10:
        text = f"{x:.1f}"
    else:
        text = f"{x:.2f}"
    return text + unit


def row(section, figure, value, unit, yardstick, yard_value, goal=None, better="lower"):
    """goal: the ratio limit (value / yardstick); better: which way is good."""
    ratio = value / yard_value if value is not None and yard_value else None
    verdict = ""
    if goal is not None and ratio is not None:
        ok = ratio <= goal if better == "lower" else ratio >= goal
        verdict = "met" if ok else "**missed**"
    goal_text = "" if goal is None else (f"≤ {goal:g}x" if better == "lower" else f"≥ {goal:g}x")
    rows.append((section, figure, fmt(value, unit), yardstick, fmt(yard_value, unit),
                 "n/a" if ratio is None else f"{ratio:.2f}x", goal_text, verdict))


# 1. Encode and decode: median CPU time of the repetitions.
codec = {}
try:
    with open(path("codec.json")) as f:
        for b in json.load(f)["benchmarks"]:
            if b.get("aggregate_name") == "median":
                codec[b["run_name"]] = b["cpu_time"]
except FileNotFoundError:
    pass
for type_name in ("Accident", "Position"):
    for case, case_text in (("worked", "worked example"), ("max", "3 strings of 255" if type_name == "Accident"
                                                                   else "4 strings of 255")):
        for op in ("encode", "decode"):
            ours = codec.get(f"{type_name}/{case}/{op}/ours")
            if ours is None:
                continue
            section = f"1 {op}"
            figure = f"{type_name} {case_text}: ours"
            row(section, figure, ours, " ns", "memcpy floor", codec.get(f"{type_name}/{case}/{op}/floor"), 2.0)
            row(section, figure, ours, " ns", "Fast DDS (fastddsgen + Fast CDR)",
                codec.get(f"{type_name}/{case}/{op}/fastdds"), 1.0)
            row(section, figure, ours, " ns", "Cyclone DDS (idlc + dds_stream)",
                codec.get(f"{type_name}/{case}/{op}/cyclone"), 1.0)

# 2. Allocations per sample.
alloc = {r["impl"]: r for r in records("alloc.txt", "alloc")}
if "ours" in alloc:
    ours_own = float(alloc["ours"]["ours_per_sample"])
    verdict = "met" if ours_own == 0 else "**missed**"
    rows.append(("2 allocations", "in our code, per sample", fmt(ours_own), "goal", "0", "", "= 0", verdict))
    if "fastdds" in alloc:
        row("2 allocations", "whole process through our layer, per sample", float(alloc["ours"]["total_per_sample"]),
            "", "Fast DDS typed path, per sample", float(alloc["fastdds"]["total_per_sample"]))

# 3. Latency: per transport, the median over the rounds of each run's median
# (and 99th percentile); the spread of the runs' medians shows the noise.
latency = records("latency.txt", "latency")
noise = []
for transport, text in (("udp", "UDP"), ("shm", "UDP + SHM")):
    by_impl = {}
    for r in latency:
        if r.get("label") == transport:
            by_impl.setdefault(r["impl"], []).append(r)
    if "ours" not in by_impl:
        continue
    for stat, label, goal in (("median_us", "median", 1.1), ("p99_us", "99th pct", None)):
        value = {i: statistics.median(float(r[stat]) for r in runs) for i, runs in by_impl.items()}
        row(f"3 round trip, {text}", f"{label}, ours", value.get("ours"), " µs", LIKE_OURS,
            value.get("fastdds"), goal)
        if "fastdds-defaults" in value:
            row(f"3 round trip, {text}", f"{label}, ours", value.get("ours"), " µs", DEFAULTS,
                value.get("fastdds-defaults"))
    paired = [float(o["median_us"]) / float(f["median_us"]) for o, f in zip(by_impl["ours"], by_impl.get("fastdds", []))]
    if paired:
        noise.append(f"{text}: ratio of the medians ours / {LIKE_OURS} within each round "
                     f"{min(paired):.2f}–{max(paired):.2f}x")
    for impl, runs in sorted(by_impl.items()):
        medians = [float(r["median_us"]) for r in runs]
        n = sum(int(r["n"]) for r in runs)
        noise.append(f"{text} {impl}: {len(runs)} runs, {n} round trips, run medians "
                     f"{min(medians):.1f}–{max(medians):.1f} µs")

# Cyclone's ddsperf: per-second lines "... 50% Xus ... 99% Yus ... cnt N" of
# one-way figures; the first second (discovery, warm-up) is left out.
cyclone = []
for line in lines("cyclone_ping.txt"):
    m = re.search(r"50% ([\d.]+)us .*99% ([\d.]+)us .*cnt (\d+)", line)
    if m:
        cyclone.append((float(m.group(1)), float(m.group(2)), int(m.group(3))))
cyclone = cyclone[1:]
if cyclone:
    rtt_median = 2 * statistics.median(c[0] for c in cyclone)
    rtt_p99 = 2 * statistics.median(c[1] for c in cyclone)
    fast_udp = [float(r["median_us"]) for r in latency if r.get("label") == "udp" and r["impl"] == "fastdds"]
    ours_udp = [float(r["median_us"]) for r in latency if r.get("label") == "udp" and r["impl"] == "ours"]
    if ours_udp:
        row("3 round trip, UDP", "median, ours", statistics.median(ours_udp), " µs",
            "Cyclone ddsperf ping/pong (2 × one-way)", rtt_median)
    noise.append(f"Cyclone ddsperf: {len(cyclone)} seconds, {sum(c[2] for c in cyclone)} round trips, "
                 f"per-second one-way medians {min(c[0] for c in cyclone):.1f}–{max(c[0] for c in cyclone):.1f} µs, "
                 f"round trip 99th pct (2 × median of the seconds') {rtt_p99:.1f} µs")

# 4. Throughput: the median of the rounds.
flow = {}
for r in records("throughput.txt", "throughput"):
    flow.setdefault(r["impl"], []).append(float(r["per_second"]))
if "ours" in flow:
    row("4 throughput", "samples/s, ours", statistics.median(flow["ours"]), "", LIKE_OURS,
        statistics.median(flow["fastdds"]) if "fastdds" in flow else None, 0.9, better="higher")
    if "fastdds-defaults" in flow:
        row("4 throughput", "samples/s, ours", statistics.median(flow["ours"]), "", DEFAULTS,
            statistics.median(flow["fastdds-defaults"]), better="higher")
    paired = [o / f for o, f in zip(flow["ours"], flow.get("fastdds", []))]
    if paired:
        noise.append(f"throughput: ratio ours / {LIKE_OURS} within each round {min(paired):.2f}–{max(paired):.2f}x")
    for impl, rates in sorted(flow.items()):
        noise.append(f"throughput {impl}: {len(rates)} runs, {min(rates):,.0f}–{max(rates):,.0f} samples/s")

# 5. A subscriber at 4 reports a second.
listen = {r["impl"]: r for r in records("listen.txt", "listen")}
if "wreckwatch" in listen and "fastdds" in listen:
    w, p = listen["wreckwatch"], listen["fastdds"]
    row("5 subscriber at 4 Hz", "wreckwatch resident memory", float(w["rss_kib"]) / 1024, " MiB",
        "plain Fast DDS subscriber", float(p["rss_kib"]) / 1024)
    cpu = lambda r: 1000 * float(r["cpu_seconds"]) / float(r["seconds"])
    row("5 subscriber at 4 Hz", "wreckwatch CPU (ms per s)", cpu(w), " ms/s", "plain Fast DDS subscriber", cpu(p))
    # Both print a report as one line without a line end, as wreckwatch does.
    received = re.findall(r"Accident ", "\n".join(lines("wreckwatch.out")))
    plain_received = re.findall(r"received=(\d+)", "\n".join(lines("listen_fastdds.log")))
    noise.append(f"subscribers: wreckwatch printed {len(received)} reports, the plain subscriber received "
                 f"{plain_received[0] if plain_received else '?'} (CPU time from /proc/PID/schedstat over {float(w['seconds']):.0f} s)")

load = os.getloadavg()
made_at = f"at commit {commit}" if commit else "on a work tree with uncommitted changes (no commit named)"

print("# Benchmark results")
print()
print(f"Made by `scripts/bench.sh` on {time.strftime('%Y-%m-%d %H:%M')} {made_at}, "
      f"{os.cpu_count()} cores, {platform.machine()}, load average {load[0]:.1f} / {load[1]:.1f} / {load[2]:.1f} "
      f"at the end (the machine is shared: latency figures are noisy, see the spread below). "
      f"Release build, loopback only. Ratio = figure / yardstick; the goal is on that ratio. "
      f"\"{LIKE_OURS}\": the same QoS, and the Fast DDS settings that our layer changes changed alike "
      "(writers heartbeat every 20 ms, no data sharing, which Fast DDS never uses for our layer's unbounded "
      f"carrier type); \"{DEFAULTS}\": the same QoS, every other setting Fast DDS's default (3 s heartbeat, "
      "data sharing automatic, so on for the bounded generated type).")
print()
print("| section | figure | value | yardstick | yardstick value | ratio | goal | |")
print("|---|---|---|---|---|---|---|---|")
for r in rows:
    print("| " + " | ".join(r) + " |")
print()
print("Codec times are the median CPU time of 5 repetitions of Google Benchmark; the floor copies the same bytes "
      "with memcpy and measures the strings with strlen, with no check at all. Round trips: "
      f"{rounds} rounds of 10 000 round trips each (after 1 000 of warm-up), ours and the two raw Fast DDS channels "
      "taking turns; "
      "the value is the median over the rounds. Throughput: one reliable keep-all writer, one reader in another "
      f"process, {rounds} rounds of 200 000 samples.")
print()
print("Spread and noise:")
print()
for n in noise:
    print(f"- {n}")
