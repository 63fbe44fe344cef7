#!/usr/bin/env python3
"""Sums /proc/PID/smaps copies (STARTUP_PROBE_SMAPS=FILE of a start-up probe) by kind of mapping
and prints them side by side in KiB of resident memory, with the difference to the first file.

  smaps_summary.py BARE.smaps APP.smaps [--files N]

--files N also lists the N file mappings that differ most between the first and the last file.
"""
import re
import sys
from collections import defaultdict

HEADER = re.compile(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$")


def kind(path):
    if not path:
        return "anonymous (thread arenas, JS heap, mmap'd blocks)"
    if path == "[heap]":
        return "[heap] (main malloc arena)"
    if path.startswith("["):
        return path
    if re.search(r"\.(tt[cf]|otf)$", path, re.I) or "/fonts/" in path:
        return "font files"
    if ".so" in path:
        if "/qml/" in path or "/plugins/" in path:
            return "libraries: Qt plugins and QML modules"
        if "libQt6" in path:
            return "libraries: Qt"
        return "libraries: other"
    if "/bin/" in path:
        return "the executable"
    return "other files (" + path.rsplit("/", 1)[-1] + ")"


def read(path):
    by_kind = defaultdict(int)
    by_file = defaultdict(int)
    current = None
    with open(path) as f:
        for line in f:
            m = HEADER.match(line)
            if m and not line.split()[0].endswith(":"):
                current = m.group(1).strip()
                continue
            if line.startswith("Rss:"):
                kib = int(line.split()[1])
                by_kind[kind(current)] += kib
                if current and not current.startswith("["):
                    by_file[current] += kib
    return by_kind, by_file


def main():
    args = sys.argv[1:]
    files = 0
    if "--files" in args:
        i = args.index("--files")
        files = int(args[i + 1])
        del args[i : i + 2]
    if not args:
        print(__doc__)
        return 2
    tables = [read(p) for p in args]
    kinds = sorted({k for t, _ in tables for k in t}, key=lambda k: -tables[-1][0].get(k, 0))
    names = [p.rsplit("/", 1)[-1] for p in args]
    print("%-52s" % "Rss, KiB" + "".join("%12s" % n[:11] for n in names) + "%10s" % "diff")
    for k in kinds + ["total"]:
        values = [sum(t.values()) if k == "total" else t.get(k, 0) for t, _ in tables]
        print("%-52s" % k[:52] + "".join("%12d" % v for v in values) + "%+10d" % (values[-1] - values[0]))
    if files:
        first, last = tables[0][1], tables[-1][1]
        diffs = sorted(set(first) | set(last), key=lambda f: -abs(last.get(f, 0) - first.get(f, 0)))
        print()
        for f in diffs[:files]:
            print("%+8d  %8d  %s" % (last.get(f, 0) - first.get(f, 0), last.get(f, 0), f))
    return 0


if __name__ == "__main__":
    sys.exit(main())
