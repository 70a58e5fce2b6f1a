#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# Builds Brumo four ways and runs every test: the plain build, the build with
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets, and
# brumo-calc with ThreadSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

need_packages "${build_packages[@]}" xvfb xdotool xclip fonts-dejavu-core locales valgrind \
    python3 dpkg-dev file desktop-file-utils appstream lintian man-db reuse \
    clang-14 libclang-rt-14-dev libtsan2

# Runs under a German and an American locale need those locales.
for locale in de_DE en_US; do
    if ! locale -a 2>/dev/null | grep -qix "$locale.utf8"; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "The locale $locale.UTF-8 is missing. Please run as root:" >&2
            echo "  localedef -i $locale -c -f UTF-8 $locale.UTF-8" >&2
            exit 1
        fi
        localedef -i "$locale" -c -f UTF-8 "$locale.UTF-8"
    fi
done

configure_and_build "$root/build"
configure_and_build "$root/build-asan" -DBRUMO_SANITIZE=ON
configure_and_build "$root/build-fuzz" -DBRUMO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14
configure_and_build "$root/build-tsan" -DBRUMO_TSAN=ON

status=0
for dir in build build-asan build-fuzz build-tsan; do
    echo "== tests in $dir"
    ctest --test-dir "$root/$dir" --output-on-failure || status=1
done
exit $status
