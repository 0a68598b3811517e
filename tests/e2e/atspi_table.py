"""Asks the running game over the accessibility bus, as a screen reader does.

  atspi_table.py names LANG DEAL      the table's children against the deal
  atspi_table.py play X Y             press a card and the centre cell
  atspi_table.py refuse               press an ace with nothing selected
  atspi_table.py hear DEAL            the events the ring's keys send
  atspi_table.py win NAMES            press the targets named, one a line, and
                                      OK in the victory window that follows

DEAL is save1.txt's first line; X Y is the table's corner on the screen.
Prints what it saw; exits 1 on the first difference.
"""
import subprocess
import sys
import time

import pyatspi

RANKS = {
    "ru": ["туз", "двойка", "тройка", "четвёрка", "пятёрка", "шестёрка", "семёрка", "восьмёрка",
           "девятка", "десятка", "валет", "дама", "король"],
    "en": ["ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"],
}
SUITS = {"ru": ["червей", "пик", "бубен", "треф"], "en": ["hearts", "spades", "diamonds", "clubs"]}
CENTRE = {"ru": "центральная клетка", "en": "centre cell"}


def card_name(lang, row, col):
    rank, suit = RANKS[lang][col - 1], SUITS[lang][row - 1]
    return f"{rank} {suit}" if lang == "ru" else f"{rank} of {suit}"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def table():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != "ravo":
            continue
        for j in range(app.childCount):
            frame = app.getChildAtIndex(j)
            if frame is None or frame.getRoleName() != "frame":
                continue
            for k in range(frame.childCount):
                child = frame.getChildAtIndex(k)
                if child is not None and child.getRoleName() == "list":
                    return child
    fail("no list in the game's frame")


def children(tbl):
    return [tbl.getChildAtIndex(i) for i in range(tbl.childCount)]


