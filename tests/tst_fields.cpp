// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "fields.h"

#include <QtTest>

Q_DECLARE_METATYPE(Separator)

class TestFields : public QObject
{
    Q_OBJECT

  private slots:
    void separator_data();
    void separator();
    void split_data();
    void split();
};

void TestFields::separator_data()
{
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<Separator>("separator");

    QTest::newRow("semicolon wins") << QByteArray("a,b;c\td e") << Separator::Semicolon;
    QTest::newRow("tab before comma") << QByteArray("18,5\t120") << Separator::Tab;
    QTest::newRow("commas") << QByteArray("20,0,1013,50") << Separator::Comma;
    QTest::newRow("names with blanks") << QByteArray("Date,Time,Temp 2m") << Separator::Comma;
    QTest::newRow("blanks and decimal commas")
        << QByteArray("18,5 120 1008,2 71") << Separator::Blanks;
    QTest::newRow("comma after a blank separates") << QByteArray("20, 0, 1013") << Separator::Comma;
    QTest::newRow("quoted semicolon does not count")
        << QByteArray("a,\"b;c\",d") << Separator::Comma;
    QTest::newRow("blanks") << QByteArray("20 0 1013 50") << Separator::Blanks;
}

void TestFields::separator()
{
    QFETCH(QByteArray, zeile);
    QFETCH(Separator, separator);
    QCOMPARE(separatorOf(std::string_view(zeile.constData(), zeile.size())), separator);
}

void TestFields::split_data()
{
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<Separator>("separator");
    QTest::addColumn<QStringList>("felder"); // a quoted field starts with "
    QTest::newRow("empty fields keep their place")
        << QByteArray(";a;;b;") << Separator::Semicolon << QStringList{"", "a", "", "b", ""};
    QTest::newRow("blanks are part of a field")
        << QByteArray(" a ,b") << Separator::Comma << QStringList{" a ", "b"};
    QTest::newRow("runs of blanks and tabs")
        << QByteArray("  a \t b  ") << Separator::Blanks << QStringList{"a", "b"};
    QTest::newRow("empty line") << QByteArray("") << Separator::Comma << QStringList{""};
    QTest::newRow("tabs") << QByteArray("a\t\tb") << Separator::Tab << QStringList{"a", "", "b"};
    QTest::newRow("quoted separator and quotes")
        << QByteArray("\"a,b\",\"say \"\"hi\"\"\",c") << Separator::Comma
        << QStringList{"\"a,b", "\"say \"hi\"", "c"};
    QTest::newRow("quoted, blanks before the quote")
        << QByteArray("x; \"18,5\"") << Separator::Semicolon << QStringList{"x", "\"18,5"};
    QTest::newRow("quoted with blanks inside, blank-separated")
        << QByteArray("a \"b c\" d") << Separator::Blanks << QStringList{"a", "\"b c", "d"};
    QTest::newRow("quote left open takes the rest")
        << QByteArray("a;\"b;c") << Separator::Semicolon << QStringList{"a", "\"b;c"};
    QTest::newRow("text after the closing quote")
        << QByteArray("\"a\"b;c") << Separator::Semicolon << QStringList{"\"ab", "c"};
    QTest::newRow("quote inside a field is text")
        << QByteArray("5\" rain;c") << Separator::Semicolon << QStringList{"5\" rain", "c"};
}

void TestFields::split()
{
    QFETCH(QByteArray, zeile);
    QFETCH(Separator, separator);
    QFETCH(QStringList, felder);

    FieldSplitter f;
    QStringList got;
    for (const Field &feld : f.split(std::string_view(zeile.constData(), zeile.size()), separator))
        got << (feld.quoted ? "\"" : "") +
                   QString::fromUtf8(feld.text.data(), qsizetype(feld.text.size()));
    QCOMPARE(got, felder);
}

QTEST_GUILESS_MAIN(TestFields)
#include "tst_fields.moc"
