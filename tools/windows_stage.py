#!/usr/bin/env python3
"""Lays out what the Windows game puts on a player's disk, for the zip and the MSI to take:

   windows_stage.py FOLDER EXE CHECKER RUN_DIR README LICENSE

FOLDER gets sotnelov.exe, sotnelov-check.exe, sotnelov-edit.exe, the six sets, wav\\, ПРОЧТИ.txt and LICENSE.txt.
Texts get CRLF line ends and the readme a byte order mark, so that every Notepad shows them
right. Whatever else was in FOLDER goes.
"""
import os
import shutil
import sys


def windows_text(source, target, bom):
    with open(source, encoding="utf-8") as text_file:
        text = text_file.read().replace("\r\n", "\n").replace("\n", "\r\n")
    with open(target, "wb") as out:
        out.write(("\ufeff" if bom else "").encode("utf-8") + text.encode("utf-8"))


def main(folder, exe, checker, editor, run, readme, license_file):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "wav"))
    shutil.copyfile(exe, os.path.join(folder, "sotnelov.exe"))
    shutil.copyfile(checker, os.path.join(folder, "sotnelov-check.exe"))
    shutil.copyfile(editor, os.path.join(folder, "sotnelov-edit.exe"))
    for n in range(1, 7):
        shutil.copyfile(os.path.join(run, f"{n}.txt"), os.path.join(folder, f"{n}.txt"))
    for name in sorted(os.listdir(os.path.join(run, "wav"))):
        shutil.copyfile(os.path.join(run, "wav", name), os.path.join(folder, "wav", name))
    windows_text(readme, os.path.join(folder, "ПРОЧТИ.txt"), bom=True)
    windows_text(license_file, os.path.join(folder, "LICENSE.txt"), bom=False)


if __name__ == "__main__":
    main(*sys.argv[1:])
