#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets: small valid sets, the loader's fixtures, the
shipped sets and sounds, and broken WAV headers. Inputs the fuzzer found stay beside them."""
import math
import os
import shutil
import struct

here = os.path.dirname(os.path.abspath(__file__))
run = os.path.join(here, "..", "..", "run")


def record(q, number, eol=b"\r\n"):
    q = q.encode() if isinstance(q, str) else q
    return eol.join([q, number, b"a " + q, b"b " + q, b"c " + q, b"d " + q]) + eol


def records(count, first=1):
    return b"".join(record("Q%d" % i, str(i % 4 + 1).encode()) for i in range(first, first + count))


sets = {
    "three_records": records(3),
    "lf_line_ends": record("Q", b"3", b"\n"),
    "blank_line_after_last": records(1) + b"\r\n",
    "seventeen_records": records(17),
    "empty": b"",
    "carriage_returns_only": b"Q\r1\ra\rb\rc\rd\r",
    "lone_cr_inside_line": b"Wh\rat?\r\n1\r\nx\ry\r\nb\r\nc\r\nd\r\n",
    "number_on_next_line": b"Q\r\n\r\n1917\r\nB\r\nC\r\nD\r\nE\r\n",
    "word_on_next_line": b"Q\r\n\r\nParis\r\nB\r\nC\r\nD\r\n",
    "number_then_text": record("Q", b"2 is right"),
    "number_with_tabs": record("Q", b"\t 4\t"),
    "bad_number_mid_set": records(1) + record("Q2", b"2)") + records(3, 3),
    "low_eight_bits": record("Q", b"257"),
    "negative": record("Q", b"-1"),
    "overflow": record("Q", b"4294967297"),
    "hex_forms": record("Q", b"$1F") + record("R", b"0x1f") + record("S", b"-x2"),
    "ctrl_z_at_record": records(1) + b"\x1a" + records(2),
    "ctrl_z_inside_line": b"Que\x1astion\r\n3\r\n",
    "ends_in_question": b"Last",
    "ends_in_number": b"Q\r\n3",
    "word_of_33": record("Q", b"0" * 32 + b"3"),
    "utf8_bom": b"\xef\xbb\xbf" + record("Вопрос", b"1"),
    "utf8": record("Ёж", b"4"),
    "windows_1251": record(b"\xc2\xee\xef\xf0\xee\xf1 \xb9\xa8", b"2"),
    "utf8_broken_later": record("Вопрос", b"1") + b"\xff\r\n",
    "ampersands": record("Rock & Roll && more", b"1"),
    "long_line": b"x" * 5000 + b"\r\n1\r\na\r\nb\r\nc\r\nd\r\n",
    "long_utf8_line": "Ж".encode() * 2100 + b"\n2\na\nb\nc\nd\n",
}

wave_dir = os.path.join(here, "corpus", "wave_file")
set_dir = os.path.join(here, "corpus", "set_loader")
os.makedirs(set_dir, exist_ok=True)
os.makedirs(wave_dir, exist_ok=True)
for name, data in sets.items():
    with open(os.path.join(set_dir, name + ".txt"), "wb") as f:
        f.write(data)
for n in range(1, 7):
    shutil.copy(os.path.join(run, "%d.txt" % n), os.path.join(set_dir, "shipped_%d.txt" % n))

# The checker's own: what authors' editors make of a set besides the loader's cases above.
russian = "".join(
    "%s\n%d\n%s\n%s\n%s\n%s\n" % (q, n, a, b, c, d)
    for q, n, a, b, c, d in [
        ("Столица России?", 2, "Санкт-Петербург", "Москва", "Казань", "Омск"),
        ("Самая длинная река Европы?", 1, "Волга", "Дунай", "Днепр", "Урал"),
        ("Сколько ног у паука?", 4, "Шесть", "Десять", "Двенадцать", "Восемь"),
    ]
)
checker_sets = {
    "koi8_r": russian.encode("koi8_r"),
    "cp866": russian.encode("cp866"),
    "utf16_le": b"\xff\xfe" + russian.encode("utf-16-le"),
    "utf16_be": b"\xfe\xff" + russian.encode("utf-16-be"),
    "utf8_line_in_1251": russian.encode("cp1251") + "Вопрос?\n".encode() + b"1\na\nb\nc\nd\n",
    "png": b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR",
    "docx": b"PK\x03\x04\x14\0\x06\0[Content_Types].xml",
    "title_line": ("Викторина\n" + russian).encode(),
    "blank_between": (russian + "\n" + russian).encode(),
    "lost_answer": "Сколько будет 1 + 1?\n2\n1\n2\n3\nСколько будет 2 + 2?\n2\n3\n4\n5\n6\n".encode(),
    "nbsp_number": "Q?\n2\u00a0\nA\nB\nC\nD\n".encode(),
    "mixed_words": "Кто колючий? \U0001f994\n3 (Ёж)\nа) Ёж\nЕЖ\nOкa\nОка\n".encode(),
    "blanks_only": b"  \r\n\r\n\t\r\n",
}
checker_dir = os.path.join(here, "corpus", "set_checker")
os.makedirs(checker_dir, exist_ok=True)
for name, data in checker_sets.items():
    with open(os.path.join(checker_dir, name + ".txt"), "wb") as f:
        f.write(data)


def wave(frames, channels=1, rate=8000, bits=16, fmt_tag=1, data_size=None, riff_size=None):
    block = channels * bits // 8
    fmt = struct.pack("<HHIIHH", fmt_tag, channels, rate, rate * block, block, bits)
    data = frames
    size = len(data) if data_size is None else data_size
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", size) + data
    return b"RIFF" + struct.pack("<I", len(body) if riff_size is None else riff_size) + body


tone = b"".join(struct.pack("<h", int(8000 * math.sin(i / 5))) for i in range(800))
waves = {
    "tone": wave(tone),
    "stereo_8bit": wave(bytes(range(256)) * 4, channels=2, bits=8),
    "truncated": wave(tone)[:100],
    "header_only": wave(b""),
    "lying_data_size": wave(tone, data_size=0x7FFFFFF0, riff_size=0x7FFFFFF8),
    "zero_channels": wave(tone, channels=0),
    "many_channels": wave(tone, channels=200),
    "zero_rate": wave(tone, rate=0),
    "float": wave(struct.pack("<200f", *[math.sin(i / 3) for i in range(200)]), bits=32, fmt_tag=3),
    "odd_bits": wave(tone, bits=12),
    "not_riff": b"This is no sound at all.\n",
    "riff_not_wave": b"RIFF\x10\x00\x00\x00AVI LIST",
    "empty": b"",
}
for name, data in waves.items():
    with open(os.path.join(wave_dir, name + ".wav"), "wb") as f:
        f.write(data)
for name in ("ANGELS_F.WAV", "APPLAUDE.WAV"):
    shutil.copy(os.path.join(run, "wav", name), os.path.join(wave_dir, "shipped_" + name.lower()))
