// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "engine.h"
#include "komma.h"
#include "testing.h"
#include "zahltext.h"

#include <QtTest>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <locale>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing;

class TestZahltext : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void num2txt_data();
    void num2txt();
    void shorterTextReplacesLonger();
    void inMemoryTextAgrees();
    void inMemoryTextAtTies();
    void scratchFileHoldsTextAlone();
    void existingTempIsLeftAlone_data();
    void existingTempIsLeftAlone();
    void unwritableDirectory();
    void pointWhateverTheLocale();
    void scratchWriteFails();

  private:
    testing::InTemporaryDirectory dir;
};

void TestZahltext::init()
{
    QVERIFY(dir.enter());
}

void TestZahltext::cleanup()
{
    dir.leave();
}

void TestZahltext::num2txt_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("whole") << 1013.0f << "1013";
    QTest::newRow("six digits") << 1.20418f << "1.20418";
    QTest::newRow("kelvin") << 293.15f << "293.15";
    QTest::newRow("rounded to six") << 12.3456789f << "12.3457";
    QTest::newRow("half") << 0.5f << "0.5";
    QTest::newRow("thousandth") << 0.001f << "0.001";
    QTest::newRow("exponent -4 plain") << 0.0001f << "0.0001";
    QTest::newRow("exponent -5 scientific") << 0.00001f << "1e-05";
    QTest::newRow("small, plain") << 0.000251f << "0.000251";
    QTest::newRow("six integer digits") << 123456.0f << "123456";
    QTest::newRow("rounding carries to 100000") << 99999.95f << "100000";
    QTest::newRow("rounding carries to 1e+06") << 999999.5f << "1e+06";
    QTest::newRow("tie to even") << 1234565.0f << "1.23456e+06";
    QTest::newRow("seven digits") << 1234567.0f << "1.23457e+06";
    QTest::newRow("negative") << -3.5f << "-3.5";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative zero") << -0.0f << "-0";
    QTest::newRow("infinity") << inf << "inf";
    QTest::newRow("negative infinity") << -inf << "-inf";
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << "nan";
    QTest::newRow("nan with sign bit") << -std::numeric_limits<float>::quiet_NaN() << "-nan";
    QTest::newRow("longest finite") << -1.17549435e-38f << "-1.17549e-38";
}

void TestZahltext::num2txt()
{
    QFETCH(float, value);
    QFETCH(QString, text);

    engine e;
    const char first = e.num2txt(value);
    QCOMPARE(QString::fromLatin1(e.txt), text);
    QCOMPARE(first, text.toLatin1().at(0));
    QVERIFY(!QFileInfo::exists("temp"));
    QCOMPARE(QString::fromStdString(zahlText(value)), text);
}

void TestZahltext::shorterTextReplacesLonger()
{
    engine e;
    e.num2txt(-1.17549435e-38f);
    e.num2txt(7.0f);
    QCOMPARE(QByteArray(e.txt), QByteArray("7"));
}

void TestZahltext::inMemoryTextAgrees()
{
    // Many values at once are written without a stream; the texts must not
    // tell the two ways apart.
    std::vector<std::uint32_t> bits = {0x00000000, 0x80000000, 0x7f800000, 0xff800000,
                                       0x7fc00000, 0xffc00000, 0x7fa00001, 0xffa00001,
                                       0x7fffffff, 0xffffffff, 0x00000001, 0x80000001,
                                       0x007fffff, 0x00800000, 0x7f7fffff, 0xff7fffff};
    // Around every power of ten and every point where six digits round up to
    // the next one, where the plain and the exponent notation meet.
    for (int e = -45; e <= 38; ++e) {
        for (const double edge : {std::pow(10.0, e), std::pow(10.0, e) * (1 - 5e-7)}) {
            const auto centre = std::bit_cast<std::uint32_t>(static_cast<float>(edge));
            for (std::uint32_t k = centre - 300; k != centre + 300; ++k)
                if ((k & 0x7f800000) != 0x7f800000)
                    bits.insert(bits.end(), {k, k | 0x80000000});
        }
    }
    std::uint64_t state = 0x9e3779b97f4a7c15;
    for (int i = 0; i < 2000000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        bits.push_back(static_cast<std::uint32_t>(state));
    }

    int wrong = 0;
    QByteArray report;
    for (const std::uint32_t b : bits) {
        const float value = std::bit_cast<float>(b);
        char fast[16];
        const std::string window = zahlText(value);
        const std::string_view made(fast, zahlTextIn(fast, value) - fast);
        if (made != window && ++wrong <= 8)
            report += "\n  bits " + QByteArray::number(b, 16) + ": window " +
                      QByteArray::fromStdString(window) + ", in memory " +
                      QByteArray(made.data(), made.size());
    }
    QVERIFY2(wrong == 0, qPrintable(QString::number(wrong) + " of " + QString::number(bits.size()) +
                                    " texts differ" + report));
}

