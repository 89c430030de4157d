"""What sotnelov.exe and sotnelov-check.exe load, and how they are built.

   programs.py SOTNELOV_EXE CHECK_EXE RUN_DIR

Windows takes a DLL that is no KnownDLL from the program's own folder first, so a winmm.dll
in a set pack or on a shared USB stick would run as whoever starts the game; Wine does the same
for the DLLs its own system DLLs depend on. Both programs import only KnownDLLs the usual way,
load the rest of the system's DLLs at their first call, after they have narrowed the search to
the system folder, and take winmm.dll from there themselves. DLLs planted beside each under such
names must never run, with Wine told to prefer a DLL found there as Windows does for one that is
no KnownDLL; a program that imports winmm.dll the usual way runs it, which shows the planting
works. Both are built with ASLR (high entropy) and DEP.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\KnownDLLs of Windows 10 and 11, less
# the WOW64 and emulation ones; ntdll.dll is mapped by the kernel itself.
KNOWN_DLLS = {
    "advapi32.dll", "clbcatq.dll", "combase.dll", "comdlg32.dll", "coml2.dll", "difxapi.dll",
    "gdi32.dll", "gdiplus.dll", "imagehlp.dll", "imm32.dll", "kernel32.dll", "msctf.dll",
    "msvcrt.dll", "normaliz.dll", "nsi.dll", "ole32.dll", "oleaut32.dll", "psapi.dll",
    "rpcrt4.dll", "sechost.dll", "setupapi.dll", "shcore.dll", "shell32.dll", "shlwapi.dll",
    "user32.dll", "wldap32.dll", "ws2_32.dll", "ntdll.dll",
}
FROM_MANIFEST = {"comctl32.dll"}
DYNAMIC_BASE, HIGH_ENTROPY_VA, NX_COMPAT = 0x40, 0x20, 0x100
MARKER = "planted-dll-ran"


def headers(exe):
    return subprocess.run(["x86_64-w64-mingw32-objdump", "-p", exe], capture_output=True,
                          text=True, check=True).stdout


def imports_only_system_dlls(exe):
    dump = headers(exe)
    imported = sorted({name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)})
    print(f"{os.path.basename(exe)} imports {imported}")
    assert imported, "no imports read"
    strays = [name for name in imported if name not in KNOWN_DLLS | FROM_MANIFEST]
    assert not strays, f"{os.path.basename(exe)} imports DLLs that are no KnownDLLs: {strays}"

    flags = int(re.search(r"DllCharacteristics\s+([0-9a-fA-F]+)", dump).group(1), 16)
    print(f"{os.path.basename(exe)} DllCharacteristics {flags:#x}")
    for bit, name in [(DYNAMIC_BASE, "ASLR"), (HIGH_ENTROPY_VA, "high-entropy ASLR"),
                      (NX_COMPAT, "DEP")]:
        assert flags & bit, f"{os.path.basename(exe)} is built without {name}"
    assert ".reloc" in dump, "no relocations: ASLR cannot move the program"


# winmm.dll, which the game once imported, and DLLs that the system's own DLLs load for a program
# with windows, which Wine looks for in the program's folder first too.
PLANTED = ["winmm", "version", "uxtheme", "dwmapi", "imm32"]


def plant(folder, names=PLANTED):
    """Puts the planted DLL into the folder under each name, and tells Wine to prefer a DLL found
    there as Windows does for one that is no KnownDLL."""
    for name in names:
        shutil.copy(os.environ["SOTNELOV_PLANTED_DLL"], os.path.join(folder, name + ".dll"))
    os.environ["WINEDLLOVERRIDES"] = (os.environ.get("WINEDLLOVERRIDES", "") + ";"
                                      + ",".join(names) + "=n,b")


def planted_ran(folder):
    marker = os.path.join(folder, MARKER)
    ran = os.path.exists(marker)
    if ran:
        os.remove(marker)
    return ran


def run_beside_planted_dlls(folder, program, *arguments):
    """Runs the program from the folder of the planted DLLs; whether one of them ran."""
    result = subprocess.run(["wine", os.path.join(folder, program), *arguments], cwd=folder,
                            capture_output=True, timeout=90)
    ran = planted_ran(folder)
    print(f"{program} {' '.join(arguments)}: status {result.returncode}, planted DLL ran: {ran}")
    return result, ran


def game_beside_planted_dlls(folder, game):
    """Starts the game until its window is up, with its clock ticking, then ends it."""
    process = subprocess.Popen(["wine", os.path.join(folder, game)], cwd=folder,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(200):
            if subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Сотнелов"],
                              capture_output=True).stdout:
                break
            time.sleep(0.1)
        else:
            raise AssertionError("the game's window never came")
        time.sleep(2)
    finally:
        process.kill()
        process.wait()
    ran = planted_ran(folder)
    print(f"{game}: its window came, planted DLL ran: {ran}")
    return ran


def main(game, checker, run):
    for exe in (game, checker):
        imports_only_system_dlls(exe)

    folder = tempfile.mkdtemp()
    try:
        # The control beside winmm.dll alone: the other names, faked, would stop Wine's own
        # start-up there, which takes them from the program's folder too.
        control = os.path.join(folder, "control")
        os.makedirs(control)
        shutil.copy(os.environ["SOTNELOV_PLANTED_CONTROL"], control)
        plant(control, ["winmm"])
        _, ran = run_beside_planted_dlls(control, os.path.basename(
            os.environ["SOTNELOV_PLANTED_CONTROL"]))
        assert ran, "the planted winmm.dll did not run even where it is imported: no test"

        for source in (game, checker):
            shutil.copy(source, folder)
        plant(folder)
        shutil.copy(os.path.join(run, "1.txt"), folder)

        # The checker with all it does: sets read, text measured, pictures of the window drawn.
        result, ran = run_beside_planted_dlls(folder, os.path.basename(checker), "--render",
                                              "pictures", "1.txt")
        assert result.returncode in (0, 1), result.stderr.decode(errors="replace")
        assert os.listdir(os.path.join(folder, "pictures")), "the checker drew no pictures"
        assert not ran, "sotnelov-check.exe ran a DLL planted beside it"

        assert not game_beside_planted_dlls(folder, os.path.basename(game)), \
            "sotnelov.exe ran a DLL planted beside it"
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main(*[os.path.abspath(argument) for argument in sys.argv[1:]])
