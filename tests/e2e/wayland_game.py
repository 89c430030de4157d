#!/usr/bin/python3
"""The real game on Qt's Wayland platform under weston, whose desktop shell keeps a panel: every
button of the main window lies inside its client area, and a game starts and plays through the
screen reader's actions (weston's headless back end has no keyboard).
   wayland_game.py SOTNELOV WORK_DIR
"""
import os
import subprocess
import sys

import pyatspi

from game_access import find, press, pump, wait_for, walk, window

game_path, work = sys.argv[1], sys.argv[2]
with open(os.path.join(work, "1.txt"), "w", encoding="utf-8") as f:
    f.write("Волна?\r\n1\r\nда\r\nнет\r\nможет быть\r\nне знаю\r\n")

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
