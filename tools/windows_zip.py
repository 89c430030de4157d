#!/usr/bin/env python3
"""Packs the portable Windows game from its staged folder (see windows_stage.py):

   windows_zip.py ZIP FOLDER

Everything goes under sotnelov/ in the zip. Names are stored with the zip's UTF-8 flag (Python
sets it for any name outside ASCII), so that Windows' own unzip shows «ПРОЧТИ.txt» as it is.
"""
import os
import sys
import zipfile

INSIDE = "sotnelov"


def main(zip_path, folder):
    partial = zip_path + ".part"
    with zipfile.ZipFile(partial, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for root, folders, files in os.walk(folder):
            folders.sort()
            for name in sorted(files):
                source = os.path.join(root, name)
                inside = os.path.relpath(source, folder).replace(os.sep, "/")
                archive.write(source, f"{INSIDE}/{inside}")
    os.replace(partial, zip_path)


if __name__ == "__main__":
    main(*sys.argv[1:])
