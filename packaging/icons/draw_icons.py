#!/usr/bin/env python3
"""Draws the program's icon: an abacus whose beads are coloured like potions.

Writes four images, 16 x 16 and 32 x 32 pixels, each in 16 and in 256 colours,
as XPM files (the window icon, compiled into the program), PNG files (the
Linux desktop icon) and one Windows .ico holding all four. Run it from any
directory after changing the drawing; it needs nothing beyond Python 3.

    packaging/icons/draw_icons.py
"""

import pathlib
import struct
import zlib

HERE = pathlib.Path(__file__).resolve().parent
SUPERSAMPLING = 8

# The Windows 16-colour palette, in its usual order.
VGA_PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]

# Each paint: (colour in 256-colour art, colour in 16-colour art, shaded?).
# Shaded paints get a light from the top left in the 256-colour images only.
WOOD = ((150, 92, 44), (128, 0, 0), True)
WOOD_DARK = ((96, 56, 24), (0, 0, 0), False)
ROD = ((70, 70, 70), (128, 128, 128), False)
BEAD_COLOURS = [
    ((214, 40, 40), (255, 0, 0), True),  # health draught
    ((40, 90, 220), (0, 0, 255), True),  # mana draught
    ((40, 170, 70), (0, 128, 0), True),  # strength draught
    ((230, 180, 30), (255, 255, 0), True),  # elixir of gold
]
BEAD_RIM = ((40, 20, 10), (0, 0, 0), False)


def rectangle(left, top, right, bottom):
    return lambda x, y: left <= x < right and top <= y < bottom


def ellipse(centre_x, centre_y, radius_x, radius_y):
    return lambda x, y: ((x - centre_x) / radius_x) ** 2 + ((y - centre_y) / radius_y) ** 2 <= 1.0


def abacus(size):
    """The shapes of one size, painted in order: a list of (inside?, paint, box)."""
    shapes = []

    def add(inside, paint, box):
        shapes.append((inside, paint, box))

    # Pixel coordinates, hinted by hand for each size: the frame as (left,
    # top, right, bottom), the rods' centres, and per rod the centres of its
    # bead in the upper deck and of its beads in the lower deck.
    if size == 16:
        frame = (1, 1, 16, 15)
        bar = 2
        beam_top, beam_bottom = 5, 6
        rods = [4.5, 8.5, 12.5]
        rod_width = 1
        bead_rx, bead_ry, rim = 1.5, 1.0, 0.0
        upper = [4.0, 4.0, 4.0]
        lower = [[8.0, 10.0], [8.0, 12.0], [10.0, 12.0]]
    else:
        frame = (1, 3, 31, 29)
        bar = 3
        beam_top, beam_bottom = 11, 12
        rods = [7.0, 13.0, 19.0, 25.0]
        rod_width = 2
        bead_rx, bead_ry, rim = 2.0, 1.5, 0.4
        upper = [9.5, 7.5, 9.5, 7.5]
        lower = [[14.5, 17.5, 24.5], [14.5, 21.5, 24.5], [14.5, 17.5, 20.5], [18.5, 21.5, 24.5]]

    left, top, right, bottom = frame
    box = (left, top, right, bottom)
    # The frame: an outline in dark wood, the bars and sides in wood.
    add(rectangle(left, top, right, bottom), WOOD_DARK, box)
    add(rectangle(left + 1, top + 1, right - 1, top + bar), WOOD, (left, top, right, top + bar))
    add(rectangle(left + 1, bottom - bar, right - 1, bottom - 1), WOOD,
        (left, bottom - bar, right, bottom))
    add(rectangle(left + 1, top + bar, left + bar, bottom - bar), WOOD, box)
    add(rectangle(right - bar, top + bar, right - 1, bottom - bar), WOOD, box)
    # Inside the frame the background stays transparent, but for the rods.
    add(rectangle(left + bar, top + bar, right - bar, bottom - bar), None, box)
    for rod in rods:
        add(rectangle(rod - rod_width / 2, top + bar, rod + rod_width / 2, bottom - bar), ROD, box)
    # The beam between the two decks.
    add(rectangle(left + 1, beam_top, right - 1, beam_bottom + 1), WOOD_DARK, box)
    add(rectangle(left + 1, beam_top, right - 1, beam_bottom), WOOD,
        (left, beam_top, right, beam_bottom + 1))
    for index, rod in enumerate(rods):
        paint = BEAD_COLOURS[index % len(BEAD_COLOURS)]
        for centre in [upper[index]] + lower[index]:
            bead_box = (rod - bead_rx, centre - bead_ry, rod + bead_rx, centre + bead_ry)
            if rim > 0:
                add(ellipse(rod, centre, bead_rx + rim, bead_ry + rim), BEAD_RIM, bead_box)
            add(ellipse(rod, centre, bead_rx, bead_ry), paint, bead_box)
    return shapes


def shade(colour, box, x, y):
    """Lights a colour from the top left across the shape's box."""
    left, top, right, bottom = box
    u = (x - left) / max(right - left, 1e-9)
    v = (y - top) / max(bottom - top, 1e-9)
    light = 1.35 - 0.45 * u - 0.5 * v
    return tuple(min(255.0, channel * light) for channel in colour)


