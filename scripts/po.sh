#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# brumo-calc's message catalogs.
#   scripts/po.sh template FILE   writes the template of the messages in the code
#   scripts/po.sh update          rewrites po/brumo-calc.pot and merges it into
#                                 every po/LANG.po named in po/LINGUAS
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

template() {
    # Locations name the file only, so that the template changes with the
    # messages and not with every line moved.
    (cd "$root" && xgettext --language=C++ --from-code=UTF-8 --add-comments=TRANSLATORS: \
        --keyword=_ --keyword=N_ --keyword=plural:1,2 --flag=format:1:pass-c-format \
        --add-location=file --sort-by-file --package-name=brumo-calc \
        --msgid-bugs-address='brumo@example.org' --copyright-holder='Brumo-Team' \
        --output=- src/cli/*.cpp) |
        # The date would make every run differ.
        sed '/^"POT-Creation-Date: /d' >"$1"
}

case "${1:-}" in
template)
    template "$2"
    ;;
update)
    template "$root/po/brumo-calc.pot"
    while read -r lang; do
        [ -n "$lang" ] && [ "${lang#\#}" = "$lang" ] || continue
        msgmerge --quiet --update --backup=none --add-location=file --sort-by-file \
            "$root/po/$lang.po" "$root/po/brumo-calc.pot"
    done <"$root/po/LINGUAS"
    ;;
*)
    echo "usage: scripts/po.sh template FILE | update" >&2
    exit 2
    ;;
esac
