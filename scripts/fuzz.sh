#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# scripts/fuzz.sh [-m MINUTES] [TARGET ...]
#
# A fuzzing campaign from random seeds on every core: fuzz_run 30 minutes and
# each other target 3 (or MINUTES each). The corpus grows in
# build-fuzz/campaign/ from one campaign to the next; every input that fails
# a target is kept in fuzz-findings/TIME/TARGET/, beside the target's log, and
# listed at the end. Exits 1 when something was found.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

minutes=
if [ "${1:-}" = -m ]; then
    minutes=${2:?-m needs a number of minutes}
    shift 2
fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(run fields lines zahltext ganzezahl)

need_packages "${build_packages[@]}" clang-14 libclang-rt-14-dev
configure_and_build "$root/build-fuzz" -DBRUMO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14

findings=$root/fuzz-findings/$(date +%Y-%m-%dT%H%M%S)
cores=$(nproc)
for t in "${targets[@]}"; do
    t=${t#fuzz_}
    [ -x "$root/build-fuzz/fuzz_$t" ] || { echo "fuzz.sh: no target fuzz_$t" >&2; exit 2; }
    m=${minutes:-$([ "$t" = run ] && echo 30 || echo 3)}
    corpus=$root/build-fuzz/campaign/corpus_$t
    mkdir -p "$corpus" "$findings/$t"
    echo "== fuzz_$t: $m minutes on $cores cores (log: ${findings#$root/}/$t/log)"
    # Fork mode goes on after a finding, so one campaign collects them all.
    (cd "$findings/$t" && "$root/build-fuzz/fuzz_$t" -fork="$cores" -ignore_crashes=1 \
        -max_total_time=$((m * 60)) -timeout=20 -print_final_stats=1 \
        -artifact_prefix="$findings/$t/" "$corpus" "$root/tests/fuzz/seeds_$t") \
        >"$findings/$t/log" 2>&1 || true
    grep -m1 'Seed:' "$findings/$t/log" || true
    grep -E '^#[0-9]+: cov' "$findings/$t/log" | tail -n 1 || true
    grep -E '^SUMMARY:' "$findings/$t/log" | sort | uniq -c || true
done

found=$(find "$findings" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
    -o -name 'oom-*' -o -name 'slow-unit-*' \) | sort)
if [ -z "$found" ]; then
    echo "== nothing found"
    exit 0
fi
echo "== found (each reproduces with build-fuzz/fuzz_TARGET FILE; with its fix it"
echo "   becomes a seed in tests/fuzz/seeds_TARGET):"
echo "$found"
exit 1
