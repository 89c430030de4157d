#!/usr/bin/env python3
"""Turns a binary PPM (P6, 8 bits a sample) into a 24-bit BMP, so that the Windows build can take
the game's pictures as bitmap resources that the system itself reads.

   ppm_to_bmp.py PICTURE.ppm PICTURE.bmp
"""
import os
import struct
import sys


def read_ppm(path):
    data = open(path, "rb").read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        start = at
        while at < len(data) and not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    magic, width, height, maximum = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
    if magic != b"P6" or maximum != 255:
        sys.exit(f"{path}: not an 8-bit binary PPM")
    samples = data[at + 1:at + 1 + width * height * 3]
    if len(samples) != width * height * 3:
        sys.exit(f"{path}: its samples stop short")
    return width, height, samples


def write_bmp(path, width, height, samples):
    stride = (width * 3 + 3) & ~3
    rows = bytearray()
    for y in reversed(range(height)):  # a BMP keeps its rows from the bottom
        row = samples[y * width * 3:(y + 1) * width * 3]
        bgr = bytearray(len(row))
        bgr[0::3], bgr[1::3], bgr[2::3] = row[2::3], row[1::3], row[0::3]
        rows += bgr + bytes(stride - len(bgr))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 3780, 3780, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    with open(path + ".new", "wb") as out:
        out.write(header + info + rows)
    os.replace(path + ".new", path)


if __name__ == "__main__":
    write_bmp(sys.argv[2], *read_ppm(sys.argv[1]))
