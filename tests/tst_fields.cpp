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
    void leftOpen_data();
    void leftOpen();
    void written_data();
    void written();
    void skipped_data();
    void skipped();
    void dialect_data();
    void dialect();
    void separatorNames();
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
    QTest::newRow("quote inside a field is text")
        << QByteArray("Regen 5\";T;P;RH") << Separator::Semicolon;
    QTest::newRow("quote opening a field hides a semicolon")
        << QByteArray("a,\"x;y\",b") << Separator::Comma;
    QTest::newRow("doubled quote inside quotes")
        << QByteArray("\"a \"\"q;\"\" b\"\tc") << Separator::Tab;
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
    QTest::newRow("empty tab field before a quoted one")
        << QByteArray("1\t\t\"1013\"\t50") << Separator::Tab
        << QStringList{"1", "", "\"1013", "50"};
    QTest::newRow("blank before a quote in tab fields")
        << QByteArray("1\t \"a\tb\"") << Separator::Tab << QStringList{"1", "\"a\tb"};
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

void TestFields::leftOpen_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("open");
    QTest::newRow("closed") << QByteArray("1;\"a\";b") << false;
    QTest::newRow("open at the end") << QByteArray("1;\"Sensor getauscht,") << true;
    QTest::newRow("doubled quote at the end") << QByteArray("1;\"say \"\"") << true;
    QTest::newRow("quote inside a field opens nothing") << QByteArray("1;5\" rain") << false;
    QTest::newRow("closed in the next line") << QByteArray("1;\"two\nlines\";2") << false;
    QTest::newRow("closing quote at a line end") << QByteArray("1;\"a\"\n\"b") << false;
    QTest::newRow("blanks before the quote") << QByteArray("1;  \"a;b") << true;
    QTest::newRow("text after the closing quote") << QByteArray("1;\"a\"b\";c") << false;
}

// Whether a quoted cell goes on in the next line; read piece by piece, cut
// anywhere, the record says the same under every separator.
void TestFields::leftOpen()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, open);
    const std::string_view text(line.constData(), std::size_t(line.size()));
    FieldSplitter f;
    f.split(text, Separator::Semicolon);
    QCOMPARE(f.leftOpen(), open);
    for (const Separator s :
         {Separator::Semicolon, Separator::Comma, Separator::Tab, Separator::Blanks}) {
        f.split(text, s);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            QuoteScanner q(s);
            q.feed(text.substr(0, cut));
            q.feed(text.substr(cut));
            QCOMPARE(q.open(), f.leftOpen());
        }
    }
}

void TestFields::written_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain") << QByteArray("eor") << QByteArray("eor");
    QTest::newRow("semicolon") << QByteArray("a;b") << QByteArray("\"a;b\"");
    QTest::newRow("quote") << QByteArray("5\" rain") << QByteArray("\"5\"\" rain\"");
    QTest::newRow("carriage return") << QByteArray("eor\r") << QByteArray("\"eor\r\"");
    QTest::newRow("line feed") << QByteArray("a\nb") << QByteArray("\"a\nb\"");
    QTest::newRow("comma needs none") << QByteArray("3,5") << QByteArray("3,5");
}

// A field written for a semicolon-separated row reads back as one field.
void TestFields::written()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, field);
    QByteArray out(2 * text.size() + 2, '\0');
    out.resize(writeField(out.data(), std::string_view(text.constData(), text.size())) -
               out.data());
    QCOMPARE(out, field);
}

void TestFields::skipped_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("skipped");
    QTest::newRow("blanks and tabs only") << QByteArray(" \t ") << true;
    QTest::newRow("comment") << QByteArray("  # Station 433") << true;
    QTest::newRow("spreadsheet error value first") << QByteArray("#NV;1013;50") << false;
    QTest::newRow("spreadsheet error value alone") << QByteArray("#DIV/0!") << false;
    QTest::newRow("comment that starts like one") << QByteArray("#NV is Excel's") << false;
    QTest::newRow("comment word after #") << QByteArray("#NVstation 1013") << true;
    QTest::newRow("separators only") << QByteArray(";;, ;") << true;
    QTest::newRow("HTML line break") << QByteArray(" <br> ") << true;
    QTest::newRow("an empty first field then data") << QByteArray(";20;0") << false;
    QTest::newRow("a tag with more") << QByteArray("<br>20") << false;
    QTest::newRow("data") << QByteArray("20 0 1013 50") << false;
}

// Which lines hold nothing to read, as every input is read.
void TestFields::skipped()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, skipped);
    QCOMPARE(isSkippedLine(std::string_view(line.constData(), std::size_t(line.size()))), skipped);
}

void TestFields::dialect_data()
{
    QTest::addColumn<bool>("wholeLines");
    QTest::addColumn<int>("given"); // a Separator, or -1 for none
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<Separator>("used");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("plain line: trimmed, closing separators dropped")
        << false << -1 << QByteArray(" 20;0;1013;50;; ") << Separator::Semicolon
        << QStringList{"20", "0", "1013", "50"};
    QTest::newRow("plain line: tabs as blanks")
        << false << -1 << QByteArray("20\t0  1013\t50") << Separator::Blanks
        << QStringList{"20", "0", "1013", "50"};
    QTest::newRow("plain line: its own separator, decimal commas between blanks")
        << false << -1 << QByteArray("18,5 120 1008,2 71") << Separator::Blanks
        << QStringList{"18,5", "120", "1008,2", "71"};
    QTest::newRow("plain line: the input's separator")
        << false << int(Separator::Comma) << QByteArray("20,0;1013,50") << Separator::Comma
        << QStringList{"20", "0;1013", "50"};
    QTest::newRow("whole line: every field, untrimmed")
        << true << int(Separator::Semicolon) << QByteArray(" a;20;;") << Separator::Semicolon
        << QStringList{" a", "20", "", ""};
    QTest::newRow("whole line: tabs keep empty fields")
        << true << int(Separator::Tab) << QByteArray("a\t\t20") << Separator::Tab
        << QStringList{"a", "", "20"};
}

// How a line is split once its input's way of writing is known.
void TestFields::dialect()
{
    QFETCH(bool, wholeLines);
    QFETCH(int, given);
    QFETCH(QByteArray, line);
    QFETCH(Separator, used);
    QFETCH(QStringList, fields);

    Dialect d;
    d.wholeLines = wholeLines;
    if (given >= 0)
        d.separator = Separator(given);
    FieldSplitter f;
    std::string_view text(line.constData(), std::size_t(line.size()));
    const Dialect::Split got = d.split(f, text);
    QStringList split;
    for (const Field &field : got.fields)
        split << QString::fromUtf8(field.text.data(), qsizetype(field.text.size()));
    QCOMPARE(got.separator, used);
    QCOMPARE(split, fields);
}

// A sep= line names a separator by its character, and only these.
void TestFields::separatorNames()
{
    for (const Separator s :
         {Separator::Semicolon, Separator::Comma, Separator::Tab, Separator::Blanks})
        QCOMPARE(separatorNamed(separatorChar(s)), std::optional<Separator>(s));
    QCOMPARE(separatorNamed('|'), std::optional<Separator>());
}

QTEST_GUILESS_MAIN(TestFields)
#include "tst_fields.moc"
