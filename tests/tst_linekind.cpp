// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "linekind.h"
#include "tablestart.h"

#include <QtTest>

#include <optional>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(LineKind)
Q_DECLARE_METATYPE(LineAt)
Q_DECLARE_METATYPE(KeyField)

class TestLineKind : public QObject
{
    Q_OBJECT

  private slots:
    void kinds_data();
    void kinds();
    void tableStart_data();
    void tableStart();
};

// Each rule of the classification, one row each: where the line stands and
// what the input has shown decide which rules apply.
void TestLineKind::kinds_data()
{
    QTest::addColumn<QByteArray>("columns"); // -f; empty: four numbers a line
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<LineAt>("at");
    QTest::addColumn<KeyField>("key");
    QTest::addColumn<LineKind>("kind");

    const auto no = KeyField::No, yes = KeyField::Yes, open = KeyField::Undecided;
    const QByteArray t = "2,=0,3,4", k = "3,=0,4,5";
    QTest::newRow("blanks only") << t << QByteArray(" \t") << LineAt::InData << no
                                 << LineKind::Empty;
    QTest::newRow("separators only")
        << t << QByteArray(";;;") << LineAt::InData << no << LineKind::Separators;
    QTest::newRow("an HTML break")
        << t << QByteArray("<br>") << LineAt::InData << no << LineKind::Separators;
    QTest::newRow("a comment") << t << QByteArray("# Wartung") << LineAt::UnderHeader << no
                               << LineKind::Comment;
    QTest::newRow("an error value is no comment")
        << t << QByteArray("#NV;20;1013;50") << LineAt::InData << no << LineKind::Data;
    QTest::newRow("sep= first") << t << QByteArray("sep=;") << LineAt::FirstLine << no
                                << LineKind::SeparatorLine;
    QTest::newRow("sep= later is data")
        << t << QByteArray("sep=;") << LineAt::BeforeData << no << LineKind::Data;
    QTest::newRow("names first") << t << QByteArray("Zeit;T;P;RH") << LineAt::FirstLine << no
                                 << LineKind::Names;
    QTest::newRow("a number among the chosen makes data")
        << t << QByteArray("Zeit;20;P;RH") << LineAt::FirstLine << no << LineKind::Data;
    QTest::newRow("gaps only are no names")
        << t << QByteArray("1;---;---;---") << LineAt::BeforeData << no << LineKind::Data;
    QTest::newRow("plain names") << QByteArray() << QByteArray("T H P RH") << LineAt::FirstLine
                                 << no << LineKind::Names;
    QTest::newRow("units under the header")
        << t << QByteArray(";Grad Celsius;hPa;%") << LineAt::UnderHeader << no << LineKind::Units;
    QTest::newRow("a unit with its value is data") << t
                                                   << QByteArray("0:00;2.6 \xc2\xb0"
                                                                 "C;hPa;%")
                                                   << LineAt::UnderHeader << no << LineKind::Data;
    QTest::newRow("a date in a chosen column is data")
        << t << QByteArray("1;11/12/2026;a;b") << LineAt::UnderHeader << no << LineKind::Data;
    QTest::newRow("units are no names in the data")
        << t << QByteArray(";Grad Celsius;hPa;%") << LineAt::InData << no << LineKind::Data;
    QTest::newRow("names after an empty line")
        << t << QByteArray("time;T2;P2;RH2") << LineAt::AfterEmpty << no << LineKind::Names;
    QTest::newRow("units, then names, after an empty line under the header")
        << t << QByteArray("Zeit;T;P;RH") << LineAt::UnderHeaderAfterEmpty << no << LineKind::Units;
    QTest::newRow("names with digits after an empty line under the header")
        << t << QByteArray("Zeit;T2m;P;RH") << LineAt::UnderHeaderAfterEmpty << no
        << LineKind::Names;
    QTest::newRow("a statistic in the key") << k << QByteArray("Mittelwert;;3,8;78,5;1012,3")
                                            << LineAt::InData << yes << LineKind::Statistics;
    QTest::newRow("a statistic before the key is known is data")
        << k << QByteArray("Minimum;;3,7;77;1012,3") << LineAt::InData << open << LineKind::Data;
    QTest::newRow("a word where the input has no key")
        << k << QByteArray("Total;;3,7;77;1012,3") << LineAt::InData << no << LineKind::Data;
    QTest::newRow("an empty key under the header")
        << k << QByteArray(";;1;2;133") << LineAt::UnderHeader << open << LineKind::NoKey;
    QTest::newRow("an empty key in the data, the key unknown")
        << k << QByteArray(";;1;2;133") << LineAt::InData << open << LineKind::Data;
    QTest::newRow("an empty key in the data of a keyed input")
        << k << QByteArray(";00:10;3,7;77;1012,3") << LineAt::InData << yes << LineKind::NoKey;
    QTest::newRow("a reading") << k << QByteArray("01.12.26;00:00;3,9;80;1012,3") << LineAt::InData
                               << yes << LineKind::Data;
}

