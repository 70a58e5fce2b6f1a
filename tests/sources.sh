# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# shellcheck shell=bash

# copy_sources FROM TO: copies the project's files, leaving out build trees,
# fuzzer crash files and git's store. An unpacked archive has no git to tell
# them apart, so this works the same in a checkout and without one.
copy_sources() {
    mkdir -p "$2"
    tar -C "$1" --exclude=./.git --exclude='./build*' --exclude='./crash-*' -cf - . |
        tar -C "$2" -xf -
}
