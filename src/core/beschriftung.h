// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_BESCHRIFTUNG_H
#define BRUMO_BESCHRIFTUNG_H

// The captions of the window's rows. brumo-calc lists its values under the
// same words, so both read them from here.
namespace beschriftung {
inline constexpr const char Temperatur[] = "Temperatur in Grad Celsius ";
inline constexpr const char Hoehe[] = "Hoehe ueber Meeresspiegel in Meter ";
inline constexpr const char Luftdruck[] = "Luftdruck in hPa ";
inline constexpr const char Feuchtigkeit[] = "Luftfeuchtigkeit in %";
inline constexpr const char LuftdruckOrt[] = "Luftdruck vor Ort in hPa ";
inline constexpr const char Luftdichte[] = "Luftdichte in kg/ Kubikmeter ";
inline constexpr const char TempKelvin[] = "Temperatur in Grad Kelvin ";
inline constexpr const char Saettigungsdruck[] = "Saettigungsdruck in hPa ";
inline constexpr const char Dampfdruck[] = "Dampfdruck in hPa ";
inline constexpr const char Dampfdruck_alt[] = "alt. Formel in mBar ";
inline constexpr const char SpezFeuchte1[] = "spezifische Feuchte in Gramm Wasser/ kg Luft ";
inline constexpr const char SpezFeuchte2[] = "spez. F. in g Wasser/ Kubikmeter Luft ";
inline constexpr const char SpezFeuchte_alt[] =
    "spez. F. in g Wasser/ Kubikmeter Luft alt. Formel ";
inline constexpr const char SaettFeuchte1[] = "Saettigungsfeuchte in Gramm Wasser/ kg Luft ";
inline constexpr const char SaettFeuchte2[] = "Saettigungsfeuchte in g Wasser/ Kubikmeter Luft ";
inline constexpr const char AequivalentTemp[] = "Aequivalenttemperatur in Grad Celsius ";
inline constexpr const char Taupunkt[] = "Taupunkt in Grad Celsius ";
inline constexpr const char Taupunkt_alt[] = "alt. Formel in Grad Celsius ";
// The window does not show the saturation deficit; brumo-calc lists it.
inline constexpr const char Saettigungsdefizit[] = "Saettigungsdefizit in hPa";
} // namespace beschriftung

#endif
