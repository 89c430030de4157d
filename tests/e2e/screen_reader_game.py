#!/usr/bin/python3
"""Plays the real game while Orca listens, and checks what Orca says at each step: by keys, by
quick keys, and through the accessibility action "Press" (as switch access, voice control and
scripts press, leaving the focus where it was).

Runs inside with_orca.sh (ORCA_LOG names Orca's debug log, where every phrase it speaks is a
"SPEECH OUTPUT" line). Keys go in through xdotool, presses through AT-SPI.
   screen_reader_game.py SOTNELOV WORK_DIR
"""
import os
import re
import subprocess
import sys
import time

from game_access import LETTERS, find, press, wait_for, window, write_set

game_path, work = sys.argv[1], sys.argv[2]
log_path = os.environ["ORCA_LOG"]
MAIN = 'Игра "Сотнелов"'


def question(word, i):
    prize = ["100", "200", "300", "500", "1 000"][i - 1]
    answers = " ".join(f"{l}: {word} {i}{l}." for l in LETTERS)
    return f"Вопрос {i} на {prize} рублей. {word} {i}? {answers}"


write_set(work, 1, "Слух")
write_set(work, 2, "Приз")
write_set(work, 3, "Жест")
write_set(work, 4, "Миг")

spoken_seen = 0  # phrases already matched: each step looks only at what came after


def spoken():
    with open(log_path, encoding="utf-8", errors="replace") as f:
        return re.findall(r"SPEECH OUTPUT: '(.*)' ?\{'established", f.read())


def hear(phrase, seconds=30.0):
    """Waits until Orca speaks a phrase that holds the text, after the last one heard; returns it."""
    global spoken_seen
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        phrases = spoken()
        for i in range(spoken_seen, len(phrases)):
            if phrase in phrases[i]:
                print(f"  heard: {phrases[i]}", flush=True)
                spoken_seen = i + 1
                return phrases[i]
        time.sleep(0.1)
    tail = "\n    ".join(spoken()[spoken_seen:])
    raise SystemExit(f"FAIL: Orca never said '{phrase}'; it said since:\n    {tail}")


def never_said(phrase):
    for said in spoken()[spoken_seen:]:
        if phrase in said:
            raise SystemExit(f"FAIL: Orca said '{said}'")


