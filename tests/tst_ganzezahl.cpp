// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "ganzezahl.h"

#include <QtTest>

class TestGanzeZahl : public QObject
{
    Q_OBJECT

  private slots:
    void parse_data();
    void parse();
};

void TestGanzeZahl::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<float>("copy");

    QTest::newRow("plain") << "20" << 20 << 20.0f;
    QTest::newRow("fraction cut off") << "20.5" << 20 << 20.0f;
    QTest::newRow("minus") << "-5" << -5 << -5.0f;
    QTest::newRow("plus") << "+3" << 3 << 3.0f;
    QTest::newRow("leading blank") << " 7" << 7 << 7.0f;
    QTest::newRow("leading tab") << "\t7" << 7 << 7.0f;
    QTest::newRow("leading line feed") << "\n7" << 7 << 7.0f;
    QTest::newRow("leading vertical tab") << "\v7" << 7 << 7.0f;
    QTest::newRow("leading form feed") << "\f7" << 7 << 7.0f;
    QTest::newRow("leading carriage return") << "\r7" << 7 << 7.0f;
    QTest::newRow("pasted line end in front") << "\r\n-20" << -20 << -20.0f;
    QTest::newRow("other control character stops") << "\x01"
                                                      "7"
                                                   << 0 << 0.0f;
    QTest::newRow("trailing blank") << "7 " << 7 << 7.0f;
    QTest::newRow("letters after digits") << "12abc" << 12 << 12.0f;
    QTest::newRow("letters only") << "abc" << 0 << 0.0f;
    QTest::newRow("emptied") << "" << 0 << 0.0f;
    QTest::newRow("lone minus") << "-" << 0 << 0.0f;
    QTest::newRow("two signs") << "--4" << 0 << 0.0f;
    QTest::newRow("blank after sign") << "- 4" << 0 << 0.0f;
    QTest::newRow("exponent not read") << "1e3" << 1 << 1.0f;
    QTest::newRow("hex prefix stops at 0") << "0x1A" << 0 << 0.0f;
    QTest::newRow("leading zero is decimal") << "010" << 10 << 10.0f;
    QTest::newRow("non-Latin-1 character") << QString::fromUtf8("4\u20ac") << 4 << 4.0f;
    QTest::newRow("int max, float rounds up") << "2147483647" << 2147483647 << 2147483648.0f;
    QTest::newRow("one past int max wraps")
        << "2147483648" << int(-2147483647 - 1) << -2147483648.0f;
    QTest::newRow("3e9 wraps") << "3000000000" << -1294967296 << -1294967296.0f;
    QTest::newRow("2^32 wraps to 0") << "4294967296" << 0 << 0.0f;
    QTest::newRow("64-bit max") << "9223372036854775807" << -1 << -1.0f;
    QTest::newRow("64-bit max - 1") << "9223372036854775806" << -2 << -2.0f;
    QTest::newRow("64-bit max - 2") << "9223372036854775805" << -3 << -3.0f;
    QTest::newRow("64-bit max + 1 clamps") << "9223372036854775808" << -1 << -1.0f;
    QTest::newRow("64-bit min") << "-9223372036854775808" << 0 << 0.0f;
    QTest::newRow("64-bit min + 1") << "-9223372036854775807" << 1 << 1.0f;
    QTest::newRow("64-bit min + 2") << "-9223372036854775806" << 2 << 2.0f;
    QTest::newRow("64-bit min - 1 clamps") << "-9223372036854775809" << 0 << 0.0f;
    QTest::newRow("beyond 64 bits clamps to max") << "99999999999999999999" << -1 << -1.0f;
    QTest::newRow("beyond 64 bits clamps to min") << "-99999999999999999999" << 0 << 0.0f;
    QTest::newRow("beyond 64 bits, digits go on") << "184467440737095516171" << -1 << -1.0f;
    QTest::newRow("float nearest even") << "16777217" << 16777217 << 16777216.0f;
}

void TestGanzeZahl::parse()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(float, copy);

    // An input field hands its text over as Latin-1.
    const int got = ganzeZahl(text.toLatin1().constData());
    QCOMPARE(got, value);
    QCOMPARE(static_cast<float>(got), copy);
}

QTEST_APPLESS_MAIN(TestGanzeZahl)
#include "tst_ganzezahl.moc"
