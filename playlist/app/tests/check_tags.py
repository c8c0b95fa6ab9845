#!/usr/bin/python3
"""Reads with mutagen, the independent reader, the files the tag editor's Wine tests wrote.
Usage: check_tags.py <results folder>. The folder holds expect.tsv, one "file<TAB>frame<TAB>value"
line per fact: a text frame id ("TIT2", "TPE1") with its text, or "COMM" with the first comment's
text; "" expects the frame to be absent or empty. Exits 77 (skipped) without expectations."""
import os
import sys

from mutagen.id3 import ID3

folder = sys.argv[1]
expect = os.path.join(folder, "expect.tsv")
if not os.path.exists(expect):
    print("no expectations: the Wine tests wrote no files")
    sys.exit(77)

checked = failures = 0
with open(expect, encoding="cp1252") as lines:
    for line in lines:
        line = line.rstrip("\n")
        if not line:
            continue
        name, frame_id, value = line.split("\t", 2)
        tags = ID3(os.path.join(folder, name))
        if frame_id == "COMM":
            comments = tags.getall("COMM")
            got = str(comments[0].text[0]) if comments and comments[0].text else ""
        else:
            frame = tags.get(frame_id)
            got = "/".join(str(t) for t in frame.text) if frame is not None else ""
        checked += 1
        if got != value:
            failures += 1
            print("%s %s: mutagen reads %r, expected %r" % (name, frame_id, got, value))
print("%d facts checked with mutagen, %d wrong" % (checked, failures))
sys.exit(1 if failures else 0)
