#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# brumo-calc built with ThreadSanitizer over inputs large enough that both
# threads work on every batch: rows, messages, joined records, longer lines,
# the list and several inputs. Any report fails the test.
# Usage: races.sh BRUMO_CALC
set -euo pipefail
calc=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1"

# Four numbers a line, every seventh wrong; a log with a header, decimal
# commas, quoted notes across two lines and text beyond the header's width.
awk 'BEGIN { for (i = 0; i < 200000; i++)
    if (i % 7) print i % 40, i % 900, 1013, i % 101; else print i % 40, "x", 1013, 50 }' \
    >"$work/plain.txt"
awk 'BEGIN { print "Zeit;Temperatur;Feuchte;Luftdruck;Notiz";
    for (i = 0; i < 200000; i++) {
        if (i % 11 == 0) printf "%d;%d,5;%d;1013;\"zwei\nZeilen\"\n", i, i % 40, i % 101;
        else if (i % 13 == 0) printf "%d;%d;%d;1013;;mehr;Text\n", i, i % 40, i % 101;
        else if (i % 17 == 0) printf "%d;---;50;1013;\n", i;
        else printf "%d;%d;%d;1013;\n", i, i % 40, i % 101 } }' >"$work/log.csv"
head -n 20001 "$work/log.csv" | tail -n 20000 >"$work/second.csv"

status=0
run() { # NAME BRUMO-CALC ARGS...
    local name=$1
    shift
    local rc=0
    "$calc" "$@" >"$work/out" 2>"$work/err" || rc=$?
    if [ "$rc" -gt 1 ] || grep -q ThreadSanitizer "$work/err"; then
        echo "$name: exit status $rc"
        grep -A 30 ThreadSanitizer "$work/err" | head -n 60
        status=1
    elif [ ! -s "$work/out" ]; then
        echo "$name: no output"
        status=1
    fi
}
run "four numbers" "$calc" "$work/plain.txt"
run "four numbers, list" "$calc" --list "$work/plain.txt"
run "fields by name" "$calc" -f Temperatur,=120,Luftdruck,Feuchte --missing=--- \
    --decimal-comma "$work/log.csv"
run "fields by number, several inputs" "$calc" -f 2,=120,4,3 "$work/log.csv" "$work/second.csv"
run "standard input" "$calc" -f 2,=120,4,3 - <"$work/log.csv"
exit $status
