#!/usr/bin/python3
"""sotnelov-edit's command line as a teacher runs it: a file of questions of another format
written as sets, and a set exported for Moodle and taken back.

  command_test.py RUN_DIR PROGRAM [ARGUMENT...]

PROGRAM [ARGUMENT...] starts the editor: build/release/src/edit/sotnelov-edit, or
tests/windows/wine.sh build/windows/sotnelov-edit.exe. The files are named relative to a scratch
folder the program runs in, so that the same names serve on both systems."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

RUN = EDITOR = None


def record(question, right, answers):
    return ''.join(line + '\r\n' for line in [question, str(right)] + answers).encode('cp1251')


class TCommandLine(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)

    def put(self, name, data):
        with open(os.path.join(self.folder, name), 'wb') as out:
            out.write(data.encode('utf-8') if isinstance(data, str) else data)

    def read(self, name):
        with open(os.path.join(self.folder, name), 'rb') as kept:
            return kept.read()

    def run_editor(self, *arguments):
        done = subprocess.run(EDITOR + list(arguments), cwd=self.folder, capture_output=True,
                              timeout=120)
        return done.returncode, done.stdout.decode('utf-8'), done.stderr.decode('utf-8')

    def test_an_aiken_file_becomes_a_set_and_what_is_left_out_is_said_by_line(self):
        self.put('rivers.txt', 'Какая река длиннее?\nA. Дунай\nB. Волга\nC. Днепр\nD. Рейн\n'
                               'ANSWER: B\n\n'
                               'Какой город на Неве?\nA) Москва\nB) Санкт-Петербург\nC) Казань\n'
                               'D) Самара\nE) Тверь\nANSWER: B\n\n'
                               'Сколько материков на Земле?\nA. пять\nB. шесть\nC. семь\n'
                               'D. восемь\n')
        status, out, _ = self.run_editor('--import', 'rivers.txt', 'sets')
        self.assertEqual(status, 1, out)
        lines = out.splitlines()
        self.assertIn('rivers.txt: note: прочитан как Aiken', lines)
        left_out = [line for line in lines if 'вопрос не взят' in line]
        self.assertEqual(len(left_out), 2, out)
        self.assertTrue(left_out[0].startswith('rivers.txt:'), left_out[0])
        self.assertIn('5 ответов', left_out[0])
        self.assertIn(': error: ', left_out[0])
        self.assertIn('итог: вопросов взято 1, не взято 2', out)
        # The set is written as the editor saves one: Windows-1251, CR LF.
        self.assertEqual(self.read(os.path.join('sets', '1.txt')),
                         record('Какая река длиннее?', 2, ['Дунай', 'Волга', 'Днепр', 'Рейн']))
        self.assertEqual(os.listdir(os.path.join(self.folder, 'sets')), ['1.txt'])

    def test_a_set_already_there_is_kept_unless_replace_is_given(self):
        self.put('list.csv', 'Вопрос;Ответ 1;Ответ 2;Ответ 3;Ответ 4;Верный\n'
                             'Самая высокая гора?;"Эльбрус; Кавказ";Эверест;Монблан;Казбек;2\n')
        os.mkdir(os.path.join(self.folder, 'sets'))
        mine = record('Мой вопрос?', 1, ['а', 'б', 'в', 'г'])
        self.put(os.path.join('sets', '1.TXT'), mine)
        status, out, _ = self.run_editor('--import', 'list.csv', 'sets')
        self.assertEqual(status, 1)
        self.assertIn('--replace', out)
        self.assertEqual(self.read(os.path.join('sets', '1.TXT')), mine)
        self.assertEqual(os.listdir(os.path.join(self.folder, 'sets')), ['1.TXT'])

        status, out, _ = self.run_editor('--import', 'list.csv', 'sets', '--replace')
        self.assertEqual(self.read(os.path.join('sets', '1.TXT')),
                         record('Самая высокая гора?', 2,
                                ['Эльбрус; Кавказ', 'Эверест', 'Монблан', 'Казбек']))
        self.assertIn('прочитан как CSV', out)
        # One question is a set of one: the checker's error for a short set stands.
        self.assertEqual(status, 1)
        self.assertIn('вопросов в наборе: 1 из 15', out)

    def test_three_hundred_questions_fill_six_sets_and_the_rest_is_listed(self):
        rows = ['Вопрос номер %d?\tпервый %d\tвторой %d\tтретий %d\tчетвёртый %d\t%d'
                % (n, n, n, n, n, n % 4 + 1) for n in range(1, 301)]
        self.put('sheet.txt', '\n'.join(rows) + '\n')
        status, out, _ = self.run_editor('--import', 'sheet.txt', 'sets')
        self.assertEqual(status, 1)
        self.assertEqual(sorted(os.listdir(os.path.join(self.folder, 'sets'))),
                         ['%d.txt' % n for n in range(1, 7)])
        self.assertEqual(self.read(os.path.join('sets', '6.txt')).split(b'\r\n')[0],
                         'Вопрос номер 76?'.encode('cp1251'))
        no_room = [line for line in out.splitlines() if 'не поместился' in line]
        self.assertEqual(len(no_room), 210)
        self.assertTrue(no_room[0].startswith('sheet.txt:91: error: '), no_room[0])
        self.assertIn('итог: вопросов взято 90, не взято 210, наборов записано 6', out)
        self.assertNotIn(': error: вопросов в наборе', out)

    def test_a_set_exported_and_imported_back_is_the_same_set(self):
        for number in range(1, 7):
            original = os.path.join(RUN, '%d.txt' % number)
            shutil.copy(original, os.path.join(self.folder, 'set.txt'))
            with open(original, 'rb') as kept:
                expected = kept.read()
            for form in ('aiken', 'gift'):
                with self.subTest(set=number, format=form):
                    status, out, err = self.run_editor('--export', form, 'set.txt')
                    self.assertEqual((status, err), (0, ''))
                    self.put('moodle.txt', out.replace('\r\n', '\n'))
                    shutil.rmtree(os.path.join(self.folder, 'back'), ignore_errors=True)
                    status, said, _ = self.run_editor('--import', 'moodle.txt', 'back')
                    self.assertIn('итог: вопросов взято 15, не взято 0', said)
                    self.assertEqual(self.read(os.path.join('back', '1.txt')), expected)

    def test_what_cannot_be_done_is_said_with_the_help_to_look_at(self):
        self.put('1.txt', record('Вопрос?', 1, ['а', 'б', 'в', 'г']))
        for arguments, status, words in (
                (['--import', 'missing.csv', 'sets'], 1, 'missing.csv: error: файл не найден'),
                (['--import', '1.txt', 'sets'], 1, 'это уже набор этой игры'),
                (['--import', 'only-one.csv'], 2, '--import ждёт файл с вопросами и папку'),
                (['--export', 'moodle', '1.txt'], 2, 'формат moodle неизвестен'),
                (['--export', 'gift', 'missing.txt'], 1, 'missing.txt: error: файл не найден'),
                (['--frobnicate'], 2, 'неизвестный параметр --frobnicate')):
            with self.subTest(arguments=arguments):
                got, out, err = self.run_editor(*arguments)
                self.assertEqual(got, status)
                self.assertIn(words, out + err)
        self.assertFalse(os.path.exists(os.path.join(self.folder, 'sets')))
        status, out, _ = self.run_editor('--help')
        self.assertEqual(status, 0)
        self.assertIn('sotnelov-edit --import ФАЙЛ ПАПКА [--replace]', out)


if __name__ == '__main__':
    RUN, EDITOR = sys.argv[1], sys.argv[2:]
    unittest.main(argv=sys.argv[:1], verbosity=2)
