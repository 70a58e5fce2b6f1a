// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "beispiel.h"

#include <QtTest>

#include <clocale>

namespace {

// Runs the brumo-calc program as a child process and checks exactly what it writes to standard
// output and standard error, and the exit status it ends with. Most tests are Qt Test data tables:
// a _data slot fills rows through addRunColumns, and the slot of the same name hands each row to
// checkRun, which calls run to start the program, write the whole input, close it and wait.
// header, at20, atMinus5 and usage are the expected fragments that rows are built from. Some rows
// take their expected output from a second run with other arguments. initTestCase clears the
// language variables that run would pass on, and runInstalled adds them back for the language
// tests.
const QByteArray header = "Temperatur;Hoehe ueber Meeresspiegel;Luftdruck;Luftfeuchtigkeit;" +
                          beispiel::spalten + "\n" + "Grad Celsius;Meter;hPa;%;" +
                          beispiel::einheiten + "\n";

// The values of the two worked points, after their four input columns.
const QByteArray at20 = beispiel::werte + "\n";
// The fifteen computed values of the point -5 300 1015 60, each followed by ';' and the row's
// newline, so "-5;300;1015;60;" + atMinus5 is a complete row; in a row the two dew-point values
// come right after the alternative vapour pressure, while the --list case shows them last.
const QByteArray atMinus5 = "979.912;1.27537;268.15;4.42627;1.77051;2.65576;2.52072;-10.841;"
                            "-11.5134;1.68575;2.14994;2.04;2.80958;3.58324;-1.01636;\n";

// The two lines that follow an error in the arguments themselves, which ends with status 2; errors
// found only after input is read, such as a column name missing from a header, also end with 2 but
// without these lines.
const QByteArray usage = "Usage: brumo-calc [--list] [--no-header] [--decimal-comma] [-f LIST] "
                         "[--missing=LIST] [T H P RH | FILE...]\n"
                         "Try 'brumo-calc --help' for more information.\n";

// What one run leaves behind; run returns it default-built when the program does not start, does
// not finish within the wait or does not exit normally, so out and err are empty and status stays
// -1, which no expected status matches.
struct Result {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

// The language the environment asks for: "NAME=value" settings. Without
// any, the C locale (the test clears its own language settings first).
using Language = QStringList;

// Starts the program with the inherited environment plus the given settings, writes all of the
// input, closes standard input and waits up to 60 s; defaults are no input, no extra settings and
// the BRUMO_CALC program, so most callers pass only arguments.
Result run(const QStringList &args, const QByteArray &input = {}, const Language &language = {},
           const QString &program = QStringLiteral(BRUMO_CALC))
{
    QProcess calc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Each setting is split at its first '=': "LC_ALL=de_DE.UTF-8" becomes name LC_ALL and value
    // de_DE.UTF-8, and the value overrides any inherited one; a value that holds '=' keeps it,
    // because section('=', 1) takes everything after the first.
    for (const QString &setting : language)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    // The environment has to be set before start, since the child copies it when it is created.
    calc.setProcessEnvironment(env);
    calc.start(program, args);
    if (!calc.waitForStarted())
        return {};
    // The whole input is written before any output is read; QProcess buffers both directions while
    // the later wait runs.
    calc.write(input);
    // Closing the write channel is what lets the program see the end of its input; without it, any
    // run that reads standard input would wait until the 60 s timeout and come back as the default
    // Result.
    calc.closeWriteChannel();
    // A crash counts as failure as well as a timeout, because exitCode has no meaning after an
    // abnormal exit.
    if (!calc.waitForFinished(60000) || calc.exitStatus() != QProcess::NormalExit)
        return {};
    // Output and error are read only after the process has finished, so each holds everything the
    // program wrote.
    return {calc.readAllStandardOutput(), calc.readAllStandardError(), calc.exitCode()};
}

// The five columns that every table checked by checkRun shares; the names must match the QFETCH
// calls there, or Qt Test fails the row.
void addRunColumns()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");
}

// A row of a table of runs: its arguments and input give exactly this.
void checkRun()
{
    // Each QFETCH reads the current data row, so checkRun only works when it is called from a test
    // slot whose _data slot used addRunColumns.
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(int, status);

    // Every row starts a fresh process, so rows do not depend on each other and run in any order.
    const Result r = run(args, input);
    // Standard error is compared first, because QCOMPARE returns at the first mismatch, and a
    // wrong message usually explains a wrong row better than the other way round.
    QCOMPARE(r.err, err);
    QCOMPARE(r.out, out);
    QCOMPARE(r.status, status);
}

} // namespace

// Qt Test runs every private slot as a test in the order declared, feeding a slot the rows of the
// _data slot with its name; initTestCase runs once before all of them.
class TestCalc : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cases_data();
    void cases();
    void fields_data();
    void fields();
    void bounds_data();
    void bounds();
    void decimalComma_data();
    void decimalComma();
    void missing_data();
    void missing();
    void ambiguous_data();
    void ambiguous();
    void plausibility_data();
    void plausibility();
    void fieldsAgreeWithPoints();
    void wideLine();
    void wideEmptyFields_data();
    void wideEmptyFields();
    void rowsAsLinesArrive();
    void headerRowsArriveLater();
    void files();
    void linesAcrossReads();
    void longestLineCrLfAcrossReads();
    void unclosedQuote();
    void severalInputs_data();
    void severalInputs();
    void orderOfRowsAndMessages_data();
    void orderOfRowsAndMessages();
    void referenceTable();
    void german_data();
    void german();
    void languageChoice_data();
    void languageChoice();
    void sameOutputInEveryLanguage_data();
    void sameOutputInEveryLanguage();
    void germanHelp();
    void fullDisk();
    void readerLeavesEarly();
};

// Messages in English and numbers read with a point, whatever the language
// of the one running the tests.
void TestCalc::initTestCase()
{
    // The program started by run inherits this process's environment, so a tester's German locale
    // would otherwise turn the expected English messages German; only the language tests set these
    // variables again, and they do it per run.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LANG"})
        qunsetenv(name);
    // The toolkit took the user's locale; the expected values are read with a point.
    std::setlocale(LC_ALL, "C");
}

// Runs of points given as four arguments or as lines on standard input; status 0 means every line
// gave a point, 1 that a line or file was rejected, 2 a usage error.
void TestCalc::cases_data()
{
    addRunColumns();

    // With --no-header the expected output is only the rows, without the two header lines.
    const QStringList quiet{"--no-header"};
    // Builds one message about an input line, for example msg("2", "x") gives "brumo-calc:
    // standard input:2: x" and a newline.
    const auto msg = [](const char *line, const char *text) {
        return "brumo-calc: standard input:" + QByteArray(line) + ": " + text + '\n';
    };

    // Without --no-header a point on the command line prints the two header lines first, then the
    // four inputs as written and the values of at20.
    QTest::newRow("one point") << QStringList{"20", "0", "1013", "50"} << QByteArray()
                               << header + "20;0;1013;50;" + at20 << QByteArray() << 0;
    // An argument such as "-5" is a number and not an option, and --no-header still counts as an
    // option after the four numbers.
    QTest::newRow("negative numbers are no options")
        << QStringList{"-5", "300", "1015", "60", "--no-header"} << QByteArray()
        << "-5;300;1015;60;" + atMinus5 << QByteArray() << 0;
    // The echo keeps each input as it was written ("2e1", "+1013", "5.0E1") while the values are
    // those of 20 0 1013 50.
    QTest::newRow("decimals and exponents, as written")
        << quiet << QByteArray("2e1 0.0 +1013 5.0E1\n") << "2e1;0.0;+1013;5.0E1;" + at20
        << QByteArray() << 0;
    // One input mixes a semicolon line with CR LF and a closing semicolon, a tab line, a comma
    // line and blanks around commas; each gives the same row, always written with semicolons and
    // trimmed.
    QTest::newRow("separators, CRLF, closing semicolon")
        << quiet
        << QByteArray("20;0;1013;50;\r\n20\t0\t1013\t50\n20,0,1013,50\n 20, 0 ,1013 ,50,\n")
        << "20;0;1013;50;" + at20 + "20;0;1013;50;" + at20 + "20;0;1013;50;" + at20 +
               "20;0;1013;50;" + at20
        << QByteArray() << 0;
    // A first line of words is taken as column names and dropped, and comment lines, empty lines
    // and lines of blanks give neither a row nor a message.
    QTest::newRow("column names, comments and empty lines skipped")
        << quiet << QByteArray("T;H;P;RH\n# a comment\n\n   \n-5 300 1015 60\n")
        << "-5;300;1015;60;" + atMinus5 << QByteArray() << 0;
    // Words are column names only in the first line; later they are a bad number, and the good
    // line before them still gives its row.
    QTest::newRow("words after the first line are an error")
        << quiet << QByteArray("20 0 1013 50\nT H P RH\n") << "20;0;1013;50;" + at20
        << msg("2", "field 1 (temperature): \"T\" is not a number; expected one such as 20, "
                    "-5.5 or 1.5e3")
        << 1;
    QTest::newRow("good lines survive bad ones")
        << quiet
        << QByteArray("20 0 1013 50\n20 12,5.1 1013 50\n20°C 0 1013 50\n20 0 1013\n"
                      "20 0 1013 50 7\n-5 300 1015 60\nnan 0 1013 50\n20 0 -inf 50\n"
                      "1e39 0 1013 50\n20 0 1013 50%\n20;;1013;50\n2\x01 0 1013 50\n"
                      "\xff 0 1013 50\n.5 0 1013 50\n20 0 1013 50\n")
        << "20;0;1013;50;" + at20 + "20°C;0;1013;50;" + at20 + "-5;300;1015;60;" + atMinus5 +
               "20;0;1013;50%;" + at20 + "20;0;1013;50;" + at20
        << msg("2", "field 2 (altitude): \"12,5.1\" is not a number; write one decimal mark and "
                    "no digit grouping") +
               msg("4", "3 fields, expected 4: temperature, altitude, pressure, humidity") +
               msg("5", "5 fields, expected 4: temperature, altitude, pressure, humidity") +
               msg("7", "field 1 (temperature): \"nan\" is not a number; expected a finite "
                        "number; if it marks a missing reading, say so: --missing=nan") +
               msg("8", "field 3 (pressure): \"-inf\" is not a number; expected a finite "
                        "number") +
               msg("9", "field 1 (temperature): \"1e39\" is beyond the single-precision range "
                        "(at most 3.40282e+38)") +
               msg("11", "field 2 (altitude): empty; expected a number") +
               msg("12", "field 1 (temperature): \"2\\x01\" holds bytes that are not text") +
               // Not UTF-8: from here on read as Windows-1252, where 0xff is a letter.
               msg("13", "field 1 (temperature): \"\xC3\xBF\" is not a number; expected one "
                         "such as 20, -5.5 or 1.5e3") +
               msg("14", "field 1 (temperature): \".5\" is not a number; write digits on both "
                         "sides of the decimal point") +
               // Said once for the input: what to do about empty and wide lines.
               "brumo-calc: standard input: line 11 has an empty field where a reading belongs; "
               "if empty fields mark missing readings, say so: --missing='\"\"'\n"
               "brumo-calc: standard input: line 5 has more than four fields; to read four of "
               "their columns, choose them with -f (see brumo-calc --help)\n"
        << 1;
    // A line of 1100000 digits is longer than the 1048576-byte limit and is named only by its
    // length; the next line, which has no line end, is still read and computed.
    QTest::newRow("overlong line")
        << quiet << QByteArray(1100000, '1') + "\n20 0 1013 50"
        << "20;0;1013;50;" + at20 << msg("1", "line longer than 1048576 bytes") << 1;
    // Humidity 0 is a valid reading: there is no message and status 0, although four of the values
    // come out as "-nan".
    QTest::newRow("humidity 0 as the window shows it")
        << quiet << QByteArray("20 0 1013 0\n")
        << QByteArray("20;0;1013;0;1013;1.20599;293.15;19.8412;19.8412;0;0;-nan;-nan;0;0;0;-nan;"
                      "-nan;20;\n")
        << QByteArray() << 0;
    // With no arguments and empty input the header is still written.
    QTest::newRow("header only for no input")
        << QStringList() << QByteArray() << header << QByteArray() << 0;
    // --list writes no header; it gives one label per line with the values aligned in one column
    // and a blank line between points, and none after the last one.
    QTest::newRow("list of two points")
        << QStringList{"--list"} << QByteArray("20 0 1013 50\n-5 300 1015 60\n")
        << QByteArray("Temperatur in Grad Celsius                          20\n"
                      "Hoehe ueber Meeresspiegel in Meter                  0\n"
                      "Luftdruck in hPa                                    1013\n"
                      "Luftfeuchtigkeit in %                               50\n"
                      "Luftdruck vor Ort in hPa                            1013\n"
                      "Luftdichte in kg/ Kubikmeter                        1.20599\n"
                      "Temperatur in Grad Kelvin                           293.15\n"
                      "Saettigungsdruck in hPa                             19.8412\n"
                      "Saettigungsdefizit in hPa                           9.92061\n"
                      "Dampfdruck in hPa                                   9.92061\n"
                      "alt. Formel in mBar                                 11.7115\n"
                      "spezifische Feuchte in Gramm Wasser/ kg Luft        6.09143\n"
                      "spez. F. in g Wasser/ Kubikmeter Luft               7.34622\n"
                      "spez. F. in g Wasser/ Kubikmeter Luft alt. Formel   8.66\n"
                      "Saettigungsfeuchte in Gramm Wasser/ kg Luft         12.1829\n"
                      "Saettigungsfeuchte in g Wasser/ Kubikmeter Luft     14.6924\n"
                      "Aequivalenttemperatur in Grad Celsius               34.8809\n"
                      "Taupunkt in Grad Celsius                            6.86214\n"
                      "alt. Formel in Grad Celsius                         9.28896\n"
                      "\n"
                      "Temperatur in Grad Celsius                          -5\n"
                      "Hoehe ueber Meeresspiegel in Meter                  300\n"
                      "Luftdruck in hPa                                    1015\n"
                      "Luftfeuchtigkeit in %                               60\n"
                      "Luftdruck vor Ort in hPa                            979.912\n"
                      "Luftdichte in kg/ Kubikmeter                        1.27537\n"
                      "Temperatur in Grad Kelvin                           268.15\n"
                      "Saettigungsdruck in hPa                             4.42627\n"
                      "Saettigungsdefizit in hPa                           1.77051\n"
                      "Dampfdruck in hPa                                   2.65576\n"
                      "alt. Formel in mBar                                 2.52072\n"
                      "spezifische Feuchte in Gramm Wasser/ kg Luft        1.68575\n"
                      "spez. F. in g Wasser/ Kubikmeter Luft               2.14994\n"
                      "spez. F. in g Wasser/ Kubikmeter Luft alt. Formel   2.04\n"
                      "Saettigungsfeuchte in Gramm Wasser/ kg Luft         2.80958\n"
                      "Saettigungsfeuchte in g Wasser/ Kubikmeter Luft     3.58324\n"
                      "Aequivalenttemperatur in Grad Celsius               -1.01636\n"
                      "Taupunkt in Grad Celsius                            -10.841\n"
                      "alt. Formel in Grad Celsius                         -11.5134\n")
        << QByteArray() << 0;
    // A wrong count of numbers is a usage error: nothing goes to standard output, and the message
    // is followed by the usage lines.
    QTest::newRow("three numbers") << QStringList{"20", "0", "1013"} << QByteArray() << QByteArray()
                                   << "brumo-calc: a point needs four numbers (temperature, "
                                      "altitude, pressure, humidity), got 3\n" +
                                          usage
                                   << 2;
    // Unknown options are reported with the wording of the getopt style, one message for long
    // options and another for short ones.
    QTest::newRow("unknown option") << QStringList{"--fast"} << QByteArray() << QByteArray()
                                    << "brumo-calc: unrecognized option '--fast'\n" + usage << 2;
    QTest::newRow("unknown short option") << QStringList{"-x"} << QByteArray() << QByteArray()
                                          << "brumo-calc: invalid option -- 'x'\n" + usage << 2;
    // The expected output comes from a run with plain "50", edited so that only the echoed
    // humidity differs; the replaced text starts with "\n", so it can match only the data row and
    // not the header lines.
    QTest::newRow("four arguments, one with its unit, are a point")
        << QStringList{"20", "0", "1013", "50%"} << QByteArray()
        << run({"20", "0", "1013", "50"}).out.replace("\n20;0;1013;50;", "\n20;0;1013;50%;")
        << QByteArray() << 0;
    // Four arguments that are not all numbers are read as file names; each missing file gets its
    // own message, the others are still tried, and the run ends with status 1.
    QTest::newRow("four words are files")
        << QStringList{"--no-header", "a", "b", "c", "d"} << QByteArray() << QByteArray()
        << QByteArray("brumo-calc: a: No such file or directory\nbrumo-calc: b: No such file or "
                      "directory\nbrumo-calc: c: No such file or directory\nbrumo-calc: d: No "
                      "such file or directory\n")
        << 1;
    QTest::newRow("first line with a bad number is data")
        << quiet << QByteArray("20;---;1013;50\n20;0;1013;50\n") << "20;0;1013;50;" + at20
        << msg("1", "field 2 (altitude): \"---\" is not a number; expected one such as 20, -5.5 "
                    "or 1.5e3; if it marks a missing reading, say so: --missing=---")
        << 1;
    // Digits inside names such as "T2m" or "RH 1" do not stop the first line from being read as
    // column names.
    QTest::newRow("column names with digits")
        << quiet << QByteArray("T2m;H;P (hPa);RH 1\n20;0;1013;50\n") << "20;0;1013;50;" + at20
        << QByteArray() << 0;
    // --decimal-comma changes only the output: the argument "20.5" is read with its point, and
    // both the echo and all fifteen values are written with a comma.
    QTest::newRow("decimal comma written")
        << QStringList{"--no-header", "--decimal-comma", "20.5", "0", "1013", "50"} << QByteArray()
        << QByteArray("20,5;0;1013;50;1013;1,20394;293,65;20,3924;10,1962;10,1962;12,0795;"
                      "7,25995;9,7478;6,26063;7,53743;8,91;12,5213;15,0749;35,7943;\n")
        << QByteArray() << 0;
    // A value out of range on the command line is reported without a position and without the
    // usage lines, and it ends with status 1, not 2.
    QTest::newRow("bad number as argument")
        << QStringList{"20", "0", "1e40", "50"} << QByteArray() << QByteArray()
        << QByteArray("brumo-calc: field 3 (pressure): \"1e40\" is beyond the single-precision "
                      "range (at most 3.40282e+38)\n")
        << 1;
}

