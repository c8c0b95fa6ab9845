#!/usr/bin/python3
"""Writes the small hand-made seeds of codec_mp3_fuzzer (tags and frame headers, no real audio)."""
import os
import struct
import sys

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus", "codec_mp3_fuzzer")
os.makedirs(out, exist_ok=True)


def syncsafe(n):
    return bytes([(n >> 21) & 0x7F, (n >> 14) & 0x7F, (n >> 7) & 0x7F, n & 0x7F])


def frame(major, fid, body, flags=0):
    if major == 2:
        return fid + struct.pack(">I", len(body))[1:] + body
    size = syncsafe(len(body)) if major == 4 else struct.pack(">I", len(body))
    return fid + size + struct.pack(">H", flags) + body


def tag(major, body, flags=0, padding=16):
    return b"ID3" + bytes([major, 0, flags]) + syncsafe(len(body) + padding) + body + bytes(padding)


def frames(header, count, size):
    return (header + bytes(size - 4)) * count


mp3 = bytes([0xFF, 0xFB, 0x90, 0x64])
seeds = {
    "v23": tag(3, frame(3, b"TIT2", b"\x00Title") + frame(3, b"TPE1", b"\x01\xff\xfeA\x00") +
              frame(3, b"COMM", b"\x00eng\x00c") + frame(3, b"TXXX", b"\x00d\x00v")) + frames(mp3, 3, 417),
    "v24": tag(4, frame(4, b"TIT2", b"\x03T\xc3\xa9", 0x0002) + frame(4, b"TCON", b"\x00(17)"), 0x40) + frames(mp3, 3, 417),
    "v22": tag(2, frame(2, b"TT2", b"\x00T") + frame(2, b"TRK", b"\x003/9")) + frames(bytes([0xFF, 0xF3, 0x84, 0xC4]), 3, 192),
    "unsync": tag(3, frame(3, b"TIT2", b"\x01\xff\x00\xfeA\x00"), 0x80),
    "xing": frames(mp3, 1, 417)[:36] + b"Xing" + struct.pack(">III", 3, 100, 5000) + bytes(369) + frames(mp3, 2, 417),
    "vbri": frames(mp3, 1, 417)[:36] + b"VBRI" + struct.pack(">HHHII", 1, 0, 0, 5000, 100) + bytes(363) + frames(mp3, 2, 417),
    "v1ape": frames(mp3, 2, 417) + b"APETAGEX" + struct.pack("<IIII", 2000, 32, 0, 0) + bytes(8) +
             b"TAG" + b"t".ljust(30, b"\0") + bytes(94) + b"\x00\x05\x11",
    "footer": frames(mp3, 2, 417) + tag(4, frame(4, b"TIT2", b"\x00B"), 0x10, 0) + b"3DI\x04\x00\x10" + syncsafe(11),
}
for name, data in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)
