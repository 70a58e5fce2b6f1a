// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "Brumo.h"
#include "beispiel.h"
#include "engine.h"
#include "ganzezahl.h"
#include "testing.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// Marks every text it is asked for in the dialog's context.
class MarkingTranslator : public QTranslator
{
  public:
    bool isEmpty() const override
    {
        return false;
    }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "Brumo") != 0)
            return {};
        return QStringLiteral("[") + QString::fromLatin1(sourceText) + QStringLiteral("]");
    }
};

// How a widget reads in the layout: "label:<text>", "edit:right", "edit:center",
// "button:<text>".
QString describe(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return "label:" + label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        if (edit->alignment() == Qt::AlignRight)
            return "edit:right";
        if (edit->alignment() == Qt::AlignHCenter)
            return "edit:center";
        return "edit:other";
    }
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return "button:" + button->text();
    return "other";
}

QBoxLayout *rowLayout(QDialog &dialog, int row)
{
    auto *main = qobject_cast<QVBoxLayout *>(dialog.layout());
    if (!main || row >= main->count())
        return nullptr;
    return qobject_cast<QHBoxLayout *>(main->itemAt(row)->layout());
}

} // namespace

class TestBrumo : public QObject
{
    Q_OBJECT

  private slots:
    void initialState();
    void rows_data();
    void rows();
    void membersInPlace();
    void focusChain();
    void noExtraSettings();
    void translation();

    void parse_data();
    void parse();
    void startButton_data();
    void startButton();
    void typingCallsTheSlotPerCharacter();

    void calculation_data();
    void commandLineAgrees();
    void calculation();
    void repeatedClick();
    void inputChangeKeepsResults();
    void enterInField_data();
    void enterInField();

    void closing_data();
    void closing();

  private:
    static QList<QLineEdit *> inputs(Brumo &w)
    {
        return {w.lineEditEingabeTemperatur, w.lineEditEingabeHoehe, w.lineEditEingabeLuftdruck,
                w.lineEditEingabeFeuchtigkeit};
    }
    static QList<QLineEdit *> edits(Brumo &w)
    {
        return inputs(w) + QList<QLineEdit *>{
                               w.lineEditDisplayLuftdruckOrt,    w.lineEditDisplayLuftdichte,
                               w.lineEditDisplayTempKelvin,      w.lineEditDisplaySaettigungsdruck,
                               w.lineEditDisplayDampfdruck,      w.lineEditDisplayDampfdruck_alt,
                               w.lineEditDisplaySpezFeuchte1,    w.lineEditDisplaySpezFeuchte2,
                               w.lineEditDisplaySpezFeuchte_alt, w.lineEditDisplaySaettFeuchte1,
                               w.lineEditDisplaySaettFeuchte2,   w.lineEditDisplayAequivalentTemp,
                               w.lineEditDisplayTaupunkt,        w.lineEditDisplayTaupunkt_alt};
    }
    static QList<QLineEdit *> results(Brumo &w)
    {
        return edits(w).mid(4);
    }
    static QStringList shown(Brumo &w)
    {
        QStringList texts;
        for (QLineEdit *field : results(w))
            texts << field->text();
        return texts;
    }
    // Types the four inputs and clicks the start button.
    static void calculate(Brumo &w, const QStringList &input)
    {
        for (int field = 0; field < 4; ++field) {
            inputs(w)[field]->clear();
            QTest::keyClicks(inputs(w)[field], input[field]);
        }
        QTest::mouseClick(w.pushButtonStarteBerechnung, Qt::LeftButton);
    }
    static QList<int> ints(Brumo &w)
    {
        return {w.Temperatur, w.Hoehe, w.Luftdruck, w.Feuchtigkeit};
    }
    static QList<float> floats(Brumo &w)
    {
        return {w._Temperatur, w._Hoehe, w._Luftdruck, w._Feuchtigkeit};
    }
    static QList<int> flags(Brumo &w)
    {
        return {w.flagTemperatur, w.flagHoehe, w.flagLuftdruck, w.flagFeuchtigkeit};
    }
};

