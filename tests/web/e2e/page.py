"""The game's page in headless Chromium, played as a player plays it: keys by their place and
their letter (Input.dispatchKeyEvent), mouse presses at a place, pixels read from the screen,
and what a screen reader is told (Accessibility.getFullAXTree)."""
import base64
import io
import json
import os
import tempfile
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# Windows virtual-key codes, which Chromium wants beside the key's code.
VIRTUAL_KEYS = {'Enter': 13, 'Escape': 27, 'Space': 32, 'Tab': 9, 'ArrowUp': 38, 'ArrowDown': 40}


class TPage:
    def __init__(self, path, width=800, height=600):
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for argument in ('--headless=new', '--no-sandbox', '--disable-gpu',
                         '--force-device-scale-factor=1', '--autoplay-policy=no-user-gesture-required',
                         '--lang=ru'):
            options.add_argument(argument)
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL', 'performance': 'ALL'})
        # The leave-page question is answered "leave"; events() tells whether it was asked.
        options.set_capability('unhandledPromptBehavior', 'accept')
        self.seen = []
        self.downloads = tempfile.mkdtemp(prefix='sotnelov-downloads-')
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        self.cdp('Browser.setDownloadBehavior', behavior='allow', downloadPath=self.downloads)
        self.resize(width, height)
        self.open(path)

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def resize(self, width, height):
        self.cdp('Emulation.setDeviceMetricsOverride', width=width, height=height,
                 deviceScaleFactor=1, mobile=False)

    def open(self, path):
        self.driver.get('file://' + os.path.abspath(path))
        self.wait_for("document.querySelector('#desk .window.main:not([hidden]) .label')",
                      'the main window')

    def close(self):
        self.driver.quit()

    def js(self, expression):
        return self.driver.execute_script('return ' + expression)

    def wait_for(self, expression, what, timeout=15):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = self.js(expression)
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError('waited in vain for ' + what)

    def key(self, code, key=None, shift=False, ctrl=False):
        """A key pressed and let go: `code` names its place, `key` what the layout types; with
        Ctrl it types nothing."""
        if key is None:
            key = {'Space': ' '}.get(code, code[-1].lower() if code.startswith(('Key', 'Digit'))
                                     else code)
        virtual = VIRTUAL_KEYS.get(code) or ord(code[-1].upper())
        text = key if len(key) == 1 else ('\r' if code == 'Enter' else '')
        if ctrl:
            text = ''
        modifiers = (8 if shift else 0) | (2 if ctrl else 0)
        for kind in ('keyDown', 'keyUp'):
            self.cdp('Input.dispatchKeyEvent', type=kind, code=code, key=key,
                     windowsVirtualKeyCode=virtual, text=text if kind == 'keyDown' else '',
                     modifiers=modifiers)

    def press_at(self, x, y):
        """A mouse click at the viewport's pixel."""
        for kind in ('mousePressed', 'mouseReleased'):
            self.cdp('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left', clickCount=1)

    def centre_of(self, element_expression):
        box = self.js(element_expression + '.getBoundingClientRect().toJSON()')
        return box['x'] + box['width'] / 2, box['y'] + box['height'] / 2

    def screen(self):
        shot = self.cdp('Page.captureScreenshot', format='png')['data']
        return Image.open(io.BytesIO(base64.b64decode(shot))).convert('RGB')

    # What the game shows, read from the page.
    def label_with(self, text):
        return ("[...document.querySelectorAll('#desk .window:not([hidden]) .label')].find(e => "
                "!e.hidden && e.firstChild && e.firstChild.textContent === %r)" % text)

    def top_dialog(self):
        return self.js("(() => { const d = [...document.querySelectorAll('#desk .dialog')]"
                       ".filter(e => !e.hidden); return d.length ? "
                       "d[d.length - 1].getAttribute('aria-label') : null })()")

    def accessibility_nodes(self):
        nodes = self.cdp('Accessibility.getFullAXTree')['nodes']
        found = []
        for node in nodes:
            if node.get('ignored'):
                continue
            role = node.get('role', {}).get('value', '')
            name = node.get('name', {}).get('value', '')
            found.append((role, name))
        return found

    def events(self, method):
        """The browser's events of this kind since the page opened, as DevTools reports them."""
        for entry in self.driver.get_log('performance'):
            self.seen.append(json.loads(entry['message'])['message'])
        return [message['params'] for message in self.seen if message['method'] == method]

    def requests(self):
        """Every URL the page asked for since it opened."""
        return [event['request']['url'] for event in self.events('Network.requestWillBeSent')]

    def asked_before_leaving(self):
        return [event for event in self.events('Page.javascriptDialogOpening')
                if event['type'] == 'beforeunload']

    def console_errors(self):
        return [entry['message'] for entry in self.driver.get_log('browser')
                if entry['level'] == 'SEVERE']
