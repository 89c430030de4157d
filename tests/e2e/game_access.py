"""What the e2e drivers share: writing set files whose right answers they know, and reaching the
game's windows and controls through AT-SPI, as a screen reader does."""
import os
import time

import pyatspi
from gi.repository import GLib

RIGHT = [1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3]  # the right answers of every set written
LETTERS = "abcd"


def write_set(folder, number, word):
    """Set `number` of fifteen questions "WORD i?" with answers "WORD ia" .. "WORD id"."""
    records = []
    for i, right in enumerate(RIGHT, 1):
        answers = [f"{word} {i}{letter}" for letter in LETTERS]
        records.append("\r\n".join([f"{word} {i}?", str(right)] + answers))
    with open(os.path.join(folder, f"{number}.txt"), "w", encoding="utf-8") as f:
        f.write("\r\n".join(records) + "\r\n")


def pump(seconds):
    """Lets AT-SPI's events in for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, test, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        try:
            found = test()
        except GLib.Error:
            # The reveal sleeps the game's main thread for up to a second at a time, longer than
            # AT-SPI waits for an answer; ask again once it is awake.
            continue
        if found:
            return found
    raise SystemExit(f"FAIL: no {what} within {seconds} s")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def the_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Sotnelov":
            return app
    return None


def window(title):
    """The game's window of this title while it is shown, else None."""
    app = the_app()
    if app is None:
        return None
    for i in range(app.childCount):
        win = app.getChildAtIndex(i)
        if win is not None and win.name == title and win.getState().contains(pyatspi.STATE_SHOWING):
            return win
    return None


def find(win, role, name):
    for node in walk(win):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def press(node):
    """The screen reader's "Press" on a control."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))