def expected_names(lang, deal):
    """The table read row by row, left to right, right after a deal: every
    free cell lies under a card, the centre cell is open."""
    slots = [int(s) for s in deal.split(",")]
    at_slot = {}
    for k, slot in enumerate(slots):
        at_slot[slot] = card_name(lang, k // 12 + 1, k % 12 + 2)
    names = []
    for row in range(1, 5):
        first = 10 * (row - 1)
        names += [at_slot[first + n] for n in range(1, 6)]
        names.append(card_name(lang, row, 1))
        names += [at_slot[first + n] for n in range(6, 11)]
    names += [at_slot[n] for n in range(41, 45)] + [CENTRE[lang]] + [at_slot[n] for n in range(45, 49)]
    return names


def wait_description(tbl, before, timeout=5.0):
    end = time.time() + timeout
    while time.time() < end:
        now = tbl.description
        if now and now != before:
            return now
        time.sleep(0.02)
    fail(f"the table's description stayed {before!r}")


def press(child):
    action = child.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    fail(f"{child.name!r} has no press action")


def states(child):
    s = child.getState()
    return {name for name, st in (("focused", pyatspi.STATE_FOCUSED), ("focusable", pyatspi.STATE_FOCUSABLE),
                                  ("selected", pyatspi.STATE_SELECTED)) if s.contains(st)}


def extents(child):
    e = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def names(lang, deal):
    got = [c.name for c in children(table())]
    want = expected_names(lang, deal)
    for n, name in enumerate(got):
        print(f"{n + 1:2} {name}")
    if got != want:
        for n, (g, w) in enumerate(zip(got, want)):
            if g != w:
                fail(f"child {n + 1} is {g!r}, the deal puts {w!r} there")
        fail(f"{len(got)} children, the deal gives {len(want)}")
    print(f"{len(got)} children match the deal ({lang})")


def play(x, y):
    tbl = table()
    first = children(tbl)[0]  # slot 1: the outermost card of row 1, so it can be selected
    name = first.name
    if "focusable" not in states(first):
        fail(f"{name!r} is not focusable")
    # Where the picture shows slot 1 (Left 120, Top 120 twips).
    if extents(first)[:2] != (x + 8, y + 8):
        fail(f"{name!r} lies at {extents(first)}, the picture at {(x + 8, y + 8)}")
    before = tbl.description
    press(first)
    said = wait_description(tbl, before)
    print(f"pressed {name!r}: {said!r}, states {sorted(states(first))}")
    if not {"selected", "focused"} <= states(first):
        fail(f"{name!r} is not selected and focused after its press")
    centre = next((c for c in children(tbl) if c.name == CENTRE["ru"]), None)
    if centre is None:
        fail("no centre cell among the children")
    press(centre)
    said = wait_description(tbl, said)
    print(f"pressed the centre cell: {said!r}")
    kids = children(tbl)
    if any(c.name == CENTRE["ru"] for c in kids):
        fail("the centre cell is still open after the move")
    moved = next((c for c in kids if c.name == name), None)
    if moved is None:
        fail(f"{name!r} is gone from the table")
    # Left 4920, Top 6360 twips: the centre cell.
    if extents(moved)[:2] != (x + 328, y + 424):
        fail(f"{name!r} lies at {extents(moved)}, the centre cell at {(x + 328, y + 424)}")
    if "selected" in states(moved):
        fail(f"{name!r} is still selected after its move")
    print(f"{name!r} now lies on the centre cell; {len(kids)} children")


def refuse():
    tbl = table()
    ace = next((c for c in children(tbl) if c.name.startswith("туз ")), None)
    before = tbl.description
    press(ace)
    said = wait_description(tbl, before)
    print(f"pressed {ace.name!r}: {said!r}")
    if said != "Эту карту нельзя выбрать.":
        fail(f"an ace pressed with nothing selected said {said!r}")


def undo():
    """Ctrl+Z after the move that play made: the reader is told what was taken
    back, and, once nothing is left, that there is nothing to undo."""
    tbl = table()
    said = tbl.description
    subprocess.run(["xdotool", "key", "ctrl+z"], check=True)
    said = wait_description(tbl, said)
    print(f"Ctrl+Z: {said!r}")
    if not (said.startswith("Ход отменён: ") and said.endswith(" в центральную клетку")):
        fail(f"the undo was told as {said!r}")
    if not any(c.name == CENTRE["ru"] for c in children(tbl)):
        fail("the centre cell is not open again after the undo")
    subprocess.run(["xdotool", "key", "ctrl+z"], check=True)
    said = wait_description(tbl, said)
    print(f"Ctrl+Z again: {said!r}")
    if said != "Отменять нечего":
        fail(f"nothing to undo was told as {said!r}")


def hear(deal):
    """Right shows the ring, Right and Down move it, Space on a card that is
    not the outermost of its row is a wrong step: a reader hears the focus
    go to each new target and the refusal told through the description."""
    from gi.repository import GLib

    focused, described = [], []

    def on_focus(event):
        if event.detail1 == 1:
            focused.append(event.source.name)

    def on_description(event):
        described.append(event.source.description)

    def keys():
        subprocess.run(["xdotool", "key", "--delay", "100", "Right", "Right", "Down", "space"], check=True)
        GLib.timeout_add(1500, stop)
        return False

    def stop():
        pyatspi.Registry.stop()
        return False

    table()  # the reader knows the application before it listens
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
    GLib.timeout_add(300, keys)
    pyatspi.Registry.start()
    want = expected_names("ru", deal)
    print(f"focus went to {focused}; the table said {described}")
    if focused[-2:] != [want[1], want[12]]:
        fail(f"the focus went to {focused}, the ring to {[want[1], want[12]]}")
    if not described or described[-1] != "Неправильний ход.":
        fail(f"the wrong step was told as {described}")


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "ravo":
            return a
    fail("no application ravo")


def window_named(title):
    a = app()
    for i in range(a.childCount):
        w = a.getChildAtIndex(i)
        if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def find_role(root, role, depth=0):
    if root.getRoleName() == role:
        return root
    if depth > 6:
        return None
    for i in range(root.childCount):
        c = root.getChildAtIndex(i)
        found = c is not None and find_role(c, role, depth + 1)
        if found:
            return found
    return None


def win(names_file):
    """A whole game as a blind player plays it: every click a press on the
    child of that name, every press answered in words before the next."""
    tbl = table()
    said = tbl.description
    with open(names_file, encoding="utf-8") as f:
        names = [line.rstrip("\n") for line in f]
    for n, name in enumerate(names):
        target = next((c for c in children(tbl) if c.name == name), None)
        if target is None:
            fail(f"press {n + 1}: no child is named {name!r}")
        if window_named(VICTORY) is not None:
            fail(f"the victory window is up before press {n + 1}")
        press(target)
        said = wait_description(tbl, said)
    print(f"{len(names)} presses; the last said {said!r}")
    end = time.time() + 10
    while window_named(VICTORY) is None:
        if time.time() > end:
            fail("no victory window after the last press")
        time.sleep(0.05)
    button = find_role(window_named(VICTORY), "push button")
    if button is None:
        fail("the victory window has no button")
    print(f"victory window; pressing {button.name!r}")
    press(button)
    end = time.time() + 10
    while window_named(VICTORY) is not None:
        if time.time() > end:
            fail("the victory window stayed after its button was pressed")
        time.sleep(0.05)


VICTORY = "Раво v2.0 - О программе"


if __name__ == "__main__":
    mode = sys.argv[1]
    if mode == "names":
        names(sys.argv[2], sys.argv[3])
    elif mode == "play":
        play(int(sys.argv[2]), int(sys.argv[3]))
    elif mode == "undo":
        undo()
    elif mode == "refuse":
        refuse()
    elif mode == "hear":
        hear(sys.argv[2])
    elif mode == "win":
        win(sys.argv[2])
