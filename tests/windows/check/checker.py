"""sotnelov-check.exe under Wine, beside the Linux checker of the release build.

   checker.py findings|output|pictures CHECK_EXE LINUX_CHECK RUN_DIR

findings  every fixture set, a folder, --fix and the usage mistakes give the Windows checker the
          lines and exit status of the Linux one; a text too long for its frame is found by both;
          --fix replaces an old copy and a link of its name, never writing through the link
output    redirected output is UTF-8 with LF line ends, and names in Cyrillic pass whole
console   with a console window of its own (a set dropped onto it) it waits for a key before the
          window closes; started from cmd, which shares its console, it does not wait
pictures  --render writes the game's window as PNG files at the page's size, at its layout's
          colours, replaces a link where a picture goes, and says why a picture could not be
          written
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
WINE = os.path.join(HERE, "..", "wine.sh")
TEAL, BLACK, WHITE, HIGHLIGHT = (0, 128, 128), (0, 0, 0), (255, 255, 255), (255, 192, 128)


def good(first, last):
    return "".join(f"Question {i}?\n1\nOne\nTwo\nThree\nFour\n" for i in range(first, last + 1))


def fifteen(first_record):
    return first_record + good(2, 15)


RIVER = "Какая река самая длинная в Европе?\n2\nДунай\nВолга\nДнепр\nРейн\n"

# Sets with one fault each. Texts too long for a frame are far from its edge, so that both
# systems cut them at the same edges, each by its own count of pixels.
FIXTURES = {
    "clean.txt": good(1, 15),
    "word-for-number.txt": good(1, 1) + "Столица России?\nдва\nМосква\nКазань\nТверь\nОмск\n"
    + good(3, 15),
    "number-five.txt": fifteen("Q?\n5\nA\nB\nC\nD\n"),
    "number-257.txt": fifteen("Q?\n257\nA\nB\nC\nD\n"),
    "comment-after-number.txt": fifteen("Q?\n3 (Москва)\nМосква\nКазань\nТверь\nОмск\n"),
    "blank-line.txt": good(1, 3) + "\n" + good(4, 15),
    "short.txt": good(1, 3),
    "too-many.txt": good(1, 17),
    "same-answers.txt": fifteen("Q?\n1\nМосква\nмосква\nТверь\nОмск\n"),
    "latin-letter.txt": fifteen("Q?\n1\nМосква\nКaзань\nТверь\nОмск\n"),
    "ampersand.txt": fifteen("Q & A?\n1\nA\nB\nC\nD\n"),
    "label-in-answer.txt": fifteen("Q?\n1\nа) Москва\nб) Казань\nв) Тверь\nг) Омск\n"),
    "empty-answer.txt": fifteen("Q?\n1\nA\n\nC\nD\n"),
    "repeated-question.txt": good(1, 14) + good(1, 1),
    "ends-mid-question.txt": good(1, 14) + "Question 15?\n1\nOne\n",
    "cp1251-crlf.txt": (RIVER + good(2, 15)).replace("\n", "\r\n").encode("cp1251"),
    "koi8.txt": (RIVER + good(2, 15)).encode("koi8_r"),
    "cp866.txt": (RIVER + good(2, 15)).encode("cp866"),
    "utf16.txt": b"\xff\xfe" + (RIVER + good(2, 15)).encode("utf-16-le"),
    "bom.txt": "\ufeff" + RIVER + good(2, 15),
    "mixed.txt": RIVER.encode("utf-8") + "Вопрос?\n1\nА\nБ\nВ\nГ\n".encode("cp1251")
    + good(3, 15).encode(),
    "ctrl-z.txt": good(1, 15) + "\x1a" + "tail",
    "lone-cr.txt": good(1, 15).replace("\n", "\r"),
    "not-text.txt": b"\x89PNG\r\n\x1a\n" + bytes(64),
    "long-line.txt": fifteen("Q" * 5000 + "?\n1\nA\nB\nC\nD\n"),
    "two-line-answer.txt": fifteen("Q?\n1\nA\nФёдор Достоевский\nC\nD\n"),
    "long-question.txt": fifteen("Почему " * 60 + "?\n1\nA\nB\nC\nD\n"),
}


def pixels_unsaid(line):
    """A finding with its counts of pixels left out."""
    return re.sub(r"на \d+ пиксел\w*", "на N пикселей", line)


def write(folder, name, content):
    path = os.path.join(folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(content if isinstance(content, bytes) else content.encode())


class Checkers:
    def __init__(self, exe, linux):
        self.exe, self.linux = exe, linux
        self.env = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
        self.failures = 0

    def windows(self, folder, *arguments):
        run = subprocess.run([WINE, self.exe, *arguments], cwd=folder, env=self.env,
                             capture_output=True, timeout=120)
        return run.returncode, run.stdout, run.stderr

    def unix(self, folder, *arguments):
        run = subprocess.run([self.linux, *arguments], cwd=folder, env=self.env,
                             capture_output=True, timeout=120)
        return run.returncode, run.stdout, run.stderr

    def expect(self, condition, what):
        if not condition:
            self.failures += 1
            print("FAILED:", what)

    def same(self, what, folder, *arguments, streams=("out",), linux_folder=None):
        """Both checkers on the same files: the same lines (folders named with "/") and status."""
        win = self.windows(folder, *arguments)
        unix = self.unix(linux_folder or folder, *arguments)
        for index, stream in ((1, "out"), (2, "err")):
            if stream not in streams:
                continue
            ours = [pixels_unsaid(line) for line in
                    win[index].decode("utf-8", "replace").replace("\\", "/").splitlines()]
            theirs = [pixels_unsaid(line) for line in
                      unix[index].decode("utf-8", "replace").splitlines()]
            if ours != theirs:
                self.expect(False, f"{what}: std{stream} differs")
                for line in theirs:
                    if line not in ours:
                        print("  Linux only:  ", line)
                for line in ours:
                    if line not in theirs:
                        print("  Windows only:", line)
                # What Wine or the program said besides, should the run itself have failed.
                for line in win[2].decode("utf-8", "replace").splitlines():
                    print("  Windows stderr:", line)
        self.expect(win[0] == unix[0], f"{what}: exit status {win[0]} on Windows, {unix[0]} on Linux")
        return win, unix


def findings(checkers, scratch):
    for name, content in FIXTURES.items():
        write(scratch, name, content)
    for name in FIXTURES:
        checkers.same(name, scratch, name)
    checkers.same("sets and a missing file in one run", scratch, "clean.txt", "missing.txt",
                  "short.txt")

    # A folder: its six sets, the ones missing, a question asked in two of them.
    write(scratch, "sets/1.txt", good(1, 15))
    write(scratch, "sets/2.txt", good(15, 29))
    checkers.same("a folder", scratch, "sets")
    checkers.same("a folder named with a trailing slash", scratch, "sets/")
    shutil.copytree(sys.argv[4], os.path.join(scratch, "shipped"))
    checkers.same("the shipped sets", scratch, "shipped")
    checkers.same("the working folder's sets", os.path.join(scratch, "shipped"))

    # --fix writes the same corrected copy.
    for side in ("windows", "linux"):
        write(scratch, f"fix-{side}/1.txt", FIXTURES["blank-line.txt"])
    checkers.same("--fix", os.path.join(scratch, "fix-windows"), "--fix", "1.txt",
                  linux_folder=os.path.join(scratch, "fix-linux"))
    copies = [open(os.path.join(scratch, f"fix-{side}/1.fixed.txt"), "rb").read()
              for side in ("windows", "linux")]
    checkers.expect(copies[0] == copies[1], "--fix: the corrected copies differ")

    # The copy replaces an old one, and a link of its name, which it never writes through. The
    # link is made on the Unix side, where Wine follows it as Windows follows a symbolic link:
    # Wine's cmd makes none with mklink.
    folder = os.path.join(scratch, "fix-windows")
    fixed, notes = os.path.join(folder, "1.fixed.txt"), os.path.join(folder, "notes.txt")
    for old in ("file", "link"):
        os.remove(fixed)
        write(folder, "notes.txt", "заметки учителя")
        if old == "link":
            os.symlink("notes.txt", fixed)
        else:
            write(folder, "1.fixed.txt", "old copy")
        checkers.windows(folder, "--fix", "1.txt")
        checkers.expect(open(notes, encoding="utf-8").read() == "заметки учителя",
                        f"--fix over an old {old}: wrote into notes.txt")
        checkers.expect(not os.path.islink(fixed) and open(fixed, "rb").read() == copies[1],
                        f"--fix over an old {old}: the copy is not in its place")
        left = sorted(os.listdir(folder))
        checkers.expect(left == ["1.fixed.txt", "1.txt", "notes.txt"],
                        f"--fix over an old {old}: the folder holds {left}")

    for mistake in (["--bogus"], ["--render"], ["--screen", "100x100"], ["--screen=wide"]):
        checkers.same(" ".join(mistake), scratch, *mistake, streams=("out", "err"))
    checkers.same("--help", scratch, "--help")

    # What the game's font lacks is each system's own: Qt falls back to another font, GDI does not.
    write(scratch, "emoji.txt", fifteen("Q?\n1\nA \U0001F600\nФёдор Достоевский\nC\nD\n"))
    status, out, _ = checkers.windows(scratch, "emoji.txt")
    lines = out.decode().splitlines()
    checkers.expect(status == 0 and "emoji.txt:3: warning: знака «\U0001F600» (U+1F600) в тексте "
                    "ответа a вопроса 1 нет в шрифте игры: на экране вместо него будет пустой "
                    "прямоугольник или знак другого шрифта" in lines, "the emoji passes: " + repr(lines))
    status, out, _ = checkers.windows(scratch, "--screen", "1920x1080", "emoji.txt")
    checkers.expect(status == 0 and "800 × 600" not in out.decode(),
                    "--screen is not taken: " + out.decode())


def output(checkers, scratch):
    write(scratch, "Наборы/1.txt", good(1, 15))
    status, out, err = checkers.windows(scratch, "Наборы/1.txt", "--bogus-after-sets")
    checkers.expect(status == 2, "a usage mistake does not exit with 2")
    checkers.expect(err.decode("utf-8").startswith("sotnelov-check: неизвестный ключ"),
                    "the usage mistake is no UTF-8 text: " + repr(err))
    status, out, err = checkers.windows(scratch, "Наборы/1.txt")
    text = out.decode("utf-8")  # raises on anything but UTF-8
    checkers.expect(b"\r" not in out, "redirected output has CR line ends")
    checkers.expect(text.splitlines()[0] == "Наборы/1.txt:1: note: кодировка UTF-8",
                    "a Cyrillic file name does not come back whole: " + text)
    checkers.expect(text.endswith("итог: наборов 1, ошибок 0, предупреждений 0, замечаний 3\n"),
                    "the summary is missing: " + text)
    checkers.expect(status == 0 and err == b"", "a clean set gives errors: " + repr(err))


def ended_within(process, seconds):
    try:
        process.wait(timeout=seconds)
        return True
    except subprocess.TimeoutExpired:
        return False


def console(checkers, scratch):
    write(scratch, "1.txt", good(1, 15))
    alone = subprocess.Popen(["wineconsole", checkers.exe, "1.txt"], cwd=scratch,
                             env=checkers.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    checkers.expect(not ended_within(alone, 8), "a console of its own closed without a key")
    window = ""
    for _ in range(50):
        window = subprocess.run(["xdotool", "search", "--name", "sotnelov-check"],
                                capture_output=True, text=True).stdout.split()
        if window:
            break
        time.sleep(0.2)
    checkers.expect(bool(window), "no console window")
    if window:
        subprocess.run(["xdotool", "windowfocus", window[0]], check=False)
    # Shift alone is no answer; Space is.
    subprocess.run(["xdotool", "key", "shift"], check=True)
    checkers.expect(not ended_within(alone, 2), "Shift closed the window")
    subprocess.run(["xdotool", "key", "space"], check=True)
    checkers.expect(ended_within(alone, 10), "a key did not close the window")
    if alone.poll() is None:
        alone.kill()
    alone.wait()

    shared = subprocess.Popen(["wineconsole", "cmd", "/c", checkers.exe, "1.txt"], cwd=scratch,
                              env=checkers.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    checkers.expect(ended_within(shared, 30), "started from cmd it waited")
    if shared.poll() is None:
        shared.kill()
    shared.wait()


def pixels(path):
    """The picture's size and a pixel reader, decoded by ImageMagick."""
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                         capture_output=True).stdout
    fields = ppm.split(maxsplit=4)
    width, height, data = int(fields[1]), int(fields[2]), fields[4]
    return (width, height), lambda x, y: tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3])


