#!/usr/bin/python3
"""The page's reader of spreadsheet files (src/web/SheetText.js) in headless Chromium, on a page of
its own (sheet_text.html): .xlsx and .ods files written here with zipfile become the text a
spreadsheet copies of their first sheet's cells; files cut short, lying about their sizes or
other than they say are refused with a sentence for the author, and never hang.

  sheet_text_test.py"""
import base64
import io
import os
import random
import struct
import sys
import unittest
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'e2e'))
from page import TPage  # noqa: E402

SML = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
RELATION = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
SML_STRICT = 'http://purl.oclc.org/ooxml/spreadsheetml/main'
RELATION_STRICT = 'http://purl.oclc.org/ooxml/officeDocument/relationships'
PACKAGE = 'http://schemas.openxmlformats.org/package/2006/relationships'
ODF = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
       'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
       'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
       'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"')
ODS_TYPE = 'application/vnd.oasis.opendocument.spreadsheet'


def zipped(parts, compression=zipfile.ZIP_DEFLATED, zip64=()):
    """A zip of (name, text) parts in their order; `zip64` parts get ZIP64 local headers."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, 'w') as archive:
        for name, text in parts:
            data = text.encode('utf-8') if isinstance(text, str) else text
            # As OpenDocument wants it: the mimetype first and not packed.
            info = zipfile.ZipInfo(name, (2024, 5, 1, 12, 0, 0))
            info.compress_type = zipfile.ZIP_STORED if name == 'mimetype' else compression
            with archive.open(info, 'w', force_zip64=name in zip64) as part:
                part.write(data)
    return buffer.getvalue()


def xlsx(sheets, strings=None, strict=False, compression=zipfile.ZIP_DEFLATED):
    """A workbook of sheets (name, the XML inside sheetData, state); the relationships' ids and
    the parts' numbers run against the sheets' order, and every other target is absolute."""
    sml, relation = (SML_STRICT, RELATION_STRICT) if strict else (SML, RELATION)
    types = RELATION + '/' if not strict else RELATION_STRICT + '/'
    listed, related, parts = [], [], []
    for i, (name, rows, state) in enumerate(sheets):
        number = len(sheets) - i
        listed.append('<sheet name="%s" sheetId="%d" r:id="rId%d"%s/>' % (
            name, i + 1, number, ' state="%s"' % state if state else ''))
        target = ('/xl/' if i % 2 else '') + 'worksheets/sheet%d.xml' % number
        related.append('<Relationship Id="rId%d" Type="%sworksheet" Target="%s"/>' % (
            number, types, target))
        parts.append(('xl/worksheets/sheet%d.xml' % number,
                      '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                      '<worksheet xmlns="%s"><sheetData>%s</sheetData></worksheet>' % (sml, rows)))
    if strings is not None:
        related.append('<Relationship Id="rId99" Type="%ssharedStrings" '
                       'Target="sharedStrings.xml"/>' % types)
        parts.append(('xl/sharedStrings.xml', '<sst xmlns="%s">%s</sst>' % (
            sml, ''.join('<si>%s</si>' % item for item in strings))))
    return zipped([
        ('[Content_Types].xml', '<Types xmlns="http://schemas.openxmlformats.org/package/2006/'
                                'content-types"/>'),
        ('xl/workbook.xml', '<workbook xmlns="%s" xmlns:r="%s"><sheets>%s</sheets></workbook>' % (
            sml, relation, ''.join(listed))),
        ('xl/_rels/workbook.xml.rels', '<Relationships xmlns="%s">%s</Relationships>' % (
            PACKAGE, ''.join(related))),
    ] + parts, compression)


def ods(tables, mimetype=ODS_TYPE, zip64=()):
    content = ('<office:document-content %s office:version="1.2"><office:automatic-styles>'
               '<style:style style:name="ta1" style:family="table"><style:table-properties '
               'table:display="true"/></style:style><style:style style:name="ta2" '
               'style:family="table"><style:table-properties table:display="false"/>'
               '</style:style></office:automatic-styles><office:body><office:spreadsheet>%s'
               '</office:spreadsheet></office:body></office:document-content>' % (ODF, tables))
    return zipped([('mimetype', mimetype), ('content.xml', content),
                   ('META-INF/manifest.xml', '<manifest/>')], zip64=zip64)


def patched(data, name, method=None, flags=None, size=None, offset=None, garbage=False):
    """The zip with fields of a part's central directory entry (and its local header) changed."""
    data = bytearray(data)
    end = data.rindex(b'PK\x05\x06')
    count, _, at = struct.unpack_from('<HII', data, end + 10)
    for _ in range(count):
        name_length, extra_length, comment_length = struct.unpack_from('<HHH', data, at + 28)
        local = struct.unpack_from('<I', data, at + 42)[0]
        if data[at + 46:at + 46 + name_length].decode() == name:
            if method is not None:
                struct.pack_into('<H', data, at + 10, method)
                struct.pack_into('<H', data, local + 8, method)
            if flags is not None:
                struct.pack_into('<H', data, at + 8, flags)
                struct.pack_into('<H', data, local + 6, flags)
            if size is not None:
                struct.pack_into('<I', data, at + 24, size)
            if offset is not None:
                struct.pack_into('<I', data, at + 42, offset)
            if garbage:
                start = local + 30 + sum(struct.unpack_from('<HH', data, local + 26))
                packed = struct.unpack_from('<I', data, at + 20)[0]
                data[start:start + packed] = b'\xff' * packed
            return bytes(data)
        at += 46 + name_length + extra_length + comment_length
    raise KeyError(name)


