#!/usr/bin/env python3
"""Build a Windows .ico file from RGBA PNG images.

    make_ico.py [--depths=4,8,32] OUTPUT.ico IMAGE.png [IMAGE.png ...]

Every image is stored once at each colour depth, depth by depth in the order
given (by default first all at 4 bits per pixel, the standard 16-colour Windows
palette, then all at 8 bits per pixel, 256 colours chosen from the image, then
all at 32 bits per pixel with alpha); within each depth the images keep the
order given on the command line.  Each entry is a BMP DIB: a
BITMAPINFOHEADER with doubled height, the palette if any, the colour bitmap and
the 1-bit AND mask, both bottom-up.  A pixel with alpha below 128 is masked out;
in the 4- and 8-bit images it also gets palette index 0, which is black, so that
it leaves the screen unchanged when the mask is applied.

Only the Python standard library is needed.  The PNG reader handles what
rsvg-convert writes: 8-bit RGBA (or RGB), not interlaced.
"""

import argparse
import struct
import sys
import zlib

OPAQUE_ALPHA = 128  # pixels with less alpha than this are transparent in the mask
DEPTHS = (4, 8, 32)  # the bits per pixel this writer can store

# The 16 colours of the standard Windows palette, in their usual order.
WINDOWS_16_COLOURS = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]


class Image:
    """A width x height picture held as rows of (r, g, b, a) tuples, top row first."""

    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows

    def pixels(self):
        for row in self.rows:
            yield from row


# --- reading PNG --------------------------------------------------------------------------------

def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")

    header = None
    compressed = bytearray()
    pos = 8
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length  # length, type, body, CRC
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError(f"{path}: no IHDR chunk")

    width, height, depth, colour_type, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour_type)
    if depth != 8 or channels is None or interlace != 0:
        raise ValueError(f"{path}: only 8-bit RGB/RGBA PNG without interlacing is supported")

    raw = zlib.decompress(bytes(compressed))
    stride = width * channels
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + _paeth(left, up, upper_left)) & 0xFF
            elif kind != 0:
                raise ValueError(f"{path}: unknown filter type {kind}")
        if channels == 3:
            row = [tuple(line[x:x + 3]) + (255,) for x in range(0, stride, 3)]
        else:
            row = [tuple(line[x:x + 4]) for x in range(0, stride, 4)]
        rows.append(row)
        previous = line
    return Image(width, height, rows)


# --- choosing colours ---------------------------------------------------------------------------

def _distance(c1, c2):
    # Brightness and colour cast are compared separately, brightness counting double, so that
    # a dark grey becomes black or grey rather than a dark colour that is near it in RGB.
    def luma_and_chroma(c):
        luma = 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]
        return luma, c[0] - luma, c[2] - luma

    y1, red1, blue1 = luma_and_chroma(c1)
    y2, red2, blue2 = luma_and_chroma(c2)
    return 2 * (y1 - y2) ** 2 + (red1 - red2) ** 2 + (blue1 - blue2) ** 2


def nearest_index(colour, palette):
    return min(range(len(palette)), key=lambda i: _distance(colour, palette[i]))


def median_cut_palette(colour_counts, size):
    """At most `size` colours representing `colour_counts` ({(r, g, b): count})."""
    if len(colour_counts) <= size:
        return sorted(colour_counts)

    boxes = [list(colour_counts.items())]
    while len(boxes) < size:
        # split the box whose colours spread furthest along one channel
        best = None
        for index, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for channel in range(3):
                values = [colour[channel] for colour, _ in box]
                spread = max(values) - min(values)
                if best is None or spread > best[0]:
                    best = (spread, index, channel)
        if best is None:
            break
        _, index, channel = best
        box = sorted(boxes.pop(index), key=lambda item: item[0][channel])
        half = sum(count for _, count in box) / 2
        running, cut = 0, 1
        for cut in range(1, len(box)):
            running += box[cut - 1][1]
            if running >= half:
                break
        boxes += [box[:cut], box[cut:]]

    palette = []
    for box in boxes:
        total = sum(count for _, count in box)
        palette.append(tuple(round(sum(colour[c] * count for colour, count in box) / total)
                             for c in range(3)))
    return sorted(set(palette))


