#!/usr/bin/python3
"""Prints, as JSON, what mutagen reads from each file: stream data and tag frames.
Usage: mutagen_dump.py [--tsv] FILE...  (run with /usr/bin/python3, which has mutagen).
With --tsv: one "path<TAB>field<TAB>value" line per fact, tag frames as "id3:<ID>", UTF-8,
tabs and line breaks in values replaced by spaces (easy to read from C++ tests).
With --view FILE: the names and values as mutagen keeps them, one fact a line,
"info<TAB>name<TAB>value" and "tag<TAB>NAME<TAB>value" (a repeated name gives several lines),
tabs, newlines and backslashes in values escaped as \\t, \\n, \\\\; "none" when not recognised."""
import json
import sys

import mutagen
from mutagen.id3 import ID3, ID3NoHeaderError


def id3_frames(path):
    try:
        tags = ID3(path, translate=False)
    except ID3NoHeaderError:
        return None, {}
    frames = {}
    for frame in tags.values():
        key = frame.FrameID
        if key in ("TXXX", "TXX"):
            key = frame.desc
        elif key in ("COMM", "COM"):
            key = "COMM:" + frame.desc
        if hasattr(frame, "text"):
            frames[key] = "/".join(str(t) for t in frame.text)
    version = "%d.%d" % (tags.version[0], tags.version[1]) if tags.version[0] == 1 else "2.%d" % tags.version[1]
    return version, frames


def dump(path):
    result = {}
    try:
        audio = mutagen.File(path)
    except Exception as error:  # the reader's verdict on a broken file
        audio = None
        result["error"] = str(error)
    if audio is not None and audio.info is not None:
        info = audio.info
        result["length_ms"] = int(round(info.length * 1000))
        result["bitrate"] = getattr(info, "bitrate", 0)
        result["sample_rate"] = getattr(info, "sample_rate", 0)
        result["channels"] = getattr(info, "channels", 0)
        for name in ("version", "layer", "bits_per_sample"):
            if hasattr(info, name):
                result[name] = getattr(info, name)
    if path.lower().endswith((".mp3", ".mp2", ".id3")):
        result["id3_version"], result["id3"] = id3_frames(path)
    return result


def esc(text):
    return str(text).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def view(path):
    f = mutagen.File(path)
    if f is None:
        print("none")
        return
    info = f.info
    for name in ("length", "bitrate", "sample_rate", "channels", "bits_per_sample", "total_samples"):
        if hasattr(info, name):
            print("info\t%s\t%s" % (name, esc(getattr(info, name))))
    if f.tags is not None and hasattr(f.tags, "items"):
        try:
            for name, values in f.tags.items():
                if not isinstance(values, list):
                    values = [values]
                for value in values:
                    print("tag\t%s\t%s" % (esc(name.upper()), esc(value)))
        except Exception:
            pass


def clean(value):
    return str(value).replace("\t", " ").replace("\r", " ").replace("\n", " ")


if __name__ == "__main__":
    args = sys.argv[1:]
    if len(args) == 2 and args[0] == "--view":
        view(args[1])
    elif args and args[0] == "--tsv":
        out = sys.stdout.buffer
        for path in args[1:]:
            for field, value in sorted(dump(path).items()):
                if field == "id3":
                    for frame, text in sorted(value.items()):
                        out.write(("%s\tid3:%s\t%s\n" % (path, frame, clean(text))).encode("utf-8"))
                elif value is not None:
                    out.write(("%s\t%s\t%s\n" % (path, field, clean(value))).encode("utf-8"))
    else:
        json.dump({p: dump(p) for p in args}, sys.stdout, indent=1, sort_keys=True)
        print()
