#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# The German manual pages are in step with the English ones: each names the
# same options and has as many sections, subsections, items and examples.
set -euo pipefail
dist=$1/dist
status=0

options() {
    # \-\-name or \-name, not the hyphen inside a word (brumo\-calc).
    grep -oP '(?<![A-Za-z0-9])\\-(\\-)?[a-z][a-z\\-]*' "$1" | sed 's/\\-/-/g; s/-$//' | sort -u
}
shape() {
    for macro in .SH .SS .TP .EX; do
        printf '%s %s\n' "$macro" "$(grep -c "^\\$macro\\b" "$1")"
    done
}

for page in brumo.1.in brumo-calc.1.in; do
    en=$dist/$page
    de=$dist/de/$page
    if ! diff <(options "$en") <(options "$de") >/dev/null; then
        echo "FAIL: $page: the pages name different options (< English, > German):"
        diff <(options "$en") <(options "$de") || true
        status=1
    fi
    if ! diff <(shape "$en") <(shape "$de") >/dev/null; then
        echo "FAIL: $page: the pages differ in shape (< English, > German):"
        diff <(shape "$en") <(shape "$de") || true
        status=1
    fi
    echo "$page: $(options "$en" | wc -l) options, $(shape "$en" | tr '\n' ' ')"
done
exit $status