void TestLineKind::kinds()
{
    QFETCH(QByteArray, columns);
    QFETCH(QByteArray, line);
    QFETCH(LineAt, at);
    QFETCH(KeyField, key);
    QFETCH(LineKind, kind);

    Auswahl auswahl;
    std::string why;
    Dialect dialect;
    if (!columns.isEmpty()) {
        QVERIFY(auswahl.setze(columns.toStdString(), why));
        dialect.wholeLines = true;
        if (at != LineAt::FirstLine)
            dialect.separator = Separator::Semicolon;
    }
    MissingMarks marks;
    QVERIFY(marks.set("---", why));
    LineClassifier classifier(auswahl, marks);
    QCOMPARE(classifier.classify(line.toStdString(), at, dialect, key), kind);
}

// Where a table starts, by numbers, and with what separator.
void TestLineKind::tableStart_data()
{
    QTest::addColumn<QByteArray>("columns");
    QTest::addColumn<QByteArray>("sample"); // lines
    QTest::addColumn<int>("separator");     // -1: no table
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("header");

    QTest::newRow("a header line, then readings")
        << QByteArray("2,=0,3,4") << QByteArray("Zeit;T;P;RH\n1;20;1013;50\n2;21;1013;50")
        << int(Separator::Semicolon) << 0 << true;
    QTest::newRow("a title line: the table's separator, not the title's")
        << QByteArray("3,=250,=1013,4")
        << QByteArray("\"Plot Title: Buero\"\n\"#\",\"Time\",\"Temp, C\",\"RH, %\"\n"
                      "1,08:00,21.2,42.3\n2,08:10,21.3,42.1")
        << int(Separator::Comma) << 1 << true;
    QTest::newRow("a description with a tab in it, a line of stars")
        << QByteArray("3,=107,4,5")
        << QByteArray("Hoehenlage : 107 Meter\n\tErstellt 2016\nRW HW t p RF\n***\n"
                      "1 2 -1.6 1005 90\n1 2 -1.7 1005 91")
        << int(Separator::Blanks) << 2 << true;
    QTest::newRow("metadata that looks like a reading, a line of names, readings")
        << QByteArray("2,=38,5,3")
        << QByteArray("latitude,longitude,elevation,tz,zone\n52.52,13.4,38.0,3600,Europe/Berlin\n\n"
                      "time,t,rh,msl,sp\n2024-01-01T00:00,3.4,89,1008.1,1003.7\n"
                      "2024-01-01T01:00,3.5,90,1008.4,1004.0")
        << int(Separator::Comma) << 3 << true;
    QTest::newRow("a header of two lines")
        << QByteArray("1,2,3,4")
        << QByteArray("T;H;P;RH\nGrad Celsius;Meter;hPa;%\n20;0;1013;50\n21;0;1013;50")
        << int(Separator::Semicolon) << 0 << true;
    QTest::newRow("a bad line under the header")
        << QByteArray("1,=120,2,3") << QByteArray("T;P;RH\n20;1013#50\n21;1013;50\n20;1013;50")
        << int(Separator::Semicolon) << 0 << true;
    QTest::newRow("names amid readings, the header above them")
        << QByteArray("1,2,3,4")
        << QByteArray("T;H;P;RH\n20;0;1013;50\nx;y;z;w\n21;0;1013;50\n22;0;1013;50")
        << int(Separator::Semicolon) << 0 << true;
    QTest::newRow("a one-row first table before a second")
        << QByteArray("2,3,4,5")
        << QByteArray("Datum;Temp;Hoehe;Druck;Feuchte\n2024-01-01;2,5;100;1013,2;80\n\n"
                      "Datum;Temp;Wind;Druck;Feuchte\n;C;m/s;hPa;%\n2024-01-01;2,5;3;1013,2;80")
        << int(Separator::Semicolon) << 0 << true;
    QTest::newRow("a title above an empty line is no header")
        << QByteArray("3,4,5,6")
        << QByteArray("Station XYZ, Hourly data\n\n  Date  Time  Temp  Alt  Press  RH\n"
                      "2024-01-01 00:00 2.5 100 1013.2 80\n2024-01-01 01:00 2.4 100 1013.1 81")
        << int(Separator::Blanks) << 2 << true;
    QTest::newRow("a bad line between readings makes no preamble")
        << QByteArray("1,2,3,4") << QByteArray("20;0;1013;50\nx;y;z;w\n21;0;1013;50\n22;0;1013;50")
        << int(Separator::Semicolon) << 0 << false;
    QTest::newRow("no two readings in a row: no table")
        << QByteArray("1,2,3,4") << QByteArray("Titel\n20;0;1013;50\nEnde") << -1 << 0 << false;
    QTest::newRow("one line, a reading") << QByteArray("1,2,3,4") << QByteArray("20;0;1013;50")
                                         << int(Separator::Semicolon) << 0 << false;
}

void TestLineKind::tableStart()
{
    QFETCH(QByteArray, columns);
    QFETCH(QByteArray, sample);
    QFETCH(int, separator);
    QFETCH(int, first);
    QFETCH(bool, header);

    Auswahl auswahl;
    std::string why;
    QVERIFY(auswahl.setze(columns.toStdString(), why));
    const std::string text = sample.toStdString();
    std::vector<std::string_view> lines;
    for (std::string_view rest = text;;) {
        const std::size_t end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    const std::optional<TableStart> table = findTable(lines, auswahl, MissingMarks());
    QCOMPARE(table.has_value(), separator >= 0);
    if (!table)
        return;
    QCOMPARE(int(table->separator), separator);
    QCOMPARE(int(table->first), first);
    QCOMPARE(table->header, header);
}

QTEST_GUILESS_MAIN(TestLineKind)
#include "tst_linekind.moc"