// Each row of cases_data goes through checkRun.
void TestCalc::cases()
{
    checkRun();
}

// Each row of fields_data goes through checkRun.
void TestCalc::fields()
{
    checkRun();
}

// Each row of bounds_data goes through checkRun.
void TestCalc::bounds()
{
    checkRun();
}

// Each row gives the --missing list, or a null string for no option, the first input line, the
// part of the message expected about it, and whether that line gives values.
void TestCalc::missing_data()
{
    // --missing, the line (the humidity 50 stands in for whatever the field
    // holds), and what becomes of it: a row (computed), no row and no word
    // (declared missing), or a message holding the text given.
    QTest::addColumn<QString>("marks");
    // The line is followed by a good one when run, so its own fate can be told apart from the rest
    // of the input.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("message"); // empty: computed or declared missing
    QTest::addColumn<bool>("computed");

    // The text shared by the messages for temperatures below -273.15.
    const QByteArray absoluteZero = "is below absolute zero (-273.15 degrees Celsius)";
    // A declared mark matches by value: "-999.0", "-999,0" with a decimal comma, and "  -999"
    // padded with blanks all equal -999 and take the line without a word.
    QTest::newRow("-999 as written")
        << "-999" << QByteArray("-999 0 1013 50") << QByteArray() << false;
    QTest::newRow("-999 with a decimal")
        << "-999" << QByteArray("-999.0 0 1013 50") << QByteArray() << false;
    QTest::newRow("-999 with a decimal comma")
        << "-999" << QByteArray("-999,0;0;1013;50") << QByteArray() << false;
    QTest::newRow("-999 padded") << "-999" << QByteArray("20;0;  -999;50") << QByteArray() << false;
    // "-99,90" is the number -99.9, so the mark -99.9 takes it.
    QTest::newRow("-99.9 matches -99,90")
        << "-99.9" << QByteArray("-99,90;0;1013;50") << QByteArray() << false;
    // Two marks, one text and one number; the field " NA " matches once its blanks are trimmed.
    QTest::newRow("text mark, trimmed")
        << "---,NA" << QByteArray("20;0;1013; NA ") << QByteArray() << false;
    // Text marks are compared with case: "na" does not match NA and is reported as a bad number.
    QTest::newRow("text marks match exactly")
        << "NA" << QByteArray("20;0;1013;na") << QByteArray("\"na\" is not a number") << false;
    // Inside quotes a comma belongs to the mark, so "n,a" is one mark and not two.
    QTest::newRow("a quoted text may hold a comma")
        << "\"n,a\"" << QByteArray("20;0;1013;\"n,a\"") << QByteArray() << false;
    // The two quote characters as a mark declare empty fields missing, so ";;" takes the line
    // silently.
    QTest::newRow("empty fields declared")
        << "\"\"" << QByteArray("20;0;;50") << QByteArray() << false;
    // A mark matches only its own value: -99.9 is not -999, so the line is computed.
    QTest::newRow("a mark is no other value")
        << "-999" << QByteArray("-99.9 0 1013 50") << QByteArray() << true;
    // An undeclared -999 is below absolute zero; the message says so and offers the value to
    // --missing.
    QTest::newRow("undeclared -999 is named")
        << QString() << QByteArray("-999 0 1013 50")
        << "field 1 (temperature): \"-999\" " + absoluteZero +
               "; if it marks a missing reading, say so: --missing=-999"
        << false;
    // 9999 is outside 0 to 100 %, so it is no relative humidity; the hint offers it as a mark.
    QTest::newRow("undeclared 9999 humidity")
        << QString() << QByteArray("20 0 1013 9999")
        << QByteArray("field 4 (humidity): \"9999\" is not a relative humidity; expected 0 to "
                      "100 %; if it marks a missing reading, say so: --missing=9999")
        << false;
    // The hint writes the value without its trailing zero: "-99.90" is offered as --missing=-99.9.
    QTest::newRow("undeclared -99.90 suggests -99.9")
        << QString() << QByteArray("20 0 -99.90 50")
        << QByteArray("field 3 (pressure): \"-99.90\" is not a pressure; expected hPa above 0; "
                      "if it marks a missing reading, say so: --missing=-99.9")
        << false;
    // -273.15 itself reads as the nearest single, -273.149994: just above.
    QTest::newRow("just below absolute zero")
        << QString() << QByteArray("-273.16 0 1013 50") << "\"-273.16\" " + absoluteZero << false;
    // "-273.15" read in single precision is -273.149994, just above the limit, so it is computed
    // without a word.
    QTest::newRow("just above absolute zero")
        << QString() << QByteArray("-273.15 0 1013 50") << QByteArray() << true;
    // 100 % is inside the range; the bound is inclusive.
    QTest::newRow("humidity 0 and 100 are readings")
        << QString() << QByteArray("20 0 1013 100") << QByteArray() << true;
    // 100.01 is just above 100 and is rejected; only the main part of the message is compared
    // here.
    QTest::newRow("humidity just above 100")
        << QString() << QByteArray("20 0 1013 100.01")
        << QByteArray("\"100.01\" is not a relative humidity") << false;
    QTest::newRow("negative humidity") << QString() << QByteArray("20 0 1013 -1")
                                       << QByteArray("\"-1\" is not a relative humidity") << false;
    // The sea-level pressure 1013 is valid by itself, but the station pressure derived from it at
    // 17000 m is not above 0, and the message names that result under field 3.
    QTest::newRow("station pressure at 0")
        << QString() << QByteArray("20 17000 1013 50")
        << QByteArray("field 3 (pressure): \"1013\" hPa at 17000 m gives a station pressure of "
                      "-83987 hPa; expected above 0")
        << false;
}

// A declared mark takes the row without a word and without changing the
// exit status; a value where the formulas mean nothing is named.
void TestCalc::missing()
{
    // The four columns of missing_data, fetched for the current row.
    QFETCH(QString, marks);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, message);
    QFETCH(bool, computed);

    // Marks alone: that a mark could be a reading is told elsewhere.
    QStringList args{"--no-header", "--no-plausibility"};
    // isNull tells "no --missing given" (a default QString) apart from a list, so a row with
    // QString() runs without the option.
    if (!marks.isNull())
        args << "--missing=" + marks;
    // A good line after it: reading goes on.
    const Result r = run(args, line + "\n20 0 1013 50\n");
    // The row of the good second line, which every run must end with.
    const QByteArray good = "20;0;1013;50;" + at20;
    // The good line's row comes last, so reading goes on after a declared, computed or rejected
    // first line.
    QCOMPARE(r.out.endsWith(good), true);
    // In point mode only a computed line writes a row, so the output is longer than the good row
    // exactly when the first line was computed.
    QCOMPARE(r.out.size() > good.size(), computed);
    // No expected message means a silent run: a declared mark changes neither standard error nor
    // the status, and neither does a value that is computed.
    if (message.isEmpty()) {
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.status, 0);
    } else {
        QVERIFY2(r.err.startsWith("brumo-calc: standard input:1: ") && r.err.contains(message) &&
                     r.err.count('\n') == 1,
                 r.err.constData());
        // A rejected line makes the exit status 1, although the good line after it still gives its
        // row.
        QCOMPARE(r.status, 1);
    }

    // Under --fields the line keeps its row, without values unless computed.
    // Alone, a line with a declared gap leaves its input without a point,
    // which is said.
    const Result f = run(QStringList(args) << "-f"
                                           << "1,2,3,4",
                         line + "\n");
    // gap is true when the line was neither computed nor rejected, that is, declared missing; then
    // the input gives no point, and the same messages as before are followed by the summary line
    // about the declared reading.
    const bool gap = !computed && message.isEmpty();
    QCOMPARE(f.err, r.err + (gap ? "brumo-calc: standard input: no line gave a point: 1 of 1 "
                                   "line has a reading declared missing\n"
                                 : ""));
    // Under --fields every line keeps a row, so the one line gives one row whether it was
    // computed, declared missing or rejected.
    QCOMPARE(f.out.count('\n'), 1);
    // A row without values ends with fifteen empty value fields, each closed by ';'.
    QCOMPARE(f.out.endsWith(";;;;;;;;;;;;;;;\n"), !computed);
}

