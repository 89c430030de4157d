#!/usr/bin/python3
"""The real game on Qt's Wayland platform under weston, whose desktop shell keeps a panel: every
button of the main window lies inside its client area, and a game is played by keys, typed into
weston's own window by xdotool.

A key right after a dialog closes: weston hands the keyboard back to the main window only when
the closed window has faded out (its close-animation, "fade" unless set otherwise); until then
no window has the keyboard and weston drops the key. With close-animation=none the key goes 0.05 s
after the dialog; with the fade it goes the moment the main window is active again. Either way
it must act: nothing in the game may drop it.
   wayland_game.py SOTNELOV WORK_DIR CLOSE_ANIMATION
"""
import os
import subprocess
import sys
import time

import pyatspi

from game_access import pump, wait_for, walk, window, write_set

game_path, work, close_animation = sys.argv[1], sys.argv[2], sys.argv[3]
MAIN = 'Игра "Сотнелов"'
write_set(work, 1, "Волна")


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=10)


def compositor_window():
    """Weston's own X window, which takes the keys for the Wayland windows inside it."""
    listed = subprocess.run(["xdotool", "search", "--name", ""], capture_output=True, text=True)
    for candidate in listed.stdout.split():
        name = subprocess.run(["xdotool", "getwindowname", candidate], capture_output=True,
                              text=True).stdout
        if name.startswith("Weston Compositor"):
            return candidate
    raise SystemExit("FAIL: no weston window")


def active(title):
    win = window(title)
    return win is not None and win.getState().contains(pyatspi.STATE_ACTIVE)


def question_shown(number):
    main = window(MAIN)
    return main is not None and any(f"Вопрос {number} на" in node.name for node in walk(main)
                                    if node.getRoleName() == "panel")


def key_after_dialog(name):
    """Presses a key as soon after a dialog closed as weston lets it reach the main window."""
    closed = time.monotonic()
    if close_animation == "none":
        pump(0.05)
    else:
        wait_for("the main window active again", lambda: active(MAIN))
    print(f"  key '{name}' {time.monotonic() - closed:.2f} s after the dialog closed")
    key(name)


print(f"weston with close-animation={close_animation}:")
env = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
game = subprocess.Popen([game_path], cwd=work, env=env)
try:
    wait_for("main window", lambda: active(MAIN))
    pump(2)  # the compositor sizes the maximised window
    main = window(MAIN)
    area = main.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    print(f"  client area {area.width} x {area.height}")
    for node in walk(main):
        if node.getRoleName() != "push button":
            continue
        box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        if box.x < 0 or box.y < 0 or box.x + box.width > area.width or \
                box.y + box.height > area.height:
            raise SystemExit(f"FAIL: '{node.name}' is not whole in the window")
    # Weston takes keys once it has handled the X focus coming to its window: a key sent before
    # that is lost, so the first press is repeated until the chooser opens.
    subprocess.run(["xdotool", "windowfocus", "--sync", compositor_window()], check=True,
                   timeout=10)
    pump(0.5)
    for attempt in range(5):
        key("Return")  # «Начать Игру» has the focus
        try:
            wait_for("the chooser", lambda: active("Выбор вопросов"), seconds=2)
            break
        except SystemExit:
            if attempt == 4:
                raise
    key("1")
    wait_for("question 1", lambda: question_shown(1) and not window("Выбор вопросов"))
    key_after_dialog("1")
    wait_for("the confirmation after the chooser", lambda: active("Confirm"))
    key("n")  # No
    wait_for("the confirmation closed", lambda: not window("Confirm"))
    key_after_dialog("1")
    wait_for("the confirmation after No", lambda: active("Confirm"))
    key("Return")  # Yes
    wait_for("question 2", lambda: question_shown(2), seconds=20)
    print("  PASS")
finally:
    game.kill()
    game.wait()
