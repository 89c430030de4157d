#!/usr/bin/python3
"""The browser's game played in headless Chromium from its one HTML file.

  game_test.py PAGE.html SETS_FOLDER

SETS_FOLDER holds the sets the page has inside (run/), whose right answers the games follow."""
import os
import shutil
import struct
import sys
import tempfile
import time
import unittest

from page import TPage

PAGE = SETS = None

HIGHLIGHT = (255, 192, 128)  # the rung the player stands on
GREEN = (0, 128, 0)


def right_answers(set_file):
    with open(set_file, encoding='cp1251') as text:
        lines = text.read().splitlines()
    return [int(lines[at + 1]) for at in range(0, len(lines) - 5, 6)]


def rung_top(rung):
    return 512 - 32 * rung


def near(pixel, colour, slack=12):
    return all(abs(a - b) <= slack for a, b in zip(pixel, colour))


def ink_rows(shot, box, background):
    """The first and last rows of the box where anything but the background is painted."""
    left, top, right, bottom = box
    rows = [y for y in range(top, bottom)
            if any(not near(shot.getpixel((x, y)), background, 100) for x in range(left, right))]
    return (rows[0], rows[-1]) if rows else None


class TGame(unittest.TestCase):
    def setUp(self):
        self.page = TPage(PAGE)
        self.addCleanup(self.page.close)

    def start_with_set(self, digit='3'):
        page = self.page
        page.key('Space')  # the focus starts on «Начать Игру»
        page.wait_for("document.querySelector('#desk .dialog:not([hidden])')", 'the chooser')
        self.assertEqual(page.top_dialog(), 'Выбор вопросов')
        self.assertIn(('button', digit), page.accessibility_nodes())
        page.key('Digit' + digit)
        page.wait_for("!document.querySelector('#desk .dialog:not([hidden])')",
                      'the chooser to close')

    def question(self):
        return self.page.js("document.querySelector('.window.main .label[role=group]')"
                            ".previousElementSibling.firstChild.textContent")

    def clock(self):
        """The time of day the clock shows, in its label at the window's top left corner."""
        return self.page.js("[...document.querySelectorAll('.window.main .label')].find(e => "
                            "e.style.left === '8px' && e.style.top === '8px').firstChild.textContent")

    def said(self):
        return self.page.js("document.querySelector('#announce').textContent")

    def answer_by_key(self, code, key, confirm_code='KeyY', confirm_key='y', meanwhile=()):
        """Answers, confirms, presses the keys `meanwhile` during the reveal and watches it;
        returns whether the right answer flashed."""
        page = self.page
        page.key(code, key)
        page.wait_for("document.querySelector('#desk .dialog:not([hidden])')", 'the confirmation')
        self.assertEqual(page.top_dialog(), 'Confirm')
        before = self.said()
        page.key(confirm_code, confirm_key)
        time.sleep(0.2)
        for pressed in meanwhile:
            page.key(pressed)
        return self.watch_reveal(before)

    def watch_reveal(self, before):
        """Reads the answers' frames until the verdict is said: whether one flashed green."""
        page = self.page
        flashed = False
        deadline = time.monotonic() + 8
        while time.monotonic() < deadline and self.said() == before:
            shot = page.screen()
            for x, y in ((300, 316), (492, 316), (300, 388), (492, 388)):
                flashed |= near(shot.getpixel((x, y)), GREEN)
        return flashed

    def test_a_game_by_keys_in_two_layouts_with_every_lifeline_and_the_money_taken(self):
        page = self.page
        rights = right_answers(os.path.join(SETS, '3.txt'))
        clock = self.clock()
        self.start_with_set('3')
        self.assertIn('трава', self.question())
        self.assertTrue(near(page.screen().getpixel((662, rung_top(1) + 3)), HIGHLIGHT))

        # Question 1 by the Latin layout's letter, confirmed by Y.
        letter = 'abcd'[rights[0] - 1]
        self.assertTrue(self.answer_by_key('Key' + letter.upper(), letter))
        page.wait_for("document.querySelector('#announce').textContent.startsWith('Верно')",
                      'the verdict')
        shot = page.screen()
        self.assertTrue(near(shot.getpixel((662, rung_top(2) + 3)), HIGHLIGHT))
        self.assertTrue(near(shot.getpixel((662, rung_top(1) + 3)), (0, 0, 0)))
        self.assertIn('велосипед', self.question())

        # Question 2 by the same key under a Russian layout (Ф И С В stand on A B C D),
        # confirmed by Enter on the default Yes.
        russian = 'фисв'[rights[1] - 1]
        # Keys pressed during its reveal are dropped, not kept for the next question.
        self.assertTrue(self.answer_by_key('Key' + 'ABCD'[rights[1] - 1], russian, 'Enter', 'Enter',
                                           meanwhile=('Digit1', 'KeyB')))
        page.wait_for("document.querySelector('#announce').textContent.startsWith('Верно')",
                      'the verdict')
        time.sleep(0.5)
        self.assertIsNone(page.top_dialog())

        # 50 : 50 by Tab and Space: two wrong answers go.
        for _ in range(8):
            if page.js("document.activeElement.textContent === '50 : 50'"):
                break
            page.key('Tab')
        page.wait_for("document.activeElement.textContent === '50 : 50'", 'the focus on 50 : 50')
        page.key('Space')
        page.wait_for("document.querySelector('#announce').textContent.startsWith('Остались')",
                      'what is left')
        answers = page.js("[...document.querySelectorAll('.window.main .label[role=button]')]"
                          ".map(e => e.getAttribute('aria-label'))")
        self.assertEqual(len(answers), 2)

        # The poll, closed by Enter.
        page.press_at(*page.centre_of(
            "[...document.querySelectorAll('.button')].find(e => e.textContent === 'Помощь зала')"))
        page.wait_for("document.querySelector('#desk .dialog:not([hidden])')", 'the poll')
        self.assertEqual(page.top_dialog(), 'Помощь зала')
        page.key('Enter')
        page.wait_for("!document.querySelector('#desk .dialog:not([hidden])')", 'the poll to close')

        # The telephone, by mouse.
        page.press_at(*page.centre_of(
            "[...document.querySelectorAll('.button')].find(e => e.textContent === 'Звонок другу')"))
        page.wait_for("document.querySelector('#announce').textContent.startsWith('Звонок другу')",
                      'the telephone')
        self.assertEqual(page.js("[...document.querySelectorAll('.button')]"
                                 ".filter(e => e.disabled).length"), 4)

        # The money taken.
        page.press_at(*page.centre_of(
            "[...document.querySelectorAll('.button')].find(e => e.textContent === 'Забрать деньги')"))
        page.wait_for("document.querySelector('#announce').textContent.startsWith('Поздравляем')",
                      'the money')
        self.assertIn('200 рублей', page.js("document.querySelector('#announce').textContent"))

        # The clock ticked, and the two sounds were heard whole.
        self.assertNotEqual(self.clock(), clock)
        sounds = page.js('window.sotnelovSounds || []')
        self.assertEqual(len(sounds), 2)
        self.assertTrue(all(1.5 < length < 3 for length in sounds), sounds)

    def test_a_game_lost_by_mouse(self):
        page = self.page
        rights = right_answers(os.path.join(SETS, '5.txt'))
        page.press_at(*page.centre_of(
            "[...document.querySelectorAll('.button')].find(e => e.textContent === 'Начать Игру')"))
        page.wait_for("document.querySelector('#desk .dialog:not([hidden])')", 'the chooser')
        # The clock ticks on while a window is open.
        clock = self.clock()
        deadline = time.monotonic() + 3
        while self.clock() == clock and time.monotonic() < deadline:
            time.sleep(0.1)
        self.assertNotEqual(self.clock(), clock)
        page.press_at(*page.centre_of(page.label_with('5')))
        page.wait_for("!document.querySelector('#desk .dialog:not([hidden])')",
                      'the chooser to close')
        wrong = 1 if rights[0] != 1 else 2
        page.press_at(*page.centre_of(
            "document.querySelectorAll('.window.main .label[role=button]')[%d]" % (wrong - 1)))
        page.wait_for("document.querySelector('#desk .dialog:not([hidden])')", 'the confirmation')
        before = self.said()
        page.press_at(*page.centre_of(
            "[...document.querySelectorAll('.dialog .button')].find(e => e.textContent === 'Yes')"))
        self.assertTrue(self.watch_reveal(before))
        said = page.wait_for("document.querySelector('#announce').textContent.startsWith("
                             "'Неверно') && document.querySelector('#announce').textContent",
                             'the verdict')
        self.assertIn('Вы проиграли', said)
        # A press during nothing: the answers take no more presses after the game.
        self.assertEqual(page.js("document.querySelectorAll('.window.main .label[role=button]')"
                                 ".length"), 0)

    def test_the_layout_stands_at_the_desktop_pixels_and_says_what_it_is(self):
        page = self.page
        # Places in the 800 x 600 client area, as the desktop game lays them out.
        places = {
            "[...document.querySelectorAll('.button')].find(e => e.textContent === 'Начать Игру')":
                (344, 536, 113, 25),
            "document.querySelector('.window.main .image')": (208, 8, 385, 137),
            page.label_with('1 000 000'): (656, rung_top(15), 113, 25),
            page.label_with('100'): (656, rung_top(1), 113, 25),
        }
        for element, place in places.items():
            box = page.js(element + '.getBoundingClientRect().toJSON()')
            self.assertEqual((box['x'], box['y'], box['width'], box['height']), place, element)
        shot = page.screen()
        pixels = {
            (100, 200): (0, 128, 128),  # the desk
            (210, 228): (255, 255, 255),  # the question's frame, its 3-pixel pen
            (300, 228): (0, 0, 0),  # inside it
            (217, 340): (255, 255, 255),  # answer a's frame
            (662, rung_top(1) + 3): (0, 0, 0),  # a rung's prize
            (201, 300): (0, 0, 0),  # the line between the columns
        }
        for at, colour in pixels.items():
            self.assertTrue(near(shot.getpixel(at), colour), (at, shot.getpixel(at)))
        # Texts stand where the Linux game draws them at 800 x 600: the rows their letters take.
        teal, black = (0, 128, 128), (0, 0, 0)
        texts = {
            (612, 30, 645, 55, teal): (35, 46),  # the rung number 15, 16 pixels
            (5, 55, 195, 80, teal): (59, 76),  # «Вы заработали:», 19 bold
            (5, 458, 198, 480, teal): (464, 478),  # «Время с начала игры:», 16 bold
            (40, 485, 160, 525, teal): (495, 524),  # the game's time, 32
            (160, 85, 198, 122, teal): (94, 112),  # the sum won, 27 bold
            (660, 33, 765, 53, black): (36, 48),  # «1 000 000», 19 bold
            (20, 345, 185, 415, teal): (358, 404),  # «2026», 67 bold
        }
        for (left, top, right, bottom, background), rows in texts.items():
            got = ink_rows(shot, (left, top, right, bottom), background)
            self.assertTrue(got and all(abs(a - b) <= 1 for a, b in zip(got, rows)),
                            ((left, top), got, rows))
        self.assertEqual(page.js('document.documentElement.lang'), 'ru')
        self.assertEqual(page.js('document.title'), 'Игра "Сотнелов"')

        self.start_with_set('3')
        nodes = page.accessibility_nodes()
        names = [name for _, name in nodes]
        self.assertIn(('button', 'a: зелёного'), nodes)
        self.assertTrue(any('трава' in name for name in names))
        self.assertTrue(any(name.startswith('Вы заработали') for name in names), names)
        self.assertTrue(any(name.endswith('текущий вопрос') for name in names), names)
        page.key('Digit1')
        page.wait_for("document.querySelector('#desk .dialog:not([hidden])')", 'the confirmation')
        self.assertIn(('dialog', 'Confirm'), page.accessibility_nodes())
        page.key('Escape')  # No
        page.wait_for("!document.querySelector('#desk .dialog:not([hidden])')",
                      'the confirmation to close')
        self.assertEqual(page.js("document.querySelector('#announce').textContent.slice(0, 6)"),
                         'Вопрос')

    def test_nothing_leaves_the_page(self):
        page = self.page
        self.start_with_set('1')
        urls = page.requests()
        self.assertTrue(urls)
        for url in urls:
            self.assertTrue(url.startswith(('file://', 'data:')), url)
        self.assertEqual(page.console_errors(), [])

    def test_the_layout_is_scaled_and_centred_on_other_screens(self):
        page = self.page
        for width, height, desk in ((1920, 1080, (240, 0, 1440, 1080)),
                                    (844, 390, (162, 0, 520, 390))):
            page.resize(width, height)
            page.wait_for('window.innerWidth === %d' % width, 'the new viewport')
            time.sleep(0.2)
            box = page.js("document.querySelector('.window.main .client')"
                          ".getBoundingClientRect().toJSON()")
            got = tuple(round(box[k]) for k in ('x', 'y', 'width', 'height'))
            self.assertEqual(got, desk)