// What a German could mean otherwise is refused with both readings; what a
// reading could be is named and computed.
void TestCalc::ambiguous_data()
{
    // Options that could mean two things are refused as usage errors naming both readings, so
    // nothing is computed; readings that could be gap marks only get a warning.
    addRunColumns();
    // The good point, and the row it gives, used as input and expected output below.
    const QByteArray point = "20 0 1013 50\n";
    const QByteArray row = "20;0;1013;50;" + at20;
    // A usage error message followed by the usage lines.
    const auto wrong = [](const QByteArray &text) { return "brumo-calc: " + text + '\n' + usage; };

    // "-99,9" could be the number -99.9 or the two marks -99 and 9; the program refuses and shows
    // how to write each meaning.
    QTest::newRow("--missing, decimal comma or two marks")
        << QStringList{"--no-header", "--missing=-99,9"} << point << QByteArray()
        << wrong("--missing: \"-99,9\" may be one number with a decimal comma or two marks; "
                 "write -99.9 for the number; for two marks, a blank after the comma "
                 "(\"-99, 9\") or --missing twice")
        << 2;
    // Two digits after the comma are just as ambiguous as one.
    QTest::newRow("--missing, two digits of nines after the comma")
        << QStringList{"--no-header", "--missing=-99,99"} << point << QByteArray()
        << wrong("--missing: \"-99,99\" may be one number with a decimal comma or two marks; "
                 "write -99.99 for the number; for two marks, a blank after the comma "
                 "(\"-99, 99\") or --missing twice")
        << 2;
    // Once an entry has a decimal point, the commas only separate, so the list is 99.9, 999 and
    // 999999. Warnings name the marks that a reading could also be (999999 gets none), and the
    // lines with marks give no rows.
    QTest::newRow("--missing, no decimal comma after a decimal point: three marks")
        << QStringList{"--no-header", "--missing=99.9,999,999999"}
        << "20 0 1013 999999\n20 0 1013 99.9\n" + point << row
        << QByteArray("brumo-calc: warning: --missing: 99.9 is a plausible altitude and humidity; "
                      "readings of 99.9 get no values\n"
                      "brumo-calc: warning: --missing: 999 is a plausible altitude and pressure; "
                      "readings of 999 get no values\n")
        << 0;
    // Here the four digits after the comma make a second mark, 9999, with no question asked, and
    // the line with altitude 9999 is taken silently.
    QTest::newRow("--missing, whole numbers of nines: two marks")
        << QStringList{"--no-header", "--missing=-9999,9999"} << "20 9999 1013 50\n" + point << row
        << QByteArray() << 0;
    // The arguments pass through no shell, so the literal two quote characters reach the program;
    // the hint adds NA to the list and quotes the whole list for a shell. The rejected line keeps
    // its row because -f is given.
    QTest::newRow("the hint's list as a shell reads it")
        << QStringList{"--no-header", "--missing=\"\"", "-f", "1,=0,2,3"}
        << QByteArray("T;P;RH\n20;1013;NA\n") << QByteArray("20;1013;NA;;;;;;;;;;;;;;;;\n")
        << QByteArray("brumo-calc: standard input:2: field 3 (humidity): \"NA\" is not a number; "
                      "expected one such as 20, -5.5 or 1.5e3; if it marks a missing reading, say "
                      "so: --missing='\"\",NA'\n")
        << 1;
    // The hint repeats the marks already given and adds the new word, so copying it keeps -999
    // declared.
    QTest::newRow("a word for a gap: the hint names the marks given")
        << QStringList{"--no-header", "--missing=-999"} << "20 0 1013 NAN\n" + point << row
        << QByteArray("brumo-calc: standard input:1: field 4 (humidity): \"NAN\" is not a number; "
                      "expected a finite number; if it marks a missing reading, say so: "
                      "--missing=-999,NAN\n")
        << 1;
    // Signs and text marks in one list raise neither an ambiguity nor a warning.
    QTest::newRow("--missing, signs and texts keep working")
        << QStringList{"--no-header", "--missing=-999,-9999,---,NA"} << point << row << QByteArray()
        << 0;
    // A blank after the comma makes two marks, -99 and 99999; only -99 could be a reading (an
    // altitude) and gets a warning.
    QTest::newRow("--missing, two marks written apart")
        << QStringList{"--no-header", "--missing=-99, 99999"} << "20 -99 1013 50\n" + point << row
        << QByteArray("brumo-calc: warning: --missing: -99 is a plausible altitude; "
                      "readings of -99 get no values\n")
        << 0;
    // A second --missing adds its marks to the first; 9 could be a reading of three quantities,
    // and the warning names all three.
    QTest::newRow("--missing twice, a mark a reading could be")
        << QStringList{"--no-header", "--missing=-999", "--missing=9"} << "9 0 1013 50\n" + point
        << row
        << QByteArray("brumo-calc: warning: --missing: 9 is a plausible temperature, altitude "
                      "and humidity; readings of 9 get no values\n")
        << 0;
    // A fixed value with exactly three digits after its point could carry a thousands point; the
    // message offers =1215 and a trailing zero, =1.2150, for the decimal meaning.
    QTest::newRow("fixed altitude with a thousands point")
        << QStringList{"-f", "1,=1.215,3,4"} << QByteArray() << QByteArray()
        << wrong("--fields: entry 2 (altitude): \"=1.215\" reads as 1.215, or as 1215 with a "
                 "thousands point; write =1215 for 1215, =1.2150 for 1.215")
        << 2;
    QTest::newRow("fixed pressure with a thousands point")
        << QStringList{"-f", "1,=0,=1.013,4"} << QByteArray() << QByteArray()
        << wrong("--fields: entry 3 (pressure): \"=1.013\" reads as 1.013, or as 1013 with a "
                 "thousands point; write =1013 for 1013, =1.0130 for 1.013")
        << 2;
    // "=0.500" has three digits after its point but is not ambiguous. mid(17) cuts
    // "20;0.500;1013;50;", 17 bytes, from the point run, which leaves its fifteen values after the
    // line's own "x".
    QTest::newRow("fixed value, no thousands to read")
        << QStringList{"--no-header", "-f", "1,=0.500,3,4"} << QByteArray("20;x;1013;50\n")
        << "20;x;1013;50;" + run({"--no-header", "20", "0.500", "1013", "50"}).out.mid(17)
        << QByteArray() << 0;
    // Two entries naming the same column number are refused before any input is read.
    QTest::newRow("one column for two quantities, by number")
        << QStringList{"-f", "3,=120,3,4"} << QByteArray() << QByteArray()
        << wrong("--fields: entry 1 (temperature) and entry 3 (pressure) both read column 3; "
                 "each quantity needs a column of its own")
        << 2;
    // Column names can be checked only once the header is read, so this message has a position and
    // no usage lines, yet the status is still 2.
    QTest::newRow("one column for two quantities, by name")
        << QStringList{"-f", "T,=0,T,RH"} << QByteArray("T;P;RH\n20;1013;50\n") << QByteArray()
        << QByteArray("brumo-calc: standard input:1: --fields: entry 1 (temperature) and entry 3 "
                      "(pressure) both read column 1; each quantity needs a column of its own\n")
        << 2;
    // Header and data line numbers count from 1.
    QTest::newRow("header line 0")
        << QStringList{"--header-line=0"} << QByteArray() << QByteArray()
        << wrong("--header-line: \"0\" is not a line number; lines count from 1") << 2;
    // --header-line and --data-line cannot both be given.
    QTest::newRow("a header line and a first data line")
        << QStringList{"--header-line=2", "--data-line=3"} << QByteArray() << QByteArray()
        << wrong("--header-line and --data-line exclude each other: a table has a header line or "
                 "none")
        << 2;
    // Without a header line, columns cannot be chosen by name.
    QTest::newRow("a first data line and columns by name")
        << QStringList{"--data-line=3", "-f", "T,=0,P,RH"} << QByteArray() << QByteArray()
        << wrong("--data-line: a table without a header line has no column names; choose the "
                 "columns by their numbers")
        << 2;
}

// Each row of ambiguous_data goes through checkRun.
void TestCalc::ambiguous()
{
    checkRun();
}

