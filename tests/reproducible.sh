#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# Two builds of the same sources in different folders give the same package.
set -euo pipefail
source "$(dirname "$0")/sources.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-1797076800}
for dir in one two/deeper; do
    copy_sources "$1" "$work/$dir" "$2"
    cmake -S "$work/$dir" -B "$work/$dir/build" -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$work/$dir/build" --parallel "$(nproc)" >/dev/null
    (cd "$work/$dir/build" && cpack -G DEB >/dev/null)
done
cmp "$work"/one/build/brumo_*.deb "$work"/two/deeper/build/brumo_*.deb
echo "the two packages are byte for byte the same"
