#!/usr/bin/env python3
"""Reads pixels of a PNG (pure Python: zlib) or a binary PPM for the export
tests, without an imaging library.

  pixels.py size FILE             -> "W H"
  pixels.py at FILE X Y           -> "R G B" of the pixel at (X, Y)
  pixels.py darkruns FILE Y       -> the centres of the runs of dark pixels
                                     along row Y, one per line
  pixels.py find FILE R G B       -> "X Y" of the centre of the bounding box
                                     of the pixels of exactly that colour
"""
import struct
import sys
import zlib


def read_ppm(data):
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6" and fields[3] == b"255"
    w, h = int(fields[1]), int(fields[2])
    raw = data[pos + 1:pos + 1 + w * h * 3]
    return w, h, [raw[y * w * 3:(y + 1) * w * 3] for y in range(h)]


def read_png(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), (depth, colour)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = w * channels
    rows, prev = [], bytearray(stride)
    for y in range(h):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, cur = line[0], bytearray(line[1:])
        for i in range(stride):
            a = cur[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                cur[i] = (cur[i] + a) & 255
            elif kind == 2:
                cur[i] = (cur[i] + b) & 255
            elif kind == 3:
                cur[i] = (cur[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                cur[i] = (cur[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = cur
        rgb = bytearray()
        for x in range(w):
            rgb += cur[x * channels:x * channels + 3]
        rows.append(bytes(rgb))
    return w, h, rows


def load(name):
    data = open(name, "rb").read()
    return read_png(data) if data[:4] == b"\x89PNG" else read_ppm(data)


def main():
    command, name = sys.argv[1], sys.argv[2]
    w, h, rows = load(name)
    if command == "size":
        print(w, h)
    elif command == "at":
        x, y = int(sys.argv[3]), int(sys.argv[4])
        print(*rows[y][x * 3:x * 3 + 3])
    elif command == "darkruns":
        y, row, start = int(sys.argv[3]), rows[int(sys.argv[3])], None
        for x in range(w + 1):
            dark = x < w and max(row[x * 3:x * 3 + 3]) < 80
            if dark and start is None:
                start = x
            elif not dark and start is not None:
                print((start + x - 1) / 2)
                start = None
    elif command == "find":
        colour = bytes(int(v) for v in sys.argv[3:6])
        xs, ys = [], []
        for y, row in enumerate(rows):
            for x in range(w):
                if row[x * 3:x * 3 + 3] == colour:
                    xs.append(x)
                    ys.append(y)
        if not xs:
            sys.exit("no pixel of that colour")
        print((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2)


main()
