"""Reads the statistics window over the accessibility bus, as a screen reader does.

  record_labels.py NAME_PREFIX     prints the name of every object of the game
                                   whose accessible name begins with it, one a line
Exits 1 when there is none.
"""
import sys

import pyatspi


def walk(node, prefix, found, depth=0):
    if node is None or depth > 30:
        return
    try:
        name = node.name or ""
    except Exception:
        return
    if name.startswith(prefix):
        found.append(name)
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), prefix, found, depth + 1)


def main():
    prefix = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    found = []
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "ravo":
            walk(app, prefix, found)
    for name in found:
        print(name)
    return 0 if found else 1


if __name__ == "__main__":
    sys.exit(main())
