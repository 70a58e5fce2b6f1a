#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# Builds the Debian package and checks what it holds, what it depends on and
# what Debian's own checker says of it; then that an install finds its man page.
set -euo pipefail
build=$1
version=$2
released=$3
id=org.brumo.Brumo

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cpack --config "$build/CPackConfig.cmake" -G DEB >cpack.log 2>&1 || { cat cpack.log; exit 1; }
deb=$(ls ./*.deb)

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

[ "$(dpkg-deb -f "$deb" Package)" = brumo ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6widgets6 libqt6core6 libstdc++6; do
    [[ $depends == *"$lib "* ]] || fail "Depends lacks $lib: $depends"
done

[ "$(dpkg-deb -f "$deb" Maintainer)" = "Brumo-Team <brumo@example.org>" ] || fail "maintainer"
# A synopsis and a description of a few lines below it.
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 5 ] || fail "no extended description"

# Debian's checker: not one error or warning.
lintian --fail-on error,warning "$deb" >lintian.log 2>&1 || { cat lintian.log; fail "lintian"; }

dpkg-deb -x "$deb" root
doc=root/usr/share/doc/brumo
for f in usr/bin/brumo usr/bin/brumo-calc usr/share/man/man1/brumo-calc.1.gz \
    usr/share/applications/$id.desktop \
    usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/metainfo/$id.metainfo.xml \
    usr/share/man/man1/brumo.1.gz usr/share/doc/brumo/copyright usr/share/doc/brumo/changelog.gz \
    usr/share/man/de/man1/brumo.1.gz usr/share/man/de/man1/brumo-calc.1.gz \
    usr/share/locale/de/LC_MESSAGES/brumo-calc.mo; do
    [ -s "root/$f" ] || fail "missing $f"
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' "$doc/copyright" ||
    fail "copyright is not machine-readable"
grep -q '^License: MIT$' "$doc/copyright" || fail "copyright does not name MIT"

# The changelog and the metainfo speak of this version and its release day.
zcat "$doc/changelog.gz" >changelog
[ "$(dpkg-parsechangelog -l changelog -S Version)" = "$version" ] || fail "changelog: other version"
[ "$(date -u -d "$(dpkg-parsechangelog -l changelog -S Date)" +%F)" = "$released" ] ||
    fail "changelog: released on another day than $released"

for page in man1/brumo man1/brumo-calc de/man1/brumo de/man1/brumo-calc; do
    warnings=$(LC_ALL=C.UTF-8 man --warnings -l root/usr/share/man/$page.1.gz 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man page $page: $warnings"
done
zcat root/usr/share/man/man1/brumo.1.gz | grep -q 'brumo\\-calc (1)' || fail "brumo(1) does not point to brumo-calc(1)"
[ -x root/usr/bin/brumo ] && head -c 4 root/usr/bin/brumo | grep -q ELF || fail "brumo is no program"
# The packaged command runs on its own and does not load the toolkit.
[ "$(root/usr/bin/brumo-calc --no-header 20 0 1013 50 | cut -d';' -f12)" = 6.86214 ] ||
    fail "packaged brumo-calc gives another dew point"
[ "$(root/usr/bin/brumo-calc --version | head -n 1)" = "brumo-calc (Brumo) $version" ] ||
    fail "brumo-calc --version"
# The packaged command finds its catalog wherever it is unpacked.
german=$(LC_ALL=de_DE.UTF-8 root/usr/bin/brumo-calc --bogus 2>&1 || true)
grep -q '^Aufruf: brumo-calc' <<<"$german" ||
    fail "packaged brumo-calc does not speak German under de_DE.UTF-8: $german"
if objdump -p root/usr/bin/brumo-calc | grep -q 'NEEDED.*Qt'; then fail "brumo-calc links the toolkit"; fi
desktop-file-validate "root/usr/share/applications/$id.desktop" || fail "desktop entry invalid"
grep -q "^Exec=brumo$" "root/usr/share/applications/$id.desktop" || fail "Exec is not brumo"
appstreamcli validate --no-net "root/usr/share/metainfo/$id.metainfo.xml" >appstream.log 2>&1 ||
    { cat appstream.log; fail "metainfo invalid"; }
grep -q "release version=\"$version\" date=\"$released\"" "root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo names another release"
grep -q "<project_license>MIT</project_license>" "root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo lacks the project licence"

# man finds the page of an install below a prefix.
DESTDIR=$PWD/stage cmake --install "$build" --prefix /usr/local >/dev/null
man=$PWD/stage/usr/local/share/man
for page in brumo brumo-calc; do
    [ "$(man -M "$man" -w $page)" = "$man/man1/$page.1.gz" ] || fail "cmake --install: man finds no $page page"
    # (man adds the language folders only to the paths it finds itself.)
    [ "$(man -M "$man/de" -w $page)" = "$man/de/man1/$page.1.gz" ] ||
        fail "cmake --install: man finds no German $page page"
done

echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
[ "$failures" -eq 0 ]
