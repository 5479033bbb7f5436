#!/usr/bin/env python3
"""png_to_ico.py PNG ICO: writes the palette PNG (at most 16 colours, not
interlaced) as a Windows icon of one image in 16 colours, the form that every
Windows shows: a 4-bit bitmap with its colour table, and a mask that makes
the pixels with an alpha below one half transparent."""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    pos, chunks = 8, {}
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        chunks[kind] = chunks.get(kind, b"") + data[pos + 8:pos + 8 + length]
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    if colour != 3 or depth not in (1, 2, 4, 8) or interlace != 0:
        sys.exit(f"{path}: not a plain palette image")
    palette = [tuple(chunks[b"PLTE"][i:i + 3]) for i in range(0, len(chunks[b"PLTE"]), 3)]
    if len(palette) > 16:
        sys.exit(f"{path}: more than 16 colours")
    alpha = list(chunks.get(b"tRNS", b"")) + [255] * (len(palette) - len(chunks.get(b"tRNS", b"")))
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = (width * depth + 7) // 8
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - 1] if i > 0 else 0
            up, corner = previous[i], previous[i - 1] if i > 0 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        per_byte = 8 // depth
        rows.append([(line[x // per_byte] >> (8 - depth * (1 + x % per_byte))) & ((1 << depth) - 1)
                     for x in range(width)])
        previous = line
    return width, height, palette, alpha, rows


def write_ico(path, width, height, palette, alpha, rows):
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in palette) + b"\0" * 4 * (16 - len(palette))
    pixels, mask = b"", b""
    for row in reversed(rows):  # bitmaps are stored bottom-up
        transparent = [alpha[index] < 128 for index in row]
        shown = [0 if t else index for index, t in zip(row, transparent)]
        line = bytes((shown[x] << 4) | shown[x + 1] for x in range(0, width, 2))
        pixels += line + b"\0" * (-len(line) % 4)
        bits = bytes(sum(transparent[x + k] << (7 - k) for k in range(8) if x + k < width)
                     for x in range(0, width, 8))
        mask += bits + b"\0" * (-len(bits) % 4)
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 4, 0, len(pixels) + len(mask),
                         0, 0, 16, 0)
    image = header + colours + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack(
        "<BBBBHHII", width % 256, height % 256, 16, 0, 1, 4, len(image), 6 + 16)
    open(path, "wb").write(directory + image)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: png_to_ico.py PNG ICO")
    write_ico(sys.argv[2], *read_png(sys.argv[1]))
