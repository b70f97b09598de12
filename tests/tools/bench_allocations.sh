#!/usr/bin/env bash
# Open play allocates nothing on an ordinary frame: what is left is the first of a kind (the first tackle's
# records, a merged mesh the kick mark needs once) and the frame where open play ends.
#   bench_allocations.sh MORWICK_BENCH
set -euo pipefail
bench="$1"
out=$("$bench" --benchmark_filter='Match/LogicFrame' --benchmark_format=json 2>/dev/null)
python3 - "$out" <<'PY'
import json, sys
run = next(b for b in json.loads(sys.argv[1])["benchmarks"] if b["name"].startswith("Match/LogicFrame"))
share, per_frame = run["allocating_frames"], run["allocations"]
print(f"frames that allocate: {share:.3f}; allocations per frame: {per_frame:.3f}")
# Measured 0.005 and 0.009 to 0.020, as the play of the tuning has it. An allocation on every pass or touch comes
# back at about one frame in a hundred.
sys.exit(0 if share <= 0.006 and per_frame <= 0.05 else 1)
PY
