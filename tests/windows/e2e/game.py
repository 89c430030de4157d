"""Games of sotnelov.exe under Wine, checked at the layout's pixels and by its sound.

   game.py game EXE RUN_DIR   a whole game in a copy of the run folder
   game.py zip ZIP            the portable zip, unzipped and started from another folder
   game.py msi MSI STAGE      the installer: silently in, a question played, a rebuild of the
                              same version and an earlier version tried over it, silently out
   game.py folder EXE RUN_DIR the game given a folder of sets, a set file, and a bad path

Start, pick set 1 by key, answer by keys and confirm: the right answer's frame flashes green, the
sound plays whole, the ladder moves on. A screen reader finds the question, the answers and the
sums, and presses an answer; Esc answers its confirmation No. The money is taken with a
click and the game is closed with its confirmation.
"""
import array
import os
import shutil
import subprocess
import sys
import tempfile
import time
import wave
import zipfile

import programs

TEAL, BLACK, GREEN, HIGHLIGHT = (0, 128, 128), (0, 0, 0), (0, 128, 0), (255, 192, 128)
SCREEN_HEIGHT = 640


def screen_pixels():
    """The whole screen as rows of RGB triples."""
    ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                         check=True, capture_output=True).stdout
    fields = ppm.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    data = fields[4]
    return lambda x, y: tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3])


def wait_for_window(name, present=True, seconds=20):
    for _ in range(int(seconds * 10)):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                               capture_output=True, text=True).stdout.split()
        if bool(found) == present:
            return found[0] if found else None
        time.sleep(0.1)
    raise AssertionError(f"window {name!r} {'never came' if present else 'stayed'}")


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