void TestBrumo::initialState()
{
    Brumo w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Brumo"));
    QCOMPARE(w.size(), QSize(420, 600));
    QVERIFY(!w.isModal());
    QVERIFY(!w.pushButtonStarteBerechnung->isEnabled());
    QCOMPARE(w.pushButtonStarteBerechnung->objectName(),
             QStringLiteral("pushButtonStarteBerechnung"));
    QCOMPARE(w.pushButtonClose->objectName(), QStringLiteral("pushButtonClose"));
    for (QLineEdit *edit : edits(w))
        QVERIFY(edit->text().isEmpty());
    QCOMPARE(flags(w), QList<int>({0, 0, 0, 0}));

    auto *main = qobject_cast<QVBoxLayout *>(w.layout());
    QVERIFY(main);
    QCOMPARE(main->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(main->spacing(), 6);
    QCOMPARE(main->count(), 19);
}

void TestBrumo::rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("widgets");

    const auto captioned = [](const char *caption, const char *edit = "edit:right") {
        return QStringList{QString("label:") + caption, edit};
    };
    QTest::newRow("heading") << 0
                             << QStringList{"label:<h2>Brumoskop</h2>",
                                            "label:(c) 2026 Brumo-Team"};
    QTest::newRow("temperature") << 1 << captioned("Temperatur in Grad Celsius ");
    QTest::newRow("altitude") << 2 << captioned("Hoehe ueber Meeresspiegel in Meter ");
    QTest::newRow("pressure") << 3 << captioned("Luftdruck in hPa ");
    QTest::newRow("humidity") << 4 << captioned("Luftfeuchtigkeit in %");
    QTest::newRow("buttons: start left of close")
        << 5 << QStringList{"button:Starte Berechnung", "button:Programmende"};
    QTest::newRow("station pressure") << 6 << captioned("Luftdruck vor Ort in hPa ");
    QTest::newRow("density") << 7 << captioned("Luftdichte in kg/ Kubikmeter ");
    QTest::newRow("kelvin") << 8 << captioned("Temperatur in Grad Kelvin ");
    QTest::newRow("saturation pressure") << 9 << captioned("Saettigungsdruck in hPa ");
    QTest::newRow("vapour pressures, centred first")
        << 10 << captioned("Dampfdruck in hPa ", "edit:center") + captioned("alt. Formel in mBar ");
    QTest::newRow("specific per kg")
        << 11 << captioned("spezifische Feuchte in Gramm Wasser/ kg Luft ");
    QTest::newRow("specific per m3") << 12 << captioned("spez. F. in g Wasser/ Kubikmeter Luft ");
    QTest::newRow("specific second method")
        << 13 << captioned("spez. F. in g Wasser/ Kubikmeter Luft alt. Formel ");
    QTest::newRow("saturation per kg")
        << 14 << captioned("Saettigungsfeuchte in Gramm Wasser/ kg Luft ");
    QTest::newRow("saturation per m3")
        << 15 << captioned("Saettigungsfeuchte in g Wasser/ Kubikmeter Luft ");
    QTest::newRow("equivalent temperature")
        << 16 << captioned("Aequivalenttemperatur in Grad Celsius ");
    QTest::newRow("dew point") << 17 << captioned("Taupunkt in Grad Celsius ");
    QTest::newRow("dew point second method") << 18 << captioned("alt. Formel in Grad Celsius ");
}

void TestBrumo::rows()
{
    QFETCH(int, row);
    QFETCH(QStringList, widgets);

    Brumo w;
    QBoxLayout *layout = rowLayout(w, row);
    QVERIFY(layout);
    QStringList seen;
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *widget = layout->itemAt(i)->widget();
        QVERIFY(widget);
        QCOMPARE(layout->stretch(i), 0);
        seen << describe(widget);
        // A caption is the buddy of the field to its right.
        if (auto *label = qobject_cast<QLabel *>(widget); label && i + 1 < layout->count()) {
            QWidget *next = layout->itemAt(i + 1)->widget();
            if (qobject_cast<QLineEdit *>(next))
                QCOMPARE(label->buddy(), next);
        }
    }
    QCOMPARE(seen, widgets);
}

void TestBrumo::membersInPlace()
{
    Brumo w;
    QList<QLineEdit *> inLayout;
    for (int row = 0; row < 19; ++row) {
        QBoxLayout *layout = rowLayout(w, row);
        QVERIFY(layout);
        for (int i = 0; i < layout->count(); ++i)
            if (auto *edit = qobject_cast<QLineEdit *>(layout->itemAt(i)->widget()))
                inLayout << edit;
    }
    QCOMPARE(inLayout, edits(w));
    QCOMPARE(rowLayout(w, 5)->itemAt(0)->widget(), w.pushButtonStarteBerechnung);
    QCOMPARE(rowLayout(w, 5)->itemAt(1)->widget(), w.pushButtonClose);
}

