// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "druckart.h"
#include "einheit.h"

#include <QtTest>

#include <string>
#include <vector>

// Registering these enums as metatypes lets them serve as QTest data columns through addColumn and
// QFETCH. Without the registration, addColumn<Druckart> and addColumn<Groesse> would not compile.
Q_DECLARE_METATYPE(Druckart)
Q_DECLARE_METATYPE(Groesse)
Q_DECLARE_METATYPE(Einheit)

class TestDruckart : public QObject
{
    Q_OBJECT

  private slots:
    // QtTest runs each test slot once for every row that its matching _data slot adds.
    void names_data();
    void names();
    void units_data();
    void units();
};

// Which pressure a column holds, by its name and the names beside it.
void TestDruckart::names_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("header"); // the other names, separated by ;
    QTest::addColumn<Druckart>("art");

    // The short aliases keep each row on one line. offen is the expected result whenever neither
    // the name nor its neighbours decide the pressure.
    const auto ort = Druckart::Ortsdruck, meer = Druckart::Meereshoehe, offen = Druckart::Unbekannt;
    // The leading spaces in these names are passed through as they are. The same "P" is expected
    // as Ortsdruck beside "P0" and as Meereshoehe when it is the other one, so the neighbouring
    // names can reverse the verdict.
    QTest::newRow("weather service, hourly, station")
        << QByteArray("  P0") << QByteArray("P") << ort;
    QTest::newRow("weather service, hourly, sea level")
        << QByteArray("   P") << QByteArray("P0") << meer;
    QTest::newRow("weather service, 10 minutes") << QByteArray("PP_10") << QByteArray() << ort;
    QTest::newRow("weather service, daily") << QByteArray("  PM") << QByteArray("TMK") << ort;
    // Compare with the row above: "PM" counts as Ortsdruck beside "TMK" but stays Unbekannt beside
    // "PM10", so the other columns choose the case.
    QTest::newRow("PM without the daily product's names")
        << QByteArray("PM") << QByteArray("PM10") << offen;
    QTest::newRow("weather service, moisture") << QByteArray("P_STD") << QByteArray() << ort;
    QTest::newRow("weather service, three a day") << QByteArray("PP_TER") << QByteArray() << ort;
    QTest::newRow("MeteoSwiss, station") << QByteArray("prestas0") << QByteArray() << ort;
    QTest::newRow("MeteoSwiss, QFF") << QByteArray("pp0qffs0") << QByteArray() << meer;
    // "p" is expected to be Ortsdruck beside "pred" or beside "RW;HW", but Unbekannt beside "t;rh"
    // two rows below.
    QTest::newRow("GeoSphere, p beside pred") << QByteArray("p") << QByteArray("pred") << ort;
    QTest::newRow("test reference year, p") << QByteArray("p") << QByteArray("RW;HW") << ort;
    QTest::newRow("p alone says nothing") << QByteArray("p") << QByteArray("t;rh") << offen;
    QTest::newRow("Open-Meteo, with its unit")
        << QByteArray("surface_pressure (hPa)") << QByteArray() << ort;
    QTest::newRow("Open-Meteo, sea level")
        << QByteArray("pressure_msl (hPa)") << QByteArray() << meer;
    QTest::newRow("WeeWX, pressure beside barometer")
        << QByteArray("pressure") << QByteArray("barometer;outTemp") << ort;
    QTest::newRow("pressure alone says nothing")
        << QByteArray("Pressure") << QByteArray("Temp") << offen;
    QTest::newRow("ERA5, sp beside msl") << QByteArray("sp") << QByteArray("t2m;msl") << ort;
    QTest::newRow("SYNOP, pres beside pmer") << QByteArray("pres") << QByteArray("pmer;t") << ort;
    QTest::newRow("SYNOP, pmer") << QByteArray("pmer") << QByteArray() << meer;
    QTest::newRow("a datalogger's barometer") << QByteArray("BP_mbar_Avg") << QByteArray() << ort;
    QTest::newRow("a home station's absolute")
        << QByteArray("ABS Pressure(hPa)") << QByteArray() << ort;
    QTest::newRow("a home station's relative")
        << QByteArray("Rel Pressure(hPa)") << QByteArray() << meer;
    QTest::newRow("a laboratory logger's abs.")
        << QByteArray("abs. Luftdruck [hPa]") << QByteArray() << ort;
    QTest::newRow("Brumo's own export")
        << QByteArray("oertlicher Luftdruck") << QByteArray() << ort;
    // The bracketed "abs" is expected to give Ortsdruck even though the name begins with
    // "Barometer".
    QTest::newRow("a source's name, its word in brackets outweighs it")
        << QByteArray("Barometer (abs)") << QByteArray() << ort;
    QTest::newRow("reduziert") << QByteArray("Luftdruck reduziert") << QByteArray() << meer;
    QTest::newRow("sea level in words") << QByteArray("Sea Level Pressure") << QByteArray() << meer;
    // "abs" alone is not enough: without a pressure word in the name, the result stays Unbekannt.
    QTest::newRow("abs in a name of no pressure")
        << QByteArray("abs humidity") << QByteArray() << offen;
    QTest::newRow("Luftdruck alone says nothing")
        << QByteArray("Luftdruck (hPa)") << QByteArray() << offen;
}

