#!/usr/bin/env bash
# Open play allocates nothing on an ordinary frame. The bench plays 20 s before it counts, so that what a match
# makes once is made; what is left is the keeper's hands (each time he takes or lets go of the ball, his hand IK
# starts a fresh animation: two frames), a pool that grows now and then, and the frame where open play ends.
#   bench_allocations.sh MORWICK_BENCH
set -euo pipefail
bench="$1"
out=$("$bench" --benchmark_filter='Match/LogicFrame' --benchmark_format=json 2>/dev/null)
python3 - "$out" <<'PY'
import json, sys
run = next(b for b in json.loads(sys.argv[1])["benchmarks"] if b["name"].startswith("Match/LogicFrame"))
share, per_frame = run["allocating_frames"], run["allocations"]
print(f"frames that allocate: {share:.3f}; allocations per frame: {per_frame:.3f}")
# Measured 0.006 (8 of the 17 frames the keeper's hands'). An allocation on every pass or touch adds about one
# frame in a hundred.
sys.exit(0 if share <= 0.010 and per_frame <= 0.05 else 1)
PY
