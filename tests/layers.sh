#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# brumo-calc links the core and its own reading and writing, nothing of Qt.
# Usage: layers.sh BRUMO_CALC
set -euo pipefail
needed=$(LC_ALL=C readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || { echo "no NEEDED entries read from $1"; exit 1; }
if grep -i 'qt' <<<"$needed"; then
    echo "brumo-calc needs a toolkit library (above)"
    exit 1
fi
echo "brumo-calc needs: $(tr '\n' ' ' <<<"$needed")"
