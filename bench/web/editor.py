#!/usr/bin/python3
"""The set editor's speed in the page, in headless Chromium at 800 x 600: the page's six sets
opened and shown (from the press of «Редактор наборов» to the first animation frame with the
editor's question list filled, and to the last change of its findings and marks), and the
findings of a fifteen-question set brought up to date after a key (the field's input handled and
the page laid out again); medians and the slowest of N rounds, in milliseconds.

    /usr/bin/python3 bench/web/editor.py [build/web/sotnelov.html] [rounds]
"""
import os
import statistics
import sys

from startup import Browser

page = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/web/sotnelov.html")
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 10

EDITOR = "[...document.querySelectorAll('#desk .dialog:not([hidden])')].pop()"
FIELD = EDITOR + ".querySelector('[aria-label=\"%s\"]')"

# Presses the editor's button and times, from the press: the first frame with the question list
# filled, and the last change to the editor's window in the three seconds after it.
OPEN = """
var done = arguments[arguments.length - 1];
var button = [...document.querySelectorAll('.titlebar .tool')]
    .find(e => e.textContent === 'Редактор наборов');
var start = performance.now(), shown = null, changed = start;
// The editor's own changes, not the game's clock behind it.
var observer = new MutationObserver(function(records) {
  if (records.some(r => (r.target.closest ? r.target : r.target.parentElement).closest('.dialog')))
    changed = performance.now();
});
observer.observe(document.getElementById('desk'),
                 {subtree: true, childList: true, characterData: true, attributes: true});
button.click();
function frame() {
  var list = document.querySelector('#desk .dialog:not([hidden]) [aria-label="Вопросы"]');
  if (shown === null && list && list.options.length === 15) shown = performance.now();
  if (performance.now() - start < 3000) return requestAnimationFrame(frame);
  observer.disconnect();
  done([shown - start, changed - start]);
}
requestAnimationFrame(frame);
"""

# A letter typed at the end of the question: the input handled (the findings of the set brought
# up to date) and the page's layout with it.
KEY = """
var field = %s;
var start = performance.now();
field.value += arguments[0];
field.dispatchEvent(new InputEvent('input', {bubbles: true, data: arguments[0],
                                              inputType: 'insertText'}));
document.body.offsetHeight;
return performance.now() - start;
""" % (FIELD % "Вопрос")


def report(what, times):
    print(f"{what:52} median {statistics.median(times):7.2f} ms   slowest {max(times):7.2f} ms")


def main():
    browser = Browser()
    driver = browser.driver
    opened, settled, typed = [], [], []
    try:
        for _ in range(rounds):
            browser.open("file://" + page)
            browser.wait_for("return !!document.querySelector('#desk .window.main .label')")
            driver.execute_script("[...document.querySelectorAll('#desk .window.main .button')]"
                                  ".find(e => e.textContent.includes('Начать')).click()")
            browser.wait_for("return [...document.querySelectorAll('.titlebar .tool')]"
                             ".some(e => e.textContent === 'Редактор наборов')")
            shown, last = driver.execute_async_script(OPEN)
            opened.append(shown)
            settled.append(last)
            for i in range(30):
                typed.append(driver.execute_script(KEY, "а" if i % 2 else " "))
            browser.close()
    finally:
        browser.quit()
    print(f"set editor in headless Chromium at 800 x 600, {rounds} rounds")
    report("six sets opened and shown (list filled)", opened)
    report("... and every finding and mark in place", settled)
    report("findings up to date after a key, laid out", typed)


if __name__ == "__main__":
    main()