class Layout:
    """Design coordinates of the 800 x 600 layout on the screen."""

    def __init__(self):
        pixel = screen_pixels()
        # Wine draws the title bar; the client area starts at the first teal row.
        self.client_top = next((y for y in range(60) if pixel(608, y) == TEAL), 0)
        client_height = SCREEN_HEIGHT - self.client_top
        # The game centres its 772 x 567 layout, keeping the 800 x 600 page's place.
        self.top = self.client_top + max(0, min((client_height - 567) // 2, client_height - 600))

    def at(self, x, y):
        return screen_pixels()(x, self.top + y)

    def expect(self, what, x, y, colour, seconds=5):
        """Waits a while for the colour: Wine copies paint to the screen when it gets round to it,
        which on a busy machine can be a second or more after the window has drawn it."""
        deadline = time.time() + seconds
        seen = self.at(x, y)
        while seen != colour and time.time() < deadline:
            time.sleep(0.2)
            seen = self.at(x, y)
        print(f"{what}: {seen}")
        assert seen == colour, f"{what} at ({x}, {y}) is {seen}, not {colour}"


RUNG_1, RUNG_2 = (712, 492), (712, 460)
FRAME_C = (300, 435)


def loud_seconds(path):
    """How long the recording is louder than silence, in 10 ms steps."""
    samples = array.array("h")
    with open(path, "rb") as raw:
        samples.frombytes(raw.read()[: os.path.getsize(path) // 2 * 2])
    step = 441
    loud = sum(1 for i in range(0, len(samples) - step, step)
               if max(abs(s) for s in samples[i:i + step]) > 300)
    return loud * step / 44100


def window_texts(*arguments, title='Игра "Сотнелов"'):
    """What a screen reader finds in a window: (class, text) of each child window."""
    out = subprocess.run(["wine", os.environ["SOTNELOV_WINDOW_TEXTS"], title, *arguments],
                         capture_output=True, text=True, check=True).stdout
    return [tuple(line.split("\t", 1)) for line in out.splitlines()]


def start(exe, cwd, *arguments):
    """Starts the game in that working folder; returns the process and the layout's place."""
    game = subprocess.Popen(["wine", exe, *arguments], cwd=cwd, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    window = wait_for_window('Игра "Сотнелов"')
    # The window maps before it is maximised and painted: wait until its page has settled, the
    # same in two looks a moment apart.
    began = time.time()
    layout, previous = Layout(), None
    while time.time() < began + 15 and (
            layout.at(608, 100) != TEAL or previous is None
            or previous.client_top != layout.client_top):
        time.sleep(0.3)
        layout, previous = Layout(), layout
    print(f"the page settled {time.time() - began:.1f} s after the window came")
    subprocess.run(["xdotool", "windowfocus", window], check=True)
    print(f"client area from y = {layout.client_top}, layout from y = {layout.top}")
    layout.expect("desktop colour", 608, 100, TEAL)
    layout.expect("rung 1 before the game", *RUNG_1, BLACK)
    return game, layout


def pick_set_1(layout):
    key("Return")  # "Начать Игру" has the focus
    wait_for_window("Выбор вопросов")
    time.sleep(0.5)
    key("1")
    wait_for_window("Выбор вопросов", present=False)
    time.sleep(0.5)
    layout.expect("rung 1 while question 1 is asked", *RUNG_1, HIGHLIGHT)


def answer_question_1(layout, recording=None):
    """Answers «жёлтого», the right answer, and watches the reveal; returns the seconds heard."""
    key("3")
    wait_for_window("Confirm")
    time.sleep(0.5)
    recorder = None
    if recording:
        recorder = subprocess.Popen(["parecord", "--device=null.monitor", "--latency-msec=20",
                                     "--format=s16le", "--rate=44100", "--channels=1", "--raw",
                                     recording], stderr=subprocess.DEVNULL)
        time.sleep(0.3)
    key("Return")  # Yes is the default
    flashed = False
    deadline = time.time() + 4
    while time.time() < deadline and not flashed:
        flashed = layout.at(*FRAME_C) == GREEN
    time.sleep(4)
    print(f"frame c flashed green: {flashed}")
    assert flashed
    layout.expect("frame c after the reveal", *FRAME_C, BLACK)
    layout.expect("rung 2 while question 2 is asked", *RUNG_2, HIGHLIGHT)
    layout.expect("rung 1 after it", *RUNG_1, BLACK)
    if recorder:
        # Wine opens the audio device for the first sound of a fresh prefix, which may start it
        # a second or two late: the recording waits for it to end.
        time.sleep(4)
        recorder.terminate()
        recorder.wait()
        return loud_seconds(recording)
    return None


def close(game):
    key("ctrl+q")
    box = wait_for_window("Confirm")
    time.sleep(0.5)
    subprocess.run(["xdotool", "windowfocus", box], check=True)
    key("Return")
    game.wait(timeout=15)
    print(f"closed with status {game.returncode}")
    assert game.returncode == 0


def play_question_1(exe, cwd):
    """Starts the game, answers question 1 of set 1 and closes it."""
    game, layout = start(exe, cwd)
    try:
        pick_set_1(layout)
        answer_question_1(layout)
        close(game)
    finally:
        if game.poll() is None:
            game.kill()


def whole_game(exe, run, work):
    """The game played from a folder that also holds planted DLLs (programs.PLANTED), with Wine
    preferring a DLL found beside the program as Windows does for one that is no KnownDLL: the
    sound must come from the system's winmm.dll, and no planted one ever run."""
    for name in os.listdir(run):
        source = os.path.join(run, name)
        (shutil.copytree if os.path.isdir(source) else shutil.copy)(source, os.path.join(work, name))
    exe = shutil.copy(exe, work)
    programs.plant(work)
    game, layout = start(exe, work)
    try:
        pick_set_1(layout)
        found = window_texts()
        for expected in [("Static", "Какого цвета спелый лимон?"), ("Button", "c: жёлтого"),
                         ("Static", "100 — текущий вопрос"), ("Static", "Вы заработали: 0"),
                         ("Button", "Забрать деньги")]:
            print(f"a screen reader finds {expected}")
            assert expected in found, f"{expected} not among {found}"

        heard = answer_question_1(layout, os.path.join(work, "reveal.raw"))
        with wave.open(os.path.join(run, "wav", "ANGELS_F.WAV")) as sound:
            raw = os.path.join(work, "ANGELS_F.raw")
            with open(raw, "wb") as samples:
                samples.write(sound.readframes(sound.getnframes()))
        loud = loud_seconds(raw)
        print(f"sound heard for {heard:.2f} s; the WAV is loud for {loud:.2f} s")
        # Wine's PulseAudio driver (or the recorder) drops a few tenths here and there, even on an
        # idle machine: 1.40 to 1.90 s of the 1.89 s were heard in runs of the same build. Half
        # of it is still four times the 0.3 s beep that stands in for a missing file; the
        # player's own tests check every sample with a fake output.
        assert heard >= 0.5 * loud, f"the sound did not play: {heard:.2f} s heard"
        planted = programs.planted_ran(work)
        print(f"a planted DLL ran: {planted}")
        assert not planted, "sotnelov.exe ran a DLL planted beside it"

        window_texts("press", "b: семь")  # as a screen reader presses an answer
        wait_for_window("Confirm")
        time.sleep(0.5)
        key("Escape")  # No: the question stays
        wait_for_window("Confirm", present=False)
        time.sleep(1.5)
        layout.expect("rung 2 after Esc", *RUNG_2, HIGHLIGHT)

        # "Забрать деньги": the game ends, the ladder stays where it was.
        subprocess.run(["xdotool", "mousemove", "696", str(layout.top + 548), "click", "1"],
                       check=True)
        time.sleep(1.0)
        layout.expect("rung 2 after taking the money", *RUNG_2, HIGHLIGHT)
        close(game)
    finally:
        if game.poll() is None:
            game.kill()


def portable_zip(archive, work):
    """Unzipped into a folder of a Cyrillic name and started from elsewhere, as a double click on
    it in another folder's window would: the game finds its sets beside itself."""
    folder = os.path.join(work, "Игры Пети")
    with zipfile.ZipFile(archive) as packed:
        packed.extractall(folder)
    names = sorted(os.listdir(os.path.join(folder, "sotnelov")))
    print(f"unzipped: {names}")
    assert "ПРОЧТИ.txt" in names and "LICENSE.txt" in names and "wav" in names
    play_question_1(os.path.join(folder, "sotnelov", "sotnelov.exe"), work)


def drive_c():
    return os.path.join(os.environ["WINEPREFIX"], "drive_c")


def unix_path(windows_path):
    return subprocess.run(["winepath", "-u", windows_path], capture_output=True, text=True,
                          check=True).stdout.strip()


def link_target_and_folder(path):
    """The target and working folder of a Windows shortcut (.lnk) file."""
    data = open(path, "rb").read()
    flags = int.from_bytes(data[20:24], "little")
    at = 76
    if flags & 0x1:  # a target ID list
        at += 2 + int.from_bytes(data[at:at + 2], "little")
    target = ""
    if flags & 0x2:  # link info, with the target's local path
        info = data[at:at + int.from_bytes(data[at:at + 4], "little")]
        base = int.from_bytes(info[16:20], "little")
        target = info[base:info.index(b"\0", base)].decode("latin-1")
        at += len(info)
    strings = {}
    for bit, name in [(0x4, "name"), (0x8, "relative"), (0x10, "folder"), (0x20, "arguments"),
                      (0x40, "icon")]:
        if flags & bit:
            count = int.from_bytes(data[at:at + 2], "little")
            # Some writers count the closing NUL as well.
            strings[name] = data[at + 2:at + 2 + 2 * count].decode("utf-16-le").rstrip("\0")
            at += 2 + 2 * count
    return target, strings.get("folder", "")


def uninstall_entries():
    """The names in the system's list of installed programs."""
    exported = os.path.join(os.environ["WINEPREFIX"], "uninstall.reg")
    subprocess.run(["wine", "reg", "export",
                    r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall", exported,
                    "/y"], check=True, capture_output=True)
    with open(exported, encoding="utf-16") as text:
        return [line.split("=", 1)[1].strip('"') for line in text.read().splitlines()
                if line.startswith('"DisplayName"=')]


def msi_table(msi, table):
    out = subprocess.run(["msiinfo", "export", msi, table], capture_output=True, text=True,
                         check=True).stdout
    return [line.split("\t") for line in out.splitlines()[3:]]


def installed_files(folder):
    return sorted(os.path.relpath(os.path.join(root, name), folder)
                  for root, _, names in os.walk(folder) for name in names)


def build_msi(stage, version, out):
    """An installer built as the build builds it, from another staged folder or version."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
    subprocess.run([sys.executable, os.path.join(source, "tools", "windows_msi.py"), out,
                    os.path.join(source, "packaging", "windows", "sotnelov.wxs"), stage, version,
                    os.path.join(source, "packaging", "windows", "sotnelov.ico")], check=True)
    return out


def installed_game(msi, stage, work):
    """Installs silently, plays a question as the Start menu's shortcut starts the game, installs
    a rebuild of the same version over it and tries an earlier version, and removes it
    silently."""
    properties = dict((row[0], row[1]) for row in msi_table(msi, "Property"))
    print(f"product {properties['ProductName']} {properties['ProductVersion']} by "
          f"{properties['Manufacturer']}, icon {properties['ARPPRODUCTICON']}")
    assert properties["ProductName"] == "Сотнелов" and properties["ALLUSERS"] == "1"
    assert [row[0] for row in msi_table(msi, "Icon")] == [properties["ARPPRODUCTICON"]]
    files = {row[2].split("|")[-1]: int(row[3]) for row in msi_table(msi, "File")}
    print(f"files in the tables: {files}")

    subprocess.run(["wine", "msiexec", "/i", msi, "/qn"], check=True)
    folder = os.path.join(drive_c(), "Program Files", "Sotnelov")
    installed = installed_files(folder)
    print(f"installed: {installed}")
    in_folder = {name: f"wav/{name}" if name.upper().endswith(".WAV") else name for name in files}
    expected = sorted(in_folder.values())
    assert installed == expected, f"installed {installed}, not {expected}"
    for name, size in files.items():
        assert os.path.getsize(os.path.join(folder, in_folder[name])) == size, f"{name} size"
    assert "Сотнелов" in uninstall_entries()
    assert subprocess.run(["wine", "reg", "query", r"HKLM\Software\Sotnelov"],
                          capture_output=True).returncode == 0

    links = [os.path.join(root, name) for root, _, names in os.walk(drive_c())
             for name in names if name == "Сотнелов.lnk"]
    print(f"shortcuts: {[os.path.relpath(link, drive_c()) for link in links]}")
    assert len(links) == 1
    target, working = link_target_and_folder(links[0])
    print(f"the shortcut starts {target!r} in {working!r}")
    assert target.lower() == r"c:\program files\sotnelov\sotnelov.exe"
    assert working.lower().rstrip("\\") == r"c:\program files\sotnelov"
    play_question_1(target, unix_path(working))
    editor_links = [os.path.join(root, name) for root, _, names in os.walk(drive_c())
                    for name in names if name == "Редактор наборов.lnk"]
    assert len(editor_links) == 1, editor_links
    editor_target, _ = link_target_and_folder(editor_links[0])
    print(f"the editor's shortcut starts {editor_target!r}")
    assert editor_target.lower() == r"c:\program files\sotnelov\sotnelov-edit.exe"

    # A rebuild of the same version gets a product code of its own; installed over this build it
    # replaces it, rather than standing beside it in the list of programs.
    rebuilt_stage = os.path.join(work, "rebuilt")
    shutil.copytree(stage, rebuilt_stage)
    with open(os.path.join(rebuilt_stage, "ПРОЧТИ.txt"), "ab") as text:
        text.write("Эта строка добавлена в пересобранный установщик.\r\n".encode("utf-8"))
    with open(os.path.join(rebuilt_stage, "ПРОЧТИ.txt"), "rb") as text:
        later_readme = text.read()
    rebuilt = build_msi(rebuilt_stage, properties["ProductVersion"],
                        os.path.join(work, "rebuilt.msi"))
    rebuilt_code = dict((row[0], row[1]) for row in msi_table(rebuilt, "Property"))["ProductCode"]
    print(f"product codes: {properties['ProductCode']} installed, {rebuilt_code} rebuilt")
    assert rebuilt_code != properties["ProductCode"]
    subprocess.run(["wine", "msiexec", "/i", rebuilt, "/qn"], check=True)
    entries = uninstall_entries()
    print(f"installed programs after the rebuild: {entries}")
    assert entries.count("Сотнелов") == 1, entries
    assert installed_files(folder) == expected
    with open(os.path.join(folder, "ПРОЧТИ.txt"), "rb") as text:
        assert text.read() == later_readme, "ПРОЧТИ.txt is not the rebuild's"

    # An earlier version refuses to install over a later one and changes nothing.
    major, minor, patch = (int(part) for part in properties["ProductVersion"].split("."))
    earlier = f"{major}.{minor}.{patch - 1}" if patch else f"{major}.{minor - 1}.99" if minor \
        else f"{major - 1}.99.99"
    older = build_msi(stage, earlier, os.path.join(work, "older.msi"))
    refused = subprocess.run(["wine", "msiexec", "/i", older, "/qn"]).returncode
    entries = uninstall_entries()
    print(f"the earlier version exits with {refused}; installed programs: {entries}")
    assert refused != 0 and entries.count("Сотнелов") == 1
    with open(os.path.join(folder, "ПРОЧТИ.txt"), "rb") as text:
        assert text.read() == later_readme, "the earlier version changed ПРОЧТИ.txt"

    subprocess.run(["wine", "msiexec", "/x", rebuilt, "/qn"], check=True)
    left = [os.path.relpath(os.path.join(root, name), drive_c())
            for root, folders, names in os.walk(drive_c()) for name in names + folders
            if "sotnelov" in name.lower() or "сотнелов" in name.lower()]
    print(f"left after removal: {left}")
    assert not left and not os.path.exists(folder)
    assert "Сотнелов" not in uninstall_entries()
    key_left = subprocess.run(["wine", "reg", "query", r"HKLM\Software\Sotnelov"],
                              capture_output=True).returncode == 0
    print(f"HKLM\\Software\\Sotnelov left: {key_left}")
    assert not key_left


def folder_given(exe, run, work):
    """The game given a folder of sets with no sounds, then one of its set files, from a
    working folder of other sets; then a folder without sets, which it refuses."""
    home = os.path.join(work, "home")
    shutil.copytree(run, home)
    given = os.path.join(work, "Наборы Пети")
    os.makedirs(given)
    os.makedirs(os.path.join(work, "empty"))
    # Set 1 of the run folder wants c first; this one wants a.
    with open(os.path.join(given, "1.TXT"), "w", encoding="utf-8", newline="\r\n") as sets:
        sets.write("Первый?\n1\nда\nнет\nнет\nнет\nВторой?\n2\nнет\nда\nнет\nнет\n")
    for argument in [given, os.path.join(given, "1.TXT")]:
        game, layout = start(exe, home, unix_to_windows(argument))
        try:
            pick_set_1(layout)
            key("1")
            wait_for_window("Confirm")
            time.sleep(0.5)
            key("Return")
            time.sleep(4.5)
            layout.expect(f"rung 2 after the right answer of {argument}", *RUNG_2, HIGHLIGHT)
            close(game)
        finally:
            if game.poll() is None:
                game.kill()

    game = subprocess.Popen(["wine", exe, unix_to_windows(os.path.join(work, "empty"))],
                            cwd=home, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        box = wait_for_window("Sotnelov")
        texts = window_texts(title="Sotnelov")
        print(f"the error box says {texts}")
        assert any("нет наборов вопросов" in text for _, text in texts)
        assert not subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Игра"],
                                  capture_output=True).stdout
        subprocess.run(["xdotool", "windowfocus", box], check=True)
        key("Return")
        game.wait(timeout=15)
        print(f"refused with status {game.returncode}")
        assert game.returncode == 1
    finally:
        if game.poll() is None:
            game.kill()


def unix_to_windows(path):
    return subprocess.run(["winepath", "-w", path], capture_output=True, text=True,
                          check=True).stdout.strip()


def main(what, *arguments):
    work = tempfile.mkdtemp()
    try:
        paths = [os.path.abspath(argument) for argument in arguments]
        {"game": whole_game, "zip": portable_zip, "msi": installed_game,
         "folder": folder_given}[what](*paths, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