def write_wave(path, seconds, rate=8000):
    """A quiet mono tone of 16-bit samples."""
    frames = int(seconds * rate)
    data = struct.pack('<%dh' % frames, *[(i % 40 - 20) * 200 for i in range(frames)])
    with open(path, 'wb') as wave:
        wave.write(b'RIFF' + struct.pack('<I', 36 + len(data)) + b'WAVEfmt ' +
                   struct.pack('<IHHIIHH', 16, 1, 1, rate, rate * 2, 2, 16) + b'data' +
                   struct.pack('<I', len(data)) + data)


class TOwnSets(unittest.TestCase):
    def test_a_set_dropped_on_the_page_takes_the_place_of_the_built_in_one(self):
        folder = tempfile.mkdtemp(prefix='sotnelov-dropped-')
        self.addCleanup(shutil.rmtree, folder)
        dropped = os.path.join(folder, '2.txt')
        with open(dropped, 'w', encoding='cp1251') as own:
            own.write('Брошенный вопрос?\n1\nа\nб\nв\nг\n')
            # Followed by a gigabyte of nothing: the page reads no more than the game needs.
            own.truncate(1 << 30)
        page = TPage(PAGE)
        self.addCleanup(page.close)
        for kind in ('dragEnter', 'dragOver', 'drop'):
            page.cdp('Input.dispatchDragEvent', type=kind, x=400, y=300,
                     data={'items': [], 'files': [dropped], 'dragOperationsMask': 1})
        page.wait_for("document.querySelector('#announce').textContent === 'Свои наборы: 2.'",
                      'the dropped set taken')
        self.assertEqual(page.js("Module.FS.stat('/game/2.txt').size"), 32 << 20)
        page.key('Space')
        page.wait_for("document.querySelector('#desk .dialog:not([hidden])')", 'the chooser')
        page.key('Digit2')
        page.wait_for("document.querySelector('#announce').textContent.includes('Брошенный')",
                      'the dropped question')

    def test_a_set_of_ones_own_plays_and_a_saved_page_plays_it_again(self):
        folder = tempfile.mkdtemp(prefix='sotnelov-own-')
        os.mkdir(os.path.join(folder, 'wav'))
        write_wave(os.path.join(folder, 'wav', 'Angels_F.wav'), 0.5)
        with open(os.path.join(folder, '3.TXT'), 'w', encoding='cp1251', newline='\r\n') as own:
            for n in range(1, 16):
                own.write('Свой вопрос %d?\n2\nпервый\nвторой\nтретий\nчетвёртый\n' % n)
        with open(os.path.join(folder, 'notes.txt'), 'w') as other:
            other.write('not a set\n')
        with open(os.path.join(folder, '4.txt'), 'w', encoding='cp1251') as broken:
            broken.write('Вопрос с ответом не числом?\n2)\n')
        page = TPage(PAGE)
        self.addCleanup(page.close)
        page.key('Space')
        page.wait_for("document.querySelector('#desk .dialog:not([hidden])')", 'the chooser')
        node = page.cdp('DOM.getDocument')['root']['nodeId']
        node = page.cdp('DOM.querySelector', nodeId=node, selector='#own-sets-input')['nodeId']
        page.cdp('DOM.setFileInputFiles', nodeId=node, files=[folder])
        page.wait_for("document.querySelector('.titlebar .status').textContent === "
                      "'Свои наборы: 3, 4; свои звуки.'", 'the own sets taken')
        # A broken set gets the game's error box, and the chooser stays.
        page.key('Digit4')
        page.wait_for("document.querySelectorAll('#desk .dialog:not([hidden])').length === 2",
                      'the error box')
        self.assertEqual(page.top_dialog(), 'Sotnelov')
        self.assertEqual(page.js("[...document.querySelectorAll('#desk .dialog')].pop()"
                                 ".getAttribute('aria-description')"), 'Invalid numeric input.')
        page.key('Enter')
        page.wait_for("document.querySelectorAll('#desk .dialog:not([hidden])').length === 1",
                      'the error box to close')
        page.key('Digit3')
        page.wait_for("document.querySelector('#announce').textContent.includes('Свой вопрос 1?')",
                      'the own question')
        # A right answer sounds the player's own sound.
        page.key('KeyB')
        page.wait_for("document.querySelector('#desk .dialog:not([hidden])')", 'the confirmation')
        page.key('KeyY')
        page.wait_for("document.querySelector('#announce').textContent.startsWith('Верно')",
                      'the verdict')
        self.assertEqual(page.js('window.sotnelovSounds'), [0.5])

        # Leaving the page asks first; opened again, it has its own sets alone.
        page.driver.refresh()
        page.wait_for("document.querySelector('#desk .window.main .label')", 'the page again')
        self.assertTrue(page.asked_before_leaving())
        page.key('Space')
        page.wait_for("document.querySelector('#desk .dialog:not([hidden])')", 'the chooser')
        self.assertTrue(page.js("document.querySelector('.titlebar .tool[hidden]')"))  # lost
        page.cdp('DOM.setFileInputFiles',
                 nodeId=page.cdp('DOM.querySelector',
                                 nodeId=page.cdp('DOM.getDocument')['root']['nodeId'],
                                 selector='#own-sets-input')['nodeId'], files=[folder])
        page.wait_for("document.querySelector('.titlebar .status').textContent === "
                      "'Свои наборы: 3, 4; свои звуки.'", 'the own sets taken again')
        # Saved with it, the page plays it as its own.
        page.press_at(*page.centre_of(
            "[...document.querySelectorAll('.tool')].find(e => e.textContent.startsWith("
            "'Сохранить'))"))
        saved = self.wait_for_download(page)
        self.assertTrue(saved.endswith('.html'))
        page.open(saved)
        page.key('Space')
        page.wait_for("document.querySelector('#desk .dialog:not([hidden])')", 'the chooser')
        page.key('Digit3')
        page.wait_for("document.querySelector('#announce').textContent.includes('Свой вопрос 1?')",
                      'the own question in the saved page')

    def wait_for_download(self, page):
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            done = [name for name in os.listdir(page.downloads) if name.endswith('.html')]
            if done:
                return os.path.join(page.downloads, done[0])
            time.sleep(0.1)
        raise AssertionError('the page was not saved')


if __name__ == '__main__':
    PAGE, SETS = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
