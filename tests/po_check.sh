#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# The message catalogs are in step with the code: the template holds every
# message the code has (and no other), and every catalog translates all of
# them, valid for msgfmt, nothing fuzzy.
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$src/scripts/po.sh" template "$work/current.pot"
if ! diff -u "$src/po/brumo-calc.pot" "$work/current.pot"; then
    fail "po/brumo-calc.pot is not the template of the code's messages: run scripts/po.sh update"
fi

while read -r lang; do
    [ -n "$lang" ] && [ "${lang#\#}" = "$lang" ] || continue
    po=$src/po/$lang.po
    stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1) || fail "$lang.po: $stats"
    echo "$lang: $stats"
    [[ $stats =~ ^[0-9]+\ translated\ messages?\.$ ]] || fail "$lang.po is not complete: $stats"
    msgcmp "$po" "$src/po/brumo-calc.pot" || fail "$lang.po lacks messages of the template"
    ! grep -q '^#~' "$po" || fail "$lang.po holds messages the code no longer has"
done <"$src/po/LINGUAS"
echo "catalogs in step"