// Values no surface weather has had are computed and named once an input,
// at their first line, with their likely cause; nines there are a gap's mark.
void TestCalc::plausibility_data()
{
    // Implausible values still give their rows; the warning comes once per cause and column, at
    // the first line it applies to.
    addRunColumns();
    const QByteArray row = "20;0;1013;50;" + at20;
    // where is empty for arguments and "standard input:N: " for input lines, for example
    // warning("", "x") gives "brumo-calc: warning: x" and a newline.
    const auto warning = [](const QByteArray &where, const QByteArray &text) {
        return "brumo-calc: " + where + "warning: " + text + '\n';
    };
    // The suffix every warning about a computed value carries.
    const QByteArray computed = ", computed all the same";

    // 1.013 hPa is computed as written, and the later lines with it are only counted, "so do 1
    // more line". The expected rows come from the same point run once and repeated for both lines.
    QTest::newRow("thousands point, three lines")
        << QStringList{"--no-header"} << QByteArray("20 0 1013 50\n20 0 1.013 50\n20 0 1.013 50\n")
        << row + run({"--no-header", "20", "0", "1.013", "50"}).out.repeated(2)
        << warning("standard input:2: ",
                   "pressure \"1.013\" is beyond what surface weather has had (870 to 1090 hPa "
                   "at sea level; a thousands point? brumo-calc reads it as a decimal point)" +
                       computed + "; so do 1 more line")
        << 0;
    // The expected row comes from a --no-plausibility run, so the warning is shown to leave the
    // output unchanged.
    QTest::newRow("inches of mercury")
        << QStringList{"--no-header", "20", "0", "29.92", "50"} << QByteArray()
        << run({"--no-header", "--no-plausibility", "20", "0", "29.92", "50"}).out
        << warning("", "pressure \"29.92\" is beyond what surface weather has had (870 to 1090 "
                       "hPa at sea level; inches of mercury? then say so: --units=inHg)" +
                           computed)
        << 0;
    // With --units=inHg, 29.92 is echoed as written but computed as 1013.207888 hPa; mid(17) cuts
    // "20;0;1013.207888;", 17 bytes, to keep humidity and values.
    QTest::newRow("inches of mercury, said")
        << QStringList{"--no-header", "--units=inHg", "20", "0", "29.92", "50"} << QByteArray()
        << "20;0;29.92;" + run({"--no-header", "20", "0", "1013.207888", "50"}).out.mid(17)
        << QByteArray() << 0;
    // A pressure near 98645 suggests pascals, and the hint names --units=Pa.
    QTest::newRow("pascals")
        << QStringList{"--no-header", "20", "0", "98644.84", "50"} << QByteArray()
        << run({"--no-header", "--no-plausibility", "20", "0", "98644.84", "50"}).out
        << warning("", "pressure \"98644.84\" is beyond what surface weather has had (870 to "
                       "1090 hPa at sea level; pascals? then say so: --units=Pa)" +
                           computed)
        << 0;
    // One column with two causes gets two warnings, each at its own first line; the third line
    // shares the second's cause and is only counted.
    QTest::newRow("two causes in one column, one warning each")
        << QStringList{"--no-header"} << QByteArray("20 0 1.013 50\n20 0 98644 50\n20 0 98650 50\n")
        << run({"--no-header", "--no-plausibility"},
               "20 0 1.013 50\n20 0 98644 50\n20 0 98650 50\n")
               .out
        << warning("standard input:1: ",
                   "pressure \"1.013\" is beyond what surface weather has had (870 to 1090 hPa "
                   "at sea level; a thousands point? brumo-calc reads it as a decimal point)" +
                       computed) +
               warning("standard input:2: ",
                       "pressure \"98644\" is beyond what surface weather has had (870 to 1090 "
                       "hPa at sea level; pascals? then say so: --units=Pa)" +
                           computed + "; so do 1 more line")
        << 0;
    // 98644.84 Pa gives exactly the values of 986.4484 hPa; mid(14) cuts "20;0;986.4484;", 14
    // bytes.
    QTest::newRow("pascals, said: exactly the values of the hPa")
        << QStringList{"--no-header", "--units=Pa", "20", "0", "98644.84", "50"} << QByteArray()
        << "20;0;98644.84;" + run({"--no-header", "20", "0", "986.4484", "50"}).out.mid(14)
        << QByteArray() << 0;
    // A mark is matched against the text as written, before any unit conversion, so -9999 still
    // takes its line under --units=Pa.
    QTest::newRow("a mark as written, whatever the unit")
        << QStringList{"--no-header", "--units=Pa", "--missing=-9999"}
        << QByteArray("20 0 -9999 50\n20 0 98644.84 50\n")
        << "20;0;98644.84;" + run({"--no-header", "20", "0", "986.4484", "50"}).out.mid(14)
        << QByteArray() << 0;
    // "--" ends the options. The mantissa 0 makes the value 0 whatever the exponent, so it is
    // refused as not a pressure, not as out of range.
    QTest::newRow("an exponent beyond any float, in a power-of-ten unit")
        << QStringList{"--no-header", "--units=kPa", "--", "20", "100", "0e2147483647", "50"}
        << QByteArray() << QByteArray()
        << QByteArray("brumo-calc: field 3 (pressure): \"0e2147483647\" is not a pressure; "
                      "expected hPa above 0\n")
        << 1;
    // 1e38 kPa is within single precision, but converted to hPa (times ten) it is not, so the
    // range message names the value as written.
    QTest::newRow("a conversion beyond any float")
        << QStringList{"--no-header", "--units=kPa", "--", "20", "100", "1e38", "50"}
        << QByteArray() << QByteArray()
        << QByteArray("brumo-calc: field 3 (pressure): \"1e38\" is beyond the single-precision "
                      "range (at most 3.40282e+38)\n")
        << 1;
    // The sign comes back in the echo as '-' and the unit as written; mid(5) cuts "-0.4;" from the
    // plain run to keep its values.
    QTest::newRow("a minus sign with its unit")
        << QStringList{"--no-header",
                       "--",
                       "\xe2\x88\x92"
                       "0.4\xc2\xb0"
                       "C",
                       "0",
                       "1013",
                       "50"}
        << QByteArray()
        << "-0.4\xc2\xb0"
           "C;" +
               run({"--no-header", "--", "-0.4", "0", "1013", "50"}).out.mid(5)
        << QByteArray() << 0;
    // -300 °F becomes -184.444… °C, below what surface weather has had; the warning names the
    // value in the unit given. mid(30) cuts the 30 bytes "-184.44444444444446;0;1013;50;".
    QTest::newRow("a fixed value in its unit, beyond weather in another")
        << QStringList{"--no-header", "--units=F", "-f", "=-300,1,2,3"} << QByteArray("0;1013;50\n")
        << "0;1013;50;" + run({"--no-header", "--no-plausibility", "--", "-184.44444444444446", "0",
                               "1013", "50"})
                              .out.mid(30)
        << warning("standard input:1: ",
                   "temperature \"-300\" is beyond what surface weather has had (-90 to 60 "
                   "degrees Celsius; a column mix-up?)" +
                       computed)
        << 0;
    // Whether a mark could be a reading is judged in the declared unit: 99999 Pa is a plausible
    // pressure. mid(12) cuts "20;0;986.44;".
    QTest::newRow("a mark a reading in its unit could be")
        << QStringList{"--no-header", "--units=Pa", "--missing=99999", "20", "0", "98644", "50"}
        << QByteArray()
        << "20;0;98644;" + run({"--no-header", "20", "0", "986.44", "50"}).out.mid(12)
        << QByteArray("brumo-calc: warning: --missing: 99999 is a plausible pressure; readings of "
                      "99999 get no values\n")
        << 0;
    // A column named as a sea-level pressure gets the column mix-up hint, not the station-pressure
    // one; mid(12) cuts "20;0;850;50;".
    QTest::newRow("a sea-level name is not asked to be the station's")
        << QStringList{"--no-header", "-f", "1,=0,2,3"}
        << QByteArray("T;pressure_msl;RH\n20;850;50\n")
        << "20;850;50;" +
               run({"--no-header", "--no-plausibility", "20", "0", "850", "50"}).out.mid(12)
        << warning("standard input:2: ",
                   "pressure \"850\" is beyond what surface weather has had (870 to 1090 hPa at "
                   "sea level; a column mix-up?)" +
                       computed)
        << 0;
    // With "%" in its name, a humidity of 0.5 or 0.6 raises no warning; the output must equal that
    // of the same lines under the name "RH".
    QTest::newRow("humidities up to 1.5 under a name that says % are no fraction")
        << QStringList{"--no-header", "-f", "1,=0,2,3"}
        << QByteArray("T;P;RH (%)\n20;1013;0.5\n20;1013;0.6\n")
        << run({"--no-header", "-f", "1,=0,2,3"}, "T;P;RH\n20;1013;0.5\n20;1013;0.6\n").out
        << QByteArray() << 0;
    // --list names the units the inputs were read in and shows the values as given, while the
    // other values equal those of the converted point.
    QTest::newRow("--list names the units read")
        << QStringList{"--list", "--units=Pa,F", "--", "68", "100", "98644.84", "50"}
        << QByteArray()
        << run({"--list", "--", "20", "100", "986.4484", "50"})
               .out
               .replace("Temperatur in Grad Celsius                          20",
                        "Temperatur in Grad Fahrenheit                       68")
               .replace("Luftdruck in hPa                                    986.4484",
                        "Luftdruck in Pa                                     98644.84")
        << QByteArray() << 0;
    // 293.15 as a temperature suggests kelvin, and the hint names --units=K.
    QTest::newRow("kelvin")
        << QStringList{"--no-header", "293.15", "0", "1013", "50"} << QByteArray()
        << run({"--no-header", "--no-plausibility", "293.15", "0", "1013", "50"}).out
        << warning("", "temperature \"293.15\" is beyond what surface weather has had (-90 to 60 "
                       "degrees Celsius; kelvin? then say so: --units=K)" +
                           computed)
        << 0;
    // 77 suggests degrees Fahrenheit.
    QTest::newRow("degrees Fahrenheit")
        << QStringList{"--no-header", "77", "0", "1013", "50"} << QByteArray()
        << run({"--no-header", "--no-plausibility", "77", "0", "1013", "50"}).out
        << warning("", "temperature \"77\" is beyond what surface weather has had (-90 to 60 "
                       "degrees Celsius; degrees Fahrenheit? then say so: --units=F)" +
                           computed)
        << 0;
    // 77 °F equals 25 °C, so the values are those of 25; mid(3) cuts "25;".
    QTest::newRow("degrees Fahrenheit, said")
        << QStringList{"--no-header", "--units=F", "77", "0", "1013", "50"} << QByteArray()
        << "77;" + run({"--no-header", "25", "0", "1013", "50"}).out.mid(3) << QByteArray() << 0;
    // 871.4 hPa at 1213 m looks like a pressure measured at the station; the warning suggests
    // --station-pressure and the values are those of the sea-level reading. mid(20) cuts
    // "-3.3;1213;871.4;100;".
    QTest::newRow("station pressure given as sea-level pressure")
        << QStringList{"--no-header", "-f", "1,=1213,2,3"} << QByteArray("-3.3;871.4;100\n")
        << "-3.3;871.4;100;" +
               run({"--no-header", "--no-plausibility", "--", "-3.3", "1213", "871.4", "100"})
                   .out.mid(20)
        << warning("standard input:1: ",
                   "\"871.4\" hPa at \"1213\" m is about the air pressure at that height, not at "
                   "sea level (the pressure at the station? then say so: --station-pressure)")
        << 0;
    // 945 hPa lies inside the sea-level range, yet at 578 m it still gets the station-pressure
    // warning; mid(13) cuts "0;578;945;85;".
    QTest::newRow("station pressure at 578 m, within the sea-level range")
        << QStringList{"--no-header", "-f", "1,=578,2,3"} << QByteArray("0;945;85\n")
        << "0;945;85;" +
               run({"--no-header", "--no-plausibility", "0", "578", "945", "85"}).out.mid(13)
        << warning("standard input:1: ",
                   "\"945\" hPa at \"578\" m is about the air pressure at that height, not at "
                   "sea level (the pressure at the station? then say so: --station-pressure)")
        << 0;
    // At altitudes up to 499 m, sea-level pressures from 960 to 1040 raise no warning.
    QTest::newRow("sea-level pressures of a low station: no word")
        << QStringList{"--no-header", "-f", "1,2,3,4"}
        << QByteArray("10;0;960;70\n10;300;960;70\n10;300;1040;70\n10;499;970;70\n")
        << run({"--no-header", "-f", "1,2,3,4", "--no-plausibility"},
               "10;0;960;70\n10;300;960;70\n10;300;1040;70\n10;499;970;70\n")
               .out
        << QByteArray() << 0;
    // With --station-pressure the fifteen values equal those of the same pressure at altitude 0;
    // mid(17) cuts "-3.3;0;871.4;100;".
    QTest::newRow("the same with --station-pressure: the chain from it")
        << QStringList{"--no-header", "--station-pressure", "-f", "1,=1213,2,3"}
        << QByteArray("-3.3;871.4;100\n")
        << "-3.3;871.4;100;" + run({"--no-header", "--", "-3.3", "0", "871.4", "100"}).out.mid(17)
        << QByteArray() << 0;
    // Here the thousands point makes the station pressure negative, which is an error rather than
    // a warning, and the hint gives the value without the point.
    QTest::newRow("thousands point, where the station pressure falls below 0")
        << QStringList{"--no-header"} << QByteArray("20 120 1.013 50\n") << QByteArray()
        << QByteArray("brumo-calc: standard input:1: field 3 (pressure): \"1.013\" hPa at 120 m "
                      "gives a station pressure of -12.8759 hPa; expected above 0 (a thousands "
                      "point? without it: 1013)\n")
        << 1;
    // --no-plausibility silences the warning and leaves the output as it was.
    QTest::newRow("--no-plausibility: no word")
        << QStringList{"--no-header", "--no-plausibility", "20", "0", "1.013", "50"} << QByteArray()
        << run({"--no-header", "20", "0", "1.013", "50"}).out << QByteArray() << 0;
    // Runs of nines beyond the plausible range are errors, not warnings: those lines are rejected
    // with the --missing hint, and only the last line gives a row.
    QTest::newRow("nines beyond: a gap's mark in every column")
        << QStringList{"--no-header"}
        << QByteArray("-99.9 0 1013 50\n20 9999 1013 50\n20 0 -999 50\n20 0 1013 50\n") << row
        << QByteArray(
               "brumo-calc: standard input:1: field 1 (temperature): \"-99.9\" looks like a mark "
               "of "
               "a missing reading; if it is one, say so: --missing=-99.9\n"
               "brumo-calc: standard input:2: field 2 (altitude): \"9999\" looks like a mark of a "
               "missing reading; if it is one, say so: --missing=9999\n"
               "brumo-calc: standard input:3: field 3 (pressure): \"-999\" looks like a mark of a "
               "missing reading; if it is one, say so: --missing=-999\n")
        << 1;
    // Behind a non-ASCII sign the nines are still taken as a mark; the field is quoted with that
    // character escaped, and the hint writes the plain number. With every line rejected, the
    // summary ends the output.
    QTest::newRow("nines behind a minus sign: a gap's mark too")
        << QStringList{"--no-header"}
        << QByteArray("20 \xe2\x88\x92"
                      "9999 1013 50\n\xe2\x88\x92"
                      "99.9 0 1013 50\n")
        << QByteArray()
        << QByteArray("brumo-calc: standard input:1: field 2 (altitude): \"\\u22129999\" looks "
                      "like a mark of a missing reading; if it is one, say so: --missing=-9999\n"
                      "brumo-calc: standard input:2: field 1 (temperature): \"\\u221299.9\" "
                      "looks like a mark of a missing reading; if it is one, say so: "
                      "--missing=-99.9\n"
                      "brumo-calc: standard input: no line gave a point: all 2 lines were "
                      "rejected\n")
        << 1;
    // A mark written with the same sign as the value takes the point, so the run is quiet with
    // status 0.
    QTest::newRow("a mark declared with a minus sign is that number")
        << QStringList{"--no-header",
                       "--missing=\xe2\x88\x92"
                       "999",
                       "20",
                       "0",
                       "1013",
                       "50"}
        << QByteArray() << row << QByteArray() << 0;
    // A pressure far below what its altitude would give gets the column mix-up hint, not the
    // station-pressure one.
    QTest::newRow("sea-level pressure far below its altitude's: no station's")
        << QStringList{"--no-header", "20", "1213", "500", "50"} << QByteArray()
        << run({"--no-header", "--no-plausibility", "20", "1213", "500", "50"}).out
        << warning("", "pressure \"500\" is beyond what surface weather has had (870 to 1090 "
                       "hPa at sea level; a column mix-up?)" +
                           computed)
        << 0;
    // Nines within the plausible range (999 hPa, 99 %) are readings and are computed without a
    // word.
    QTest::newRow("nines within: a reading")
        << QStringList{"--no-header", "20", "0", "999", "99"} << QByteArray()
        << run({"--no-header", "--no-plausibility", "20", "0", "999", "99"}).out << QByteArray()
        << 0;
}

// Each row of plausibility_data goes through checkRun.
void TestCalc::plausibility()
{
    checkRun();
}

// Ways to write 18.5 120 1008.2 71 with decimal commas; each must give the values of the
// decimal-point run.
void TestCalc::decimalComma_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");

    // Semicolon lines let the comma be a decimal mark.
    QTest::newRow("semicolons") << QStringList() << QByteArray("18,5;120;1008,2;71\n");
    QTest::newRow("semicolons, spreadsheet's closing one")
        << QStringList() << QByteArray("18,5; 120; 1008,2; 71;\r\n");
    QTest::newRow("tabs") << QStringList() << QByteArray("18,5\t120\t1008,2\t71\n");
    QTest::newRow("blanks") << QStringList() << QByteArray("18,5 120  1008,2 71\n");
    // When commas separate the fields, points are the decimals.
    QTest::newRow("commas separate, points are decimals")
        << QStringList() << QByteArray("18.5,120,1008.2,71\n");
    // Quotes keep a decimal comma inside a comma-separated cell.
    QTest::newRow("commas separate, quoted cells keep theirs")
        << QStringList() << QByteArray("\"18,5\",120,\"1008,2\",71\n");
    // As arguments, "18,5" is one number.
    QTest::newRow("arguments") << QStringList{"18,5", "120", "1008,2", "71"} << QByteArray();
    // With -f the line's own columns come first, so only the tail of the row is compared.
    QTest::newRow("fields, semicolons")
        << QStringList{"-f", "2,=120,4,3"} << QByteArray("x;18,5;71;1008,2\n");
    QTest::newRow("fields, commas and quotes")
        << QStringList{"--fields=2,=120,4,3"} << QByteArray("x,\"18,5\",71,1008.2\n");
}

// A decimal comma gives the same values as a decimal point, and the inputs
// are echoed with the output's decimal mark.
void TestCalc::decimalComma()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);

    // The reference run with decimal points.
    const Result point = run({"--no-header", "18.5", "120", "1008.2", "71"});
    QCOMPARE(point.status, 0);
    // Everything after the echoed humidity "71;" is the fifteen values and the newline; 780 checks
    // that there are fifteen.
    const QByteArray values = point.out.mid(point.out.indexOf("71;") + 3);
    QCOMPARE(values.count(';'), 15);

    // --no-header is put before each row's arguments so that only the data row is compared.
    const Result r = run(QStringList{"--no-header"} + args, input);
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    // Under -f the row echoes the line's own columns, such as "x", so only the values are
    // compared; otherwise the four inputs are echoed with the decimal point, "18,5" coming back as
    // "18.5".
    if (args.contains("-f") || args.contains("--fields=2,=120,4,3"))
        QVERIFY2(r.out.endsWith(values), r.out.constData());
    else
        QCOMPARE(r.out, "18.5;120;1008.2;71;" + values);
}

