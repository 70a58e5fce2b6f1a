#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brumo-Team
# SPDX-License-Identifier: MIT

# Remakes docs/taupunkt.png: the dew point over the temperature at three
# humidities, computed by brumo-calc and drawn by gnuplot.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

need_packages "${build_packages[@]}" gnuplot-nox fonts-dejavu-core
configure_and_build "$root/build"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for rh in 30 50 80; do
    seq -20 40 | awk -v rh="$rh" '{ print $1, 0, 1013, rh }' |
        "$root/build/brumo-calc" --no-header | cut -d';' -f1,12 | tr ';' ' ' >"$work/rh$rh"
done

gnuplot <<GNUPLOT
set terminal pngcairo size 800,500 font "DejaVu Sans,11"
set output "$root/docs/taupunkt.png"
set title "Taupunkt bei 1013 hPa auf Meereshoehe (brumo-calc)"
set xlabel "Temperatur in Grad Celsius"
set ylabel "Taupunkt in Grad Celsius"
set grid
set key top left
plot "$work/rh80" using 1:2 with lines linewidth 2 title "80 %", \
     "$work/rh50" using 1:2 with lines linewidth 2 title "50 %", \
     "$work/rh30" using 1:2 with lines linewidth 2 title "30 %"
GNUPLOT
echo "wrote $root/docs/taupunkt.png"
