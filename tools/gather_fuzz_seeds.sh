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
seed ogg "$data"/ogg/bgm0[0-3].ogg "$data"/ogg/se0*.ogg
seed loopfile "$data"/**/*.sli
seed namelist "$data"/sys/*0000.txt "$data"/sys/name0003.txt
seed textblock "$data"/sys/item0001.txt "$data"/sys/magi0001.txt "$data"/scn/talk0000.txt
seed params "$data"/sys/*.dat
seed filelist "$data"/grp/grp_0003.txt "$data"/scn/scn*_[012].txt "$data"/ogg/ogg_0000.txt
seed mapcells "$data"/scn/*.map "$data"/scn/*cel* "$data"/map/**/*
seed saves "$game"/../testdata/saves/*
exit 0
