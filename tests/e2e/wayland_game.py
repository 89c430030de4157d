#!/usr/bin/python3
"""The real game on Qt's Wayland platform under weston, whose desktop shell keeps a panel: every
button of the main window lies inside its client area, and a game starts and plays through the
screen reader's actions (weston's headless back end has no keyboard).
   wayland_game.py SOTNELOV WORK_DIR
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

game_path, work = sys.argv[1], sys.argv[2]
with open(os.path.join(work, "1.txt"), "w", encoding="utf-8") as f:
    f.write("Волна?\r\n1\r\nда\r\nнет\r\nможет быть\r\nне знаю\r\n")


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def window(title):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != "Sotnelov":
            continue
        for j in range(app.childCount):
            win = app.getChildAtIndex(j)
            if win is not None and win.name == title and \
                    win.getState().contains(pyatspi.STATE_SHOWING):
                return win
    return None


def wait_for(what, test, seconds=15.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.1)
        try:
            found = test()
        except GLib.Error:
            continue
        if found:
            return found
    raise SystemExit(f"FAIL: no {what} within {seconds} s")


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def find(win, role, name):
    return next((n for n in walk(win) if n.getRoleName() == role and n.name == name), None)


env = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
game = subprocess.Popen([game_path], cwd=work, env=env)
try:
    main = wait_for("main window", lambda: window('Игра "Сотнелов"'))
    pump(2)  # the compositor sizes the maximised window
    area = main.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    print(f"client area {area.width} x {area.height}")
    for node in walk(main):
        if node.getRoleName() != "push button":
            continue
        box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        print(f"  {node.name}: {box.x},{box.y} {box.width} x {box.height}")
        if box.x < 0 or box.y < 0 or box.x + box.width > area.width or \
                box.y + box.height > area.height:
            raise SystemExit(f"FAIL: '{node.name}' is not whole in the window")
    press(find(main, "push button", "Начать Игру"))
    chooser = wait_for("chooser", lambda: window("Выбор вопросов"))
    press(find(chooser, "label", "1"))
    wait_for("question 1", lambda: any("Вопрос 1 на 100 рублей. Волна?" in n.name
                                      for n in walk(main) if n.getRoleName() == "panel"))
    print("PASS")
finally:
    game.kill()
    game.wait()
