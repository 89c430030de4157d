#!/usr/bin/env python3
"""Packs the portable Windows game: sotnelov.exe, the six sets, wav/, ПРОЧТИ.txt and LICENSE.txt.

   windows_zip.py ZIP EXE RUN_DIR README LICENSE

Names are stored with the zip's UTF-8 flag (Python sets it for any name outside ASCII), so that
Windows' own unzip shows «ПРОЧТИ.txt» as it is. Texts get CRLF line ends and the readme a byte
order mark, so that every Notepad shows them right.
"""
import os
import sys
import zipfile

FOLDER = "sotnelov"


def windows_text(path, bom):
    with open(path, encoding="utf-8") as source:
        text = source.read().replace("\r\n", "\n").replace("\n", "\r\n")
    return ("\ufeff" if bom else "").encode("utf-8") + text.encode("utf-8")


def main(zip_path, exe, run, readme, license_file):
    entries = [(exe, "sotnelov.exe")]
    entries += [(os.path.join(run, f"{n}.txt"), f"{n}.txt") for n in range(1, 7)]
    for name in sorted(os.listdir(os.path.join(run, "wav"))):
        entries.append((os.path.join(run, "wav", name), f"wav/{name}"))
    partial = zip_path + ".part"
    with zipfile.ZipFile(partial, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for source, name in entries:
            archive.write(source, f"{FOLDER}/{name}")
        archive.writestr(f"{FOLDER}/ПРОЧТИ.txt", windows_text(readme, bom=True))
        archive.writestr(f"{FOLDER}/LICENSE.txt", windows_text(license_file, bom=False))
    os.replace(partial, zip_path)


if __name__ == "__main__":
    main(*sys.argv[1:])