// Runs with --fields.
void TestCalc::fields_data()
{
    // Runs with --fields: its parse errors, column lookup by name, and the rows that lines keep.
    addRunColumns();
    // The fifteen empty value fields of a kept row without values.
    const QByteArray none(15, ';');
    // A --fields usage error followed by the usage lines.
    const auto wrong = [](const char *text) {
        return "brumo-calc: --fields: " + QByteArray(text) + '\n' + usage;
    };
    // The fifteen values' names and units, after the four inputs'.
    const QByteArray &names = beispiel::spalten;
    // The units line of a header holds the chosen columns' units, followed by these.
    const QByteArray &units = beispiel::einheiten;

    // The list needs exactly four entries.
    QTest::newRow("three entries") << QStringList{"-f", "1,2,3"} << QByteArray() << QByteArray()
                                   << wrong("expected 4 entries (temperature, altitude, pressure, "
                                            "humidity), got 3")
                                   << 2;
    // Columns count from 1, so column 0 is refused.
    QTest::newRow("column 0") << QStringList{"--fields=1,0,3,4"} << QByteArray() << QByteArray()
                              << wrong("entry 2 (altitude): column 0 does not exist; columns "
                                       "count from 1")
                              << 2;
    QTest::newRow("negative column")
        << QStringList{"-f", "-1,=0,3,4"} << QByteArray() << QByteArray()
        << wrong("entry 1 (temperature): column -1 does not exist; "
                 "columns count from 1")
        << 2;
    // The list may be attached to -f, as in "-f1,2,=hPa,4"; a fixed value after '=' must be a
    // number.
    QTest::newRow("bad fixed value")
        << QStringList{"-f1,2,=hPa,4"} << QByteArray() << QByteArray()
        << wrong("entry 3 (pressure): \"hPa\" is not a number; expected one such as 20, -5.5 or "
                 "1.5e3")
        << 2;
    // The list may also follow --fields as a separate argument; a trailing comma leaves entry 4
    // empty.
    QTest::newRow("empty entry") << QStringList{"--fields", "1,2,3,"} << QByteArray()
                                 << QByteArray()
                                 << wrong("entry 4 (humidity): empty; expected a column number, "
                                          "a column name or =NUMBER")
                                 << 2;
    // -f without its list is a getopt-style error.
    QTest::newRow("no list") << QStringList{"-f"} << QByteArray() << QByteArray()
                             << "brumo-calc: option requires an argument -- 'f'\n" + usage << 2;
    // When a name is not found, the message lists the header's names.
    QTest::newRow("name not in the header")
        << QStringList{"-f", "T,=0,P,Feuchte"} << QByteArray("T;P;RH\n20;1013;50\n") << QByteArray()
        << QByteArray("brumo-calc: standard input: --fields: entry 4 (humidity): no column "
                      "named \"Feuchte\" in the header line; it has \"T\", \"P\", \"RH\"\n")
        << 2;
    // The header's near match is shown with its invisible character escaped; the stray byte after
    // "RH" does not stop "P" and "RH" from being found.
    QTest::newRow("name not there: invisible characters shown")
        << QStringList{"-f", "T,=0,P,RH"} << QByteArray("T\xC2\xA0;P;RH\x01\n20;1013;50\n")
        << QByteArray()
        << QByteArray("brumo-calc: standard input: --fields: entry 1 (temperature): no column "
                      "named \"T\"; line 1 has \"T\\u00a0\"\n")
        << 2;
    // When every line holds numbers, the input is said to have no names line, and the hint gives a
    // list by column numbers.
    QTest::newRow("names asked of a log without a names line")
        << QStringList{"-f", "Temperature,=120,Pressure,Humidity"}
        << QByteArray("01.12.26;00:00;3,9;80;1012,3\n;;;;\n01.12.26;00:10;3,7;77;1012,3\n")
        << QByteArray()
        << QByteArray("brumo-calc: standard input: --fields: the input has no line of names (each "
                      "line holds numbers, as readings do); choose the columns by their numbers, "
                      "such as -f 3,=120,5,4\n")
        << 2;
    // With 200 data lines the search for the names stops after 100 lines, and the message says so.
    QTest::newRow("name not there in 100 lines")
        << QStringList{"-f", "T,=0,P,Feuchte"}
        << "T;P;RH\n" + QByteArray("20;1013;50\n").repeated(200) << QByteArray()
        << QByteArray("brumo-calc: standard input: --fields: entry 4 (humidity): no column "
                      "named \"Feuchte\" in the header line; it has \"T\", \"P\", \"RH\" (looked "
                      "for in the first 100 lines)\n")
        << 2;
    // A name that two columns share is refused, and both columns are named.
    QTest::newRow("name of two columns")
        << QStringList{"-f", "Temperature,=0,P,RH"}
        << QByteArray("Temperature;RH;Temperature;P\n20;50;21;1013\n") << QByteArray()
        << QByteArray("brumo-calc: standard input:1: --fields: entry 1 (temperature): columns 1 "
                      "and 3 are both named \"Temperature\"; choose one by its number\n")
        << 2;
    // Unquoted, the comma splits "=34,5" into two entries, and the message says that a comma
    // separates entries here.
    QTest::newRow("fixed value with a decimal comma")
        << QStringList{"-f", "1,=34,5,2,3"} << QByteArray() << QByteArray()
        << "brumo-calc: --fields: entry 2 (altitude): \"=34,5\" is a decimal comma, which "
           "separates entries here; write =34.5\n" +
               usage
        << 2;
    // Quoted, the entry stays whole and is refused for its decimal comma alone.
    QTest::newRow("fixed value with a decimal comma, quoted")
        << QStringList{"-f", "1,\"=34,5\",2,3"} << QByteArray() << QByteArray()
        << "brumo-calc: --fields: entry 2 (altitude): \"=34,5\" has a decimal comma; write "
           "=34.5\n" +
               usage
        << 2;
    // Fixed values are checked for their range while the list is parsed, so this is a usage error.
    QTest::newRow("fixed value outside the range")
        << QStringList{"-f", "=-300,2,3,4"} << QByteArray() << QByteArray()
        << "brumo-calc: --fields: entry 1 (temperature): \"-300\" is below absolute zero "
           "(-273.15 degrees Celsius)\n" +
               usage
        << 2;
    // An open quote in the list is a usage error.
    QTest::newRow("quote left open in the list")
        << QStringList{"-f", "\"T,=0,P,RH"} << QByteArray() << QByteArray()
        << "brumo-calc: --fields: a quote in the list is not closed\n" + usage << 2;
    // A trailing comma leaves an empty mark, and the message shows how to declare empty fields.
    QTest::newRow("empty mark") << QStringList{"--missing=-999,"} << QByteArray() << QByteArray()
                                << "brumo-calc: --missing: entry 2 is empty; to declare empty "
                                   "fields missing, write \"\"\n" +
                                       usage
                                << 2;
    // An archive gets one message and nothing is read from it.
    QTest::newRow("zip archive: one message, nothing else")
        << QStringList() << QByteArray("PK\x03\x04\x14\x00\x00\x00\x08\x00") << QByteArray()
        << QByteArray("brumo-calc: standard input: a ZIP archive, not text (an Excel workbook is "
                      "one too: save it as CSV); unpack its first file on the way: ... | funzip | "
                      "brumo-calc ...\n")
        << 1;
    // The explicit length keeps the NUL bytes, since a QByteArray built from a plain C string
    // stops at the first NUL; NUL without a byte order mark refuses the whole input.
    QTest::newRow("NUL bytes without a byte order mark")
        << QStringList() << QByteArray("T\0;\0H\0\n", 7) << QByteArray()
        << QByteArray("brumo-calc: standard input: holds NUL bytes, not text (UTF-16 needs its "
                      "byte order mark; or save the file as CSV)\n")
        << 1;
    // A NUL in the first block refuses the whole input, even the good first line after the byte
    // order mark; 30 is the length with both NULs counted.
    QTest::newRow("NUL bytes after a UTF-8 byte order mark")
        << QStringList()
        << QByteArray("\xef\xbb\xbf"
                      "20 0 1013 50\n2\0"
                      "0 0 1013 50\n",
                      30)
        << QByteArray()
        << QByteArray("brumo-calc: standard input: holds NUL bytes, not text (UTF-16 needs its "
                      "byte order mark; or save the file as CSV)\n")
        << 1;
    QTest::newRow("quote not closed by the end")
        << QStringList{"--no-header", "-f", "1,=0,2,3"}
        // The quote takes the rest, as RFC 4180 reads it; the fields before it are read.
        << QByteArray("20;1013;50;\"a\n20;1013;50\n") << "20;1013;50;\"a\n20;1013;50\";" + at20
        << QByteArray("brumo-calc: standard input:1: a quote opened in this line is not closed by "
                      "the end of the input\n")
        << 1;
    // Quotes around a name are dropped and blanks are kept in the echo, while the lookup trims
    // them, so " P " matches P; the units line fills in the chosen columns' units.
    QTest::newRow("names, quoted and trimmed")
        << QStringList{"-f", "T,=0,P,RH"} << QByteArray("\"T\"; P ;RH\n20;1013;50\n")
        << "T; P ;RH;" + names + "\nGrad Celsius;hPa;%;" + units + "\n20;1013;50;" + at20
        << QByteArray() << 0;
    // Without a header line, the header names the chosen columns by quantity and the others
    // "Spalte N", with empty units for those.
    QTest::newRow("no header line: columns named by number and quantity")
        << QStringList{"-f", "2,=0,3,4"} << QByteArray("a 20 1013 50 b\n")
        << "Spalte 1;Temperatur;Luftdruck;Luftfeuchtigkeit;Spalte 5;" + names +
               "\n;Grad Celsius;hPa;%;;" + units + "\na;20;1013;50;b;" + at20
        << QByteArray() << 0;
    // Under -f a rejected line keeps its row with empty values, and a short line is padded to the
    // header's four fields ("3;20;;;").
    QTest::newRow("bad lines keep their rows")
        << QStringList{"--no-header", "-f", "2,=0,3,4"}
        << QByteArray("d;T;P;RH\n1;20;1013;50\n2;---;1013;50\n3;20\n4;20;1013;50\n")
        << "1;20;1013;50;" + at20 + "2;---;1013;50;" + none + "\n3;20;;;" + none + "\n" +
               "4;20;1013;50;" + at20
        << QByteArray("brumo-calc: standard input:3: field 2 (temperature): \"---\" is not a "
                      "number; expected one such as 20, -5.5 or 1.5e3; if it marks a missing "
                      "reading, say so: --missing=---\n"
                      "brumo-calc: standard input:4: field 3 (pressure): missing; the line has 2 "
                      "fields\n")
        << 1;
    // A first line that is partly numbers is a bad data line, not a header.
    QTest::newRow("first line partly numbers is a bad data line")
        << QStringList{"--no-header", "-f", "1,2,3,4"} << QByteArray("20;x;1013;50\n")
        << "20;x;1013;50;" + none + "\n"
        << QByteArray("brumo-calc: standard input:1: field 2 (altitude): \"x\" is not a number; "
                      "expected one such as 20, -5.5 or 1.5e3\n")
        << 1;
    // Two tabs in a row keep an empty field, so column 3 is the 20.
    QTest::newRow("tabs keep empty fields")
        << QStringList{"--no-header", "-f", "3,=0,4,5"} << QByteArray("a\t\t20\t1013\t50\n")
        << "a;;20;1013;50;" + at20 << QByteArray() << 0;
    // Output fields holding ';' or '"' are quoted, with inner quotes doubled.
    QTest::newRow("fields holding semicolons or quotes are quoted")
        << QStringList{"--no-header", "-f", "1,=0,2,3"}
        << QByteArray("20,1013,50,\"a;b\",\"say \"\"hi\"\"\",\n")
        << "20;1013;50;\"a;b\";\"say \"\"hi\"\"\";" + at20 << QByteArray() << 0;
    // Runs of blanks count as one separator, leading blanks are dropped, and CR LF is stripped.
    QTest::newRow("blank-separated, CR LF")
        << QStringList{"--no-header", "-f", "3,=0,4,5"}
        << QByteArray("  01.12.26 00:10   20 1013 50\r\n") << "01.12.26;00:10;20;1013;50;" + at20
        << QByteArray() << 0;
    // --list shows only the four chosen quantities, not the line's other columns, in the decimal
    // comma asked for.
    QTest::newRow("list of a passed line, decimal comma")
        << QStringList{"--list", "--decimal-comma", "-f", "2,=0,3,4"}
        << QByteArray("x;20,5;1013;50\n")
        << QByteArray("Temperatur in Grad Celsius                          20,5\n"
                      "Hoehe ueber Meeresspiegel in Meter                  0\n"
                      "Luftdruck in hPa                                    1013\n"
                      "Luftfeuchtigkeit in %                               50\n"
                      "Luftdruck vor Ort in hPa                            1013\n"
                      "Luftdichte in kg/ Kubikmeter                        1,20394\n"
                      "Temperatur in Grad Kelvin                           293,65\n"
                      "Saettigungsdruck in hPa                             20,3924\n"
                      "Saettigungsdefizit in hPa                           10,1962\n"
                      "Dampfdruck in hPa                                   10,1962\n"
                      "alt. Formel in mBar                                 12,0795\n"
                      "spezifische Feuchte in Gramm Wasser/ kg Luft        6,26063\n"
                      "spez. F. in g Wasser/ Kubikmeter Luft               7,53743\n"
                      "spez. F. in g Wasser/ Kubikmeter Luft alt. Formel   8,91\n"
                      "Saettigungsfeuchte in Gramm Wasser/ kg Luft         12,5213\n"
                      "Saettigungsfeuchte in g Wasser/ Kubikmeter Luft     15,0749\n"
                      "Aequivalenttemperatur in Grad Celsius               35,7943\n"
                      "Taupunkt in Grad Celsius                            7,25995\n"
                      "alt. Formel in Grad Celsius                         9,7478\n")
        << QByteArray() << 0;

    // A comment is a comment wherever it stands: a row without values where
    // rows pass through, nothing in a list, and never a table's header.
    const QByteArray row = "20;1013;50;" + at20;
    // Comment lines under the header keep a row with the whole comment in the first field, commas
    // included, followed by empty fields.
    QTest::newRow("comments under the header and between data lines keep their rows")
        << QStringList{"--no-header", "-f", "1,=0,2,3"}
        << QByteArray("T;P;RH\n# Einheiten: Grad Celsius, hPa, Prozent\n20;1013;50\n# Wartung\n"
                      "20;1013;50\n")
        << "# Einheiten: Grad Celsius, hPa, Prozent;;;" + none + "\n" + row + "# Wartung;;;" +
               none + "\n" + row
        << QByteArray() << 0;
    // An empty line keeps no row, and a comment after it starts no new table.
    QTest::newRow("a comment after an empty line starts no table")
        << QStringList{"--no-header", "-f", "T,=0,P,RH"}
        << QByteArray("T;P;RH\n20;1013;50\n\n# end of day\n20;1013;50\n")
        << row + "# end of day;;;" + none + "\n" + row << QByteArray() << 0;
    // The comment is split at its semicolons and its quote dropped without opening a cell, so the
    // next line gives its own row.
    QTest::newRow("a quote in a comment opens no cell: the next line keeps its row")
        << QStringList{"--no-header", "-f", "1,=0,2,3"}
        << QByteArray("T;P;RH\n20;1013;50\n# x;\"abc\n20;1013;50\n")
        << row + "# x;abc;;" + none + "\n" + row << QByteArray() << 0;
    // In a list a comment gives nothing, so the output equals that of the same input without it.
    QTest::newRow("a comment in a list is left out")
        << QStringList{"--list", "-f", "1,=0,2,3"}
        << QByteArray("T;P;RH\n20;1013;50\n# Wartung\n20;1013;50\n")
        << run({"--list", "-f", "1,=0,2,3"}, "T;P;RH\n20;1013;50\n20;1013;50\n").out << QByteArray()
        << 0;
    // --data-line=3 skips the two records before the data, which has no names line.
    QTest::newRow("--data-line: records before a table without names (EPW)")
        << QStringList{"--no-header", "--data-line=3", "-f", "1,=0,2,3"}
        << QByteArray("LOCATION,Berlin,52.47,13.40\nDATA PERIODS,1,1,Data\n20,1013,50\n"
                      "20,1013,50\n")
        << row + row << QByteArray() << 0;
    // --header-line=2 takes the comment line as the header, and the line before it is skipped.
    QTest::newRow("--header-line at a comment: the comment is the header (WeeWX)")
        << QStringList{"--no-header", "--header-line=2", "-f", "1,=0,2,3"}
        << QByteArray("Station Fichtelberg\n# T,P,RH\n20,1013,50\n20,1013,50\n") << row + row
        << QByteArray() << 0;
}