def cells(row, *values):
    """A row's cells of numbers and shared strings ("s3"), from column A."""
    written = []
    for column, value in enumerate(values):
        reference = '%s%d' % (chr(ord('A') + column), row)
        if value is None:
            continue
        if value.startswith('s'):
            written.append('<c r="%s" t="s"><v>%s</v></c>' % (reference, value[1:]))
        else:
            written.append('<c r="%s"><v>%s</v></c>' % (reference, value))
    return '<row r="%d">%s</row>' % (row, ''.join(written))


HEADER = ['Question - max 120 characters', 'Answer 1 - max 75 characters',
          'Answer 2 - max 75 characters', 'Answer 3 - max 75 characters',
          'Answer 4 - max 75 characters', 'Time limit (sec)',
          'Correct answer(s) - choose at least one']

# The classroom quiz template: a title, the header in row 8, the rows' numbers in column A.
TEMPLATE = xlsx(
    [('Справка', '<row r="1"><c r="A1" t="inlineStr"><is><t>скрыто</t></is></c></row>', 'hidden'),
     ('Вопросы',
      '<row r="2"><c r="B2" t="s"><v>0</v></c></row>' +
      cells(8, None, *['s%d' % (i + 1) for i in range(7)]) +
      '<row r="9"><c r="A9"><v>1</v></c><c r="B9" t="s"><v>8</v></c><c r="C9" t="s"><v>9</v></c>'
      '<c r="D9" s="2"/><c r="E9" t="inlineStr"><is><t>Нил, Африка</t></is></c>'
      '<c r="F9" t="str"><f>"Ама"&amp;"зонка"</f><v>Амазонка</v></c><c r="G9"><v>30</v></c>'
      '<c r="H9"><v>1</v></c><c r="J9" s="1"/></row>'
      # Cells without references follow each other.
      '<row r="10"><c><v>2</v></c><c t="s"><v>10</v></c><c t="s"><v>11</v></c>'
      '<c t="s"><v>12</v></c><c><v>0.30000000000000004</v></c><c t="b"><v>1</v></c>'
      '<c><v>1.5E1</v></c><c><v>3.0</v></c></row>'
      '<row r="14"><c r="A14" s="1"/></row>', None)],
    ['<t>Викторина: реки</t>'] + ['<t>%s</t>' % text for text in HEADER] + [
        '<r><rPr><b/></rPr><t xml:space="preserve">Самая длинная </t></r><r><t>река?</t></r>'
        '<rPh sb="0" eb="1"><t>фонетика</t></rPh>',
        '<t>Волга\nв России</t>',
        '<t>Река "Дон"</t>',
        '<t>Енисей_x000D_\nсибирский</t>',
        '<t>Об_x005F_x0009_</t>'])
TEMPLATE_TEXT = ('\n\tВикторина: реки\n\n\n\n\n\n\t' + '\t'.join(HEADER) + '\n'
                 '1\tСамая длинная река?\t"Волга\nв России"\t\tНил, Африка\tАмазонка\t30\t1\n'
                 '2\t"Река ""Дон"""\t"Енисей\nсибирский"\tОб_x0009_\t0.3\tИСТИНА\t15\t3\n')

# Excel's Strict Open XML, not packed: read where the browser cannot unpack.
STRICT = xlsx([('Лист1', '<row r="1"><c r="A1" t="inlineStr"><is><t>Вопрос</t></is></c>'
                         '<c r="C1"><v>4</v></c></row>', None)],
              strict=True, compression=zipfile.ZIP_STORED)
STRICT_TEXT = 'Вопрос\t\t4\n'

