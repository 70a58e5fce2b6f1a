#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# Every file of the project states its copyright and licence (REUSE).
set -euo pipefail
source=$1

# Checked in a copy without build trees and fuzzer crash files: an unpacked
# archive has no git to tell reuse that they are not part of the project.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -C "$source" --exclude=./.git --exclude='./build*' --exclude='./crash-*' -cf - . |
    tar -C "$work" -xf -
reuse --root "$work" lint
