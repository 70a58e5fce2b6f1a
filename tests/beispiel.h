// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_BEISPIEL_H
#define BRUMO_BEISPIEL_H

// The worked example, 20 °C at sea level, 1013 hPa and 50 %, as the export
// file holds it. data/export-20-0-1013-50.csv is its one written copy; the
// end-to-end scripts compare with the same file.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringList>

namespace beispiel {

inline QList<QByteArray> exportZeilen()
{
    QFile file(QStringLiteral(BRUMO_DATA "/export-20-0-1013-50.csv"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.size() != 3)
        qFatal("%s: expected three lines", qPrintable(file.fileName()));
    return lines;
}

inline const QStringList eingabe{"20", "0", "1013", "50"};

// The export file's first two lines, without their line ends.
inline const QByteArray spalten = exportZeilen()[0];
inline const QByteArray einheiten = exportZeilen()[1];
// The fifteen values of the worked example, each followed by a semicolon.
inline const QByteArray werte = exportZeilen()[2];

// Where the formulas mean something, judged apart from the program: above
// absolute zero, a pressure and a station pressure above 0, a humidity from
// 0 to 100 %.
inline bool imBereich(double t, double p, double relF, double pOrt)
{
    return t > -273.15 && p > 0 && relF >= 0 && relF <= 100 && pOrt > 0;
}

} // namespace beispiel

#endif
