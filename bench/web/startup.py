#!/usr/bin/python3
"""Start-up of the browser's game in headless Chromium at an 800 x 600 viewport: the time from
opening the page (file://) to the first paint that shows its main window, against a static copy
of that same main window (the replica: the page as the game showed it, its texts, fonts and
picture, with every script taken out); medians and minimums of N interleaved rounds, their ratio,
and the pages' sizes.

    /usr/bin/python3 bench/web/startup.py [build/web/sotnelov.html] [rounds]

"painted" is when the browser presented the window's text and picture; "frame" is the first
animation frame in which the window was complete, which the presentation follows. The replica is
made from the page at each run, so it follows the game's window as that changes. Debian's python3
runs it (python3-selenium, chromium and chromium-driver).
"""
import os
import shutil
import statistics
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

page = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/web/sotnelov.html")
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 10

# Installed in every document before its own scripts run; the page's Content-Security-Policy does
# not apply to it. Two times, both from the navigation's start (performance.now()'s origin):
#   frame:   the first animation frame in which the main window is there, its fonts loaded (text
#            waiting for its font is drawn invisible) and its picture complete;
#   painted: when the browser presented that window's text and its picture (Element Timing's
#            render time of both), which is what the player sees. A frame can be presented well
#            after it was made: raster, picture decoding, and a page still being parsed hold it.
# Each frame tags the window's new elements for Element Timing before they are painted.
PROBE = """
window.__mainWindowProbe = true;
window.__firstMainWindowFrame = null;
window.__firstMainWindowPaint = null;
(function() {
  var painted = window.__mainWindowPainted = {};
  new PerformanceObserver(function(list) {
    list.getEntries().forEach(function(entry) {
      if (entry.identifier !== 'main-window' || entry.name in painted) return;
      painted[entry.name] = entry.renderTime || entry.loadTime;
      if ('text-paint' in painted && 'image-paint' in painted)
        window.__firstMainWindowPaint = Math.max(painted['text-paint'], painted['image-paint']);
    });
  }).observe({type: 'element', buffered: true});

  function complete(main) {
    var ready = !!main.querySelector('.label');
    document.fonts.forEach(function(face) { ready = ready && face.status === 'loaded'; });
    main.querySelectorAll('img').forEach(function(picture) { ready = ready && picture.complete; });
    return ready;
  }
  function frame() {
    var main = document.querySelector('#desk .window.main:not([hidden])');
    if (main) {
      // Every element, not only labels: text is timed for the element that holds it.
      main.querySelectorAll('*:not([elementtiming])')
          .forEach(function(part) { part.setAttribute('elementtiming', 'main-window'); });
      if (window.__firstMainWindowFrame === null && complete(main))
        window.__firstMainWindowFrame = performance.now();
    }
    if (window.__firstMainWindowFrame === null || window.__firstMainWindowPaint === null)
      requestAnimationFrame(frame);
  }
  requestAnimationFrame(frame);
})();
"""

# The page as it stands, its scripts taken out: what is left is the window the game made, with
# the inline styles it set (#desk's transform among them) and the pictures' data: addresses.
CAPTURE = """
var copy = document.documentElement.cloneNode(true);
copy.querySelectorAll('script').forEach(function(script) { script.remove(); });
return '<!DOCTYPE html>\\n' + copy.outerHTML;
"""


