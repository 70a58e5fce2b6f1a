#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# No circle among the units of the sources: a unit is a .h with its .cpp,
# and it may include only units below it.
# Usage: includes.sh SRC_DIR
set -euo pipefail
cd "$1"
pairs=$(
    for f in */*.h */*.cpp; do
        unit=$(basename "${f%.*}")
        sed -n 's/^#include "\(.*\)\.h".*/\1/p' "$f" | while read -r dep; do
            echo "$unit $(basename "$dep")"
        done
    done
)
[ -n "$pairs" ] || { echo "no includes read under $1"; exit 1; }
if ! loop=$(tsort <<<"$pairs" 2>&1 >/dev/null); then
    echo "$loop"
    echo "the includes above make a circle"
    exit 1
fi
echo "$(wc -l <<<"$pairs") includes, no circle"
