#!/usr/bin/env bash
# Gathers seed inputs for the fuzz targets from the built game folder, one folder per
# target (a target without seeds starts from its regression inputs alone).
set -euo pipefail
game=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
seed() {  # seed TARGET FILE...
  local target=$1; shift
  mkdir -p "$out/$target"
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$out/$target/$(echo "$f" | tr '/' '_')"; done
  return 0
}
shopt -s nullglob globstar
seed dirfile "$game"/dir.txt
seed settings "$game"/Game.ini
data="$game/data"
seed png "$data"/**/*.png
# The effects are short; the music tracks are too long to mutate quickly.
seed ogg "$data"/ogg/se0*.ogg
seed loopfile "$data"/**/*.sli
seed namelist "$data"/sys/*0000.txt "$data"/sys/name0003.txt
seed textblock "$data"/sys/item0001.txt "$data"/sys/magi0001.txt "$data"/scn/talk0000.txt
seed params "$data"/sys/*.dat
seed filelist "$data"/grp/grp_0003.txt "$data"/scn/scn*_[012].txt "$data"/ogg/ogg_0000.txt
seed maps "$data"/scn/map9*.dat "$data"/scn/obj90[0-3].dat "$data"/scn/frm90[0-3].dat
seed saves "$game"/../testdata/saves/*.dat
# The sample data has no WAV file: one short 16-bit stereo sound, written here.
mkdir -p "$out/wav"
{
  printf 'RIFF\x54\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x02\x00'
  printf '\x44\xac\x00\x00\x10\xb1\x02\x00\x04\x00\x10\x00data\x30\x00\x00\x00'
  head -c 48 /dev/zero
} > "$out/wav/short.wav"
exit 0
