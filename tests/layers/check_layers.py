#!/usr/bin/env python3
"""Every library includes only itself and the libraries below it.

The order is the README's layout table; a file of a lower library that
includes a higher one (which would make a loop through the two) fails."""
import pathlib
import re
import sys

# Lowest first. Libraries on one level do not include each other.
LEVELS = [
    ["table"],
    ["targets"],
    ["play"],
    ["storage"],
    ["solver"],
    ["record"],
    ["texts"],
    ["tools", "assets"],
    ["ui/toolkit"],
    ["ui/table"],
    ["ui/access"],
    ["ui/assists", "ui/deals"],
    ["ui/stats"],
    ["ui/windows"],
    ["app"],
]
LEVEL = {lib: n for n, libs in enumerate(LEVELS) for lib in libs}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def library_of(path: str):
    for lib in sorted(LEVEL, key=len, reverse=True):
        if path.startswith(lib + "/"):
            return lib
    return None


def main(root: pathlib.Path) -> int:
    faults = []
    for source in sorted(root.glob("**/*")):
        if source.suffix not in (".h", ".cpp") or "build" in source.relative_to(root).parts[:1]:
            continue
        relative = source.relative_to(root).as_posix()
        lib = library_of(relative)
        if lib is None:
            continue
        for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
            other = library_of(included)
            if other is None or other == lib:
                continue
            if LEVEL[other] >= LEVEL[lib]:
                faults.append(f"{relative} ({lib}) includes {included} ({other})")
    for fault in faults:
        print(fault)
    unknown = [d.name for d in root.iterdir()
               if d.is_dir() and any(d.glob("*.cpp")) and d.name not in LEVEL and d.name not in
               ("tests", "bench", "fuzz", "packaging", "ui")]
    for name in unknown:
        print(f"{name}/ holds code but has no place in the order of libraries")
    return 1 if faults or unknown else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
