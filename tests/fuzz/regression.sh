#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# regression.sh TARGET SEEDS WORK RUNS SEED
#
# A fuzz target as a test: it runs over its seeds, then RUNS more inputs
# mutated from a fixed SEED, in a corpus made anew in WORK. The same commit
# gives the same inputs and so the same verdict on every machine: no time
# bound, no corpus left from an earlier run, no second process writing into
# it (-reload=0), no mutations taken from compared values, which hold
# addresses (-use_cmp=0), and the seeds in the order of their names, not of
# the file system. scripts/fuzz.sh is the open-ended search.
set -eu
target=$1 seeds=$2 work=$3 runs=$4 seed=$5
rm -rf "$work"
mkdir -p "$work/corpus"
inputs=$(printf '%s\n' "$seeds"/* | LC_ALL=C sort | paste -sd, -)
exec "$target" -seed="$seed" -runs="$runs" -reload=0 -use_cmp=0 -print_final_stats=1 \
    -artifact_prefix="$work/" -seed_inputs="$inputs" "$work/corpus"