ODS_TABLES = (
    '<table:table table:name="Скрытый" table:style-name="ta2"><table:table-row>'
    '<table:table-cell><text:p>скрыто</text:p></table:table-cell></table:table-row></table:table>'
    '<table:table table:name="Вопросы" table:style-name="ta1">'
    '<table:table-column table:number-columns-repeated="1024"/>'
    '<table:table-header-rows><table:table-row>' +
    ''.join('<table:table-cell><text:p>%s</text:p></table:table-cell>' % header for header in
            ['Вопрос', 'Ответ 1', 'Ответ 2', 'Ответ 3', 'Ответ 4', 'Верный ответ']) +
    '<table:table-cell table:number-columns-repeated="16378"/>'
    '</table:table-row></table:table-header-rows>'
    '<table:table-row>'
    '<table:table-cell><text:p>Первая строка</text:p><text:p>вторая</text:p></table:table-cell>'
    '<table:table-cell><office:annotation><text:p>примечание</text:p></office:annotation>'
    '<text:p>а<text:s text:c="3"/>б<text:s/>в</text:p></table:table-cell>'
    '<table:table-cell table:number-columns-repeated="2"/>'
    '<table:table-cell><text:p>x<text:tab/>y<text:line-break/>z <text:span text:style-name="T1">'
    'жир</text:span>ный</text:p></table:table-cell>'
    '<table:table-cell office:value-type="float" office:value="42"/>'
    '<table:table-cell office:value-type="float" office:value="3.14"><text:p>3,14</text:p>'
    '</table:table-cell><table:table-cell table:number-columns-repeated="16377"/></table:table-row>'
    '<table:table-row table:number-rows-repeated="2">'
    '<table:table-cell table:number-columns-repeated="16384"/></table:table-row>'
    '<table:table-row-group><table:table-row table:number-rows-repeated="2">'
    '<table:table-cell table:number-columns-repeated="3"><text:p>x</text:p></table:table-cell>'
    '</table:table-row></table:table-row-group>'
    '<table:table-row><table:table-cell table:number-columns-spanned="2"><text:p>слито</text:p>'
    '</table:table-cell><table:covered-table-cell><text:p>спрятано</text:p>'
    '</table:covered-table-cell><table:table-cell><text:p>"после"</text:p></table:table-cell>'
    '</table:table-row>'
    '<table:table-row table:number-rows-repeated="1048570">'
    '<table:table-cell table:number-columns-repeated="16384"/></table:table-row></table:table>')
# Written as a writer that gives every part a ZIP64 local header.
ODS_FILE = ods(ODS_TABLES, zip64=('content.xml',))
ODS_TEXT = ('Вопрос\tОтвет 1\tОтвет 2\tОтвет 3\tОтвет 4\tВерный ответ\n'
            '"Первая строка\nвторая"\tа   б в\t\t\t"x\ty\nz жирный"\t42\t3,14\n'
            '\n\n'
            'x\tx\tx\nx\tx\tx\n'
            'слито\t\t"""после"""\n')

# A sheet of 70 MiB of blanks, packed to kilobytes.
BOMB = xlsx([('Лист1', ' ' * (70 << 20), None)])
SHEET = 'xl/worksheets/sheet1.xml'
NOT_XML = xlsx([('Лист1', '<row><c><v>1</v></c>', None)])
LAUGHS = zipped([('xl/workbook.xml', '<?xml version="1.0"?><!DOCTYPE workbook [<!ENTITY a "ha">'
                                     '<!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;">]><workbook>&b;'
                                     '</workbook>')])

WITHOUT_UNPACKING = 'этот браузер не умеет распаковывать файлы: сохраните лист как CSV или ' \
                    'скопируйте его ячейки'