// What an option or an input may make the program write, and the edges of
// the reading rules.
void TestCalc::bounds_data()
{
    // Edges of column numbers, widths against the header, separators declared with "sep=", and
    // where a bad byte ends the reading.
    addRunColumns();
    const QByteArray none(15, ';');
    // The fifteen values' names and units.
    const QByteArray &names = beispiel::spalten;
    const QByteArray &units = beispiel::einheiten;
    const auto wrong = [](const char *text) {
        return "brumo-calc: --fields: " + QByteArray(text) + '\n' + usage;
    };
    // A line of at most 1048576 bytes that were all separators would have 1048577 fields, so any
    // larger column number can never be filled.
    const QByteArray beyond = " is beyond every line: a line of at most 1048576 bytes has at "
                              "most 1048577 columns";

    // The largest unsigned 64-bit number is refused while the options are read, before the input
    // is looked at.
    QTest::newRow("column beyond every line")
        << QStringList{"--no-header", "-f", "18446744073709551615,=+2,p,4"} << QByteArray("p\n2\n")
        << QByteArray() << wrong("entry 1 (temperature): column 18446744073709551615" + beyond)
        << 2;
    // A number too large for any integer type gets the same message, not an overflow.
    QTest::newRow("column beyond the size type")
        << QStringList{"-f", "2,=0,3,99999999999999999999999"} << QByteArray() << QByteArray()
        << wrong("entry 4 (humidity): column 99999999999999999999999" + beyond) << 2;
    // 1048578 is one beyond the widest possible line.
    QTest::newRow("column one beyond the longest line")
        << QStringList{"-f", "2,=0,3,1048578"} << QByteArray() << QByteArray()
        << wrong("entry 4 (humidity): column 1048578" + beyond) << 2;
    // The header sets the width; a chosen column beyond it widens no row.
    QTest::newRow("chosen column beyond the header")
        << QStringList{"-f", "2,=0,3,10000"} << QByteArray("a;b;c;d\n1;20;1013;50\n2;20;1013;50\n")
        << "a;b;c;d;" + names + "\n;Grad Celsius;hPa;;" + units + "\n1;20;1013;50;" + none +
               "\n2;20;1013;50;" + none + "\n"
        << QByteArray("brumo-calc: standard input:2: field 10000 (humidity): missing; the line "
                      "has 4 fields\n"
                      "brumo-calc: standard input:3: field 10000 (humidity): missing; the line "
                      "has 4 fields\n"
                      "brumo-calc: standard input: no line gave a point: all 2 lines were "
                      "rejected\n")
        << 1;
    // A chosen column that the header lacks but the line has is read; the row keeps the header's
    // width of four fields, then the values, then the extra "50". The extra field earns a summary,
    // not an error.
    QTest::newRow("chosen column beyond the header, in a longer line")
        << QStringList{"--no-header", "-f", "2,=0,3,5"} << QByteArray("a;b;c;d\n1;20;1013;x;50\n")
        << "1;20;1013;x;" + at20.chopped(1) + "50;\n"
        << QByteArray("brumo-calc: standard input: line 2 has more fields "
                      "than the header line; the extra fields follow the values\n")
        << 0;
    // A chosen column whose header field is empty keeps an empty name, while the units line still
    // gets "%".
    QTest::newRow("chosen column an empty field of the header")
        << QStringList{"-f", "1,=0,2,3"} << QByteArray("T;P;\n20;1013;50\n")
        << "T;P;;" + names + "\nGrad Celsius;hPa;%;" + units + "\n20;1013;50;" + at20
        << QByteArray() << 0;
    // Extra fields keep their blanks, quoted or not; the field of blanks and the empty one at the
    // end give nothing. The summary counts both lines and names the first.
    QTest::newRow("text beyond the width keeps its blanks")
        << QStringList{"--no-header", "-f", "1,=0,2,3"}
        << QByteArray("T;P;RH\n20;1013;50; a b  ;  ;\n20;1013;50;\" a b \";\n")
        << "20;1013;50;" + at20.chopped(1) + " a b  ;\n20;1013;50;" + at20.chopped(1) + " a b ;\n"
        << QByteArray("brumo-calc: standard input: 2 lines (the first: line 2) have more fields "
                      "than the header line; the extra fields follow the values\n")
        << 0;
    // A first "sep=" line declares the separator, here a tab, and is not a header itself.
    QTest::newRow("sep= a tab") << QStringList{"--no-header", "-f", "1,=0,2,3"}
                                << QByteArray("sep=\t\r\nT\tP\tRH\r\n20\t1013\t50\r\n")
                                << "20;1013;50;" + at20 << QByteArray() << 0;
    // "sep= " declares the blank as separator, so the names line is skipped and the data read.
    QTest::newRow("sep= a blank") << QStringList{"--no-header"}
                                  << QByteArray("sep= \nT P RH H\n20 0 1013 50\n")
                                  << "20;0;1013;50;" + at20 << QByteArray() << 0;
    // A point refused on the command line prints no header either.
    QTest::newRow("point refused for its station pressure: no header either")
        << QStringList{"20", "17000", "1013", "50"} << QByteArray() << QByteArray()
        << QByteArray("brumo-calc: field 3 (pressure): \"1013\" hPa at 17000 m gives a station "
                      "pressure of -83987 hPa; expected above 0\n")
        << 1;
    QTest::newRow("NUL byte past the first block: only its line")
        << QStringList{"--no-header"}
        << QByteArray("20 0 1013 50\n").repeated(30000) + QByteArray("2\0 0 1013 50\n", 13) +
               "-5 300 1015 60\n"
        << ("20;0;1013;50;" + at20).repeated(30000) + "-5;300;1015;60;" + atMinus5
        << QByteArray("brumo-calc: standard input:30001: holds NUL bytes, which are not text\n")
        << 1;
    // "-" named twice reads standard input once, to its end, and the archive is reported once.
    QTest::newRow("standard input no text: read to its end, once")
        << QStringList{"--no-header", "-", "-"}
        << "PK\x03\x04\x14\x00" + QByteArray(300000, 'x') + "\n20 0 1013 50\n"
        << QByteArray()
        << QByteArray("brumo-calc: standard input: a ZIP archive, not text (an Excel workbook is "
                      "one too: save it as CSV); unpack its first file on the way: ... | funzip | "
                      "brumo-calc ...\n")
        << 1;
}

// The columns of a station log give the values that the same numbers give as
// four-number lines.
void TestCalc::fieldsAgreeWithPoints()
{
    // BRUMO_DATA holds the station log; columns 3 and 11 are temperature and pressure, 4 is
    // humidity, and the altitude is fixed at 120.
    const QString log = QStringLiteral(BRUMO_DATA "/station-de.csv");
    const Result rows = run({"--no-header", "-f", "3,=120,11,4", log});
    // Some of the log's lines are rejected, so the status is 1.
    QCOMPARE(rows.status, 1);
    QByteArray points, expected;
    int computed = 0;
    for (const QByteArray &row : rows.out.split('\n')) {
        const QList<QByteArray> f = row.split(';');
        // A row ends with ';', so its last split field is empty and the one before it is the last
        // value; rows without that value, or too short, gave no point.
        if (f.size() < 16 || f[f.size() - 2].isEmpty())
            continue;
        // Zero-based f[2], f[10] and f[3] are columns 3, 11 and 4, rebuilt as a four-number line
        // with 120 as the altitude.
        points += f[2] + ' ' + "120 " + f[10] + ' ' + f[3] + '\n';
        // The last 16 fields are the fifteen values plus the empty one after the final ';', so the
        // joined result ends with ';'.
        expected += f.mid(f.size() - 16).join(';') + '\n';
        ++computed;
    }
    // The log gives exactly 27 points.
    QCOMPARE(computed, 27);
    const Result plain = run({"--no-header"}, points);
    QCOMPARE(plain.status, 0);
    QByteArray got;
    for (const QByteArray &row : plain.out.split('\n'))
        if (!row.isEmpty())
            got += row.split(';').mid(4).join(';') + '\n';
    QCOMPARE(got, expected);
}

// A log line far wider than a read, with thousands of columns.
void TestCalc::wideLine()
{
    QByteArray line;
    // 12000 named columns, c0 to c11999, come before the three numbers, which land in columns
    // 12001 to 12003.
    for (int c = 0; c < 12000; ++c)
        line += "c" + QByteArray::number(c) + ';';
    line += "20;1013;50";
    QVERIFY(line.size() > 70000);
    // Two copies of the line, the first ending in CR LF and the second with no line end; each row
    // is the line echoed as it is, followed by the values.
    const Result r = run({"--no-header", "-f", "12001,=0,12002,12003"}, line + "\r\n" + line);
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.out, (line + ';' + at20).repeated(2));
}

void TestCalc::wideEmptyFields_data()
{
    // The separator repeated across the whole line.
    QTest::addColumn<char>("separator");
    QTest::newRow("tabs") << '\t';
    QTest::newRow("semicolons") << ';';
    QTest::newRow("commas") << ',';
    QTest::newRow("blanks") << ' ';
}

// Each byte of a line is looked at a bounded number of times: a line of
// nearly 1 MiB of empty fields takes as long as any other megabyte, not the
// minutes that looking ahead from every field would take.
void TestCalc::wideEmptyFields()
{
    QFETCH(char, separator);
    // "20", 1048560 separators, "x" and the line end make 1048564 bytes, just under the 1048576
    // limit; only column 1 is read, the others are fixed.
    const QByteArray line = "20" + QByteArray((1 << 20) - 16, separator) + "x\n";
    QElapsedTimer timer;
    timer.start();
    const Result r = run({"-f", "1,=0,=1013,=50"}, line);
    QCOMPARE(r.status, 0);
    // On failure only the last 200 bytes of the huge row are printed.
    QVERIFY2(r.out.endsWith(at20), r.out.right(200).constData());
    // Ten seconds is far above reading a megabyte once, and far below what rescanning the line at
    // every field would take.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed()) + " ms"));
}

// Each row is there as soon as its line is: a reader at the other end of a
// pipe, a terminal or tail -f sees it before more input comes.
void TestCalc::rowsAsLinesArrive()
{
    // A first line shorter than the bytes that tell the kind of input, too.
    const std::pair<QStringList, QByteArray> runs[] = {
        {{"--no-header"}, "20 0 1013 50\n"},
        {{"--no-header", "-f", "1,=0,2,3"}, "20;1013;50\n"},
        {{"--no-header", "-f", "1,=0,=1013,=50"}, "20\n"},
    };
    // Each run writes one line and keeps standard input open.
    for (const auto &[args, line] : runs) {
        QProcess calc;
        calc.start(QStringLiteral(BRUMO_CALC), args);
        QVERIFY(calc.waitForStarted());
        calc.write(line);
        QByteArray out;
        // Reads until a full row has come, or 30 s pass without output.
        while (!out.endsWith('\n') && calc.waitForReadyRead(30000))
            out += calc.readAllStandardOutput();
        QVERIFY2(out.endsWith(at20), out.constData());
        // The program is still running, so the row came before the end of the input, not because
        // of it.
        QCOMPARE(calc.state(), QProcess::Running);
        // Closing the input then ends the program normally.
        calc.closeWriteChannel();
        QVERIFY(calc.waitForFinished(30000));
        QCOMPARE(calc.exitCode(), 0);
    }
}

// A units line that arrives after the header, in a read of its own, still
// belongs to the header; so does one at the very end of the input.
void TestCalc::headerRowsArriveLater()
{
    QProcess calc;
    calc.start(QStringLiteral(BRUMO_CALC), {"-f", "T,=0,P,RH"});
    QVERIFY(calc.waitForStarted());
    calc.write("Zeit;T;P;RH\n");
    // Waiting until the header is written and then 200 ms more makes the units line arrive in a
    // read of its own.
    QVERIFY(calc.waitForBytesWritten(30000));
    QTest::qWait(200);
    calc.write(";Â°"
               "C;hPa;%\n1;20;1013;50\n");
    calc.closeWriteChannel();
    QVERIFY(calc.waitForFinished(30000));
    // value() returns an empty array for a missing index, so output that is too short fails a
    // comparison instead of indexing out of range.
    const QList<QByteArray> rows = calc.readAllStandardOutput().split('\n');
    // The third output line is the input's units line with fifteen empty value fields; the fourth
    // is the data row.
    QCOMPARE(rows.value(2), ";Â°"
                            "C;hPa;%;" +
                                QByteArray(15, ';'));
    QCOMPARE(rows.value(3), "1;20;1013;50;" + beispiel::werte);
    QCOMPARE(calc.readAllStandardError(), QByteArray());
    QCOMPARE(calc.exitCode(), 0);

    // A units line that ends the input, without a line end.
    const Result last = run({"-f", "1,2,3,4"}, "s\tP\tR\tP\tR\nH");
    // The header has five fields, and the "H" at the end without a line end is taken as its units
    // line: five fields, then fifteen empty values, with status 0 because it is not a rejected
    // data line.
    QCOMPARE(last.out.split('\n').value(2), "H;;;;;" + QByteArray(15, ';'));
    QCOMPARE(last.status, 0);
}

