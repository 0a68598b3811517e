"""Asks the game running under a Wayland compositor over the accessibility
bus: there is no X server to send keys or clicks, so the menus' items and
the table's targets are pressed through their actions, as a screen reader
presses them.

  wayland_play.py main SECONDS        waits for the main window; prints the
                                      table's size, the window's and the menu
                                      bar's height: "TW TH WW WH BH"
  wayland_play.py menu NAME           presses the menu item NAME
  wayland_play.py laid-out W H        the targets lie where the table of its
                                      own size has them, magnified to W x H
                                      and centred
  wayland_play.py move                presses the first target and the centre
                                      cell; the card must then lie there
  wayland_play.py yes                 presses Yes in the quit question

Exits 1 on the first difference, saying what it saw.
"""
import sys
import time

import pyatspi

CENTRE = "центральная клетка"
YES = "Да"
# The table at its own size: 707 x 526 pixels; its targets are 50 x 75 and
# span from (8, 8), the first column's and row's corner, to (698, 499), the
# last column's right edge and the bottom row's foot.
TABLE_W, TABLE_H = 707, 526
CARD_W, CARD_H = 50, 75
SPAN = (8, 8, 698, 499)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "ravo":
            return a
    return None


def find(node, role, name=None, depth=0):
    if node is None or depth > 8:
        return None
    if node.getRoleName() == role and (name is None or node.name == name):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), role, name, depth + 1)
        if found is not None:
            return found
    return None


def table():
    a = app()
    for j in range(a.childCount if a else 0):
        frame = a.getChildAtIndex(j)
        if frame is not None and frame.getRoleName() == "frame":
            found = find(frame, "list")
            if found is not None:
                return frame, found
    return None, None


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return (e.x, e.y, e.width, e.height)


def targets(tbl):
    return [tbl.getChildAtIndex(i) for i in range(tbl.childCount)]


def press(node):
    action = node.queryAction()
    for k in range(action.nActions):
        if action.getName(k) in ("Press", "press"):
            action.doAction(k)
            return
    fail(f"'{node.name}' has no press action")


def wait(what, seconds=5.0):
    end = time.time() + seconds
    while time.time() < end:
        result = what()
        if result:
            return result
        time.sleep(0.05)
    return None


def main_window(seconds):
    def shown():
        frame, tbl = table()
        return (frame, tbl) if tbl is not None and extents(tbl)[2] > 0 else None
    found = wait(shown, seconds)
    if not found:
        fail("no main window with its table")
    frame, tbl = found
    _, _, w, h = extents(tbl)
    _, _, fw, fh = extents(frame)
    bar = find(frame, "menu bar")
    print(w, h, fw, fh, extents(bar)[3] if bar is not None else 0)


def menu(name):
    frame, _ = table()
    item = find(frame, "menu item", name)
    if item is None:
        fail(f"no menu item '{name}'")
    press(item)


def laid_out(width, height):
    frame, tbl = table()
    tx, ty, tw, th = extents(tbl)
    if (tw, th) != (width, height):
        fail(f"the table is {tw} x {th}, not {width} x {height}")
    f = min(width / TABLE_W, height / TABLE_H)
    ox, oy = (width - round(TABLE_W * f)) // 2, (height - round(TABLE_H * f)) // 2
    kids = targets(tbl)
    if not kids:
        fail("the table has no targets")
    boxes = [extents(k) for k in kids]
    want = (round(CARD_W * f), round(CARD_H * f))
    for kid, (x, y, w, h) in zip(kids, boxes):
        # The centre cell and the cards on the table's rows are whole: none
        # lies on another right after a deal.
        if (w, h) != want:
            fail(f"'{kid.name}' is {w} x {h}, not {want[0]} x {want[1]}")
    left = min(b[0] for b in boxes) - tx
    top = min(b[1] for b in boxes) - ty
    right = max(b[0] + b[2] for b in boxes) - tx
    bottom = max(b[1] + b[3] for b in boxes) - ty
    span = (ox + round(SPAN[0] * f), oy + round(SPAN[1] * f), ox + round(SPAN[2] * f), oy + round(SPAN[3] * f))
    if any(abs(a - b) > 1 for a, b in zip((left, top, right, bottom), span)):
        fail(f"the targets span {(left, top, right, bottom)}, not {span} (magnified {f:.3f})")
    print(f"{len(kids)} targets, magnified {f:.3f}")


def move():
    _, tbl = table()
    kids = targets(tbl)
    first = kids[0]
    centre = next((k for k in kids if k.name == CENTRE), None)
    if centre is None:
        fail("no open centre cell")
    name, cell = first.name, extents(centre)
    press(first)
    if not wait(lambda: first.getState().contains(pyatspi.STATE_SELECTED)):
        fail(f"pressing '{name}' did not select it")
    press(centre)

    def moved():
        _, now = table()
        kids = targets(now)
        card = next((k for k in kids if k.name == name), None)
        return card is not None and all(k.name != CENTRE for k in kids) and extents(card) == cell
    if not wait(moved):
        fail(f"'{name}' does not lie where the centre cell was, {cell}")
    print(f"'{name}' into the centre cell")


def yes():
    def button():
        a = app()
        return find(a, "push button", YES) if a else None
    found = wait(button)
    if not found:
        fail("no quit question with a Yes button")
    press(found)


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "main":
        main_window(float(sys.argv[2]))
    elif command == "menu":
        menu(sys.argv[2])
    elif command == "laid-out":
        laid_out(int(sys.argv[2]), int(sys.argv[3]))
    elif command == "move":
        move()
    elif command == "yes":
        yes()
    else:
        fail("unknown command " + command)