# The file, whether IsSpreadsheet takes it, and the text made of it or the start of the message.
CASES = [
    ('template.xlsx', TEMPLATE, True, {'text': TEMPLATE_TEXT, 'sheet': 'Вопросы'}),
    ('strict.xlsx', STRICT, True, {'text': STRICT_TEXT, 'sheet': 'Лист1'}),
    ('questions.ods', ODS_FILE, True, {'text': ODS_TEXT, 'sheet': 'Вопросы'}),
    ('cut in half', TEMPLATE[:len(TEMPLATE) // 2], True,
     'файл повреждён: оглавление архива не найдено — возможно, файл сохранён или скачан не до '
     'конца'),
    ('unpacks to 70 MiB', BOMB, True,
     'таблица слишком велика (в распакованном виде больше 64 МБ): сохраните нужный лист как CSV '
     'или скопируйте его ячейки'),
    ('says 1000 bytes, unpacks to 70 MiB', patched(BOMB, SHEET, size=1000), True,
     'файл повреждён: не удалось распаковать ' + SHEET),
    ('packed data not deflate', patched(TEMPLATE, 'xl/workbook.xml', garbage=True), True,
     'файл повреждён: не удалось распаковать xl/workbook.xml'),
    ('packed by method 99', patched(TEMPLATE, 'xl/workbook.xml', method=99), True,
     'часть файла xl/workbook.xml сжата способом 99, которого браузер не знает'),
    ('encrypted', patched(TEMPLATE, 'xl/workbook.xml', flags=1), True, 'файл зашифрован'),
    ('part past the end', patched(TEMPLATE, 'xl/workbook.xml', offset=0x7fffff00), True,
     'файл повреждён: часть xl/workbook.xml не найдена там, где указано'),
    ('sheet not XML', NOT_XML, True, 'файл повреждён: часть %s — не XML' % SHEET),
    ('entities', LAUGHS, True, 'файл повреждён: часть xl/workbook.xml — не XML'),
    ('no sheets', xlsx([]), True, 'в книге нет листов'),
    ('empty sheet', xlsx([('Пусто', '<row r="3"><c r="B3" s="1"/></row>', None)]), True,
     'лист «Пусто» пуст'),
    ('ods without tables', ods(''), True, 'в книге нет листов'),
    ('text document', ods('', mimetype='application/vnd.oasis.opendocument.text'), False,
     'это не таблица .xlsx или .ods'),
    ('other zip', zipped([('a.txt', 'Вопрос;Ответ')]), False, 'это не таблица .xlsx или .ods'),
    ('CSV', 'Вопрос;Ответ 1\n'.encode('utf-8'), False, 'это не таблица .xlsx или .ods'),
]

# Reads each file (base64) in the page and hands back what came of it.
READ = """
var files = arguments[0], unpacking = arguments[1], done = arguments[arguments.length - 1];
var stream = window.DecompressionStream;
if (!unpacking) window.DecompressionStream = undefined;
Promise.all(files.map(function(file) {
  var text = atob(file), bytes = new Uint8Array(text.length);
  for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  var spreadsheet = SheetText.IsSpreadsheet(bytes);
  return SheetText.Read(bytes).then(function(sheet) {
    return {spreadsheet: spreadsheet, read: {text: sheet.text, sheet: sheet.sheet}};
  }, function(error) {
    return {spreadsheet: spreadsheet,
            read: error instanceof Error ? error.message : 'not an Error: ' + error};
  });
})).then(function(results) {
  window.DecompressionStream = stream;
  done(results);
});
"""


class TSheetPage(TPage):
    def open(self, path):
        self.driver.get('file://' + os.path.abspath(path))
        self.wait_for('typeof SheetText === "object"', 'the reader')


class TSheetText(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = TSheetPage(os.path.join(HERE, 'sheet_text.html'))
        cls.page.driver.set_script_timeout(120)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def read(self, files, unpacking=True):
        return self.page.driver.execute_async_script(
            READ, [base64.b64encode(data).decode() for data in files], unpacking)

    def test_each_file_becomes_its_cells_or_a_sentence_for_the_author(self):
        results = self.read([data for _, data, _, _ in CASES])
        for (name, _, spreadsheet, expected), result in zip(CASES, results):
            with self.subTest(name):
                self.assertEqual(result['spreadsheet'], spreadsheet)
                if isinstance(expected, dict):
                    self.assertEqual(result['read'], expected)
                else:
                    self.assertIsInstance(result['read'], str)
                    self.assertTrue(result['read'].startswith(expected), result['read'])
        self.assertEqual(self.page.console_errors(), [])

    def test_a_browser_that_cannot_unpack_reads_only_what_is_not_packed(self):
        results = self.read([STRICT, TEMPLATE], unpacking=False)
        self.assertEqual([result['read'] for result in results],
                         [{'text': STRICT_TEXT, 'sheet': 'Лист1'}, WITHOUT_UNPACKING])

    def test_damaged_files_always_settle_with_a_sentence(self):
        # Bytes changed at random and files cut anywhere: every reading ends, in a table or in
        # a message in Russian, and nothing escapes into the page's console.
        chance = random.Random(36)
        damaged = []
        for original in (TEMPLATE, STRICT, ODS_FILE):
            for _ in range(100):
                data = bytearray(original)
                for _ in range(chance.randint(1, 4)):
                    data[chance.randrange(len(data))] = chance.randrange(256)
                damaged.append(bytes(data))
            damaged += [original[:chance.randrange(len(original))] for _ in range(15)]
        for result in self.read(damaged):
            read = result['read']
            if isinstance(read, str):
                self.assertRegex(read, r'^[а-яё]', read)
            else:
                self.assertIsInstance(read['text'], str)
        self.assertEqual(self.page.console_errors(), [])


if __name__ == '__main__':
    unittest.main()