void TestBrumo::focusChain()
{
    Brumo w;
    QList<QWidget *> expected;
    for (QLineEdit *edit : edits(w))
        expected << edit;
    expected << w.pushButtonClose << w.pushButtonStarteBerechnung;

    QList<QWidget *> chain;
    for (QWidget *next = w.nextInFocusChain(); next != &w; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            chain << next;
    QCOMPARE(chain, expected);
}

void TestBrumo::noExtraSettings()
{
    Brumo w;
    for (QLineEdit *edit : edits(w)) {
        QVERIFY(!edit->isReadOnly());
        QVERIFY(!edit->validator());
        QCOMPARE(edit->maxLength(), QLineEdit().maxLength());
        QVERIFY(edit->inputMask().isEmpty());
    }

    // Typing into a result field reaches no slot.
    QTest::keyClicks(w.lineEditDisplayTaupunkt, "12");
    QCOMPARE(flags(w), QList<int>({0, 0, 0, 0}));
}

void TestBrumo::translation()
{
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    Brumo w;
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(w.windowTitle(), QStringLiteral("Brumo"));
    QCOMPARE(w.labelProgrammName->text(), QStringLiteral("<h2>Brumoskop</h2>"));
    QCOMPARE(w.labelAuthor->text(), QStringLiteral("(c) 2026 Brumo-Team"));
    int translated = 0;
    for (QLabel *label : w.findChildren<QLabel *>()) {
        if (label == w.labelProgrammName || label == w.labelAuthor)
            continue;
        QVERIFY2(label->text().startsWith('[') && label->text().endsWith(']'),
                 qPrintable(label->text()));
        ++translated;
    }
    QCOMPARE(translated, 18);
    QCOMPARE(w.pushButtonClose->text(), QStringLiteral("[Programmende]"));
    QCOMPARE(w.pushButtonStarteBerechnung->text(), QStringLiteral("[Starte Berechnung]"));
}

void TestBrumo::parse_data()
{
    QTest::addColumn<QString>("text");

    // The whole table is tst_ganzezahl's; here only that each field reads
    // through it, into its own members.
    QTest::newRow("plain") << "20";
    QTest::newRow("pasted line end in front") << "\r\n-20";
    QTest::newRow("letters after digits") << "12abc";
    QTest::newRow("one past int max wraps") << "2147483648";
    QTest::newRow("float nearest even") << "16777217";
    QTest::newRow("emptied") << "";
}

void TestBrumo::parse()
{
    QFETCH(QString, text);
    const int value = ganzeZahl(text.toLatin1().constData());

    // Each field through its own slot, so that a crossed wire shows.
    for (int field = 0; field < 4; ++field) {
        Brumo w;
        QLineEdit *edit = inputs(w)[field];
        edit->setText("999");
        edit->setText(text);
        QCOMPARE(ints(w)[field], value);
        QCOMPARE(floats(w)[field], static_cast<float>(value));
        QList<int> expectedFlags{0, 0, 0, 0};
        expectedFlags[field] = 1;
        QCOMPARE(flags(w), expectedFlags);
    }
}

void TestBrumo::startButton_data()
{
    // Steps "field=text", field 0..3 = temperature, altitude, pressure, humidity;
    // an empty text deletes everything typed so far.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("all four typed") << QStringList{"0=20", "1=0", "2=1013", "3=50"} << true;
    QTest::newRow("three typed") << QStringList{"0=20", "1=0", "2=1013"} << false;
    QTest::newRow("altitude untouched") << QStringList{"0=20", "2=1013", "3=50"} << false;
    QTest::newRow("one field four times") << QStringList{"3=1", "3=2", "3=3", "3=4"} << false;
    QTest::newRow("a letter completes the set")
        << QStringList{"3=50", "0=20", "1=0", "2=x"} << true;
    QTest::newRow("typed, then emptied, counts as changed")
        << QStringList{"0=2", "0=", "1=0", "2=1013", "3=50"} << true;
    QTest::newRow("emptied after enabling stays enabled")
        << QStringList{"0=20", "1=0", "2=1013", "3=50", "1=", "2=", "0="} << true;
}

void TestBrumo::startButton()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, enabled);

    Brumo w;
    QSet<int> touched;
    for (const QString &step : steps) {
        const int field = step.section('=', 0, 0).toInt();
        QLineEdit *edit = inputs(w)[field];
        const QString text = step.section('=', 1);
        if (text.isEmpty())
            edit->clear();
        else
            QTest::keyClicks(edit, text);
        touched << field;
        // Enabled exactly once every field has changed, never earlier.
        QCOMPARE(w.pushButtonStarteBerechnung->isEnabled(), touched.size() == 4);
    }
    QCOMPARE(w.pushButtonStarteBerechnung->isEnabled(), enabled);
}

