"""The menu entry as a desktop's menu reads it (GLib's GDesktopAppInfo, as
GNOME and others do): listed among the applications, under the name of the
language asked for, with the game's icon and its data-directory command.

Usage: LANGUAGE=... menu_entry.py SHARE_DIR DESKTOP_ID EXPECTED_NAME
SHARE_DIR must be the only entry of XDG_DATA_DIRS."""
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio  # noqa: E402

share, app_id, expected_name = sys.argv[1:4]
failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)


listed = {info.get_id(): info for info in Gio.AppInfo.get_all()}
entry = listed.get(app_id + ".desktop")
if entry is None:
    print(f"FAIL: {app_id}.desktop is not among the applications: {sorted(listed)}", file=sys.stderr)
    sys.exit(1)
expect(entry.get_filename().startswith(share + "/applications/"), f"read from {entry.get_filename()}")
expect(entry.should_show(), "hidden from the menu")
expect(entry.get_name() == expected_name, f"named {entry.get_name()!r}, not {expected_name!r}")
expect(entry.get_categories() == "Game;CardGame;", f"categories {entry.get_categories()!r}")
expect(entry.get_commandline() == "ravo --data-dir", f"command line {entry.get_commandline()!r}")
icon = entry.get_icon()
expect(isinstance(icon, Gio.ThemedIcon) and app_id in icon.get_names(), f"icon {icon and icon.to_string()!r}")

for failure in failures:
    print(f"FAIL: menu entry {failure}", file=sys.stderr)
print(f"menu entry: {entry.get_name()} ({entry.get_display_name()}), {entry.get_commandline()}")
sys.exit(1 if failures else 0)
