"""What sotnelov.exe and sotnelov-check.exe load, and how they are built.

   programs.py SOTNELOV_EXE CHECK_EXE RUN_DIR

Windows takes a DLL that is no KnownDLL from the program's own folder first, so a winmm.dll
in a set pack or on a shared USB stick would run as whoever starts the game. Both programs
import only KnownDLLs (and the common controls, which the manifest takes from the system's side
by side store) and take winmm.dll from the system folder themselves. A planted winmm.dll beside
each must never run, with Wine told to prefer a DLL found there as Windows does for one that is
no KnownDLL; a program that imports winmm.dll the usual way runs it, which shows the planting
works. Both are built with ASLR (high entropy) and DEP.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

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


def run_beside_planted_dll(folder, program, *arguments):
    """Runs the program from the folder that holds the planted winmm.dll; whether it ran."""
    marker = os.path.join(folder, MARKER)
    if os.path.exists(marker):
        os.remove(marker)
    environment = dict(os.environ)
    environment["WINEDLLOVERRIDES"] = environment.get("WINEDLLOVERRIDES", "") + ";winmm=n,b"
    result = subprocess.run(["wine", os.path.join(folder, program), *arguments], cwd=folder,
                            env=environment, capture_output=True, timeout=90)
    ran = os.path.exists(marker)
    print(f"{program} {' '.join(arguments)}: status {result.returncode}, planted DLL ran: {ran}")
    return result, ran


def main(game, checker, run):
    for exe in (game, checker):
        imports_only_system_dlls(exe)

    folder = tempfile.mkdtemp()
    try:
        for source in (game, checker, os.environ["SOTNELOV_PLANTED_CONTROL"]):
            shutil.copy(source, folder)
        shutil.copy(os.environ["SOTNELOV_PLANTED_DLL"], os.path.join(folder, "winmm.dll"))
        shutil.copy(os.path.join(run, "1.txt"), folder)

        _, ran = run_beside_planted_dll(folder, os.path.basename(
            os.environ["SOTNELOV_PLANTED_CONTROL"]))
        assert ran, "the planted winmm.dll did not run even where it is imported: no test"

        # The checker with all it does: sets read, text measured, pictures of the window drawn.
        result, ran = run_beside_planted_dll(folder, os.path.basename(checker), "--render",
                                             "pictures", "1.txt")
        assert result.returncode in (0, 1), result.stderr.decode(errors="replace")
        assert os.listdir(os.path.join(folder, "pictures")), "the checker drew no pictures"
        assert not ran, "sotnelov-check.exe ran the winmm.dll planted beside it"
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main(*[os.path.abspath(argument) for argument in sys.argv[1:]])
