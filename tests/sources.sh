# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# shellcheck shell=bash

# copy_sources FROM TO [BUILD]: copies the project's files, leaving out the
# build folder BUILD whatever its name, git's store, and in a git checkout
# everything git ignores. An unpacked archive has no git: there build trees
# named build*, fuzzer crash files and findings are left out by name.
copy_sources() {
    local from to skip=""
    from=$(cd "$1" && pwd -P)
    to=$2
    if [ -n "${3:-}" ] && [ -d "$3" ]; then
        skip=$(realpath --relative-to="$from" "$3")
        case $skip in ..*) skip="" ;; esac
    fi
    mkdir -p "$to"
    if command -v git >/dev/null 2>&1 &&
        [ "$(git -C "$from" rev-parse --show-toplevel 2>/dev/null)" = "$from" ]; then
        (
            cd "$from"
            git ls-files -z --cached --others --exclude-standard |
                while IFS= read -r -d '' f; do
                    [ -e "$f" ] || continue
                    [ -n "$skip" ] && [ "$skip" != . ] && case $f in "$skip"/*) continue ;; esac
                    printf '%s\0' "$f"
                done |
                tar --null -T - -cf -
        ) | tar -C "$to" -xf -
    else
        local exclude=(--exclude=./.git --exclude='./build*' --exclude='./crash-*' --exclude=./fuzz-findings)
        [ -n "$skip" ] && [ "$skip" != . ] && exclude+=(--exclude="./$skip")
        tar -C "$from" "${exclude[@]}" -cf - . | tar -C "$to" -xf -
    fi
}
