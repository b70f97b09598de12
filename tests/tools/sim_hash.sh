#!/usr/bin/env bash
# A seed gives one match: the same hash alone, again, inside a batch of three side by side, and drawn.
#   sim_hash.sh MORWICK_SIM [--draw]
set -euo pipefail
sim="$1"
hash_of() { grep -o '"hash":"[0-9a-f]*"' | head -n 1; }
alone=$("$sim" --matches 1 --seed 12 2>/dev/null | hash_of || true)
[[ -n $alone ]] || { echo "no hash for seed 12"; exit 1; }
if [[ "${2:-}" == "--draw" ]]; then
  # Drawing on the software rasteriser is slow: twenty game seconds of play, kick-off and passes, are enough to part the two.
  alone=$("$sim" --matches 1 --seed 12 --seconds 20 2>/dev/null | hash_of || true)
  drawn=$("$sim" --matches 1 --seed 12 --seconds 20 --draw 2>/dev/null | hash_of || true)
  [[ $drawn == "$alone" ]] || { echo "drawn $drawn, not drawn $alone"; exit 1; }
  echo "seed 12, first 20 s, drawn and not drawn: $alone"
  exit 0
fi
again=$("$sim" --matches 1 --seed 12 2>/dev/null | hash_of || true)
batch=$("$sim" --matches 3 --seed 11 --jobs 3 2>/dev/null | sed -n 2p | hash_of || true)
[[ $again == "$alone" ]] || { echo "seed 12 gave $alone, then $again"; exit 1; }
[[ $batch == "$alone" ]] || { echo "seed 12 gave $alone alone and $batch in a batch"; exit 1; }
echo "seed 12: $alone alone, again and in a batch"
