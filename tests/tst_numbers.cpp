// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "numbers.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TestNumbers : public QObject
{
    Q_OBJECT

  private slots:
    void read_data();
    void read();
    void statisticsWord_data();
    void statisticsWord();
};

void TestNumbers::read_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("komma");
    QTest::addColumn<float>("wert"); // NaN where the text is no number
    QTest::addColumn<QByteArray>("why");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("decimal comma") << QByteArray("18,5") << true << 18.5f << QByteArray();
    QTest::newRow("decimal comma, sign and exponent")
        << QByteArray("-1,5e3") << true << -1500.0f << QByteArray();
    QTest::newRow("decimal point where commas are allowed")
        << QByteArray("18.5") << true << 18.5f << QByteArray();
    QTest::newRow("plus sign") << QByteArray("+1013,25") << true << 1013.25f << QByteArray();
    QTest::newRow("long decimal comma")
        << QByteArray("0,") + QByteArray(80, '0') + "1e82" << true << 10.0f << QByteArray();
    QTest::newRow("comma where it separates")
        << QByteArray("18,5") << false << nan
        << QByteArray("\"18,5\" is not a number; write decimals with a point");
    QTest::newRow("digit grouping")
        << QByteArray("1.013,2") << true << nan
        << QByteArray("\"1.013,2\" is not a number; write one decimal mark and no digit grouping");
    QTest::newRow("comma first") << QByteArray(",5") << true << nan
                                 << QByteArray("\",5\" is not a number; write digits on both "
                                               "sides of the decimal point");
    QTest::newRow("missing reading")
        << QByteArray("---") << true << nan
        << QByteArray("\"---\" is not a number; expected one such as 20, -5.5 or 1.5e3");
}

void TestNumbers::read()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, komma);
    QFETCH(float, wert);
    QFETCH(QByteArray, why);

    float got = 0;
    std::string warum;
    const std::string_view t(text.constData(), text.size());
    QCOMPARE(readNumber(t, got, warum, komma), !std::isnan(wert));
    QCOMPARE(isNumber(t, komma), !std::isnan(wert));
    if (!std::isnan(wert))
        QCOMPARE(got, wert);
    QCOMPARE(QByteArray::fromStdString(warum), why);
}

// The first field of a row of statistics under a table.
void TestNumbers::statisticsWord_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("statistics");

    QTest::newRow("German, as a spreadsheet writes it") << QByteArray("Mittelwert") << true;
    QTest::newRow("any case, a colon after it") << QByteArray("TOTAL:") << true;
    QTest::newRow("abbreviated with a point") << QByteArray("Max.") << true;
    QTest::newRow("a word holding one") << QByteArray("Minimumthermometer") << false;
    QTest::newRow("a station's name") << QByteArray("Buero") << false;
    QTest::newRow("a date") << QByteArray("01.12.26") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestNumbers::statisticsWord()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, statistics);
    QCOMPARE(isStatisticsWord(std::string_view(text.constData(), std::size_t(text.size()))),
             statistics);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
