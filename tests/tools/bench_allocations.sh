#!/usr/bin/env bash
# Open play allocates nothing on an ordinary frame: only the few frames where a pass, a touch or a sound
# starts something may, and the heap stays out of the rest.
#   bench_allocations.sh MORWICK_BENCH
set -euo pipefail
bench="$1"
out=$("$bench" --benchmark_filter='Match/LogicFrame' --benchmark_format=json 2>/dev/null)
python3 - "$out" <<'PY'
import json, sys
run = next(b for b in json.loads(sys.argv[1])["benchmarks"] if b["name"].startswith("Match/LogicFrame"))
share, per_frame = run["allocating_frames"], run["allocations"]
print(f"frames that allocate: {share:.3f}; allocations per frame: {per_frame:.3f}")
# Measured 0.03 and 0.3; a per-frame allocation coming back puts both near 1.
sys.exit(0 if share <= 0.08 and per_frame <= 1.0 else 1)
PY
