#!/usr/bin/python3
"""The set editor in the game's page, in headless Chromium: opened from the set chooser, typed
into as an author types (Input.insertText), saved as downloads, and played in the page's game.

  editor_test.py PAGE.html SETS_FOLDER

SETS_FOLDER holds the sets the page has inside (run/)."""
import os
import shutil
import sys
import tempfile
import time
import unittest

from page import TPage
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'sheet'))
from sheet_text_test import ods  # noqa: E402
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

PAGE = SETS = None

CHOOSER_OPEN = "document.querySelectorAll('#desk .dialog:not([hidden])').length === 1"
EDITOR_OPEN = "document.querySelectorAll('#desk .dialog:not([hidden])').length === 2"
QUESTION_OPEN = "document.querySelectorAll('#desk .dialog:not([hidden])').length === 3"
TOP_WINDOW = "[...document.querySelectorAll('#desk .dialog:not([hidden])')].pop()"


def record(question, right, answers):
    """A question as the editor writes it in Windows-1251."""
    return ''.join(line + '\r\n' for line in [question, str(right)] + answers).encode('cp1251')


def built_in_set(number):
    """The page's own set, as records of six lines each, in bytes."""
    with open(os.path.join(SETS, '%d.txt' % number), 'rb') as set_file:
        lines = set_file.read().split(b'\r\n')[:-1]
    return [b''.join(line + b'\r\n' for line in lines[at:at + 6]) for at in range(0, len(lines), 6)]


def write_set(folder, name, question):
    with open(os.path.join(folder, name), 'w', encoding='cp1251', newline='\r\n') as own:
        own.write('%s\n1\nпервый\nвторой\nтретий\nчетвёртый\n' % question)


