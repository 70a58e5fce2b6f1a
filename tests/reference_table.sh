#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# The committed reference table is exactly what its script prints today.
# Usage: reference_table.sh PYTHON TESTS_DIR
set -euo pipefail
python=$1
tests=$2
made=$(mktemp)
trap 'rm -f "$made"' EXIT
"$python" "$tests/reference.py" >"$made"
if ! cmp -s "$made" "$tests/data/reference.csv"; then
    echo "tests/data/reference.csv differs from what tests/reference.py prints:"
    diff "$tests/data/reference.csv" "$made" | head -n 20
    echo "(after a deliberate change: tests/reference.py > tests/data/reference.csv)"
    exit 1
fi
echo "reference table: $(($(wc -l <"$made") - 2)) points, as the script prints them"
