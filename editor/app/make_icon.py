"""Writes the Editor's program icon: a 32 x 32 true-colour picture of a note on a disc."""
import struct
import sys

SIZE = 32


def pixel(x, y):
    cx, cy = x - 15.5, y - 15.5
    if cx * cx + cy * cy > 15.5 * 15.5:
        return (0, 0, 0, 0)
    # The note: a head at the lower left and a stem with a flag.
    head = (x - 12) ** 2 / 20.0 + (y - 22) ** 2 / 10.0 <= 1.0
    stem = 15 <= x <= 16 and 7 <= y <= 22
    flag = 16 <= x <= 22 and 7 <= y <= 10 and (y - 7) <= (22 - x) // 2 + 1
    if head or stem or flag:
        return (250, 250, 250, 255)
    shade = 120 + y * 3
    return (40, min(shade, 255) // 2, min(shade, 255), 255)


def main(path):
    rows = []
    for y in reversed(range(SIZE)):  # bottom-up, as the bitmap format stores them
        for x in range(SIZE):
            r, g, b, a = pixel(x, y)
            rows.append(struct.pack("<BBBB", b, g, r, a))
    colour = b"".join(rows)
    mask = b"\x00" * (SIZE * SIZE // 8)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    image = header + colour + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 22)
    with open(path, "wb") as out:
        out.write(directory + image)


if __name__ == "__main__":
    main(sys.argv[1])
