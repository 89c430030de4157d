#!/usr/bin/python3
"""Plays the real game with the keyboard alone, then through a screen reader's actions alone.

Runs inside an Xvfb display and a D-Bus session (keyboard_test.sh sets both up). Keys go in
through xdotool, in the Latin and the Russian layout; the screen reader's view is AT-SPI's, read
with pyatspi: the names it is told when a question appears, the actions it is offered, and the
"Press" actions it uses.   keyboard_and_screen_reader.py SOTNELOV WORK_DIR
"""
import os
import subprocess
import sys

import pyatspi

from game_access import LETTERS, actions, find, press, pump, wait_for, walk, window, write_set

game_path, work = sys.argv[1], sys.argv[2]
write_set(work, 1, "Клавиши")
write_set(work, 2, "Чтец")

named = []  # (role, name) of every accessible-name change, in order


def on_name_change(event):
    try:
        named.append((event.source.getRoleName(), event.source.name))
    except Exception:  # the object may be gone already
        pass


pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")


def labels(win):
    """The texts a screen reader finds: the labels, and the question frame (a panel that speaks
    each question whole)."""
    return [node.name for node in walk(win) if node.getRoleName() in ("label", "panel")]


def shows(win, text):
    return any(text in name for name in labels(win))


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def key_to(title, *keys):
    """Types keys into a window, as a player whose focus is in it."""
    win_id = wait_for(f"X window '{title}'", lambda: subprocess.run(
        ["xdotool", "search", "--name", title], capture_output=True, text=True).stdout.split())[0]
    xdotool("windowfocus", "--sync", win_id)
    xdotool("key", "--delay", "80", *keys)


def question_shows(win, text):
    return wait_for(f"question '{text}'", lambda: shows(win, text), seconds=12)


def focused_button(win):
    for node in walk(win):
        if node.getRoleName() == "push button" and node.getState().contains(pyatspi.STATE_FOCUSED):
            return node.name
    return None


def tab_to(win, caption):
    for _ in range(8):
        if focused_button(win) == caption:
            return
        key_to('Игра "Сотнелов"', "Tab")
        pump(0.2)
    raise SystemExit(f"FAIL: Tab never reached '{caption}' (focus on {focused_button(win)!r})")


env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
game = subprocess.Popen([game_path], cwd=work, env=env)
try:
    main = wait_for("main window in AT-SPI", lambda: window('Игра "Сотнелов"'))

    # The keyboard game: Enter on "Начать Игру", 1 in the chooser.
    key_to('Игра "Сотнелов"', "Return")
    wait_for("chooser", lambda: window("Выбор вопросов"))
    pump(0.5)
    named.clear()
    key_to("Выбор вопросов", "1")
    question_shows(main, "Клавиши 1?")
    pump(0.5)
    print("A screen reader is told, when question 1 appears:")
    for role, name in named:
        if name:
            print(f"  {role}: {name}")
    told = [name for _, name in named]
    for expected in ["Клавиши 1?"] + [f"{l}: Клавиши 1{l}" for l in LETTERS]:
        if not any(expected in name for name in told):
            raise SystemExit(f"FAIL: no name-change event for '{expected}'")
    for letter in LETTERS:
        answer = find(main, "label", f"{letter}: Клавиши 1{letter}")
        print(f"  actions offered on '{answer.name}': {actions(answer)}")
        if actions(answer) != ["Press"]:
            raise SystemExit("FAIL: an answer offers no Press")
    question_frame = next(n for n in walk(main) if n.getRoleName() == "panel")
    if actions(question_frame):
        raise SystemExit("FAIL: the question offers an action")
    sums = {n.name for n in walk(main) if n.getRoleName() == "label"}
    for expected in ["Вы заработали: 0", "При неверном ответе у вас останется: 0",
                     "При неверном ответе вы потеряете: 0", "100 — текущий вопрос"]:
        if expected not in sums:
            raise SystemExit(f"FAIL: no label reads '{expected}'")

    def answer_by_keys(number, key):
        key_to('Игра "Сотнелов"', key)
        wait_for("confirmation", lambda: window("Confirm"))
        key_to("Confirm", "Return")
        question_shows(main, f"Клавиши {number + 1}?")

    answer_by_keys(1, "1")            # a, by its digit
    answer_by_keys(2, "b")            # b, by its Latin letter
    tab_to(main, "50 : 50")
    key_to('Игра "Сотнелов"', "space")
    wait_for("50 : 50", lambda: sum(1 for n in labels(main) if n.startswith("c: ")) == 1
             and sum(1 for n in labels(main) if n[:3] in ("a: ", "b: ", "d: ")) == 1)
    removed = [n for n in walk(main) if n.getRoleName() == "label" and n.name == ""]
    if len(removed) != 2 or any(actions(n) for n in removed):
        raise SystemExit("FAIL: the two answers 50 : 50 removed should be empty and offer nothing")
    print("after 50 : 50 the two removed answers offer no action")
    subprocess.run(["setxkbmap", "-layout", "ru"], check=True)
    answer_by_keys(3, "Cyrillic_es")  # c, where Latin C stands: "с" in the Russian layout
    tab_to(main, "Помощь зала")
    key_to('Игра "Сотнелов"', "space")
    wait_for("poll", lambda: window("Помощь зала"))
    key_to("Помощь зала", "Escape")
    wait_for("poll closed", lambda: window("Помощь зала") is None)
    answer_by_keys(4, "Cyrillic_ve")  # d: "в"
    answer_by_keys(5, "Cyrillic_ef")  # a: "ф"
    subprocess.run(["setxkbmap", "-layout", "us"], check=True)
    tab_to(main, "Забрать деньги")
    key_to('Игра "Сотнелов"', "space")
    wait_for("money taken", lambda: shows(main, "Поздравляем!!! Вы выиграли 1000 рублей !!!"))
    print("keyboard game: five answers, 50 : 50 and the poll by keys, money taken: 1000")

    # The screen reader's game: every step is an AT-SPI "Press".
    start = find(main, "push button", "Начать Игру")
    press(start)
    chooser = wait_for("chooser", lambda: window("Выбор вопросов"))
    set_one = find(chooser, "label", "1")
    if set_one is not None and actions(set_one):
        raise SystemExit("FAIL: the set played before still offers Press")
    press(find(chooser, "label", "2"))
    question_shows(main, "Чтец 1?")

    def answer_by_press(letter, number):
        press(find(main, "label", f"{letter}: Чтец {number}{letter}"))
        confirm = wait_for("confirmation", lambda: window("Confirm"))
        press(find(confirm, "push button", "Yes"))

    answer_by_press("a", 1)
    question_shows(main, "Чтец 2?")
    answer_by_press("a", 2)           # wrong: b is right
    wait_for("lost ending", lambda: shows(
        main, "Вы проиграли !!! У вас осталась несгораемая сумма 0 рублей !!!"), seconds=12)
    print("screen-reader game: set 2 and two answers by Press, lost with 0")
    print("PASS")
finally:
    game.kill()
    game.wait()
