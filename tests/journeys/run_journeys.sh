#!/usr/bin/env bash
# Plays each journey of this folder through morwick-drive, as a player would. Journeys named NAME_second_*.txt
# run after NAME_*.txt on the same preferences, as a second launch.
#   run_journeys.sh DRIVE [JOURNEY...]     every journey, or only the named ones (file names without .txt)
set -euo pipefail
drive="$1"
shift
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
journeys=("$here"/*.txt)
if (($# > 0)); then journeys=("${@/#/$here/}") && journeys=("${journeys[@]/%/.txt}"); fi
for journey in "${journeys[@]}"; do
  name=$(basename "$journey" .txt)
  [[ $name == *_second_* ]] && continue
  prefix=${name%%_*}
  mkdir -p "$work/$prefix/out"
  for step in "$journey" "$here/${prefix}_second_"*.txt; do
    [[ -f $step ]] || continue
    dumps="$work/$prefix/$(basename "$step" .txt).jsonl"
    if ! "$drive" "$step" --prefs "$work/$prefix" --out "$work/$prefix/out" >"$dumps"; then
      echo "journey $(basename "$step") failed"
      status=1
      break
    fi
    # Lines "#? EXPRESSION" say what the journey must have done; check_dumps.py reads them against its dumps.
    if grep -q '^#? ' "$step" && ! python3 "$here/check_dumps.py" "$step" "$dumps"; then
      echo "journey $(basename "$step") did not do what it says"
      status=1
      break
    fi
    echo "journey $(basename "$step") passed"
  done
done
exit $status
