// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "auswahl.h"
#include "fields.h"

#include <QtTest>

class TestAuswahl : public QObject
{
    Q_OBJECT

  private slots:
    void header_data();
    void header();
};

void TestAuswahl::header_data()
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

void TestAuswahl::header()
{
    QFETCH(QByteArray, liste);
    QFETCH(QByteArray, zeile);
    QFETCH(bool, kopf);

    Auswahl a;
    std::string why;
    QVERIFY(a.setze(liste.toStdString(), why));
    FieldSplitter f;
    QCOMPARE(a.istKopf(f.split(zeile.toStdString(), Separator::Semicolon), Separator::Semicolon),
             kopf);
}

QTEST_GUILESS_MAIN(TestAuswahl)
#include "tst_auswahl.moc"