def window_id(title):
    end = time.monotonic() + 10
    while time.monotonic() < end:
        found = subprocess.run(["xdotool", "search", "--name", f"^{re.escape(title)}$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    raise SystemExit(f"FAIL: no window '{title}'")


def focus(title):
    subprocess.run(["xdotool", "windowfocus", window_id(title)], check=True, timeout=10)
    time.sleep(0.2)


def keys(title, *names):
    """Types keys into a window, as a player whose focus is in it."""
    focus(title)
    subprocess.run(["xdotool", "key", "--delay", "120", *names], check=True, timeout=30)


def hold(title, name, seconds):
    """Holds a key down, so that the keyboard repeats it."""
    focus(title)
    subprocess.run(["xdotool", "keydown", name], check=True)
    time.sleep(seconds)
    subprocess.run(["xdotool", "keyup", name], check=True)


def answer(key):
    keys(MAIN, key)
    hear("alert Confirm")
    keys("Confirm", "Return")


def answer_quickly(key):
    """The answer's key, then Enter as soon as the question is up: the reveal starts while Orca
    is still busy with the question."""
    focus(MAIN)
    subprocess.run(["xdotool", "key", key], check=True, timeout=10)
    window_id("Confirm")
    subprocess.run(["xdotool", "key", "Return"], check=True, timeout=10)


def press_in(title, role, name):
    """Presses a control through its accessibility action, as switch access does."""
    node = wait_for(f"{role} '{name}' in '{title}'",
                    lambda: window(title) and find(window(title), role, name))
    press(node)


def start_by_action(number, word):
    """Starts a game with set `number` through the actions, hearing the sets still offered."""
    press_in(MAIN, "push button", "Начать Игру")
    offered = ", ".join(str(n) for n in range(number, 7))
    hear(f"Наборы вопросов {offered}. Выберите набор клавишей")
    press_in("Выбор вопросов", "label", str(number))
    hear(question(word, 1))


env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
game = subprocess.Popen([game_path], cwd=work, env=env)
try:
    hear(f"{MAIN} frame")
    hear("Начать Игру push button")
    # The keyboard repeats a held key ten times a second: enough to press a chain of buttons if
    # repeats acted, and few enough that Orca, which echoes each key, keeps up.
    subprocess.run(["xset", "r", "on"], check=True)
    subprocess.run(["xset", "r", "rate", "300", "10"], check=True)

    print("a game with the lifelines, lost on question 2:")
    keys(MAIN, "Return")
    hear("Выбор вопросов dialog Наборы вопросов 1, 2, 3, 4, 5, 6. Выберите набор клавишей")
    keys("Выбор вопросов", "1")
    hear(question("Слух", 1))
    answer("1")
    hear("Верно! Вы заработали 100 рублей. " + question("Слух", 2))

    # Space held on 50 : 50 uses it once; its repeats press nothing else.
    keys(MAIN, "Tab")
    hear("50 : 50 push button")
    hold(MAIN, "space", 1.5)
    left = hear("Остались ответы: ")
    wrong_left = next(l for l in "acd" if f"{l}: Слух 2{l}" in left)
    time.sleep(1)
    never_said("Помощь зала dialog")
    keys(MAIN, "Tab")
    hear("Помощь зала push button")
    never_said("grayed")

    keys(MAIN, "space")
    hear("Помощь зала dialog")
    keys("Помощь зала", "Return")
    hear("Помощь зала: a: ")
    keys(MAIN, "Tab")
    hear("Звонок другу push button")
    keys(MAIN, "space")
    hear("Звонок другу: позвоните другу")

    # A held Enter after a reveal presses nothing: the focus rests on the question.
    answer(wrong_left)
    hear("Неверно. Правильный ответ b: Слух 2b. "
         "Вы проиграли !!! У вас осталась несгораемая сумма 0 рублей !!!", seconds=20)
    hold(MAIN, "Return", 1.5)
    time.sleep(2)
    never_said("Выбор вопросов dialog")

    print("a game whose money is taken:")
    keys(MAIN, "Tab")
    hear("Начать Игру push button")
    keys(MAIN, "Return")
    hear("Наборы вопросов 2, 3, 4, 5, 6. Выберите набор клавишей")
    keys("Выбор вопросов", "2")
    hear(question("Приз", 1))
    answer("a")
    hear("Верно! Вы заработали 100 рублей. " + question("Приз", 2))
    hold(MAIN, "Return", 1.5)  # repeats of Enter after the reveal press nothing
    keys(MAIN, "Tab", "Tab", "Tab", "Tab")
    hear("Забрать деньги push button")
    keys(MAIN, "space")
    hear("Поздравляем!!! Вы выиграли 100 рублей !!!")

    print("a game pressed through the accessibility action, answered quickly:")
    start_by_action(3, "Жест")
    answer_quickly("1")
    hear("Верно! Вы заработали 100 рублей. " + question("Жест", 2))
    press_in(MAIN, "push button", "50 : 50")
    hear("Остались ответы: ")
    press_in(MAIN, "push button", "Помощь зала")
    hear("Помощь зала dialog")
    press_in("Помощь зала", "push button", "ОК")
    hear("Помощь зала: a: ")
    press_in(MAIN, "push button", "Звонок другу")
    hear("Звонок другу: позвоните другу")
    press_in(MAIN, "push button", "Забрать деньги")
    hear("Поздравляем!!! Вы выиграли 100 рублей !!!")

    print("a game lost by a quick answer:")
    start_by_action(4, "Миг")
    answer_quickly("2")
    hear("Неверно. Правильный ответ a: Миг 1a. "
         "Вы проиграли !!! У вас осталась несгораемая сумма 0 рублей !!!", seconds=20)
    print("PASS")
finally:
    game.kill()
    game.wait()