void TestCalc::files()
{
    // The directory and its files are removed when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString a = dir.filePath("a.csv");
    const QString b = dir.filePath("b.txt");
    QFile fa(a), fb(b);
    QVERIFY(fa.open(QIODevice::WriteOnly) && fb.open(QIODevice::WriteOnly));
    fa.write("Temperatur;Hoehe;Luftdruck;Feuchte\r\n20;0;1013;50\r\n20;;1013;50\r\n");
    // A file without a final line end, whose one line is still read.
    fb.write("-5 300 1015 60");
    fa.close();
    fb.close();
    // This path is never created, so opening it fails.
    const QString missing = dir.filePath("missing");

    // Files in order, standard input where "-" stands, the missing one named.
    const Result r = run({"--no-header", a, missing, "-", b}, "20 0 1013 50\n");
    // Rows come in the order the inputs are named: a's good line, standard input at "-", then b.
    QCOMPARE(r.out, "20;0;1013;50;" + at20 + "20;0;1013;50;" + at20 + "-5;300;1015;60;" + atMinus5);
    // Messages carry each file's path; a's line message and its summary come before the missing
    // file, and standard input and b give none.
    QCOMPARE(r.err, "brumo-calc: " + a.toUtf8() +
                        ":3: field 2 (altitude): empty; expected a number\n"
                        "brumo-calc: " +
                        a.toUtf8() +
                        ": line 3 has an empty field where a reading belongs; if empty fields "
                        "mark missing readings, say so: --missing='\"\"'\n"
                        "brumo-calc: " +
                        missing.toUtf8() + ": No such file or directory\n");
    // The rejected line and the missing file make the status 1.
    QCOMPARE(r.status, 1);
}

void TestCalc::linesAcrossReads()
{
    // Far longer than one read: a good line and the overlong one each straddle
    // the end of a read.
    QTemporaryFile file;
    QVERIFY(file.open());
    const QByteArray good = "20 0 1013 50\n";
    // 10000 good lines (130000 bytes) put the overlong line and the good one after it across read
    // boundaries.
    file.write(good.repeated(10000) + QByteArray(1100000, '1') + "\n-5 300 1015 60\n");
    file.close();

    const Result r = run({"--no-header", file.fileName()});
    QCOMPARE(r.err, "brumo-calc: " + file.fileName().toUtf8() +
                        ":10001: line longer than 1048576 bytes\n");
    // The rows before and after it are all there, so losing one line loses none of its neighbours.
    QCOMPARE(r.out, ("20;0;1013;50;" + at20).repeated(10000) + "-5;300;1015;60;" + atMinus5);
    QCOMPARE(r.status, 1);
}

// A line of the longest length with CR LF is read, also where a read ends
// between the CR and the LF.
void TestCalc::longestLineCrLfAcrossReads()
{
    // 12 bytes of numbers plus 1048564 blanks make exactly 1048576 bytes, the longest line allowed
    // without its line end.
    const QByteArray line = "20 0 1013 50" + QByteArray((1 << 20) - 12, ' ');
    QProcess calc;
    calc.start(QStringLiteral(BRUMO_CALC), {"--no-header"});
    QVERIFY(calc.waitForStarted());
    // Only the CR is written first, so a read can end between CR and LF.
    calc.write(line + "\r");
    QVERIFY(calc.waitForBytesWritten(30000));
    QTest::qWait(300); // read up to the CR before the LF comes
    calc.write("\n-5 300 1015 60\r\n");
    calc.closeWriteChannel();
    QVERIFY(calc.waitForFinished(30000));
    QCOMPARE(calc.readAllStandardError(), QByteArray());
    // The trailing blanks add no fields, and both lines give their rows without a message.
    QCOMPARE(calc.readAllStandardOutput(), "20;0;1013;50;" + at20 + "-5;300;1015;60;" + atMinus5);
    QCOMPARE(calc.exitCode(), 0);
}

// A quote that is never closed takes the lines after it into its record up to
// the longest a line may be; that record is named where it starts and
// dropped, and the lines after it are read again.
void TestCalc::unclosedQuote()
{
    // 13 bytes with an open quote before the humidity.
    const QByteArray start = "20;0;1013;\"50";
    // Each following line is 11 bytes plus its line end, 12 in all; 90000 of them pass the 1 MiB
    // limit.
    const QByteArray next = "1;0;1013;50";
    const int lines = 90000;
    const Result r = run({"--no-header", "-f", "1,2,3,4"},
                         "T;H;P;RH\n" + start + "\n" + (next + "\n").repeated(lines));
    QCOMPARE(r.err, QByteArray("brumo-calc: standard input:2: a quote opened in this line is not "
                               "closed within 1048576 bytes\n"));
    QCOMPARE(r.status, 1);
    // The record takes each line with its line break, until one more would pass
    // the limit; that line goes with it.
    const int taken = int(((1 << 20) - start.size()) / (next.size() + 1)) + 1;
    // The row of one following line: the line itself, ';', and the point run's output after its
    // own 12-byte echo "1;0;1013;50;".
    const QByteArray row =
        next + ';' + Result(run({"--no-header", "1", "0", "1013", "50"})).out.mid(next.size() + 1);
    // taken = (1048576 − 13) / 12 + 1 = 87380 + 1 = 87381 lines go into the dropped record, so
    // 90000 − 87381 = 2619 rows are left.
    QCOMPARE(r.out.count('\n'), lines - taken);
    QCOMPARE(r.out, row.repeated(lines - taken));
}

void TestCalc::severalInputs_data()
{
    // Two input files, the rows expected after the header, and the message expected after the
    // second file's path.
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QByteArray>("err"); // after the second file's name

    // The values without their newline, for rows that go on after them.
    const QByteArray values = at20.chopped(1);
    // The second file's columns lie elsewhere, and its rows take the first one's width.
    QTest::newRow("second wider") << QByteArray("T;P;F\n20;1013;50\n")
                                  << QByteArray("a;b;T;P;F\nx;y;20;1013;50\n")
                                  << "20;1013;50;" + at20 + "x;y;20;" + values + "1013;50;\n"
                                  << QByteArray(": line 2 has more fields than the header line of "
                                                "FIRST; the extra fields follow the values\n");
    // Rows of a narrower second file are padded to the first file's five fields ("20;1013;50;;;")
    // before the values.
    QTest::newRow("second narrower")
        << QByteArray("a;b;T;P;F\nx;y;20;1013;50\n") << QByteArray("T;P;F\n20;1013;50\n")
        << "x;y;20;1013;50;" + at20 + "20;1013;50;;;" + at20 << QByteArray();
}

// With several inputs every row has the width of the header that was
// written, the first input's, whatever the others' are.
void TestCalc::severalInputs()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, rows);
    QFETCH(QByteArray, err);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString a = dir.filePath("a.csv"), b = dir.filePath("b.csv");
    QFile fa(a), fb(b);
    QVERIFY(fa.open(QIODevice::WriteOnly) && fb.open(QIODevice::WriteOnly));
    fa.write(first);
    fb.write(second);
    fa.close();
    fb.close();

    // The columns are chosen by name, so each file finds T, P and F in its own places.
    const Result r = run({"-f", "T,=0,P,F", a, b});
    // The header repeats the first file's names line and adds the fifteen value names.
    const QByteArray names = first.left(first.indexOf('\n'));
    QCOMPARE(r.out.left(r.out.indexOf('\n')), names + ';' + beispiel::spalten);
    // Everything after the second newline, the names and units lines, is the rows.
    QCOMPARE(r.out.mid(r.out.indexOf('\n', r.out.indexOf('\n') + 1) + 1), rows);
    // FIRST in the expected message stands for the first file's path.
    QCOMPARE(r.err, err.isEmpty() ? err
                                  : "brumo-calc: " + b.toUtf8() +
                                        QByteArray(err).replace("FIRST", a.toUtf8()));
    QCOMPARE(r.status, 0);
}

void TestCalc::orderOfRowsAndMessages_data()
{
    // Each row gives a good line, a bad one, the row of the good one, the row the bad one keeps
    // (empty in point mode) and the message text.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("good");
    QTest::addColumn<QByteArray>("bad");
    QTest::addColumn<QByteArray>("row");    // of a good line
    QTest::addColumn<QByteArray>("badRow"); // of a bad line, if it keeps one
    QTest::addColumn<QByteArray>("why");

    // In point mode a bad line keeps no row.
    QTest::newRow("four numbers") << QStringList{"--no-header"} << QByteArray("20 0 1013 50")
                                  << QByteArray("20 x 1013 50") << "20;0;1013;50;" + at20
                                  << QByteArray()
                                  << QByteArray("field 2 (altitude): \"x\" is not a number; "
                                                "expected one such as 20, -5.5 or 1.5e3");
    // Under -f an empty field keeps its row with empty values.
    QTest::newRow("fields") << QStringList{"--no-header", "-f", "1,=0,2,3"}
                            << QByteArray("20;1013;50") << QByteArray("20;;50")
                            << "20;1013;50;" + at20 << "20;;50;" + QByteArray(15, ';') + '\n'
                            << QByteArray("field 2 (pressure): empty; expected a number");
}

// Many lines at once are worked on in parts, perhaps side by side: every row
// and every message still comes in the order of the lines.
void TestCalc::orderOfRowsAndMessages()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, good);
    QFETCH(QByteArray, bad);
    QFETCH(QByteArray, row);
    QFETCH(QByteArray, badRow);
    QFETCH(QByteArray, why);

    QTemporaryFile file;
    QVERIFY(file.open());
    QByteArray expected;
    int bads = 0;
    for (int n = 1; n <= 30000; ++n) {
        // Bad lines at uneven gaps, some close together.
        const bool isBad = n % 997 == 3 || n % 1499 == 0 || n % 1499 == 1;
        bads += isBad;
        // Every line ends with '\n', so the line numbers counted by n match the program's.
        file.write((isBad ? bad : good) + '\n');
        // A bad line's message comes before the row it keeps.
        expected += isBad ? "brumo-calc: " + file.fileName().toUtf8() + ':' +
                                QByteArray::number(n) + ": " + why + '\n' + badRow
                          : row;
    }
    file.close();
    // Both threads' empty fields, counted once at the end.
    if (why.contains("empty"))
        expected += "brumo-calc: " + file.fileName().toUtf8() + ": " + QByteArray::number(bads) +
                    " lines (the first: line 1) have an empty field where a reading belongs; if "
                    "empty fields mark missing readings, say so: --missing='\"\"'\n";

    QProcess calc;
    // Standard output and error are merged into one stream, so the order of rows and messages is
    // checked as well as their content.
    calc.setProcessChannelMode(QProcess::MergedChannels);
    // Appending the file name changes only this row's local copy of args.
    calc.start(QStringLiteral(BRUMO_CALC), args << file.fileName());
    QVERIFY(calc.waitForFinished(60000));
    const QByteArray got = calc.readAll();
    QCOMPARE(calc.exitCode(), 1);
    // Comparing 30000 lines with QCOMPARE would give little to go on, so the first byte that
    // differs is looked for and 200 bytes on each side of it are shown.
    if (got != expected) {
        qsizetype i = 0;
        while (i < got.size() && i < expected.size() && got[i] == expected[i])
            ++i;
        QFAIL(qPrintable("first difference at byte " + QString::number(i) + ": got\n" +
                         got.mid(i - 200, 400) + "\nexpected\n" + expected.mid(i - 200, 400)));
    }
}

