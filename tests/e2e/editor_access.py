"""The set editor as a screen reader meets it through AT-SPI: every field, list and button by the
name its visible label gives, a finding in the description of the field it concerns, and a text
typed through the accessibility interface taken as typed by keys.
    editor_access.py EDITOR WORK"""
import os
import subprocess
import sys

import pyatspi
from game_access import pump, wait_for, walk

editor_path, work = sys.argv[1], sys.argv[2]
with open(os.path.join(work, "1.txt"), "w", encoding="utf-8") as f:
    f.write("Какая река длиннее?\n2\nДунай\nВолга\nДнепр\nВолга\n")

NAMES = [("text", "Вопрос"), ("text", "Ответ a"), ("text", "Ответ b"), ("text", "Ответ c"),
         ("text", "Ответ d"), ("combo box", "Верный ответ"), ("combo box", "Набор"),
         ("list", "Вопросы"), ("list", "Замечания"), ("push button", "Открыть…"),
         ("push button", "Сохранить"), ("push button", "Играть")]


def the_editor():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Sotnelov-edit":
            for k in range(app.childCount):
                win = app.getChildAtIndex(k)
                if win is not None and win.name.startswith("Редактор наборов"):
                    return win
    return None


env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
editor = subprocess.Popen([editor_path, work], env=env)
try:
    win = wait_for("editor window", the_editor)
    nodes = {}
    for node in walk(win):
        nodes.setdefault((node.getRoleName(), node.name), node)
    found = {key for key in NAMES if key in nodes}
    print("named:", sorted(name for _, name in found))
    missing = [key for key in NAMES if key not in found]
    if missing:
        roles = sorted({(n.getRoleName(), n.name) for n in walk(win) if n.name})
        raise SystemExit(f"FAIL: not found {missing}; the window has {roles}")
    if not any(node.getRoleName() == "filler" or node.name == "Как в игре" for node in walk(win)):
        raise SystemExit("FAIL: no «Как в игре»")

    answer_d = nodes[("text", "Ответ d")]
    said = wait_for("the finding in «Ответ d»'s description",
                    lambda: "одинаково" in answer_d.description and answer_d.description)
    print("«Ответ d» says:", said)

    # Typed through the accessibility interface, as a screen reader's or an input method's text.
    text = answer_d.queryEditableText()
    text.setTextContents("Рейн")
    wait_for("the finding to go", lambda: "одинаково" not in answer_d.description)
    print("after «Рейн» in «Ответ d», its description is:", repr(answer_d.description))
    print("PASS")
finally:
    editor.kill()
    editor.wait()
