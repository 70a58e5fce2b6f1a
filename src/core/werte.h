// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_WERTE_H
#define BRUMO_WERTE_H

#include <array>
#include <string>

// The fifteen results of one point.
struct Werte {
    float pO, LD, tK, pS, Sd, pD, dru, TP, TP2, spezF1, spezF2, feu2, saettF1, saettF2, aequT;
};

// One result as the export file and brumo-calc's rows name it.
struct Exportspalte {
    float Werte::*wert;
    const char *name;
    const char *einheit;
};

// The fifteen results in the order of the export file, which brumo-calc's
// rows keep too. (The window shows them in an order of its own.)
inline constexpr std::array<Exportspalte, 15> exportReihenfolge{{
    {&Werte::pO, "oertlicher Luftdruck", "hPa"},
    {&Werte::LD, "Luftdichte", "kg/m\xC2\xB3"},
    {&Werte::tK, "Temperatur in Kelvin", "K"},
    {&Werte::pS, "Saettigungsdruck", "hPa"},
    {&Werte::Sd, "Saettigungsdefizit", "hPa"},
    {&Werte::pD, "Dampfdruck", "hPa"},
    {&Werte::dru, "Dampfdruck nach alternativer Methode ", "mbar"},
    {&Werte::TP, "Taupunkt", "Grad Celsius"},
    {&Werte::TP2, "Taupunkt nach alternativer Methode", "Grad Celsius"},
    {&Werte::spezF1, "spezifische Feuchte", "Gramm Wasser/ kg Luft"},
    {&Werte::spezF2, "spezifische Feuchte", "Gramm Wasser/ Kubikmeter Luft"},
    {&Werte::feu2, "spezifische Feuchte nach alternativer Methode",
     "Gramm Wasser/ Kubikmeter Luft"},
    {&Werte::saettF1, "Saettigungs-Feuchte", "Gramm Wasser/ kg Luft"},
    {&Werte::saettF2, "Saettigungs-Feuchte", "Gramm Wasser/ Kubikmeter Luft"},
    {&Werte::aequT, "Aequivalent-Temperatur", "Grad Celsius"},
}};

// The export file's first two lines, column names and units, each field
// followed by a semicolon, without the line end.
const std::string &exportSpalten();
const std::string &exportEinheiten();

// The four inputs, named and measured in the export file's manner.
struct Eingabespalte {
    const char *name;
    const char *einheit;
};
inline constexpr std::array<Eingabespalte, 4> eingabespalten{{
    {"Temperatur", "Grad Celsius"},
    {"Hoehe ueber Meeresspiegel", "Meter"},
    {"Luftdruck", "hPa"},
    {"Luftfeuchtigkeit", "%"},
}};

#endif