// Every float that lies exactly half way between two six-digit texts, and
// its neighbours: where the in-memory text must round to even on the exact
// value, against the C library's %g.
void TestZahltext::inMemoryTextAtTies()
{
    std::vector<float> ties;
    // Below 10^6: odd * 2^(-j-1) with its six digits odd * 5^j / 2.
    for (int j = 0; j <= 50; ++j) {
        const double five = std::pow(5.0, j);
        for (auto odd = std::uint32_t(std::ceil(2e5 / five)) | 1;
             odd * five < 2e6 && odd < (1u << 24); odd += 2)
            ties.push_back(std::ldexp(float(odd), -j - 1));
    }
    // From 10^6: 5^q * odd * 2^(q-1), its six digits odd / 2.
    for (std::uint32_t q = 1, five = 5; five * 200001ull < (1u << 24); ++q, five *= 5)
        for (std::uint32_t odd = 200001; odd < 2000000 && five * odd < (1u << 24); odd += 2)
            ties.push_back(std::ldexp(float(five * odd), int(q) - 1));
    QVERIFY(ties.size() > 2000000);
    QVERIFY(std::find(ties.begin(), ties.end(), 1234565.0f) != ties.end());
    QVERIFY(std::find(ties.begin(), ties.end(), 100000.5f) != ties.end());

    int wrong = 0;
    std::size_t checked = 0;
    QByteArray report;
    for (const float tie : ties) {
        const auto centre = std::bit_cast<std::uint32_t>(tie);
        for (std::uint32_t b = centre - 2; b != centre + 3; ++b) {
            const float value = std::bit_cast<float>(b);
            char fast[16], libc[32];
            const std::string_view made(fast, zahlTextIn(fast, value) - fast);
            const int n = std::snprintf(libc, sizeof libc, "%g", double(value));
            ++checked;
            if (made != std::string_view(libc, std::size_t(n)) && ++wrong <= 8)
                report += "\n  bits " + QByteArray::number(b, 16) + ": %g " + libc +
                          ", in memory " + QByteArray(made.data(), made.size());
        }
    }
    QVERIFY2(wrong == 0, qPrintable(QString::number(wrong) + " of " + QString::number(checked) +
                                    " texts differ" + report));
}

void TestZahltext::scratchFileHoldsTextAlone()
{
    // An "rm" first on the path keeps a copy of the scratch file before it goes.
    QTemporaryDir bin;
    const QString rm = bin.filePath("rm");
    writeFile(rm, "#!/bin/sh\ncp temp seen-by-rm\nexec /bin/rm \"$@\"\n");
    QVERIFY(QFile::setPermissions(rm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);

    engine e;
    e.num2txt(-2.98492f);
    qputenv("PATH", path);

    QCOMPARE(readAll("seen-by-rm"), QByteArray("-2.98492"));
    QVERIFY(!QFileInfo::exists("temp"));
}

void TestZahltext::existingTempIsLeftAlone_data()
{
    QTest::addColumn<bool>("asLink");
    QTest::newRow("a file of the user's") << false;
    QTest::newRow("a link to another file") << true;
}

void TestZahltext::existingTempIsLeftAlone()
{
    QFETCH(bool, asLink);

    const QByteArray mine = "precious\nnotes\n";
    writeFile(asLink ? "target" : "temp", mine);
    if (asLink)
        QVERIFY(QFile::link("target", "temp"));

    engine e;
    QByteArray printed = captureStdout([&] { QCOMPARE(e.num2txt(12.3456789f), '1'); });
    QCOMPARE(QByteArray(e.txt), QByteArray("12.3457"));
    QCOMPARE(printed, QByteArray());
    QCOMPARE(QFileInfo("temp").isSymLink(), asLink);
    QCOMPARE(readAll("temp"), mine);
    if (asLink)
        QCOMPARE(readAll("target"), mine);
}

void TestZahltext::unwritableDirectory()
{
    // Not even root may create a file here.
    QVERIFY(QDir::setCurrent("/proc"));
    engine e;
    std::strcpy(e.txt, "left over");
    QByteArray printed = captureStdout([&] { QCOMPARE(e.num2txt(1013.0f), '\0'); });
    QCOMPARE(printed, QByteArray("\n\nKann temporaere Datei nicht anlegen\n\n"));
    QCOMPARE(e.txt[0], '\0');
}

void TestZahltext::pointWhateverTheLocale()
{
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Komma));
    const std::string text = zahlText(1234.5f);
    engine e;
    e.num2txt(0.25f);
    std::locale::global(before);
    QCOMPARE(QString::fromStdString(text), QStringLiteral("1234.5"));
    QCOMPARE(QByteArray(e.txt), QByteArray("0.25"));
}

void TestZahltext::scratchWriteFails()
{
    engine e;
    const QByteArray printed = withFileSizeLimit(
        0, [&] { return e.num2txt(-10.841f) == '-' && QByteArray(e.txt) == "-10.841"; });
    QCOMPARE(printed, QByteArray());
    QVERIFY(!QFileInfo::exists("temp"));
}

QTEST_APPLESS_MAIN(TestZahltext)
#include "tst_zahltext.moc"