void TestBrumo::typingCallsTheSlotPerCharacter()
{
    Brumo w;
    QSignalSpy spy(w.lineEditEingabeTemperatur, &QLineEdit::textChanged);
    QTest::keyClicks(w.lineEditEingabeTemperatur, "20");
    QCOMPARE(spy.count(), 2);
    QCOMPARE(w.Temperatur, 20);
    QCOMPARE(w._Temperatur, 20.0f);
    QTest::keyClick(w.lineEditEingabeTemperatur, Qt::Key_Backspace);
    QCOMPARE(w.Temperatur, 2);
}

void TestBrumo::calculation_data()
{
    // Inputs, then the fourteen fields top to bottom, then the saturation
    // deficit, which only the export has.
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("deficit");

    // The worked example's export values, in the window's order.
    const QList<QByteArray> v = beispiel::werte.split(';');
    QStringList example;
    for (int i : {0, 1, 2, 3, 5, 6, 9, 10, 11, 12, 13, 14, 7, 8})
        example << QString::fromLatin1(v[i]);
    const QString exampleDeficit = QString::fromLatin1(v[4]);

    QTest::newRow("20 C, sea level, 1013 hPa, 50 %")
        << beispiel::eingabe << example << exampleDeficit;
    QTest::newRow("all zero") << QStringList{"0", "0", "0", "0"}
                              << QStringList{"0",   "0", "273.15", "6.1078", "0", "0",   "nan",
                                             "nan", "0", "nan",    "nan",    "0", "nan", "nan"}
                              << "6.1078";
    QTest::newRow("text that is not a plain number")
        << QStringList{"20.9", " +0", "1013 hPa", "50%"} << example << exampleDeficit;
}

void TestBrumo::commandLineAgrees()
{
    // Whole numbers as typed, negative, zero and large up to the int limits.
    const QList<QStringList> axes = {
        {"-2147483648", "-1000000", "-273", "-235", "-40", "-1", "0", "1", "17", "45", "300",
         "16777217", "2147483647"},
        {"-2147483648", "-500", "0", "1", "1500", "17399", "17400", "100000", "2147483647"},
        {"-2147483648", "-1013", "0", "1", "950", "1013", "100000", "2147483647"},
        {"-2147483648", "-20", "0", "1", "37", "50", "99", "100", "150", "2147483647"},
    };
    const QStringList base = beispiel::eingabe;
    QList<QStringList> points;
    for (int axis = 0; axis < 4; ++axis)
        for (const QString &value : axes[axis]) {
            QStringList point = base;
            point[axis] = value;
            points << point;
        }
    points << QStringList{"-2147483648", "-2147483648", "-2147483648", "-2147483648"}
           << QStringList{"2147483647", "2147483647", "2147483647", "2147483647"}
           << QStringList{"-17", "2962", "951", "3"};

    QByteArray lines;
    for (const QStringList &point : points)
        lines += point.join(' ').toLatin1() + '\n';
    QProcess calc;
    calc.start(QStringLiteral(BRUMO_CALC), {"--no-header", "--no-plausibility"});
    QVERIFY(calc.waitForStarted());
    calc.write(lines);
    calc.closeWriteChannel();
    QVERIFY(calc.waitForFinished());
    // brumo-calc computes only where the formulas mean something; the window
    // computes every whole number. Where both compute, they agree.
    const QList<QByteArray> messages = calc.readAllStandardError().split('\n');
    const QList<QByteArray> rows = calc.readAllStandardOutput().split('\n');

    testing::InTemporaryDirectory dir;
    QVERIFY(dir.enter());
    Brumo w;
    qsizetype row = 0, outside = 0;
    for (const QStringList &point : points) {
        calculate(w, point);
        const QByteArray exported = testing::readAll("Brumo_export.csv").split('\n').value(2);
        const double t = point[0].toDouble(), p = point[2].toDouble(), rh = point[3].toDouble();
        const double stationPressure = exported.split(';').value(0).toDouble();
        if (!beispiel::imBereich(t, p, rh, stationPressure)) {
            ++outside;
            continue;
        }
        const QByteArray values = rows.value(row++).split(';').mid(4).join(';');
        QVERIFY2(values == exported, qPrintable(point.join(' ') + "\n  window:     " + exported +
                                                "\n  brumo-calc: " + values));
    }
    QVERIFY(outside > 0);
    QCOMPARE(rows.size(), row + 1);
    QCOMPARE(messages.size(), outside + 1);
    QCOMPARE(calc.exitCode(), 1);
}