void TestDruckart::names()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, header);
    QFETCH(Druckart, art);

    // Splitting an empty header gives one empty piece, and the isEmpty check drops it, so a
    // QByteArray() header yields no other names.
    std::vector<std::string> others;
    for (const QByteArray &h : header.split(';'))
        if (!h.isEmpty())
            others.push_back(h.toStdString());
    // The column under test goes first in the field list and its neighbours follow. druckart
    // receives both its own name and the whole list, itself included.
    std::vector<Field> fields;
    const std::string own = name.toStdString();
    fields.push_back({own});
    for (const std::string &o : others)
        fields.push_back({o});
    const Druckname d = druckart(own, fields);
    QCOMPARE(d.art, art);
    // quelle must be non-null exactly when a pressure kind is recognised, and null for every
    // Unbekannt row.
    QCOMPARE(d.quelle != nullptr, art != Druckart::Unbekannt);
}

// The unit a column's name states, or none.
void TestDruckart::units_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<Groesse>("groesse");
    QTest::addColumn<int>("einheit"); // -1: none stated

    const auto T = Groesse::Temperatur, H = Groesse::Hoehe, P = Groesse::Luftdruck,
               RH = Groesse::Feuchte;
    // Einheit values are stored as int so that the column can also hold -1 for "no unit stated".
    const auto u = [](Einheit e) { return int(e); };
    // The literal is split after the \xb0 escape because a hex escape keeps consuming hex digits,
    // so a following "F" or "C" would otherwise join the escape.
    QTest::newRow("°F after a dash") << QByteArray("Temp - \xc2\xb0"
                                                   "F")
                                     << QByteArray() << T << u(Einheit::Fahrenheit);
    QTest::newRow("°C in brackets") << QByteArray("Temperatur Ist [\xc2\xb0"
                                                  "C]")
                                    << QByteArray() << T << u(Einheit::Standard);
    QTest::newRow("Fahrenheit as a word")
        << QByteArray("Temperature_Fahrenheit") << QByteArray() << T << u(Einheit::Fahrenheit);
    QTest::newRow("tenths of a degree") << QByteArray("T in 0.1 \xc2\xb0"
                                                      "C")
                                        << QByteArray() << T << u(Einheit::ZehntelGrad);
    QTest::newRow("K in brackets")
        << QByteArray("T (K)") << QByteArray() << T << u(Einheit::Kelvin);
    QTest::newRow("a K alone is no unit") << QByteArray("K") << QByteArray() << T << -1;
    QTest::newRow("inches of mercury after a dash")
        << QByteArray("Barometer - in Hg") << QByteArray() << P << u(Einheit::ZollHg);
    QTest::newRow("hPa in brackets")
        << QByteArray("ABS Pressure(hPa)") << QByteArray() << P << u(Einheit::Standard);
    // "PA" is expected to mean kilopascals only beside "TA;RH". The same name with no header gives
    // no unit (see "the first word names the quantity").
    QTest::newRow("kPa of the flux networks")
        << QByteArray("PA") << QByteArray("TA;RH") << P << u(Einheit::Kilopascal);
    QTest::newRow("ERA5: kelvin") << QByteArray("t2m") << QByteArray("msl;sp") << T
                                  << u(Einheit::Kelvin);
    QTest::newRow("ERA5: pascals")
        << QByteArray("sp") << QByteArray("t2m;msl") << P << u(Einheit::Pascal);
    QTest::newRow("feet") << QByteArray("Elevation (ft)") << QByteArray() << H << u(Einheit::Fuss);
    QTest::newRow("%rF") << QByteArray("Feuchte %rF") << QByteArray() << RH << u(Einheit::Standard);
    QTest::newRow("FLUXNET's PA_F is kPa, not Pa")
        << QByteArray("PA_F") << QByteArray("TA_F") << P << u(Einheit::Kilopascal);
    QTest::newRow("the first word names the quantity")
        << QByteArray("PA") << QByteArray() << P << -1;
    // A unit that belongs to a different quantity than groesse must not be reported: hPa on a
    // temperature column gives -1.
    QTest::newRow("a unit of another quantity")
        << QByteArray("Temp (hPa)") << QByteArray() << T << -1;
    QTest::newRow("no unit") << QByteArray("Temperatur 2m") << QByteArray() << T << -1;
}

void TestDruckart::units()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, header);
    QFETCH(Groesse, groesse);
    QFETCH(int, einheit);

    // Unlike names(), the neighbouring names pass through bedeutungsname before einheitImNamen
    // sees them.
    std::vector<std::string> kopf;
    for (const QByteArray &h : header.split(';'))
        if (!h.isEmpty())
            kopf.push_back(bedeutungsname(h.toStdString()));
    // e starts at Standard. Its value is compared only when a unit is expected, so whatever e
    // holds after a false return is not checked.
    Einheit e = Einheit::Standard;
    // The return value must be true exactly for rows whose einheit is not -1.
    QCOMPARE(einheitImNamen(name.toStdString(), groesse, kopf, e), einheit >= 0);
    if (einheit >= 0)
        QCOMPARE(int(e), einheit);
}

// QTEST_GUILESS_MAIN gives the tests a QCoreApplication without any GUI.
QTEST_GUILESS_MAIN(TestDruckart)
#include "tst_druckart.moc"
