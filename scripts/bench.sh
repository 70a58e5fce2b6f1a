#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# Builds and runs the benchmarks of brumo-calc and of the window; without a
# display the window's brings its own X server.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

need_packages "${build_packages[@]}" xvfb xauth
configure_and_build "$root/build"
cmake --build "$root/build" --target brumo_bench calc_bench --parallel "$(nproc)"

echo "brumo-calc:"
"$root/build/calc_bench" "$root/build/brumo-calc"
echo
echo "brumo:"

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi
if [ -n "${DISPLAY:-}" ]; then
    exec "$root/build/brumo_bench"
fi
exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$root/build/brumo_bench"