void TestBrumo::calculation()
{
    QFETCH(QStringList, input);
    QFETCH(QStringList, expected);
    QFETCH(QString, deficit);

    testing::InTemporaryDirectory dir;
    QVERIFY(dir.enter());
    Brumo w;
    calculate(w, input);

    const QList<QByteArray> lines = testing::readAll("Brumo_export.csv").split('\n');
    QVERIFY(!QFileInfo::exists("temp"));
    const QStringList texts = shown(w);
    QCOMPARE(texts.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QString want = expected[i];
        if (want == "nan")
            QVERIFY2(QRegularExpression("^-?nan$").match(texts[i]).hasMatch(),
                     qPrintable(texts[i]));
        else
            QCOMPARE(texts[i], want);
    }

    // The export holds the same texts, in its own column order.
    QCOMPARE(lines.size(), 3);
    const QStringList cells = QString::fromLatin1(lines[2]).split(';');
    QCOMPARE(cells.size(), 16);
    QCOMPARE(cells.last(), QString());
    const auto field = [&](QLineEdit *edit) { return int(results(w).indexOf(edit)); };
    const QList<int> column = {field(w.lineEditDisplayLuftdruckOrt),
                               field(w.lineEditDisplayLuftdichte),
                               field(w.lineEditDisplayTempKelvin),
                               field(w.lineEditDisplaySaettigungsdruck),
                               -1,
                               field(w.lineEditDisplayDampfdruck),
                               field(w.lineEditDisplayDampfdruck_alt),
                               field(w.lineEditDisplayTaupunkt),
                               field(w.lineEditDisplayTaupunkt_alt),
                               field(w.lineEditDisplaySpezFeuchte1),
                               field(w.lineEditDisplaySpezFeuchte2),
                               field(w.lineEditDisplaySpezFeuchte_alt),
                               field(w.lineEditDisplaySaettFeuchte1),
                               field(w.lineEditDisplaySaettFeuchte2),
                               field(w.lineEditDisplayAequivalentTemp)};
    for (int c = 0; c < 15; ++c)
        QCOMPARE(cells[c], column[c] < 0 ? deficit : texts[column[c]]);
}

void TestBrumo::repeatedClick()
{
    testing::InTemporaryDirectory dir;
    QVERIFY(dir.enter());
    Brumo w;
    calculate(w, {"-5", "300", "1015", "60"});
    const QStringList first = shown(w);
    const QByteArray firstExport = testing::readAll("Brumo_export.csv");

    results(w).first()->setText("typed by hand");
    QTest::mouseClick(w.pushButtonStarteBerechnung, Qt::LeftButton);

    QCOMPARE(first.first(), QStringLiteral("979.912"));
    QCOMPARE(first.last(), QStringLiteral("-11.5134"));
    QCOMPARE(shown(w), first);
    QVERIFY(!firstExport.isEmpty());
    QCOMPARE(testing::readAll("Brumo_export.csv"), firstExport);
}

void TestBrumo::inputChangeKeepsResults()
{
    testing::InTemporaryDirectory dir;
    QVERIFY(dir.enter());
    Brumo w;
    calculate(w, beispiel::eingabe);
    QTest::keyClicks(w.lineEditEingabeTemperatur, "5");
    QCOMPARE(w.lineEditDisplayTempKelvin->text(), QStringLiteral("293.15"));
    QTest::mouseClick(w.pushButtonStarteBerechnung, Qt::LeftButton);
    QCOMPARE(w.lineEditDisplayTempKelvin->text(), QStringLiteral("478.15"));
}

