#!/usr/bin/python3
"""Writes the browser's game as one HTML page: the shell with the program's JavaScript and its
WebAssembly, the fonts cut down to the letters the game can show, and the pictures, inside.

  web_page.py SHELL PROGRAM_JS PROGRAM_WASM SOURCE_DIR OUT_HTML

Debian's python3 runs it: the fonts are cut with python3-fonttools (WOFF2 needs python3-brotli).
"""
import base64
import gzip
import io
import struct
import sys
import zlib
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

FONT_DIR = Path('/usr/share/fonts/truetype/liberation2')

# What a set file can hold and the game can show: Windows-1251's letters and signs (the sets'
# own code page), Latin-1 and the whole Cyrillic block for sets in UTF-8, and the typographic
# signs of Russian texts.
def game_characters():
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars |= {bytes([b]).decode('cp1251', errors='ignore') for b in range(0x80, 0x100)}
    chars |= {chr(c) for c in range(0xA0, 0x180)}
    chars |= {chr(c) for c in range(0x400, 0x530)}
    chars |= set('–—‘’‚“”„†‡•…‰‹›€№™₽−×÷≈≤≥✕')
    chars.discard('')
    return ''.join(sorted(chars))


def font_face(file_name, weight, text):
    options = subset.Options()
    options.flavor = 'woff2'
    options.layout_features = ['kern', 'liga']
    options.name_IDs = ['*']  # the family's name stays, and its licence with it
    options.name_languages = ['*']
    options.notdef_outline = True
    font = TTFont(FONT_DIR / file_name)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    out = io.BytesIO()
    font.flavor = 'woff2'
    font.save(out)
    data = base64.b64encode(out.getvalue()).decode('ascii')
    return ('@font-face { font-family: "Liberation Sans"; font-weight: %d; font-style: normal; '
            'src: url(data:font/woff2;base64,%s) format("woff2"); }' % (weight, data))


def png_from_ppm(ppm):
    """The P6 picture as a PNG, with no library but zlib."""
    fields = []
    at = 0
    while len(fields) < 4:
        while ppm[at:at + 1].isspace():
            at += 1
        start = at
        while not ppm[at:at + 1].isspace():
            at += 1
        fields.append(ppm[start:at])
    at += 1
    if fields[0] != b'P6' or int(fields[3]) != 255:
        raise SystemExit('title.ppm: not an 8-bit P6 picture')
    width, height = int(fields[1]), int(fields[2])
    pixels = ppm[at:at + width * height * 3]
    rows = b''.join(b'\0' + pixels[y * width * 3:(y + 1) * width * 3] for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

    return (b'\x89PNG\r\n\x1a\n' +
            chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


def data_uri(kind, data):
    return 'data:%s;base64,%s' % (kind, base64.b64encode(data).decode('ascii'))


def main():
    shell, program_js, program_wasm, source, out = (Path(a) for a in sys.argv[1:6])
    text = game_characters()
    fonts = '\n'.join([font_face('LiberationSans-Regular.ttf', 400, text),
                       font_face('LiberationSans-Bold.ttf', 700, text)])
    pictures = [('title.ppm', data_uri('image/png',
                                       png_from_ppm((source / 'assets/title.ppm').read_bytes())))]
    for name in ('question', 'error', 'warning', 'information'):
        svg = (source / 'src/web/page' / (name + '.svg')).read_bytes()
        pictures.append((name + '.svg', data_uri('image/svg+xml', svg)))
    picture_tags = '\n'.join('<img id="picture-%s" alt="" src="%s">' % (name, uri)
                             for name, uri in pictures)
    icon = data_uri('image/png', (source / 'packaging/icons/sotnelov-64.png').read_bytes())
    page = shell.read_text(encoding='utf-8')
    program = program_js.read_text(encoding='utf-8')
    if '</script' in program.lower():
        raise SystemExit('the program cannot stand inside a script element')
    for mark, value in (('@FONTS@', fonts), ('@PICTURES@', picture_tags), ('@ICON@', icon),
                        ('@CODE@', base64.b64encode(
                            gzip.compress(program_wasm.read_bytes(), 9, mtime=0)).decode('ascii')),
                        ('@PROGRAM@', program)):
        page = page.replace(mark, value, 1)
    temporary = out.with_name(out.name + '.new')
    temporary.write_text(page, encoding='utf-8')
    temporary.replace(out)


if __name__ == '__main__':
    main()