def start_browser():
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--force-device-scale-factor=1"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class Browser:
    def __init__(self):
        self.driver = start_browser()
        self.home = self.driver.current_window_handle
        self.bypass_csp = False

    # Every page opens in a tab of its own, and the tab is closed after: a new tab starts a new
    # renderer, so no page finds the last one's compiled scripts, decoded fonts or pictures in
    # memory, as on a first visit. (A file:// page has no HTTP cache to clear.)
    def open(self, url):
        driver = self.driver
        driver.switch_to.new_window("tab")
        driver.execute_cdp_cmd("Page.bringToFront", {})  # a background tab has no frames
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 800, "height": 600, "deviceScaleFactor": 1,
                                "mobile": False})
        if self.bypass_csp:
            driver.execute_cdp_cmd("Page.setBypassCSP", {"enabled": True})
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
        driver.get(url)

    def close(self):
        self.driver.close()
        self.driver.switch_to.window(self.home)

    def wait_for(self, script, timeout=30.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = self.driver.execute_script(script)
            if value:
                return value
            time.sleep(0.05)
        raise RuntimeError("timed out waiting for: " + script)

    # Milliseconds from the navigation's start to the main window's first frame and its paint.
    def first_frame(self, url):
        self.open(url)
        try:
            if not self.driver.execute_script("return window.__mainWindowProbe === true"):
                if self.bypass_csp:
                    raise RuntimeError("the probe does not run in " + url)
                self.bypass_csp = True  # should the page's policy ever stop it
                self.close()
                return self.first_frame(url)
            try:
                return self.wait_for("var frame = window.__firstMainWindowFrame, "
                                     "paint = window.__firstMainWindowPaint; "
                                     "return frame !== null && paint !== null && [frame, paint];")
            except RuntimeError:
                seen = self.driver.execute_script(
                    "return {frame: window.__firstMainWindowFrame,"
                    " painted: window.__mainWindowPainted}")
                raise RuntimeError(f"no painted main window in {url}: {seen}") from None
        finally:
            if self.driver.current_window_handle != self.home:
                self.close()

    # The page as it was when the main window was first painted, without its scripts.
    def replica(self, url):
        self.open(url)
        try:
            self.wait_for("return window.__firstMainWindowPaint !== null")
            self.driver.execute_async_script(
                "var done = arguments[arguments.length - 1]; document.fonts.ready.then(done);")
            html = self.driver.execute_script(CAPTURE)
        finally:
            self.close()
        check_replica(html)
        return html

    def quit(self):
        self.driver.quit()


def check_replica(html):
    window = html.find('class="window main"')
    if window < 0 or '<script' in html:
        raise RuntimeError("the replica has no main window, or still has scripts")
    picture = html.find("<img", window)
    if picture < 0 or not html.startswith('src="data:image/', html.find('src="', picture)):
        raise RuntimeError("the replica's main window has no picture of its own")


def write(path, text):
    partial = path + ".partial"
    with open(partial, "w", encoding="utf-8") as out:
        out.write(text)
    os.replace(partial, path)


def main():
    folder = tempfile.mkdtemp(prefix="sotnelov-startup-")
    browser = Browser()
    try:
        replica = os.path.join(folder, "replica.html")
        write(replica, browser.replica("file://" + page))
        sizes = {"game": os.path.getsize(page), "replica": os.path.getsize(replica)}
        urls = {"game": "file://" + page, "replica": "file://" + replica}
        times = {kind: [] for kind in urls}
        for _ in range(rounds):
            for kind, url in urls.items():  # interleaved, so that drift touches both alike
                times[kind].append(browser.first_frame(url))
    finally:
        browser.quit()
        shutil.rmtree(folder, ignore_errors=True)
    report(times, sizes)


def report(times, sizes):
    print(f"main window at 800 x 600 in headless Chromium, {rounds} rounds, ms from navigation")
    print(f"{'':16} {'painted':>9} {'min':>9} {'frame':>9} {'min':>9} {'size':>10}")
    painted, frame = {}, {}
    for kind, runs in times.items():
        frame[kind] = statistics.median(f for f, _ in runs)
        painted[kind] = statistics.median(p for _, p in runs)
        print(f"{kind:16} {painted[kind]:9.1f} {min(p for _, p in runs):9.1f} "
              f"{frame[kind]:9.1f} {min(f for f, _ in runs):9.1f} {sizes[kind]:>8} B")
    print(f"{'game / replica':16} {painted['game'] / painted['replica']:8.2f}x {'':9} "
          f"{frame['game'] / frame['replica']:8.2f}x")
    print("(medians; painted: the window's text and picture presented; frame: the first animation"
          " frame with it complete)")


if __name__ == "__main__":
    main()