void TestBrumo::enterInField_data()
{
    // The four inputs (an empty entry is a field never typed into), the field
    // that gets the key (0..3 inputs, 4..17 results), and the key.
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("calculates");

    const QStringList all = beispiel::eingabe;
    QTest::newRow("Return, only the temperature typed")
        << QStringList{"20", "", "", ""} << 0 << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter in humidity, altitude never typed")
        << QStringList{"20", "", "1013", "50"} << 3 << int(Qt::Key_Enter) << false;
    QTest::newRow("Return in temperature") << all << 0 << int(Qt::Key_Return) << true;
    QTest::newRow("Return in humidity") << all << 3 << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter in pressure") << all << 2 << int(Qt::Key_Enter) << true;
    QTest::newRow("Return in the last result field") << all << 17 << int(Qt::Key_Return) << true;
    QTest::newRow("Return, inputs with text around the numbers")
        << QStringList{"20.9", " +0", "1013 hPa", "50%"} << 3 << int(Qt::Key_Return) << true;
}

void TestBrumo::enterInField()
{
    QFETCH(QStringList, input);
    QFETCH(int, field);
    QFETCH(int, key);
    QFETCH(bool, calculates);

    // What a click makes of the same inputs, in a directory of its own.
    QByteArray clickedExport;
    QStringList clickedFields(14);
    if (calculates) {
        testing::InTemporaryDirectory dir;
        QVERIFY(dir.enter());
        Brumo w;
        calculate(w, input);
        clickedExport = testing::readAll("Brumo_export.csv");
        clickedFields = shown(w);
        QVERIFY(!clickedExport.isEmpty());
    }

    testing::InTemporaryDirectory dir;
    QVERIFY(dir.enter());
    Brumo w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (int i = 0; i < 4; ++i)
        if (!input[i].isEmpty())
            QTest::keyClicks(inputs(w)[i], input[i]);
    QCOMPARE(w.pushButtonStarteBerechnung->isEnabled(), calculates);

    QLineEdit *target = edits(w)[field];
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    QVERIFY(w.isVisible());
    QCOMPARE(testing::readAll("Brumo_export.csv"), clickedExport);
    QCOMPARE(shown(w), clickedFields);
    QVERIFY(!QFileInfo::exists("temp"));
}

void TestBrumo::closing_data()
{
    // How the dialog is closed, and whether the start button is enabled then.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("click on Programmende") << "click" << false;
    QTest::newRow("click on Programmende, start enabled") << "click" << true;
    QTest::newRow("Return on focused Programmende") << "Return" << false;
    QTest::newRow("Return on focused Programmende, start enabled") << "Return" << true;
    QTest::newRow("keypad Enter on focused Programmende") << "Enter" << true;
    QTest::newRow("Space on focused Programmende") << "Space" << true;
    QTest::newRow("Escape in a field") << "Escape" << true;
}

// Runs the application's event loop to its end, once per row.
void TestBrumo::closing()
{
    QFETCH(QString, how);
    QFETCH(bool, enabled);

    testing::InTemporaryDirectory dir;
    QVERIFY(dir.enter());
    auto *w = new Brumo;
    if (enabled)
        for (QLineEdit *edit : inputs(*w))
            QTest::keyClicks(edit, "1");
    QCOMPARE(w->pushButtonStarteBerechnung->isEnabled(), enabled);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));

    QTimer::singleShot(0, w, [w, how] {
        QPushButton *close = w->pushButtonClose;
        if (how == "click") {
            QTest::mouseClick(close, Qt::LeftButton);
        } else if (how == "Escape") {
            w->lineEditEingabeFeuchtigkeit->setFocus();
            QTest::keyClick(w->lineEditEingabeFeuchtigkeit, Qt::Key_Escape);
        } else {
            const bool keypad = how == "Enter";
            const Qt::Key key =
                how == "Space" ? Qt::Key_Space : (keypad ? Qt::Key_Enter : Qt::Key_Return);
            close->setFocus();
            QTest::keyClick(close, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        }
    });
    // A dialog that stays open ends the loop with 1 instead of hanging.
    QTimer stuck;
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(10000);
    const int code = QApplication::exec();
    const bool visible = w->isVisible();
    delete w;

    QCOMPARE(code, 0);
    QVERIFY(!visible);
    QVERIFY(!QFileInfo::exists("Brumo_export.csv"));
}

QTEST_MAIN(TestBrumo)
#include "tst_brumo.moc"
