#!/bin/sh
# Makes the codec fixtures with independent encoders and taggers (never with our own code):
#   make_fixtures.sh <folder> [family...]     families: mp3, bench, decoders (default: mp3)
# Each family writes its files into <folder>; extend with a function per family.
set -eu
out=$1
shift
[ $# -gt 0 ] || set -- mp3
mkdir -p "$out"
py=/usr/bin/python3  # the interpreter that has mutagen

tone() {  # tone <file.wav> <seconds> <rate> <channels>
  sox -n -r "$3" -c "$4" -b 16 "$1" synth "$2" sine 440 vol 0.3
}

mp3_family() {
  tone "$out/t44s.wav" 2 44100 2
  tone "$out/t22m.wav" 2 22050 1
  tone "$out/t8m.wav" 2 8000 1
  q="--quiet --noreplaygain"
  # CBR MPEG-1 with ID3v2.3 + ID3v1.1 written by id3v2
  lame $q -b 128 "$out/t44s.wav" "$out/cbr128_id3v23.mp3"
  id3v2 -a "Tallow Bay" -t "Lanterns" -A "Harbour Lights" -y 2004 -T 3/12 -g 17 -c "first comment" "$out/cbr128_id3v23.mp3"
  # VBR MPEG-2 mono with a Xing header, tagged by lame itself
  lame $q -V 5 --tt "Quiet Title" --ta "Some Artist" --tl "An Album" --ty 1999 --tn 7 --tg "Jazz" --add-id3v2 "$out/t22m.wav" "$out/vbr_mpeg2_lame.mp3"
  # MPEG-2.5 CBR without any header or tag (-t: no Xing/Info frame)
  lame $q -t -b 16 "$out/t8m.wav" "$out/cbr_mpeg25_notag.mp3"
  # CBR with the LAME Info frame and ID3v1 only
  lame $q -b 64 "$out/t22m.wav" "$out/cbr_info_v1.mp3"
  id3v2 -1 -a "V1 Artist" -t "V1 Title" -A "V1 Album" -y 1987 -T 5 -g 8 "$out/cbr_info_v1.mp3"
  # Variants whose tags mutagen writes: ID3v2.4 UTF-8, v2.3 UTF-16, v2.4 UTF-16BE, APE + junk.
  "$py" - "$out" <<'PY'
import shutil, sys, os
from mutagen.id3 import ID3, TIT2, TPE1, TALB, TDRC, TCON, TRCK, COMM, TXXX, TPUB, APIC, Encoding
from mutagen.apev2 import APEv2
out = sys.argv[1]
src = os.path.join(out, "cbr_mpeg25_notag.mp3")
def tagged(name, version, enc, genre):
    path = os.path.join(out, name)
    shutil.copy(src, path)
    tags = ID3()
    tags.add(TIT2(encoding=enc, text="Caf\u00e9 \u20ac \u201cquoted\u201d"))
    tags.add(TPE1(encoding=enc, text="Mot\u00f6rhead"))
    tags.add(TALB(encoding=enc, text="\u65e5\u672c Album"))
    tags.add(TDRC(encoding=enc, text="2011-05-06"))
    tags.add(TCON(encoding=enc, text=genre))
    tags.add(TRCK(encoding=enc, text="4/9"))
    tags.add(COMM(encoding=enc, lang="eng", desc="", text="A comment"))
    tags.add(TXXX(encoding=enc, desc="MOOD", text="calm"))
    tags.add(TPUB(encoding=enc, text="Label"))
    tags.add(APIC(encoding=0, mime="image/png", type=3, desc="", data=b"\x89PNG" + bytes(range(256)) * 4))
    tags.save(path, v2_version=version, padding=lambda info: 64)
tagged("utf8_id3v24.mp3", 4, Encoding.UTF8, "(17)")
tagged("utf16_id3v23.mp3", 3, Encoding.UTF16, "17")
tagged("utf16be_id3v24.mp3", 4, Encoding.UTF16BE, "Trip-Hop")
# APE tag and an ID3v1 tag at the end, junk between the ID3v2 tag and the audio.
path = os.path.join(out, "ape_junk.mp3")
data = open(os.path.join(out, "cbr128_id3v23.mp3"), "rb").read()
size = 10 + ((data[6] << 21) | (data[7] << 14) | (data[8] << 7) | data[9])
junk = bytes([0xFF, 0xFB, 0x90, 0x64]) + b"junk" * 100   # a header that is not followed by frames
open(path, "wb").write(data[:size] + junk + data[size:])
ape = APEv2()
ape["Title"] = "ape title"
ape.save(path)
PY
  rm -f "$out"/t44s.wav "$out"/t22m.wav "$out"/t8m.wav
}

# A few files of the other formats for the reading benchmark (their own families test them).
bench_family() {
  tone "$out/b44s.wav" 2 44100 2
  flac --silent -f -T "ARTIST=Bench Artist" -T "TITLE=Bench Title" -T "ALBUM=Bench Album" \
    -o "$out/bench_tagged.flac" "$out/b44s.wav"
  oggenc --quiet -a "Bench Artist" -t "Bench Title" -l "Bench Album" -o "$out/bench_tagged.ogg" "$out/b44s.wav"
  mv "$out/b44s.wav" "$out/bench_plain.wav"
}

# A sweep in each decoded format with the reference decoder's output beside it (<file>.wav):
# what the plug-ins' decoders are compared with.
decoders_family() {
  sox -n -r 44100 -c 2 -b 16 "$out/sweep.wav" synth 3 sine 200-6000 sine 300-9000 vol 0.5
  sox -n -r 22050 -c 1 -b 16 "$out/sweep-mono.wav" synth 3 sine 300-5000 vol 0.5
  flac --silent -f -o "$out/sweep.flac" "$out/sweep.wav"
  flac --silent -d -f -o "$out/sweep.flac.wav" "$out/sweep.flac"
  lame --quiet -b 192 "$out/sweep.wav" "$out/sweep.mp3"
  lame --quiet --decode "$out/sweep.mp3" "$out/sweep.mp3.wav"
  lame --quiet -b 64 "$out/sweep-mono.wav" "$out/sweep-mono.mp3"
  lame --quiet --decode "$out/sweep-mono.mp3" "$out/sweep-mono.mp3.wav"
  oggenc --quiet -q 6 -o "$out/sweep.ogg" "$out/sweep.wav"
  oggdec --quiet -o "$out/sweep.ogg.wav" "$out/sweep.ogg"
  rm -f "$out/sweep.wav" "$out/sweep-mono.wav"
}

for family in "$@"; do
  "${family}_family"
done
