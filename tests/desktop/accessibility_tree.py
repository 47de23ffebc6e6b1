"""Reads the real window of Quelm97 through AT-SPI, as a screen reader does, and checks what it
finds; then types one key and waits for the count panel to announce its new text. Exits 1 with
the faults found."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TEXT = "first\nsecond\nthird line\n"
# The count is the program's own: a line break counts two, as CR LF.
COUNT = len(TEXT) + TEXT.count("\n")
faults = []


def application(name, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit(f"FAIL: no application {name} on the accessibility bus")


def shown(node):
    for child in node:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        yield child
        yield from shown(child)


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


app = application("Quelm97")
frames = [w for w in app if w is not None and "THREE.TXT" in w.name]
if not frames:
    sys.exit("FAIL: no window named after THREE.TXT")
objects = list(shown(frames[0]))

controls = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_BOX,
            pyatspi.ROLE_TEXT, pyatspi.ROLE_TOGGLE_BUTTON)
for node in objects:
    if node.getRole() in controls and not node.name.strip():
        faults.append(f"a {node.getRoleName()} has no name")

texts = [node for node in objects if node.getRole() == pyatspi.ROLE_TEXT]
if len(texts) != 1:
    faults.append(f"{len(texts)} text objects shown, not one")
else:
    memo = texts[0].queryText()
    if memo.getText(0, -1) != TEXT:
        faults.append(f"the text reads {memo.getText(0, -1)!r}")
    # Lines 1, 2 and 3 lie one under the other, as a magnifier following the caret needs.
    tops = [memo.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)[1] for offset in (0, 6, 13)]
    if not tops[0] < tops[1] < tops[2]:
        faults.append(f"characters of lines 1-3 reported at heights {tops}")

panels = {node.description: node for node in objects if node.getRole() == pyatspi.ROLE_LABEL}
for caption in ("Char Count", "Status line", "Date & Time"):
    if caption not in panels:
        faults.append(f"no panel described as {caption}")
    elif text_of(panels[caption]) is None:
        faults.append(f"the {caption} panel has no text")
if "Char Count" in panels and text_of(panels["Char Count"]).strip() != str(COUNT):
    faults.append(f"the count reads {text_of(panels['Char Count'])!r}")

# What a screen reader's "read status bar" speaks: the panels under the one status bar.
bars = [node for node in objects if node.getRole() == pyatspi.ROLE_STATUS_BAR]
if len(bars) != 1 or bars[0].name != "Status bar":
    faults.append(f"status bars shown: {[bar.name for bar in bars]}, not one named Status bar")
else:
    inside = {node.description for node in shown(bars[0])}
    for caption in ("Status line", "Date & Time"):
        if caption not in inside:
            faults.append(f"no panel described as {caption} in the status bar")

# One key typed: the count panel tells its new text. The bridge learns of a new listener a
# moment after it is registered, so the key is typed again until the news comes.
heard = []


def on_insert(event):
    if event.source.description == "Char Count":
        heard.append(event.any_data)
        pyatspi.Registry.stop()


def type_key():
    subprocess.run(["xdotool", "type", "x"], check=True)
    return True


def give_up():
    pyatspi.Registry.stop()
    return False


pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
GLib.timeout_add(500, type_key)
GLib.timeout_add(20000, give_up)
pyatspi.Registry.start()
if not heard:
    faults.append("no text-changed:insert from the count panel after typing")
elif not heard[0].strip().isdigit() or int(heard[0]) <= COUNT:
    faults.append(f"the count panel announced {heard[0]!r}")

for fault in faults:
    print("FAIL:", fault)
sys.exit(1 if faults else 0)
