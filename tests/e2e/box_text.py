#!/usr/bin/python3
"""Prints the texts of every message box the program shows, as a screen
reader hears them over the accessibility bus."""
import sys

import pyatspi


def labels(node, out, depth=0):
    if depth > 6:
        return
    try:
        role = node.getRole()
    except Exception:
        return
    if role == pyatspi.ROLE_LABEL and node.name:
        out.append(node.name)
    for child in node:
        if child is not None:
            labels(child, out, depth + 1)


def main():
    texts = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "ravo":
            continue
        for window in app:
            if window is None:
                continue
            if window.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
                labels(window, texts)
    print("\n".join(texts))
    return 0 if texts else 1


if __name__ == "__main__":
    sys.exit(main())
