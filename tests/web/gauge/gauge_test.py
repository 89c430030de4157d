#!/usr/bin/python3
"""The checker's findings measured in the page, in headless Chromium (GaugeProbe.cpp's page).

  gauge_test.py GAUGE.html

The probe checks a small set in the game's own window and writes the findings into a label, one
line each: the page measures as the desktop does, in the labels that show the texts. Below it
stand sample labels (wrapped, aligned, large, with access keys, a tab), and the report gives the
box InkBounds finds for each, which the test holds against the pixels the page painted."""
import base64
import io
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'e2e'))
from page import TPage  # noqa: E402
from PIL import Image  # noqa: E402

PAGE = None
OVERFLOW = re.compile(r'^set\.txt:(\d+): warning: текст (.+) не помещается в рамку 161 × 33 на '
                      r'экране 800 × 600 и будет обрезан (.+)$')
NO_LETTER = re.compile(r'^set\.txt:(\d+): warning: знака «(.+)» \(U\+[0-9A-F]+\) в тексте .+ нет '
                       r'в шрифте игры')


class TGauge(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = TPage(PAGE)
        cls.findings = cls.page.js("document.querySelector('.window.main .label')"
                                   ".firstChild.textContent").splitlines()
        cls.errors = cls.page.console_errors()
        cls.places = cls.page.js(
            "Array.from(document.querySelectorAll('.window.main .label')).slice(1).map("
            "function(label) { var box = label.getBoundingClientRect();"
            " return [box.left, box.top, box.width, box.height]; })")
        shot = cls.page.cdp('Page.captureScreenshot', format='png')['data']
        cls.screen = Image.open(io.BytesIO(base64.b64decode(shot))).convert('RGB')
        cls.page.close()

    def test_texts_cut_by_their_frames_are_found_with_the_edges_they_lose(self):
        cut = {}
        for line in self.findings:
            found = OVERFLOW.match(line)
            if found:
                cut[int(found.group(1))] = (found.group(2), found.group(3))
        # As the desktop's checker finds them: the long answer wraps below its frame, the long
        # word is pushed onto a second line and sticks out to the right; the rest fits.
        self.assertEqual(sorted(cut), [4, 9], self.findings)
        self.assertEqual(cut[4][0], 'ответа b вопроса 1')
        self.assertRegex(cut[4][1], r'^снизу на \d+ пикс\w+$')
        self.assertEqual(cut[9][0], 'ответа a вопроса 2')
        self.assertRegex(cut[9][1], r'^снизу на \d+ пикс\w+ и справа на \d+ пикс\w+$')

    def test_only_a_letter_the_pages_fonts_lack_is_found(self):
        missing = [NO_LETTER.match(line).groups() for line in self.findings
                   if NO_LETTER.match(line)]
        # Cyrillic, «—» and «×» are in the page's fonts; the emoji is not.
        self.assertEqual(missing, [('11', '🙂')], self.findings)

    def test_ink_boxes_are_the_pixels_the_page_paints(self):
        reported = {}
        for line in self.findings:
            found = re.match(r'^ink (\d+): (-?\d+) (-?\d+) (-?\d+) (-?\d+)$', line)
            if found:
                reported[int(found.group(1))] = [int(n) for n in found.groups()[1:]]
        self.assertEqual(sorted(reported), list(range(1, len(self.places) + 1)), self.findings)
        background = self.screen.getpixel((799, 599))
        for number, (left, top, width, height) in enumerate(self.places, 1):
            place = self.screen.crop((round(left), round(top), round(left + width),
                                      round(top + height)))
            ink = Image.frombytes('L', place.size, bytes(
                0 if pixel == background else 255 for pixel in place.getdata())).getbbox()
            with self.subTest(label=number):
                self.assertIsNotNone(ink)
                self.assertEqual(reported[number], list(ink))

    def test_measured_in_the_pages_own_font(self):
        self.assertIn('family: Liberation Sans', self.findings)
        self.assertEqual(self.errors, [])


if __name__ == '__main__':
    PAGE = sys.argv.pop(1)
    unittest.main()
