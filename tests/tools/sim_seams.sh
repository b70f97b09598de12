#!/usr/bin/env bash
# The simulator's two ways into a side: a preset kept all match, and a home side played by its controls.
#   sim_seams.sh MORWICK_SIM
set -euo pipefail
sim="$1"
field() { python3 -c 'import json, sys; r = json.loads(sys.stdin.readline()); print(eval(sys.argv[1]))' "$1"; }
# Two minutes of the same seed: the side sitting deep must stand lower than the side pushing up.
low=$("$sim" --matches 1 --seed 21 --seconds 120 --home-tactic ParkTheBus 2>/dev/null | field 'r["home"]["height"]')
high=$("$sim" --matches 1 --seed 21 --seconds 120 --home-tactic Offensive 2>/dev/null | field 'r["home"]["height"]')
python3 -c "import sys; sys.exit(0 if $high > $low + 0.05 else 1)" ||
  { echo "home height $low parking the bus, $high attacking"; exit 1; }
# The scripted person must take every restart (no fault) and pass and shoot through the pad: over twelve
# four-minute matches, so that a few matches' run of play decides nothing (it shoots about once in two).
lines=$("$sim" --matches 12 --seed 21 --seconds 240 --jobs 4 --script play 2>/dev/null) || { echo "faults: $lines"; exit 1; }
played=$(python3 -c '
import json, sys
sides = [json.loads(l)["home"] for l in sys.stdin if l.strip()]
print(sum(s["passes"] for s in sides) > 0 and sum(s["shots"] for s in sides) > 0)' <<<"$lines")
[[ $played == True ]] || { echo "the scripted side neither passed nor shot: $lines"; exit 1; }
# A trick is tried again and again from kick-offs the sim sets up.
tries=$("$sim" --matches 1 --seed 21 --seconds 120 --script halfway-shot 2>/dev/null | field 'r["attempts"]')
((tries >= 5)) || { echo "only $tries halfway shots in two minutes"; exit 1; }
echo "height $low parking the bus, $high attacking; $tries halfway shots"
