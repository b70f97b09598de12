#!/usr/bin/env bash
# A real window under Xvfb: keys and a click sent from outside must reach the game, the click at the right
# place (pixels from the bottom left). Usage: window_test.sh PROBE
set -euo pipefail
probe="$1"
out=$(mktemp)
number=$(mktemp)
# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$out" "$number"' EXIT
for _ in $(seq 50); do [[ -s $number ]] && break; sleep 0.1; done
display=":$(head -n1 "$number")"
for _ in $(seq 50); do DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$probe" >"$out" &
game=$!
for _ in $(seq 100); do grep -q ready "$out" && break; sleep 0.1; done
window=""
for _ in $(seq 50); do
  window=$(DISPLAY=$display xdotool search --onlyvisible --name '^probe$' 2>/dev/null | head -n1) && [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || { echo "no window appeared"; cat "$out"; exit 1; }
# There is no window manager: focus the window, then type and click as a person would (XTEST events).
DISPLAY=$display xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.3
DISPLAY=$display xdotool key a space Return
DISPLAY=$display xdotool mousemove --window "$window" 100 50 click 1
sleep 0.5
DISPLAY=$display xdotool key Escape
wait $game
cat "$out"
grep -q "key A" "$out" && grep -q "key Space" "$out" && grep -q "key Return" "$out" || { echo "keys did not arrive"; exit 1; }
# 100 across and 50 down in a 400 x 300 window is 100, 250 from the bottom left.
grep -q "click 100 250" "$out" || { echo "the click did not arrive at 100 250"; exit 1; }
echo "window answers keys and clicks"
