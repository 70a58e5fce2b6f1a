// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "felder.h"
#include "punkt.h"

#include <QtTest>

Q_DECLARE_METATYPE(Trenner)

class TestFelder : public QObject
{
    Q_OBJECT

  private slots:
    void trenner_data();
    void trenner();
    void teile_data();
    void teile();
    void zahl_data();
    void zahl();
    void kopf_data();
    void kopf();
};

void TestFelder::trenner_data()
{
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<Trenner>("trenner");

    QTest::newRow("semicolon wins") << QByteArray("a,b;c\td e") << Trenner::Semikolon;
    QTest::newRow("tab before comma") << QByteArray("18,5\t120") << Trenner::Tab;
    QTest::newRow("commas") << QByteArray("20,0,1013,50") << Trenner::Komma;
    QTest::newRow("names with blanks") << QByteArray("Date,Time,Temp 2m") << Trenner::Komma;
    QTest::newRow("blanks and decimal commas") << QByteArray("18,5 120 1008,2 71") << Trenner::Leer;
    QTest::newRow("comma after a blank separates") << QByteArray("20, 0, 1013") << Trenner::Komma;
    QTest::newRow("quoted semicolon does not count") << QByteArray("a,\"b;c\",d") << Trenner::Komma;
    QTest::newRow("blanks") << QByteArray("20 0 1013 50") << Trenner::Leer;
}

void TestFelder::trenner()
{
    QFETCH(QByteArray, zeile);
    QFETCH(Trenner, trenner);
    QCOMPARE(trennerVon(std::string_view(zeile.constData(), zeile.size())), trenner);
}

void TestFelder::teile_data()
{
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<Trenner>("trenner");
    QTest::addColumn<QStringList>("felder"); // a quoted field starts with "
    QTest::newRow("empty fields keep their place")
        << QByteArray(";a;;b;") << Trenner::Semikolon << QStringList{"", "a", "", "b", ""};
    QTest::newRow("blanks are part of a field")
        << QByteArray(" a ,b") << Trenner::Komma << QStringList{" a ", "b"};
    QTest::newRow("runs of blanks and tabs")
        << QByteArray("  a \t b  ") << Trenner::Leer << QStringList{"a", "b"};
    QTest::newRow("empty line") << QByteArray("") << Trenner::Komma << QStringList{""};
    QTest::newRow("tabs") << QByteArray("a\t\tb") << Trenner::Tab << QStringList{"a", "", "b"};
    QTest::newRow("quoted separator and quotes")
        << QByteArray("\"a,b\",\"say \"\"hi\"\"\",c") << Trenner::Komma
        << QStringList{"\"a,b", "\"say \"hi\"", "c"};
    QTest::newRow("quoted, blanks before the quote")
        << QByteArray("x; \"18,5\"") << Trenner::Semikolon << QStringList{"x", "\"18,5"};
    QTest::newRow("quoted with blanks inside, blank-separated")
        << QByteArray("a \"b c\" d") << Trenner::Leer << QStringList{"a", "\"b c", "d"};
    QTest::newRow("quote left open takes the rest")
        << QByteArray("a;\"b;c") << Trenner::Semikolon << QStringList{"a", "\"b;c"};
    QTest::newRow("text after the closing quote")
        << QByteArray("\"a\"b;c") << Trenner::Semikolon << QStringList{"\"ab", "c"};
    QTest::newRow("quote inside a field is text")
        << QByteArray("5\" rain;c") << Trenner::Semikolon << QStringList{"5\" rain", "c"};
}

void TestFelder::teile()
{
    QFETCH(QByteArray, zeile);
    QFETCH(Trenner, trenner);
    QFETCH(QStringList, felder);

    Felder f;
    QStringList got;
    for (const Feld &feld : f.teile(std::string_view(zeile.constData(), zeile.size()), trenner))
        got << (feld.zitiert ? "\"" : "") +
                   QString::fromUtf8(feld.text.data(), qsizetype(feld.text.size()));
    QCOMPARE(got, felder);
}

void TestFelder::zahl_data()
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

void TestFelder::zahl()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, komma);
    QFETCH(float, wert);
    QFETCH(QByteArray, why);

    float got = 0;
    std::string warum;
    const std::string_view t(text.constData(), text.size());
    QCOMPARE(leseZahl(t, got, warum, komma), !std::isnan(wert));
    QCOMPARE(istZahl(t, komma), !std::isnan(wert));
    if (!std::isnan(wert))
        QCOMPARE(got, wert);
    QCOMPARE(QByteArray::fromStdString(warum), why);
}

void TestFelder::kopf_data()
{
    QTest::addColumn<QByteArray>("liste");
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<bool>("kopf");

    QTest::newRow("names with digits")
        << QByteArray("3,=120,11,4") << QByteArray("D;Z;T2m;RH 1;a;b;c;d;e;f;RG-11 Rain") << true;
    QTest::newRow("other columns may be numbers")
        << QByteArray("2,=0,3,4") << QByteArray("1;T;P;RH") << true;
    QTest::newRow("one chosen number makes it data")
        << QByteArray("1,=0,2,3") << QByteArray("20;---;x") << false;
    QTest::newRow("decimal comma makes it data")
        << QByteArray("1,=0,2,3") << QByteArray("18,5;P;RH") << false;
    QTest::newRow("columns it lacks are no numbers")
        << QByteArray("1,=0,5,6") << QByteArray("T") << true;
}

void TestFelder::kopf()
{
    QFETCH(QByteArray, liste);
    QFETCH(QByteArray, zeile);
    QFETCH(bool, kopf);

    Auswahl a;
    std::string why;
    QVERIFY(a.setze(liste.toStdString(), why));
    Felder f;
    QCOMPARE(a.istKopf(f.teile(zeile.toStdString(), Trenner::Semikolon), Trenner::Semikolon), kopf);
}

QTEST_GUILESS_MAIN(TestFelder)
#include "tst_felder.moc"
