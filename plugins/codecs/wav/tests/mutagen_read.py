#!/usr/bin/python3
"""Prints what python3-mutagen reads from an audio file, one fact a line:
   info<TAB>name<TAB>value  and  tag<TAB>name<TAB>value (a repeated name gives several lines).
   Tabs, newlines and backslashes in values are escaped as \\t, \\n, \\\\."""
import sys
import mutagen


def esc(text):
    return str(text).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


f = mutagen.File(sys.argv[1])
if f is None:
    print("none")
    sys.exit(0)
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
