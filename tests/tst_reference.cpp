// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "berechne.h"
#include "engine.h"
#include "werte.h"
#include "zahltext.h"

#include <QtTest>

#include <cstdlib>

// Every point of the reference table, computed independently of this program,
// must come out of the formula chain with the table's texts, byte for byte.
class TestReference : public QObject
{
    Q_OBJECT

  private slots:
    void everyPointEveryDigit();
};

void TestReference::everyPointEveryDigit()
{
    QFile file(QStringLiteral(BRUMO_REFERENCE_TABLE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY(lines.size() > 100);
    const QList<QByteArray> names = lines.at(0).split(';');
    QCOMPARE(names.size(), 4 + 15 + 1);

    int points = 0;
    int wrong = 0;
    int wrongPoints = 0;
    QByteArray report;
    for (qsizetype n = 2; n < lines.size(); ++n) {
        if (lines.at(n).isEmpty())
            continue;
        const QList<QByteArray> cells = lines.at(n).split(';');
        QVERIFY2(cells.size() == names.size(), qPrintable("line " + QString::number(n + 1)));

        float input[4];
        for (int i = 0; i < 4; ++i)
            input[i] = std::strtof(cells.at(i).constData(), nullptr);
        engine e;
        const Werte w = berechne(e, input[0], input[1], input[2], input[3]);
        ++points;
        const int before = wrong;
        for (int k = 0; k < 15; ++k) {
            QCOMPARE(names.at(4 + k), QByteArray(exportReihenfolge[k].name));
            const QByteArray text =
                QByteArray::fromStdString(zahlText(w.*exportReihenfolge[k].wert));
            if (text == cells.at(4 + k))
                continue;
            if (++wrong <= 12)
                report += "\n  line " + QByteArray::number(n + 1) + ", point " +
                          cells.mid(0, 4).join(' ') + ", column " + QByteArray::number(5 + k) +
                          " (" + names.at(4 + k) + "): expected " + cells.at(4 + k) + ", got " +
                          text;
        }
        wrongPoints += wrong > before;
    }
    QVERIFY(points > 100);
    QVERIFY2(wrong == 0,
             qPrintable(QString::number(wrong) + " texts of " + QString::number(wrongPoints) +
                        " of " + QString::number(points) + " points differ from the reference" +
                        QString::fromUtf8(report)));
}

QTEST_APPLESS_MAIN(TestReference)
#include "tst_reference.moc"
