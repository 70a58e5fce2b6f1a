#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# Every file of the project states its copyright and licence (REUSE).
set -euo pipefail
source "$(dirname "$0")/sources.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy_sources "$1" "$work" "$2"
reuse --root "$work" lint
