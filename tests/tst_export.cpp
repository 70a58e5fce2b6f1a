// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "beispiel.h"
#include "engine.h"
#include "testing.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing;

namespace {

// The first two lines of every export are expected to match beispiel's column names and units byte
// for byte.
const QByteArray header = beispiel::spalten;
const QByteArray units = beispiel::einheiten;

// The fifteen values count from 1 to 15, except that the first one can be overridden, so each
// cell's place is visible in the row "1;2;…;15;".
void exportCounting(engine &e, float first = 1)
{
    e.fileexport(first, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void exportLines();
    void exportReplacesContent();
    void exportCells_data();
    void exportCells();
    void exportCannotCreate_data();
    void exportCannotCreate();
    void exportWriteFails();
    void exportWaitsForLock();
    void exportFileMode();

  private:
    // init enters this directory before each test slot and cleanup leaves it afterwards, so the
    // relative name Brumo_export.csv resolves inside it.
    InTemporaryDirectory dir;
};

void TestExport::init()
{
    QVERIFY(dir.enter());
}

void TestExport::cleanup()
{
    dir.leave();
}

void TestExport::exportLines()
{
    engine e;
    exportCounting(e);
    const QByteArray file = readAll("Brumo_export.csv");
    // Two newlines give three pieces because the data row has no trailing newline, while each of
    // its cells, the last included, ends in ';'.
    QCOMPARE(file.count('\n'), 2);
    const QList<QByteArray> lines = file.split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], header);
    QCOMPARE(lines[0].size(), 331);
    QCOMPARE(lines[1], units);
    QCOMPARE(lines[1].size(), 203);
    QVERIFY(lines[1].contains("kg/m\xC2\xB3;"));
    QCOMPARE(lines[2], QByteArray("1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;"));
    // The file must not start with a UTF-8 byte order mark.
    QVERIFY(!file.startsWith("\xEF\xBB\xBF"));
}

void TestExport::exportReplacesContent()
{
    engine e;
    // The first export writes a longer first cell. The second export must replace the file
    // completely, leaving no appended rows and no leftover bytes of the longer row.
    exportCounting(e, -1.17549435e-38f);
    exportCounting(e, 99);
    const QByteArray file = readAll("Brumo_export.csv");
    QCOMPARE(file, header + '\n' + units + '\n' + "99;2;3;4;5;6;7;8;9;10;11;12;13;14;15;");
}

void TestExport::exportCells_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QByteArray>("cell");
    const float inf = std::numeric_limits<float>::infinity();
    // The expected cells follow %g-style formatting with six significant digits, so 1234567
    // becomes 1.23457e+06.
    QTest::newRow("seven digits") << 1234567.0f << QByteArray("1.23457e+06");
    QTest::newRow("tiny") << 0.00001f << QByteArray("1e-05");
    QTest::newRow("inf") << inf << QByteArray("inf");
    QTest::newRow("-inf") << -inf << QByteArray("-inf");
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << QByteArray("nan");
    QTest::newRow("-nan") << -std::numeric_limits<float>::quiet_NaN() << QByteArray("-nan");
}

void TestExport::exportCells()
{
    QFETCH(float, value);
    QFETCH(QByteArray, cell);
    engine e;
    e.fileexport(1, 2, 3, 4, 5, 6, 7, value, 9, 10, 11, 12, 13, 14, 15);
    // value(2) yields an empty array if the file has fewer than three lines, so the comparison
    // fails instead of indexing out of range.
    const QByteArray values = readAll("Brumo_export.csv").split('\n').value(2);
    QCOMPARE(values, "1;2;3;4;5;6;7;" + cell + ";9;10;11;12;13;14;15;");
}

void TestExport::exportCannotCreate_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("nameIsDirectory");
    QTest::newRow("directory nobody can write") << "/proc" << false;
    QTest::newRow("the name is a directory") << "" << true;
}

void TestExport::exportCannotCreate()
{
    QFETCH(QString, where);
    QFETCH(bool, nameIsDirectory);
    if (!where.isEmpty())
        QVERIFY(QDir::setCurrent(where));
    if (nameIsDirectory)
        QVERIFY(QDir().mkdir("Brumo_export.csv"));

    engine e;
    const QByteArray printed = captureStdout([&] { exportCounting(e); });
    QCOMPARE(printed, QByteArray("\n\nKann Exportdatei nicht anlegen"));
    if (nameIsDirectory)
        QVERIFY(QFileInfo("Brumo_export.csv").isDir());
    else
        QVERIFY(!QFileInfo::exists("Brumo_export.csv"));
}

void TestExport::exportWriteFails()
{
    engine e;
    // The header line alone is 331 bytes, so it cannot fit under the limit of 100. The export is
    // expected to stop exactly at the limit and report the write failure.
    const QByteArray printed = withFileSizeLimit(100, [&] {
        exportCounting(e);
        return true;
    });
    QCOMPARE(printed, QByteArray("\n\nKann Exportdatei nicht schreiben"));
    QCOMPARE(QFileInfo("Brumo_export.csv").size(), 100);
}

void TestExport::exportWaitsForLock()
{
    writeFile("Brumo_export.csv", "held by another Brumo\n");
    // A second descriptor holding an exclusive flock plays another exporter, so the child's export
    // has to wait for it.
    const int held = ::open("Brumo_export.csv", O_RDWR | O_CLOEXEC);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX), 0);

    // stdout is flushed before fork so that buffered output is not written a second time by the
    // child.
    fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        engine e;
        exportCounting(e);
        // _exit skips stdio flushing and atexit handlers, so the child does not run the parent's
        // test teardown.
        _exit(0);
    }
    QVERIFY(child > 0);
    // While the other holder writes, the file is neither emptied nor mixed.
    QTest::qSleep(300);
    int status = 0;
    const pid_t early = waitpid(child, &status, WNOHANG);
    const QByteArray during = readAll("Brumo_export.csv");
    ::flock(held, LOCK_UN);
    ::close(held);
    // If the child had already exited at the WNOHANG check, it has been reaped and this waitpid
    // returns -1. Otherwise it waits for the export that the unlock released.
    QCOMPARE(waitpid(child, &status, 0), early == 0 ? child : -1);
    QCOMPARE(early, 0);
    QCOMPARE(during, QByteArray("held by another Brumo\n"));
    QCOMPARE(readAll("Brumo_export.csv"),
             header + '\n' + units + '\n' + "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;");
}

void TestExport::exportFileMode()
{
    // Created like any file the user makes: what the umask leaves of 0666.
    const mode_t previousMask = ::umask(002);
    engine e;
    exportCounting(e);
    ::umask(previousMask);
    struct stat info {
    };
    QCOMPARE(::stat("Brumo_export.csv", &info), 0);
    // Masking with 07777 drops the file-type bits. 0666 with the 002 umask cleared gives 0664, and
    // the mask is restored right after the export so later tests are unaffected.
    QCOMPARE(info.st_mode & 07777, mode_t(0664));
}

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestExport)
#include "tst_export.moc"
