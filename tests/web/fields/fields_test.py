#!/usr/bin/python3
"""The form library's text fields and lists in headless Chromium (FieldsProbe.cpp's page).

  fields_test.py FIELDS.html

The probe writes what OnChange, OnClick and FormKeyDown reported into a label, one line each."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'e2e'))
from page import TPage  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import Select  # noqa: E402

PAGE = None

QUESTION = "document.querySelector('textarea.edit')"
ANSWER = "document.querySelector('input.edit')"
LIST = "document.querySelector('select.list')"
COMBO = "document.querySelector('select.combo')"


class TFields(unittest.TestCase):
    def setUp(self):
        self.page = TPage(PAGE)
        self.addCleanup(self.page.close)
        self.page.cdp('Browser.grantPermissions',
                      permissions=['clipboardReadWrite', 'clipboardSanitizedWrite'])

    def tearDown(self):
        self.assertEqual(self.page.console_errors(), [])

    def log(self):
        return self.page.js("document.querySelector('.window.main .label')"
                            ".firstChild.textContent").splitlines()

    def reported_after(self, before, last):
        """Waits until `last` is reported; returns what was reported since `before` lines."""
        self.page.wait_for('%s.includes(%r)' % (
            "document.querySelector('.window.main .label').firstChild.textContent"
            ".split('\\n').slice(%d)" % before, last), 'the report ' + last)
        return self.log()[before:]

    def focused_name(self):
        return self.page.js("document.activeElement.getAttribute('aria-label') || "
                            "document.activeElement.textContent")

    def tab_to(self, name):
        for _ in range(6):
            if self.focused_name() == name:
                return
            self.page.key('Tab')
        self.assertEqual(self.focused_name(), name)

    def paste(self, text):
        copied = self.page.driver.execute_async_script(
            'var done = arguments[1]; navigator.clipboard.writeText(arguments[0])'
            '.then(function() { done("copied"); }, function(e) { done(String(e)); });', text)
        self.assertEqual(copied, 'copied')
        self.page.key('KeyV', 'м', ctrl=True)

    def test_names_and_tab_order(self):
        nodes = self.page.accessibility_nodes()
        for node in (('textbox', 'Текст вопроса'), ('textbox', 'Ответ a'),
                     ('listbox', 'Вопросы'), ('combobox', 'Правильный ответ'),
                     ('button', 'Сохранить')):
            self.assertIn(node, nodes)
        # The default button has the focus as the window shows; Tab goes round in creation order
        # and Shift+Tab back, each stop once.
        self.assertEqual(self.focused_name(), 'Сохранить')
        forth, back = [], []
        for _ in range(5):
            self.page.key('Tab')
            forth.append(self.focused_name())
        for _ in range(5):
            self.page.key('Tab', shift=True)
            back.append(self.focused_name())
        self.assertEqual(forth, ['Текст вопроса', 'Ответ a', 'Вопросы', 'Правильный ответ',
                                 'Сохранить'])
        self.assertEqual(back, ['Правильный ответ', 'Вопросы', 'Ответ a', 'Текст вопроса',
                                'Сохранить'])
        # Tab is never the window's key, nor typed into a field.
        self.page.key('Escape')
        self.assertEqual(self.reported_after(0, 'key Escape'), ['key Escape'])
        self.assertEqual(self.page.js(QUESTION + '.value'), '')

    def test_typing_stays_in_the_field(self):
        page = self.page
        # On the button a letter is the window's key, by its place under a Russian layout.
        page.key('KeyA', 'ф')
        self.assertEqual(self.reported_after(0, 'key Latin=A'), ['key Latin=A'])
        self.tab_to('Текст вопроса')
        page.cdp('Input.insertText', text='Какая река')
        self.reported_after(1, 'Текст вопроса=Какая река')
        # A letter, a digit, Space and Enter are the field's: typed, never the window's keys;
        # Enter breaks no line and presses no default button.
        before = len(self.log())
        for code, key in (('KeyA', 'ф'), ('Digit1', '1'), ('Space', ' '), ('Enter', 'Enter')):
            page.key(code, key)
        page.key('Escape')
        self.assertEqual(self.reported_after(before, 'key Escape'),
                         ['Текст вопроса=Какая рекаф', 'Текст вопроса=Какая рекаф1',
                          'Текст вопроса=Какая рекаф1 ', 'key Escape'])
        self.assertEqual(page.js(QUESTION + '.value'), 'Какая рекаф1 ')
        # Typed in the middle, the caret stays where the typing left it.
        page.js(QUESTION + '.setSelectionRange(2, 2)')
        page.cdp('Input.insertText', text='Ж')
        self.reported_after(before, 'Текст вопроса=КаЖкая рекаф1 ')
        self.assertEqual(page.js('[%s.selectionStart, %s.selectionEnd]' % (QUESTION, QUESTION)),
                         [3, 3])
        # An input method's keys are its own; what it commits is typed.
        before = len(self.log())
        page.cdp('Input.dispatchKeyEvent', type='rawKeyDown', code='KeyQ', key='Process',
                 windowsVirtualKeyCode=229)
        page.cdp('Input.imeSetComposition', text='й', selectionStart=1, selectionEnd=1)
        page.cdp('Input.insertText', text='й')
        page.cdp('Input.dispatchKeyEvent', type='keyUp', code='KeyQ', key='Process',
                 windowsVirtualKeyCode=229)
        page.key('Escape')
        reported = self.reported_after(before, 'key Escape')
        self.assertEqual(reported[-2:], ['Текст вопроса=КаЖйкая рекаф1 ', 'key Escape'])
        self.assertFalse([line for line in reported if line.startswith('key Latin')])

    def test_keys_in_a_field_and_out_of_it(self):
        page = self.page
        self.tab_to('Текст вопроса')
        page.cdp('Input.insertText', text='Волга')
        self.reported_after(0, 'Текст вопроса=Волга')
        page.cdp('Input.insertText', text='!')
        self.reported_after(0, 'Текст вопроса=Волга!')
        # The clipboard's and undo's keys in a field are the browser's; the commands reach the
        # window.
        page.key('KeyZ', 'я', ctrl=True)
        self.reported_after(2, 'Текст вопроса=Волга')
        page.key('KeyA', 'ф', ctrl=True)
        self.assertEqual(page.js('[%s.selectionStart, %s.selectionEnd]' % (QUESTION, QUESTION)),
                         [0, 5])
        before = len(self.log())
        for code, key in (('KeyS', 'ы'), ('KeyO', 'щ'), ('ArrowDown', 'ArrowDown'),
                          ('ArrowUp', 'ArrowUp')):
            page.key(code, key, ctrl=True)
        page.key('Escape')
        self.assertEqual(self.reported_after(before, 'key Escape'),
                         ['key Command=S', 'key Command=O', 'key Arrow=1', 'key Arrow=-1',
                          'key Escape'])
        # Outside a text field undo is the window's command.
        self.tab_to('Вопросы')
        page.key('KeyZ', 'я', ctrl=True)
        self.assertEqual(self.reported_after(before + 5, 'key Command=Z'), ['key Command=Z'])
        self.assertEqual(page.js(QUESTION + '.value'), 'Волга')

    def test_a_pasted_line_break_becomes_a_blank(self):
        page = self.page
        self.tab_to('Текст вопроса')
        page.cdp('Input.insertText', text='Река: ')
        self.reported_after(0, 'Текст вопроса=Река: ')
        self.paste('первая\r\nвторая\nтретья')
        self.reported_after(1, 'Текст вопроса=Река: первая вторая третья')
        self.assertEqual(page.js(QUESTION + '.value'), 'Река: первая вторая третья')
        self.tab_to('Ответ a')
        self.paste('а\r\nб\nв\rг')
        self.reported_after(2, 'Ответ a=а б в г')
        self.assertEqual(page.js(ANSWER + '.value'), 'а б в г')

    def test_choosing_in_the_lists(self):
        page = self.page
        self.assertEqual(page.js(LIST + '.selectedIndex'), 0)
        self.assertEqual(page.js(COMBO + '.selectedIndex'), -1)
        self.tab_to('Вопросы')
        page.key('ArrowDown')
        self.assertEqual(self.reported_after(0, 'Вопросы=1'), ['Вопросы=1'])
        # Ctrl+Down is the window's, and leaves the choice; Enter presses the default button,
        # whose text set by the program shows in the field without a report of a change.
        page.key('ArrowDown', ctrl=True)
        page.key('Enter')
        self.assertEqual(self.reported_after(1, 'click'), ['key Arrow=1', 'key Enter', 'click'])
        self.assertEqual(page.js(LIST + '.selectedIndex'), 1)
        self.assertEqual(page.js(QUESTION + '.value'), 'Новый вопрос')
        self.tab_to('Правильный ответ')
        page.key('ArrowDown')
        self.assertEqual(self.reported_after(4, 'Правильный ответ=0'), ['Правильный ответ=0'])
        # A choice by mouse in the drop-down list.
        Select(page.driver.find_element(By.CSS_SELECTOR, 'select.combo')).select_by_index(3)
        self.assertEqual(self.reported_after(5, 'Правильный ответ=3'), ['Правильный ответ=3'])


if __name__ == '__main__':
    PAGE = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