class TEditor(unittest.TestCase):
    def setUp(self):
        self.page = TPage(PAGE)
        self.addCleanup(self.page.close)
        self.page.key('Space')  # «Начать Игру»
        self.page.wait_for(CHOOSER_OPEN, 'the chooser')

    def tearDown(self):
        self.assertEqual(self.page.console_errors(), [])

    def open_editor(self):
        self.page.press_at(*self.page.centre_of(
            "[...document.querySelectorAll('.titlebar .tool')].find(e => "
            "e.textContent === 'Редактор наборов')"))
        self.page.wait_for(EDITOR_OPEN, 'the editor')
        self.assertEqual(self.page.top_dialog(), 'Редактор наборов — наборы этой страницы')

    def field(self, name):
        return "document.querySelector('#desk .dialog [aria-label=\"%s\"]')" % name

    def choose(self, name, index):
        Select(self.page.driver.find_element(
            By.CSS_SELECTOR, '#desk .dialog [aria-label="%s"]' % name)).select_by_index(index)

    def choose_set(self, number, first_question):
        self.choose('Набор', number - 1)
        self.page.wait_for(self.field('Вопрос') + '.value === %r' % first_question,
                           'set %d in the editor' % number)

    def type_into(self, name, text):
        """Clicks into the field, selects its text and types over it."""
        self.page.press_at(*self.page.centre_of(self.field(name)))
        self.page.js(self.field(name) + '.select()')
        self.page.cdp('Input.insertText', text=text)

    def press(self, caption):
        self.page.press_at(*self.page.centre_of(
            "[...document.querySelectorAll('#desk .dialog .button')].find(e => "
            "e.textContent === %r)" % caption))

    def choose_files(self, caption, path):
        """Presses the button and gives the page's file chooser that it opens this path."""
        page = self.page
        page.cdp('Page.setInterceptFileChooserDialog', enabled=True)
        before = len(page.events('Page.fileChooserOpened'))
        self.press(caption)
        deadline = time.monotonic() + 15
        while len(page.events('Page.fileChooserOpened')) == before and time.monotonic() < deadline:
            time.sleep(0.1)
        chooser = page.events('Page.fileChooserOpened')[-1]
        page.cdp('DOM.setFileInputFiles', files=[path], backendNodeId=chooser['backendNodeId'])

    def findings(self):
        return self.page.js("[...%s.options].map(o => o.textContent)" % self.field('Замечания'))

    def marks(self):
        """What stands beside the fields: the worst finding of each."""
        return self.page.js("[...document.querySelectorAll('#desk .dialog .label')]"
                            ".map(e => e.textContent).filter(t => /^[!×] /.test(t))")

    def wait_for_download(self, name):
        path = os.path.join(self.page.downloads, name)
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            if os.path.exists(path):
                with open(path, 'rb') as saved:
                    return saved.read()
            time.sleep(0.1)
        raise AssertionError(name + ' was not downloaded')

    def test_a_question_typed_is_checked_saved_as_the_game_reads_it_and_played(self):
        page = self.page
        self.open_editor()
        nodes = page.accessibility_nodes()
        for node in (('combobox', 'Набор'), ('listbox', 'Вопросы'), ('textbox', 'Вопрос'),
                     ('textbox', 'Ответ a'), ('textbox', 'Ответ b'), ('textbox', 'Ответ c'),
                     ('textbox', 'Ответ d'), ('combobox', 'Верный ответ'),
                     ('listbox', 'Замечания'), ('StaticText', 'Как в игре'),
                     ('button', 'Сохранить'), ('button', 'Играть')):
            self.assertIn(node, nodes)

        self.choose_set(2, 'Сколько будет дважды два?')
        answers = ['Москва', 'Санкт-Петербург', 'Казань', 'Москва']
        self.type_into('Вопрос', 'Какой город стоит на Неве?')
        for letter, answer in zip('abcd', answers):
            self.type_into('Ответ ' + letter, answer)
        self.choose('Верный ответ', 1)
        # Two answers alike are found as they are typed, in the list and beside answer d, and
        # are gone once one of them differs.
        alike = 'ответы a и d вопроса 1 читаются одинаково: «Москва»'
        page.wait_for(self.field('Замечания') + '.textContent.includes(%r)' % alike,
                      'the finding of two answers alike')
        self.assertEqual(self.marks(), ['! предупреждение: ' + alike])
        answers[3] = 'Новгород'
        self.type_into('Ответ d', answers[3])
        page.wait_for('!' + self.field('Замечания') + ".textContent.includes('одинаково')",
                      'the finding gone')
        self.assertEqual(self.marks(), [])
        self.assertIn('Какой город стоит на Неве?', page.js(
            "[...document.querySelectorAll('#desk .dialog .label')].map(e => e.textContent)"))

        # Saved, the set is downloaded as the game reads it: Windows-1251 with CR LF, the other
        # questions as they were.
        self.press('Сохранить')
        saved = self.wait_for_download('2.txt')
        expected = [record('Какой город стоит на Неве?', 2, answers)] + built_in_set(2)[1:]
        self.assertEqual(saved, b''.join(expected))
        self.assertFalse(page.js("[...document.querySelectorAll('.titlebar .tool')].find(e => "
                                 "e.textContent.startsWith('Сохранить игру')).hidden"))

        # «Играть» closes the editor and picks its set in the chooser: the game asks the question.
        self.press('Играть')
        page.wait_for("!document.querySelector('#desk .dialog:not([hidden])')",
                      'the editor and the chooser to close')
        page.wait_for("document.querySelector('#announce').textContent.includes("
                      "'Какой город стоит на Неве? a: Москва. b: Санкт-Петербург.')",
                      'the question in the game')
        self.assertIn('Какой город стоит на Неве?', page.js(
            "[...document.querySelectorAll('.window.main .label')].map(e => e.textContent)"))

    def test_a_fifteen_question_set_is_written_from_nothing_saved_reopened_and_played(self):
        page = self.page
        self.open_editor()
        self.choose_set(6, built_in_set(6)[0].decode('cp1251').split('\r\n')[0])
        questions = "%s.options.length" % self.field('Вопросы')
        for _ in range(15):
            self.press('Удалить')
        page.wait_for(questions + ' === 0', 'set 6 emptied')
        rivers = ['Волга', 'Дон', 'Обь', 'Лена', 'Енисей']
        written = []
        for q in range(15):
            self.press('Добавить')
            page.wait_for(questions + ' === %d' % (q + 1), 'question %d added' % (q + 1))
            text = 'Вопрос номер %d: какая река?' % (q + 1)
            answers = ['%s %d' % (rivers[(q + i) % 5], q + 1) for i in range(4)]
            self.type_into('Вопрос', text)
            for letter, answer in zip('abcd', answers):
                self.type_into('Ответ ' + letter, answer)
            self.choose('Верный ответ', q % 4)
            written.append(record(text, q % 4 + 1, answers))
        page.wait_for("[...document.querySelectorAll('#desk .dialog .button')].find(e => "
                      "e.textContent === 'Сохранить' && !e.disabled)", 'something to save')
        self.assertFalse(any('error' in line for line in self.findings()), self.findings())
        self.press('Сохранить')
        saved = self.wait_for_download('6.txt')
        self.assertEqual(saved, b''.join(written))

        # Opened again from a folder with the downloaded file, the set is as it was written.
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        shutil.copy(os.path.join(page.downloads, '6.txt'), folder)
        self.choose_files('Открыть…', folder)
        page.wait_for(self.field('Набор') + '.selectedIndex === 5 && ' + questions + ' === 15',
                      'the saved set reopened')
        self.assertEqual(page.js(self.field('Вопрос') + '.value'), 'Вопрос номер 1: какая река?')

        self.press('Играть')
        page.wait_for("document.querySelector('#announce').textContent.includes("
                      "'Вопрос номер 1: какая река? a: Волга 1.')", 'the set in the game')

    def test_a_spreadsheet_book_and_pasted_cells_are_taken_and_a_set_saved_for_moodle(self):
        page = self.page
        self.open_editor()
        self.choose_set(5, built_in_set(5)[0].decode('cp1251').split('\r\n')[0])
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        book = os.path.join(folder, 'викторина.ods')

        def row(*texts):
            return '<table:table-row>%s</table:table-row>' % ''.join(
                '<table:table-cell office:value-type="string"><text:p>%s</text:p>'
                '</table:table-cell>' % text for text in texts)
        with open(book, 'wb') as out:
            out.write(ods('<table:table table:name="Лист1">%s%s</table:table>' % (
                row('Вопрос', 'Ответ 1', 'Ответ 2', 'Ответ 3', 'Ответ 4', 'Верный'),
                row('Какая река длиннее?', 'Дунай', 'Волга', 'Днепр', 'Рейн', '2'))))
        self.choose_files('Взять вопросы…', book)
        page.wait_for(QUESTION_OPEN, 'the window of what is taken')
        self.assertEqual(page.top_dialog(), 'Взять вопросы — викторина.ods')
        self.assertIn('Вопросов в файле: 1', page.js(TOP_WINDOW + '.textContent'))
        # Over set 5's first question, as the author chooses.
        Select(page.driver.execute_script(
            'return ' + TOP_WINDOW + '.querySelector(\'[aria-label="Куда"]\')')).select_by_index(1)
        page.wait_for(TOP_WINDOW + ".textContent.includes('станет вопросом 1 набора 5.txt')",
                      'the place chosen')
        self.press('Взять')
        page.wait_for(EDITOR_OPEN, 'the editor again')
        page.wait_for(self.field('Вопрос') + ".value === 'Какая река длиннее?'", 'the question taken')
        self.assertEqual(page.js(self.field('Ответ b') + '.value'), 'Волга')

        # Cells pasted into the question list; every built-in set is full, so over set 6's first
        # question.
        page.js("(function() { var list = %s; list.focus(); var data = new DataTransfer();"
                " data.setData('text/plain', 'Столица Франции?\\tПариж\\tЛион\\tМарсель"
                "\\tНицца\\t1\\n'); list.dispatchEvent(new ClipboardEvent('paste', "
                "{clipboardData: data, bubbles: true, cancelable: true})); })()"
                % self.field('Вопросы'))
        page.wait_for(QUESTION_OPEN, 'the window of what is pasted')
        self.assertEqual(page.top_dialog(), 'Взять вопросы — вставленный текст')
        self.assertIn('в шести наборах по 15 вопросов ему нет места',
                      page.js(TOP_WINDOW + '.textContent'))
        for name, index in (('Набор', 5), ('Куда', 1)):
            Select(page.driver.execute_script(
                'return ' + TOP_WINDOW + '.querySelector(\'[aria-label="%s"]\')' % name)
            ).select_by_index(index)
        page.wait_for(TOP_WINDOW + ".textContent.includes('станет вопросом 1 набора 6.txt')",
                      'the place chosen')
        self.press('Взять')
        page.wait_for(self.field('Вопрос') + ".value === 'Столица Франции?'", 'the pasted question')
        self.assertEqual(page.js(self.field('Набор') + '.selectedIndex'), 5)

        # The set as it stands, downloaded for Moodle.
        self.press('Для Moodle…')
        page.wait_for(QUESTION_OPEN, 'the choice of format')
        self.assertEqual(page.top_dialog(), 'Набор 6.txt для Moodle')
        self.press('Сохранить…')
        gift = self.wait_for_download('6.gift').decode('utf-8')
        self.assertTrue(gift.startswith('::Вопрос 1::Столица Франции? {\n=Париж\n~Лион\n'), gift)

    def test_a_sign_that_windows_1251_lacks_is_saved_in_utf8_and_kept_in_a_saved_page(self):
        page = self.page
        self.open_editor()
        self.choose_set(1, 'Какого цвета спелый лимон?')
        self.type_into('Ответ c', 'жёлтого ✓')
        page.key('KeyS', ctrl=True)
        page.wait_for(QUESTION_OPEN, 'the question of the encoding')
        self.assertIn('«✓» (U+2713) — ответ c вопроса 1', page.js(
            TOP_WINDOW + ".getAttribute('aria-description')"))
        page.key('KeyY')
        saved = self.wait_for_download('1.txt')
        first = built_in_set(1)[0].decode('cp1251').split('\r\n')
        first[4] = 'жёлтого ✓'
        expected = ['\r\n'.join(first).encode('utf-8')] + [
            part.decode('cp1251').encode('utf-8') for part in built_in_set(1)[1:]]
        self.assertEqual(saved, b''.join(expected))

        # Closed with nothing unsaved, the editor asks nothing; the page saved with its sets
        # plays the set as saved.
        page.press_at(*page.centre_of(TOP_WINDOW + ".querySelector('.close')"))
        page.wait_for(CHOOSER_OPEN, 'the editor to close')
        page.press_at(*page.centre_of("[...document.querySelectorAll('.titlebar .tool')].find("
                                      "e => e.textContent.startsWith('Сохранить игру'))"))
        saved_page = os.path.join(page.downloads, 'Сотнелов со своими наборами.html')
        self.wait_for_download(os.path.basename(saved_page))
        page.open(saved_page)
        page.key('Space')
        page.wait_for(CHOOSER_OPEN, 'the chooser of the saved page')
        page.key('Digit1')
        page.wait_for("document.querySelector('#announce').textContent.includes('c: жёлтого ✓')",
                      'the saved answer in the saved page')

    def test_a_text_too_long_for_its_frame_is_measured_in_the_game_window(self):
        self.open_editor()
        self.type_into('Ответ b', 'Ответ, который в рамку ответа на экране игры никак не уместится')
        self.page.wait_for(self.field('Замечания') + ".textContent.includes('текст ответа b "
                           "вопроса 1 не помещается в рамку 161 × 33 на экране 800 × 600')",
                           'the answer measured')
        self.assertEqual(len(self.marks()), 1)
        self.assertIn('не помещается в рамку', self.marks()[0])

    def test_unsaved_changes_are_asked_for_on_closing_the_editor_and_leaving_the_page(self):
        page = self.page
        self.open_editor()
        self.type_into('Вопрос', 'Несохранённый вопрос?')
        page.wait_for("[...document.querySelectorAll('#desk .dialog .button')].find(e => "
                      "e.textContent === 'Сохранить' && !e.disabled)", 'something to save')
        page.press_at(*page.centre_of(TOP_WINDOW + ".querySelector('.close')"))
        page.wait_for(QUESTION_OPEN, 'the question before closing')
        self.assertEqual(page.js(TOP_WINDOW + ".getAttribute('aria-description')"),
                         'Сохранить изменённые наборы перед выходом?')
        page.key('Escape')  # cancel: the editor stays, with the text
        page.wait_for(EDITOR_OPEN, 'the question to close')
        self.assertEqual(page.js(self.field('Вопрос') + '.value'), 'Несохранённый вопрос?')
        self.assertEqual(os.listdir(page.downloads), [])
        page.driver.refresh()
        page.wait_for("document.querySelector('#desk .window.main .label')", 'the page again')
        self.assertTrue(page.asked_before_leaving())

    def test_the_sets_the_player_gives_the_page_are_the_ones_edited(self):
        page = self.page
        given, opened = tempfile.mkdtemp(), tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, given)
        self.addCleanup(shutil.rmtree, opened)
        write_set(given, '4.TXT', 'Свой вопрос?')
        write_set(opened, '4.txt', 'Открытый вопрос?')
        # Given through «Свои наборы…» before the editor opens.
        page.cdp('DOM.setFileInputFiles', files=[given], nodeId=page.cdp(
            'DOM.querySelector', nodeId=page.cdp('DOM.getDocument')['root']['nodeId'],
            selector='#own-sets-input')['nodeId'])
        page.wait_for("document.querySelector('.titlebar .status').textContent === "
                      "'Свои наборы: 4.'", 'the own set taken')
        self.open_editor()
        self.choose_set(4, 'Свой вопрос?')
        # Opened from the editor: the page's file chooser, and the editor shows what it gave.
        self.choose_files('Открыть…', opened)
        page.wait_for(self.field('Вопрос') + ".value === 'Открытый вопрос?'",
                      'the opened set in the editor')


if __name__ == '__main__':
    PAGE, SETS = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
