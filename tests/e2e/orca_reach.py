"""Does what a screen reader's own commands do, over the accessibility bus.

  orca_reach.py first N           the names of the table's first N children
  orca_reach.py focus NAME        moves the ring to the child named NAME
  orca_reach.py press PREFIX      presses the first child whose name starts so
  orca_reach.py status            what the window's status bar holds
"""
import sys
import time

import pyatspi

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from atspi_table import app, children, fail, find_role, table  # noqa: E402


def child_named(test):
    for c in children(table()):
        if test(c.name):
            return c
    fail("no child of the table is named so")


def do(obj, *names):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in names:
            action.doAction(i)
            return
    fail(f"{obj.name!r} has none of the actions {names}")


def status():
    a = app()
    for i in range(a.childCount):
        frame = a.getChildAtIndex(i)
        if frame is None or frame.getRoleName() != "frame":
            continue
        bar = find_role(frame, "status bar")
        if bar is not None:
            return [bar.getChildAtIndex(k).name for k in range(bar.childCount)]
    fail("the game's window has no status bar")


if __name__ == "__main__":
    mode, arg = sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else ""
    if mode == "first":
        print("\n".join(c.name for c in children(table())[: int(arg)]))
    elif mode == "focus":
        do(child_named(lambda n: n == arg), "setfocus")
    elif mode == "press":
        do(child_named(lambda n: n.startswith(arg)), "press")
    elif mode == "status":
        print("\n".join(status()))
