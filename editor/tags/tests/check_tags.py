#!/usr/bin/python3
"""Checks, with mutagen as the independent reader, the files the tag editing tests wrote under Wine.
Usage: check_tags.py <results folder>. The folder holds expect.tsv, one "file<TAB>key<TAB>value"
line per fact: key "version" (the ID3v2 version, "2.3"), "frames" (the frame ids, sorted, joined
by ","), or a frame id whose text is expected ("COMM" for the first comment's text).
Exits 77 (skipped) when the tests left no expectations."""
import os
import sys

from mutagen.id3 import ID3

folder = sys.argv[1]
expect = os.path.join(folder, "expect.tsv")
if not os.path.exists(expect):
    print("no expectations: the Wine test did not write files")
    sys.exit(77)

failures = 0
with open(expect, encoding="utf-8") as lines:
    for line in lines:
        line = line.rstrip("\n")
        if not line:
            continue
        name, key, value = line.split("\t", 2)
        tags = ID3(os.path.join(folder, name), translate=False)
        if key == "version":
            got = "2.%d" % tags.version[1]
        elif key == "frames":
            got = ",".join(sorted({frame.FrameID for frame in tags.values()}))
        elif key == "COMM":
            comments = tags.getall("COMM")
            got = str(comments[0].text[0]) if comments else ""
        else:
            frame = tags.get(key)
            got = "/".join(str(t) for t in frame.text) if frame is not None else ""
        if got != value:
            failures += 1
            print("%s %s: mutagen reads %r, expected %r" % (name, key, got, value))
print("%d facts checked with mutagen, %d wrong" % (sum(1 for _ in open(expect, encoding="utf-8")), failures))
sys.exit(1 if failures else 0)