def pictures(checkers, scratch):
    shutil.copy(os.path.join(sys.argv[4], "1.txt"), os.path.join(scratch, "1.txt"))
    status, out, err = checkers.windows(scratch, "--render", "Картинки", "1.txt")
    checkers.expect(status == 0, f"--render failed: {out!r} {err!r}")
    folder = os.path.join(scratch, "Картинки")
    names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    checkers.expect(names == [f"1-{i:02}.png" for i in range(1, 16)], f"pictures: {names}")
    for i in range(1, 16):
        path = os.path.join(folder, f"1-{i:02}.png")
        if not os.path.exists(path):
            continue
        size, pixel = pixels(path)
        checkers.expect(size == (800, 600), f"{path}: {size}")
        if size != (800, 600):
            continue
        text = sum(pixel(x, y) == WHITE for y in range(178, 280) for x in range(232, 570))
        checks = [
            (pixel(790, 590) == TEAL, "the page is not teal"),
            (pixel(400, 275) == BLACK, "the question frame is not black"),
            (text > 50, f"the question shows {text} white pixels"),
            (pixel(662, 489 - (i - 1) * 32) == HIGHLIGHT, "the rung played is not highlighted"),
            (pixel(222, 495) not in (TEAL, BLACK), "the 50 : 50 button is missing"),
            (pixel(646, 542) not in (TEAL, BLACK), "the take-the-money button is missing"),
        ]
        for ok, what in checks:
            checkers.expect(ok, f"{path}: {what}")

    status, _, _ = checkers.windows(scratch, "--screen", "1920x1080", "--render", "wide", "1.txt")
    wide = os.path.join(scratch, "wide", "1-01.png")
    checkers.expect(status == 0 and os.path.exists(wide) and pixels(wide)[0] == (1440, 1080),
                    "a picture for 1920 x 1080 is not the 1440 x 1080 page")

    # A link where a picture goes is replaced; the file it led to stays.
    write(scratch, "keep.png", b"old picture")
    os.makedirs(os.path.join(scratch, "linked"))
    os.symlink(os.path.join("..", "keep.png"), os.path.join(scratch, "linked", "1-01.png"))
    status, _, _ = checkers.windows(scratch, "--render", "linked", "1.txt")
    linked = os.path.join(scratch, "linked", "1-01.png")
    checkers.expect(open(os.path.join(scratch, "keep.png"), "rb").read() == b"old picture",
                    "--render wrote through a link")
    checkers.expect(status == 0 and not os.path.islink(linked) and pixels(linked)[0] == (800, 600),
                    "--render did not put its picture in place of a link")
    left = sorted(os.listdir(os.path.join(scratch, "linked")))
    checkers.expect(left == [f"1-{i:02}.png" for i in range(1, 16)],
                    f"--render left {left}")

    os.makedirs(os.path.join(scratch, "taken", "1-01.png"))
    status, out, _ = checkers.windows(scratch, "--render", "taken", "1.txt")
    failed = [line for line in out.decode().splitlines()
              if line.startswith("1.txt: error: не удалось записать картинку taken/1-01.png: ")]
    checkers.expect(status == 1 and len(failed) == 1 and len(failed[0]) > 70,
                    "a picture that cannot be written does not say why: " + out.decode())


def main():
    part, exe, linux = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    sys.argv[4] = os.path.abspath(sys.argv[4])
    if part == "findings" and not os.access(linux, os.X_OK):
        print(f"no Linux checker at {linux}: build the release preset first")
        return 77
    checkers = Checkers(exe, linux)
    with tempfile.TemporaryDirectory() as scratch:
        {"findings": findings, "output": output, "console": console, "pictures": pictures}[part](checkers, scratch)
    print(f"{part}: {checkers.failures} failed")
    return 1 if checkers.failures else 0


if __name__ == "__main__":
    sys.exit(main())