def render(size, colours):
    """Renders one size, returning rows of (r, g, b) or None for transparent."""
    shapes = abacus(size)
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            total = [0.0, 0.0, 0.0]
            covered = 0
            votes = {}
            for sy in range(SUPERSAMPLING):
                for sx in range(SUPERSAMPLING):
                    x = px + (sx + 0.5) / SUPERSAMPLING
                    y = py + (sy + 0.5) / SUPERSAMPLING
                    colour = None
                    for inside, paint, box in shapes:
                        if inside(x, y):
                            if paint is None:
                                colour = None
                            elif colours == 256:
                                rich, _, shaded = paint
                                colour = shade(rich, box, x, y) if shaded else rich
                            else:
                                colour = paint[1]
                    if colour is not None:
                        covered += 1
                        total = [t + c for t, c in zip(total, colour)]
                        votes[colour] = votes.get(colour, 0) + 1
            if covered * 2 < SUPERSAMPLING * SUPERSAMPLING:
                row.append(None)
            elif colours == 256:
                row.append(tuple(round(t / covered) for t in total))
            else:
                # No blending with 16 colours: the paint that covers most of the pixel.
                row.append(max(votes.items(), key=lambda item: item[1])[0])
        rows.append(row)
    return rows


def palette_of(rows, colours):
    """The image's palette: at most `colours` entries, and the rows mapped onto it."""
    if colours == 16:
        return VGA_PALETTE, rows
    step = 1
    while True:
        def snap(colour):
            return tuple(min(255, (channel // step) * step + step // 2) for channel in colour)

        snapped = [[None if c is None else snap(c) for c in row] for row in rows]
        used = sorted({c for row in snapped for c in row if c is not None})
        if len(used) <= colours:
            return used, snapped
        step *= 2


def write_xpm(path, name, rows, palette):
    used = [c for c in palette if any(c in row for row in rows)]
    symbols = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#$%&*+-=@"
    width = 1 if len(used) < len(symbols) else 2

    def symbol(index):
        if width == 1:
            return symbols[index]
        return symbols[index // len(symbols)] + symbols[index % len(symbols)]

    codes = {colour: symbol(i) for i, colour in enumerate(used)}
    transparent = " " * width
    lines = [f'"{len(rows[0])} {len(rows)} {len(used) + 1} {width}"', f'"{transparent} c None"']
    lines += [f'"{codes[c]} c #{c[0]:02X}{c[1]:02X}{c[2]:02X}"' for c in used]
    lines += ['"' + "".join(transparent if c is None else codes[c] for c in row) + '"'
              for row in rows]
    text = "/* XPM */\nstatic const char *const " + name + "[] = {\n"
    text += ",\n".join(lines) + "\n};\n"
    path.write_text(text)


def png_bytes(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b""
    for row in rows:
        raw += b"\x00" + b"".join(bytes((0, 0, 0, 0)) if c is None else bytes((*c, 255))
                                  for c in row)
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def ico_image(rows, palette, bits):
    """One icon image: BITMAPINFOHEADER, palette, colour bits and mask, bottom row first."""
    size = len(rows)
    index = {colour: i for i, colour in enumerate(palette)}
    colour_rows = []
    mask_rows = []
    for row in reversed(rows):
        indices = [0 if c is None else index[c] for c in row]
        if bits == 4:
            packed = bytes((indices[i] << 4) | indices[i + 1] for i in range(0, size, 2))
        else:
            packed = bytes(indices)
        colour_rows.append(packed + b"\x00" * (-len(packed) % 4))
        mask = 0
        for c in row:
            mask = (mask << 1) | (1 if c is None else 0)
        mask_bytes = mask.to_bytes(size // 8, "big")
        mask_rows.append(mask_bytes + b"\x00" * (-len(mask_bytes) % 4))
    pixels = b"".join(colour_rows) + b"".join(mask_rows)
    entries = 1 << bits
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    table += b"\x00" * (4 * entries - len(table))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, len(pixels), 0, 0, 0, 0)
    return header + table + pixels


def write_ico(path, images):
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    data = b""
    for rows, palette, bits in images:
        image = ico_image(rows, palette, bits)
        colour_count = 16 if bits == 4 else 0
        entries += struct.pack("<BBBBHHII", len(rows), len(rows), colour_count, 0, 1, bits,
                               len(image), offset + len(data))
        data += image
    path.write_bytes(directory + entries + data)


def main():
    images = []
    for size in (16, 32):
        for colours in (16, 256):
            palette, rows = palette_of(render(size, colours), colours)
            stem = f"recipe-abacus-{size}x{size}-{colours}"
            write_xpm(HERE / f"{stem}.xpm", stem.replace("-", "_"), rows, palette)
            if colours == 256:
                (HERE / f"recipe-abacus-{size}x{size}.png").write_bytes(png_bytes(rows))
            images.append((rows, palette, 4 if colours == 16 else 8))
    write_ico(HERE / "recipe-abacus.ico", images)


if __name__ == "__main__":
    main()
