#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# A station log in each dialect goes through brumo-calc --fields and comes out
# as station.py, computing on its own, says it must: byte for byte.
# Usage: station_log.sh PYTHON TESTS_DIR BRUMO_CALC
set -euo pipefail
python=$1
tests=$2
calc=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
check() { # NAME LOG DELIMITER [--decimal-comma] -- BRUMO-CALC ARGS...
    local name=$1 log=$2 delimiter=$3
    shift 3
    local extra=()
    while [ "$1" != -- ]; do extra+=("$1"); shift; done
    shift
    "$python" -B "$tests/station.py" "$tests/data/$log" "$delimiter" 3 120 11 4 "${extra[@]}" \
        >"$work/expected"
    local rc=0
    "$calc" "$@" "$tests/data/$log" >"$work/got" 2>"$work/err" || rc=$?
    if ! cmp -s "$work/expected" "$work/got"; then
        echo "$name: output differs:"
        diff "$work/expected" "$work/got" | head -n 10
        status=1
    fi
    # Three lines of each log lack a reading; each is named, and only they,
    # then once the empty field of line 11 with what to do about it.
    if [ "$rc" -ne 1 ] || [ "$(grep -c "^brumo-calc: $tests/data/$log:\(7\|11\|19\): field" "$work/err")" -ne 3 ] ||
        ! grep -q "^brumo-calc: $tests/data/$log: line 11 has an empty field" "$work/err" ||
        [ "$(wc -l <"$work/err")" -ne 4 ]; then
        echo "$name: expected status 1 and four messages, got $rc:"
        cat "$work/err"
        status=1
    fi
}

check "German log by column numbers" station-de.csv ';' --decimal-comma -- \
    -f 3,=120,11,4 --decimal-comma
check "German log by names" station-de.csv ';' -- \
    --fields='Temperatur 2m,=120,Luftdruck (hPa),Feuchte'
check "English log by column numbers" station-en.csv ',' -- -f 3,=120,11,4
check "English log by names" station-en.csv ',' --decimal-comma -- \
    --decimal-comma --fields 'Temp 2m,=120,Sea level pressure,Humidity'
[ $status -eq 0 ] && echo "station logs: every row as computed independently"
exit $status