def palette_for(image, bits):
    if bits == 4:
        return WINDOWS_16_COLOURS
    counts = {}
    for r, g, b, a in image.pixels():
        if a >= OPAQUE_ALPHA:
            counts[(r, g, b)] = counts.get((r, g, b), 0) + 1
    # entry 0 stays black for the masked pixels
    colours = median_cut_palette(counts, 255)
    return [(0, 0, 0)] + colours + [(0, 0, 0)] * (255 - len(colours))


# --- writing the icon ---------------------------------------------------------------------------

def _row_size(width, bits):
    """Bytes in one bitmap row, padded to a multiple of four."""
    return (width * bits + 31) // 32 * 4


def _pack_indices(indices, bits, width):
    """Palette indices of one row packed at `bits` per pixel, most significant bits first."""
    row = bytearray(_row_size(width, bits))
    per_byte = 8 // bits
    for x, index in enumerate(indices):
        shift = 8 - bits * (x % per_byte + 1)
        row[x // per_byte] |= index << shift
    return row


def encode_dib(image, bits):
    """The icon image: BITMAPINFOHEADER, palette, colour bitmap and AND mask."""
    w, h = image.width, image.height
    palette = palette_for(image, bits) if bits <= 8 else []
    cache = {}

    colour_rows = []
    mask_rows = []
    for row in reversed(image.rows):  # DIBs are stored bottom-up
        mask = [1 if a < OPAQUE_ALPHA else 0 for _, _, _, a in row]
        if bits == 32:
            line = bytearray()
            for r, g, b, a in row:
                line += bytes((b, g, r, a))
        else:
            indices = []
            for (r, g, b, _), masked in zip(row, mask):
                if masked:
                    indices.append(0)
                else:
                    if (r, g, b) not in cache:
                        cache[(r, g, b)] = nearest_index((r, g, b), palette)
                    indices.append(cache[(r, g, b)])
            line = _pack_indices(indices, bits, w)
        colour_rows.append(bytes(line))
        mask_rows.append(bytes(_pack_indices(mask, 1, w)))

    pixels = b"".join(colour_rows) + b"".join(mask_rows)
    header = struct.pack(
        "<IiiHHIIiiII",
        40,           # biSize
        w,            # biWidth
        2 * h,        # biHeight: the colour bitmap and the mask on top of each other
        1,            # biPlanes
        bits,         # biBitCount
        0,            # biCompression: BI_RGB
        len(pixels),  # biSizeImage
        0, 0,         # biXPelsPerMeter, biYPelsPerMeter
        0,            # biClrUsed: 0 means all 2^bits colours
        0)            # biClrImportant
    colour_table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    return header + colour_table + pixels


def write_ico(path, images, depths):
    entries = [(image, bits) for bits in depths for image in images]
    blobs = [encode_dib(image, bits) for image, bits in entries]

    directory = struct.pack("<HHH", 0, 1, len(entries))  # reserved, type 1 = icon, count
    offset = 6 + 16 * len(entries)
    for (image, bits), blob in zip(entries, blobs):
        directory += struct.pack(
            "<BBBBHHII",
            image.width % 256,   # 0 stands for 256
            image.height % 256,
            16 if bits == 4 else 0,  # colours in the palette, 0 when 256 or more
            0,                   # reserved
            1,                   # planes
            bits,
            len(blob),
            offset)
        offset += len(blob)

    with open(path, "wb") as f:
        f.write(directory)
        for blob in blobs:
            f.write(blob)


def _depth_list(text):
    try:
        depths = [int(part) for part in text.split(",")]
    except ValueError:
        depths = []
    if not depths or any(bits not in DEPTHS for bits in depths):
        raise argparse.ArgumentTypeError(
            f"expected a comma-separated list of {', '.join(map(str, DEPTHS))}, got {text!r}")
    return depths


def main(argv):
    parser = argparse.ArgumentParser(
        description="Build a Windows .ico file from RGBA PNG images.")
    parser.add_argument("--depths", type=_depth_list, default=list(DEPTHS),
                        help="bits per pixel of the stored images, in order (default: 4,8,32)")
    parser.add_argument("output", help="the .ico file to write")
    parser.add_argument("images", nargs="+", help="PNG images, in the order they are stored")
    args = parser.parse_args(argv[1:])

    images = [read_png(path) for path in args.images]
    for path, image in zip(args.images, images):
        if image.width > 256 or image.height > 256:
            sys.stderr.write(f"{path}: icon images can be at most 256x256\n")
            return 1
    write_ico(args.output, images, args.depths)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
