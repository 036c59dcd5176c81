#!/usr/bin/env bash
# The real window under Xvfb: the game starts, its window is found by its class, a
# second copy ends at once, Esc closes the game with exit code 0 and "dir.txt" is
# written again at exit.
set -euo pipefail
exe=$1
work=$(mktemp -d /tmp/tavin-window-XXXXXX)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A program folder of its own: the executable, its shaders, the data folder, "dir.txt".
cp "$exe" "$work/tavin"
for f in "$(dirname "$exe")"/*.cso; do [ -e "$f" ] && cp "$f" "$work/"; done
ln -s "$(cd "$(dirname "$exe")" && pwd)/data" "$work/data"
printf '\xff\xfed\x00a\x00t\x00a\x00\\\x00' > "$work/dir.txt"
touch -d '2000-01-01' "$work/dir.txt"

# Xvfb picks a free display itself and reports it (no race with other servers).
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
display=":$(head -n 1 "$work/display")"
export DISPLAY=$display SDL_VIDEODRIVER=x11 TAVIN_MESSAGEBOX=stderr ALSOFT_DRIVERS=null
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

cd "$work"
./tavin > "$work/out.txt" 2>&1 &
game_pid=$!

# The window shows after it is marked as existing, so a second copy started now sees the mark.
win=""
for _ in $(seq 300); do
  win=$(xdotool search --onlyvisible --class Nalo 2>/dev/null | head -n 1 || true)
  [ -n "$win" ] && break
  kill -0 "$game_pid" 2>/dev/null || { cat "$work/out.txt"; fail "the game ended before its window showed"; }
  sleep 0.1
done
[ -n "$win" ] || fail "no window of class Nalo"
[ "$(xdotool getwindowname "$win")" = "Tavin" ] || fail "window title is not Tavin"

# A second copy ends at once while the first has its window.
timeout 10 ./tavin >"$work/second.txt" 2>&1 || { cat "$work/second.txt"; fail "the second copy did not end with code 0"; }

xdotool windowfocus --sync "$win" 2>/dev/null || true
sleep 0.3
xdotool key --window "$win" Escape
xdotool key Escape
for _ in $(seq 300); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && { cat "$work/out.txt"; fail "Esc did not close the game"; }
set +e
wait "$game_pid"
code=$?
set -e
game_pid=""
[ "$code" -eq 0 ] || { cat "$work/out.txt"; fail "exit code $code"; }
[ "$(find "$work/dir.txt" -newermt '2001-01-01')" ] || fail "dir.txt was not written at exit"
cmp -s "$work/dir.txt" <(printf '\xff\xfed\x00a\x00t\x00a\x00\\\x00') || fail "dir.txt holds other bytes"
echo "window test passed"