void TestCalc::referenceTable()
{
    // BRUMO_REFERENCE_TABLE holds semicolon lines, each with the four inputs, a station pressure
    // and the expected values.
    QFile file(QStringLiteral(BRUMO_REFERENCE_TABLE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first two lines are the header, which the run also writes.
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Every point where the formulas mean something comes out as the table
    // has it; the others (below absolute zero, humidity outside 0 to 100 %,
    // a pressure or, in the table's own column, a station pressure not above
    // 0) are named instead.
    QByteArray input, expected = lines[0] + '\n' + lines[1] + '\n';
    int outside = 0;
    for (qsizetype n = 2; n < lines.size(); ++n) {
        if (lines[n].isEmpty())
            continue;
        const QList<QByteArray> cells = lines[n].split(';');
        // The first four cells make a four-number input line.
        input += cells.mid(0, 4).join(' ') + '\n';
        // strtof reads the inputs in single precision, as the program reads them, so a value at a
        // bound falls on the same side for both.
        const double t = std::strtof(cells[0].constData(), nullptr);
        const double p = std::strtof(cells[2].constData(), nullptr);
        const double rh = std::strtof(cells[3].constData(), nullptr);
        const double stationPressure = std::strtod(cells[4].constData(), nullptr);
        // beispiel::imBereich decides whether a row is expected to be computed; the rest are
        // counted as rejected.
        if (beispiel::imBereich(t, p, rh, stationPressure))
            expected += lines[n] + '\n';
        else
            ++outside;
    }
    // The table must hold rejected points, so the counting of messages is tested at all.
    QVERIFY(outside > 0);

    // --no-plausibility keeps warnings out, so every line of standard error is one rejected point.
    const Result r = run({"--no-plausibility"}, input);
    QCOMPARE(r.err.count('\n'), outside);
    QCOMPARE(r.status, 1);
    const QList<QByteArray> got = r.out.split('\n');
    const QList<QByteArray> want = expected.split('\n');
    // Equal counts first, so every row below can be indexed in both lists.
    QCOMPARE(got.size(), want.size());
    int wrong = 0;
    QByteArray report;
    // All differing rows are counted, but only the first eight are shown.
    for (qsizetype n = 0; n < want.size(); ++n)
        if (got[n] != want[n] && ++wrong <= 8)
            report += "\n  expected " + want[n] + "\n  got      " + got[n];
    QVERIFY2(wrong == 0, qPrintable(QString::number(wrong) + " rows differ" + report));
}

// brumo-calc as installed, beside its catalogs.
Result runInstalled(const Language &language, const QStringList &args, const QByteArray &input = {})
{
    // BRUMO_CALC_INSTALLED is the program as installed, with the language settings given passed on
    // to it.
    return run(args, input, language, QStringLiteral(BRUMO_CALC_INSTALLED));
}

// A single setting that asks for German in UTF-8.
const Language germanLocale{"LC_ALL=de_DE.UTF-8"};

// A few messages of each kind, in German; what goes to standard output and
// the exit status are the same as in the C locale.
void TestCalc::german_data()
{
    // German messages compared exactly; standard output and status must be the same as in the C
    // locale.
    addRunColumns();
    // The German usage lines, with their own quotation marks.
    const QByteArray aufruf = "Aufruf: brumo-calc [--list] [--no-header] [--decimal-comma] "
                              "[-f LISTE] [--missing=LISTE] [T H P RH | DATEI...]\n"
                              "\xe2\x80\x9e"
                              "brumo-calc --help\xe2\x80\x9c zeigt mehr.\n";
    const QByteArray point = "20 0 1013 50\n";
    const QByteArray longer = "20 0 1013 50 x\n";
    // A message with the program's prefix and a newline.
    const auto err = [](const QByteArray &text) { return "brumo-calc: " + text + '\n'; };

    QTest::newRow("bad number")
        << QStringList{"--no-header"} << "--- 0 1013 50\n" + point << QByteArray()
        << err("Standardeingabe:1: Feld 1 (Temperatur): \"---\" ist keine Zahl; erwartet wird "
               "eine wie 20, -5.5 oder 1.5e3; wenn das einen fehlenden Messwert markiert, das "
               "angeben: --missing=---")
        << 1;
    QTest::newRow("decimal comma in a field, quoted as written")
        << QStringList{"--no-header", "-f", "1,2,3,4"} << QByteArray("20;0;1013;5,0,1\n")
        << QByteArray()
        << err("Standardeingabe:1: Feld 4 (Luftfeuchtigkeit): \"5,0,1\" ist keine Zahl; ein "
               "Dezimalzeichen und keine Zifferngruppierung schreiben")
        << 1;
    QTest::newRow("domain")
        << QStringList{"--no-header"} << QByteArray("20 0 1013 101\n") << QByteArray()
        << err("Standardeingabe:1: Feld 4 (Luftfeuchtigkeit): \"101\" ist keine relative "
               "Luftfeuchtigkeit; erwartet werden 0 bis 100 %")
        << 1;
    // Numbers in German messages keep the decimal point, as in the input.
    QTest::newRow("station pressure below 0, numbers with their point")
        << QStringList{"--no-header"} << QByteArray("20 120 1.013 50\n") << QByteArray()
        << err("Standardeingabe:1: Feld 3 (Luftdruck): \"1.013\" hPa auf 120 m ergeben einen "
               "Luftdruck vor Ort von -12.8759 hPa; erwartet wird mehr als 0 (ein Tausenderpunkt? "
               "ohne ihn: 1013)")
        << 1;
    QTest::newRow("usage, unknown option")
        << QStringList{"--bogus"} << QByteArray() << QByteArray()
        << err("unbekannte Option \xe2\x80\x9e--bogus\xe2\x80\x9c") + aufruf << 2;
    QTest::newRow("usage, a column name no line has")
        << QStringList{"-f", "T,=0,P,Feuchte"} << QByteArray("T;P;RH\n20;1013;50\n") << QByteArray()
        << err("Standardeingabe: --fields: Eintrag 4 (Luftfeuchtigkeit): keine Spalte namens "
               "\"Feuchte\" in der Kopfzeile; sie hat \"T\", \"P\", \"RH\"")
        << 2;
    QTest::newRow("not text") << QStringList{} << QByteArray("\x1f\x8b\x08\x00rest") << QByteArray()
                              << err("Standardeingabe: eine gzip-Datei, kein Text; sie auspacken: "
                                     "gzip -dc - | brumo-calc ...")
                              << 1;
    // The summary names the first line, not a header, since --no-header and -f 1,2,3,4 leave the
    // input without one.
    QTest::newRow("summary, one line")
        << QStringList{"--no-header", "-f", "1,2,3,4"} << point + longer << QByteArray()
        << err("Standardeingabe: Zeile 2 hat mehr Felder als die erste Zeile; die "
               "zus\xc3\xa4tzlichen "
               "Felder folgen nach den Werten")
        << 0;
    QTest::newRow("summary, three lines")
        << QStringList{"--no-header", "-f", "1,2,3,4"} << point + longer + point + longer + longer
        << QByteArray()
        << err("Standardeingabe: 3 Zeilen (die erste: Zeile 2) haben mehr Felder als die erste "
               "Zeile; die zus\xc3\xa4tzlichen Felder folgen nach den Werten")
        << 0;
    QTest::newRow("warning, one more line")
        << QStringList{"--no-header"} << "70 0 1013 50\n" + point + "70 0 1013 50\n"
        << QByteArray()
        << err("Standardeingabe:1: Warnung: Temperatur \"70\" liegt au\xc3\x9f"
               "erhalb dessen, was "
               "Wetter an der Erdoberfl\xc3\xa4"
               "che je hatte (-90 bis 60 Grad Celsius; Grad "
               "Fahrenheit? dann das angeben: --units=F), trotzdem berechnet; ebenso 1 weitere "
               "Zeile")
        << 0;
    // A line declared missing is no error, so the summary comes with status 0.
    QTest::newRow("no line gave a point")
        << QStringList{"--no-header", "--missing=-999"} << QByteArray("-999 0 1013 50\n")
        << QByteArray()
        << err("Standardeingabe: keine Zeile ergab einen Punkt: 1 von 1 Zeile hat einen als "
               "fehlend angegebenen Messwert")
        << 0;
    QTest::newRow("a quote open for more than a line may hold")
        << QStringList{"--no-header", "-f", "1,2,3,4"}
        << "20;0;1013;\"a\n" + QByteArray("20;0;1013;50\n").repeated(90000) << QByteArray()
        << err("Standardeingabe:1: ein in dieser Zeile ge\xc3\xb6"
               "ffnetes Anf\xc3\xbchrungszeichen "
               "wird innerhalb von 1048576 Bytes nicht geschlossen")
        << 1;
}

void TestCalc::german()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, err);
    QFETCH(int, status);

    // The same run in German and in the C locale.
    const Result de = runInstalled(germanLocale, args, input);
    const Result c = runInstalled({}, args, input);
    QCOMPARE(de.err, err);
    // Only the messages may depend on the language; the rows must not.
    QCOMPARE(de.out, c.out);
    QCOMPARE(de.status, status);
    QCOMPARE(c.status, status);
}

// As in every GNU program: LANGUAGE lists languages in order, unless the
// locale is C; LC_ALL before LC_MESSAGES before LANG.
void TestCalc::languageChoice_data()
{
    // Settings for one run, and whether its message must come out in German.
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("inGerman");

    QTest::newRow("nothing set") << Language{} << false;
    QTest::newRow("LANG") << Language{"LANG=de_DE.UTF-8"} << true;
    QTest::newRow("LC_ALL") << Language{"LC_ALL=de_DE.UTF-8"} << true;
    QTest::newRow("LC_MESSAGES over LANG")
        << Language{"LANG=en_US.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << true;
    QTest::newRow("LC_MESSAGES=C") << Language{"LANG=de_DE.UTF-8", "LC_MESSAGES=C"} << false;
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << Language{"LC_ALL=en_US.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << false;
    QTest::newRow("LANGUAGE=en") << Language{"LANG=de_DE.UTF-8", "LANGUAGE=en"} << false;
    QTest::newRow("LANGUAGE=de") << Language{"LANG=en_US.UTF-8", "LANGUAGE=de"} << true;
    QTest::newRow("LANGUAGE without a catalog first")
        << Language{"LANG=en_US.UTF-8", "LANGUAGE=fr:de"} << true;
    QTest::newRow("LANGUAGE without any catalog")
        << Language{"LANG=de_DE.UTF-8", "LANGUAGE=fr"} << false;
    QTest::newRow("LANGUAGE in the C locale") << Language{"LC_ALL=C", "LANGUAGE=de"} << false;
}

void TestCalc::languageChoice()
{
    QFETCH(Language, language);
    QFETCH(bool, inGerman);

    // An unknown option gives a short, translated message and always status 2.
    const Result r = runInstalled(language, {"--bogus"});
    const QByteArray english = "brumo-calc: unrecognized option '--bogus'\n" + usage;
    // Only the start of the German message is checked; the English one must match fully.
    if (inGerman)
        QVERIFY2(r.err.startsWith("brumo-calc: unbekannte Option"), r.err.constData());
    else
        QCOMPARE(r.err, english);
    QCOMPARE(r.status, 2);
}

// Runs with rows, messages and warnings: standard output and exit status are
// the same in every language, and English is English in the C locale too.
void TestCalc::sameOutputInEveryLanguage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");

    // The log holds a decimal comma, a bad number, an implausible 70, a declared -999 and a short
    // line, so the runs produce messages, warnings and rows.
    const QByteArray log = "Datum;T;P;RF\n1.1.;20,5;1013;50\n2.1.;x;1013;50\n3.1.;70;1013;50\n"
                           "4.1.;-999;1013;50\n5.1.;20;1013\n";
    QTest::newRow("points") << QStringList{} << QByteArray("20 0 1013 50\n20 0 1013 101\n");
    QTest::newRow("fields by name") << QStringList{"--missing=-999", "-f", "T,=120,P,RF"} << log;
    QTest::newRow("decimal comma") << QStringList{"--decimal-comma", "-f", "2,=120,3,4"} << log;
    QTest::newRow("list") << QStringList{"--list"} << QByteArray("20 0 1013 50\n20 0 0 50\n");
    QTest::newRow("station pressure")
        << QStringList{"--station-pressure", "-f", "2,=1213,3,4"} << log;
    // Humidity 171 is out of range, so this run writes a message too.
    QTest::newRow("point on the command line")
        << QStringList{"18,5", "120", "1008", "171"} << QByteArray();
    // A list with two entries is a usage error.
    QTest::newRow("wrong usage") << QStringList{"-f", "1,2"} << QByteArray();
}

void TestCalc::sameOutputInEveryLanguage()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);

    // The C locale, an English locale and German.
    const Result c = runInstalled({"LC_ALL=C"}, args, input);
    const Result en = runInstalled({"LC_ALL=en_US.UTF-8"}, args, input);
    const Result de = runInstalled(germanLocale, args, input);
    // Every row must write some message, so the German-differs check below means something.
    QVERIFY(!c.err.isEmpty());
    QCOMPARE(en.out, c.out);
    QCOMPARE(de.out, c.out);
    // English in the C locale is the same English as in an English locale.
    QCOMPARE(en.err, c.err);
    QVERIFY(de.err != c.err);
    QCOMPARE(en.status, c.status);
    QCOMPARE(de.status, c.status);
}

// The help is German where the user is: every option in both, each line
// within 80 columns.
void TestCalc::germanHelp()
{
    const Result de = runInstalled(germanLocale, {"--help"});
    const Result c = runInstalled({}, {"--help"});
    // The German help starts with its own usage line and ends with status 0.
    QVERIFY(de.out.startsWith("Aufruf: brumo-calc [OPTION]... T H P RH\n"));
    QCOMPARE(de.status, 0);
    // Matches option names that begin with one or two dashes and are not preceded by a letter,
    // digit, underscore or dash, so words with a hyphen inside are not taken.
    const QRegularExpression option("(?<![\\w-])--?[a-z][a-z-]*");
    QStringList inGerman, inEnglish;
    for (auto it = option.globalMatch(QString::fromUtf8(de.out)); it.hasNext();)
        inGerman << it.next().captured();
    for (auto it = option.globalMatch(QString::fromUtf8(c.out)); it.hasNext();)
        inEnglish << it.next().captured();
    // Duplicates removed and both lists sorted, so only the set of options is compared, not their
    // order or how often they appear.
    inGerman.removeDuplicates();
    inEnglish.removeDuplicates();
    inGerman.sort();
    inEnglish.sort();
    QCOMPARE(inGerman, inEnglish);
    // Lengths are counted in UTF-16 units, so each German letter with an umlaut counts as one
    // column.
    for (const QString &line : QString::fromUtf8(de.out).split('\n'))
        QVERIFY2(line.size() <= 80, qPrintable(line));
}

void TestCalc::fullDisk()
{
    QProcess calc;
    // Every write to /dev/full fails with "No space left on device", so the program's handling of
    // a failed output is what is tested.
    calc.setStandardOutputFile(QStringLiteral("/dev/full"));
    calc.start(QStringLiteral(BRUMO_CALC), {"20", "0", "1013", "50"});
    // waitForFinished without an argument waits its default of 30 s.
    QVERIFY(calc.waitForFinished());
    QCOMPARE(calc.readAllStandardError(),
             QByteArray("brumo-calc: write error: No space left on device\n"));
    QCOMPARE(calc.exitCode(), 1);
}

void TestCalc::readerLeavesEarly()
{
    // Far more output than a pipe holds, and a reader that takes one line.
    QProcess shell;
    // bash gets the program's path as $0; head -n 1 exits after the first line, while 200000
    // points give far more output than the pipe holds.
    shell.start("bash", {"-c", "yes '20 0 1013 50' | head -n 200000 | \"$0\" | head -n 1",
                         QStringLiteral(BRUMO_CALC)});
    QVERIFY(shell.waitForFinished(60000));
    // No message means the program says nothing when its reader goes away.
    QCOMPARE(shell.readAllStandardError(), QByteArray());
    // The one line read is the first header line.
    QCOMPARE(shell.readAllStandardOutput(), header.left(header.indexOf('\n') + 1));
    // Without pipefail, bash reports the status of the last command, the final head.
    QCOMPARE(shell.exitCode(), 0);
}

// Creates a QCoreApplication without a GUI and runs every test slot of TestCalc.
QTEST_GUILESS_MAIN(TestCalc)
#include "tst_calc.moc"
