// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "Brumo.h"
#include "beschriftung.h"

#include "berechne.h"
#include "engine.h"
#include "ganzezahl.h"
#include "werte.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>

engine Berechnung;

Brumo::Brumo(QWidget *parent, const char *name) : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    flagTemperatur = 0;
    flagHoehe = 0;
    flagLuftdruck = 0;
    flagFeuchtigkeit = 0;

    setWindowTitle(QStringLiteral("Brumo"));
    resize(420, 600);

    labelProgrammName = new QLabel(QStringLiteral("<h2>Brumoskop</h2>"), this);
    labelAuthor = new QLabel(QStringLiteral("(c) 2026 Brumo-Team"), this);
    labelTemperatur = new QLabel(tr(beschriftung::Temperatur), this);
    labelHoehe = new QLabel(tr(beschriftung::Hoehe), this);
    labelLuftdruck = new QLabel(tr(beschriftung::Luftdruck), this);
    labelFeuchtigkeit = new QLabel(tr(beschriftung::Feuchtigkeit), this);
    labelLuftdruckOrt = new QLabel(tr(beschriftung::LuftdruckOrt), this);
    labelLuftdichte = new QLabel(tr(beschriftung::Luftdichte), this);
    labelTempKelvin = new QLabel(tr(beschriftung::TempKelvin), this);
    labelSaettigungsdruck = new QLabel(tr(beschriftung::Saettigungsdruck), this);
    labelDampfdruck = new QLabel(tr(beschriftung::Dampfdruck), this);
    labelDampfdruck_alt = new QLabel(tr(beschriftung::Dampfdruck_alt), this);
    labelSpezFeuchte1 = new QLabel(tr(beschriftung::SpezFeuchte1), this);
    labelSpezFeuchte2 = new QLabel(tr(beschriftung::SpezFeuchte2), this);
    labelSpezFeuchte_alt = new QLabel(tr(beschriftung::SpezFeuchte_alt), this);
    labelSaettFeuchte1 = new QLabel(tr(beschriftung::SaettFeuchte1), this);
    labelSaettFeuchte2 = new QLabel(tr(beschriftung::SaettFeuchte2), this);
    labelAequivalentTemp = new QLabel(tr(beschriftung::AequivalentTemp), this);
    labelTaupunkt = new QLabel(tr(beschriftung::Taupunkt), this);
    labelTaupunkt_alt = new QLabel(tr(beschriftung::Taupunkt_alt), this);

    // Creation order is also the tab order.
    auto field = [this](QLabel *caption, Qt::Alignment alignment = Qt::AlignRight) {
        auto *edit = new QLineEdit(this);
        edit->setAlignment(alignment);
        caption->setBuddy(edit);
        return edit;
    };
    lineEditEingabeTemperatur = field(labelTemperatur);
    lineEditEingabeHoehe = field(labelHoehe);
    lineEditEingabeLuftdruck = field(labelLuftdruck);
    lineEditEingabeFeuchtigkeit = field(labelFeuchtigkeit);
    lineEditDisplayLuftdruckOrt = field(labelLuftdruckOrt);
    lineEditDisplayLuftdichte = field(labelLuftdichte);
    lineEditDisplayTempKelvin = field(labelTempKelvin);
    lineEditDisplaySaettigungsdruck = field(labelSaettigungsdruck);
    lineEditDisplayDampfdruck = field(labelDampfdruck, Qt::AlignHCenter);
    lineEditDisplayDampfdruck_alt = field(labelDampfdruck_alt);
    lineEditDisplaySpezFeuchte1 = field(labelSpezFeuchte1);
    lineEditDisplaySpezFeuchte2 = field(labelSpezFeuchte2);
    lineEditDisplaySpezFeuchte_alt = field(labelSpezFeuchte_alt);
    lineEditDisplaySaettFeuchte1 = field(labelSaettFeuchte1);
    lineEditDisplaySaettFeuchte2 = field(labelSaettFeuchte2);
    lineEditDisplayAequivalentTemp = field(labelAequivalentTemp);
    lineEditDisplayTaupunkt = field(labelTaupunkt);
    lineEditDisplayTaupunkt_alt = field(labelTaupunkt_alt);

    pushButtonClose = new QPushButton(this);
    pushButtonClose->setObjectName(QStringLiteral("pushButtonClose"));
    pushButtonClose->setText(tr("Programmende"));

    pushButtonStarteBerechnung = new QPushButton(this);
    pushButtonStarteBerechnung->setObjectName(QStringLiteral("pushButtonStarteBerechnung"));
    pushButtonStarteBerechnung->setEnabled(false);
    pushButtonStarteBerechnung->setText(tr("Starte Berechnung"));
    // Enter in a field calculates. Without a default button of its own the
    // dialog would make "Programmende" the default, and Enter would quit.
    pushButtonStarteBerechnung->setDefault(true);

    auto *mainlayout = new QVBoxLayout(this);
    mainlayout->setContentsMargins(11, 11, 11, 11);
    mainlayout->setSpacing(6);
    auto row = [mainlayout](std::initializer_list<QWidget *> widgets) {
        auto *layout = new QHBoxLayout;
        for (QWidget *widget : widgets)
            layout->addWidget(widget, 0, Qt::Alignment());
        mainlayout->addLayout(layout, 0);
    };
    row({labelProgrammName, labelAuthor});
    row({labelTemperatur, lineEditEingabeTemperatur});
    row({labelHoehe, lineEditEingabeHoehe});
    row({labelLuftdruck, lineEditEingabeLuftdruck});
    row({labelFeuchtigkeit, lineEditEingabeFeuchtigkeit});
    row({pushButtonStarteBerechnung, pushButtonClose});
    row({labelLuftdruckOrt, lineEditDisplayLuftdruckOrt});
    row({labelLuftdichte, lineEditDisplayLuftdichte});
    row({labelTempKelvin, lineEditDisplayTempKelvin});
    row({labelSaettigungsdruck, lineEditDisplaySaettigungsdruck});
    row({labelDampfdruck, lineEditDisplayDampfdruck, labelDampfdruck_alt,
         lineEditDisplayDampfdruck_alt});
    row({labelSpezFeuchte1, lineEditDisplaySpezFeuchte1});
    row({labelSpezFeuchte2, lineEditDisplaySpezFeuchte2});
    row({labelSpezFeuchte_alt, lineEditDisplaySpezFeuchte_alt});
    row({labelSaettFeuchte1, lineEditDisplaySaettFeuchte1});
    row({labelSaettFeuchte2, lineEditDisplaySaettFeuchte2});
    row({labelAequivalentTemp, lineEditDisplayAequivalentTemp});
    row({labelTaupunkt, lineEditDisplayTaupunkt});
    row({labelTaupunkt_alt, lineEditDisplayTaupunkt_alt});

    connect(pushButtonClose, &QPushButton::clicked, this, &Brumo::close);
    connect(pushButtonStarteBerechnung, &QPushButton::clicked, this,
            &Brumo::starteBerechnungClicked);
    connect(lineEditEingabeTemperatur, &QLineEdit::textChanged, this, &Brumo::eingabeTemperatur);
    connect(lineEditEingabeHoehe, &QLineEdit::textChanged, this, &Brumo::eingabeHoehe);
    connect(lineEditEingabeLuftdruck, &QLineEdit::textChanged, this, &Brumo::eingabeLuftdruck);
    connect(lineEditEingabeFeuchtigkeit, &QLineEdit::textChanged, this,
            &Brumo::eingabeFeuchtigkeit);
}

void Brumo::eingabe(const QString &text, int &value, int &flag, float &copy)
{
    value = ganzeZahl(text.toLatin1().constData());
    copy = static_cast<float>(value);
    flag = 1;
    if (flagTemperatur == 1 && flagHoehe == 1 && flagLuftdruck == 1 && flagFeuchtigkeit == 1)
        pushButtonStarteBerechnung->setEnabled(true);
}

void Brumo::eingabeTemperatur(const QString &Temp)
{
    eingabe(Temp, Temperatur, flagTemperatur, _Temperatur);
}

void Brumo::eingabeHoehe(const QString &Hoe)
{
    eingabe(Hoe, Hoehe, flagHoehe, _Hoehe);
}

void Brumo::eingabeLuftdruck(const QString &LD)
{
    eingabe(LD, Luftdruck, flagLuftdruck, _Luftdruck);
}

void Brumo::eingabeFeuchtigkeit(const QString &Feu)
{
    eingabe(Feu, Feuchtigkeit, flagFeuchtigkeit, _Feuchtigkeit);
}

void Brumo::starteBerechnungClicked()
{
    const Werte w = berechne(Berechnung, _Temperatur, _Hoehe, _Luftdruck, _Feuchtigkeit);

    // The saturation deficit has no field of its own; it goes to the file only.
    Berechnung.fileexport(w.pO, w.LD, w.tK, w.pS, w.Sd, w.pD, w.dru, w.TP, w.TP2, w.spezF1,
                          w.spezF2, w.feu2, w.saettF1, w.saettF2, w.aequT);

    auto show = [](QLineEdit *field, float value) {
        Berechnung.num2txt(value);
        field->setText(QString::fromLatin1(Berechnung.txt));
    };
    show(lineEditDisplayLuftdruckOrt, w.pO);
    show(lineEditDisplayLuftdichte, w.LD);
    show(lineEditDisplayTempKelvin, w.tK);
    show(lineEditDisplaySaettigungsdruck, w.pS);
    show(lineEditDisplayDampfdruck, w.pD);
    show(lineEditDisplayDampfdruck_alt, Berechnung._dru);
    show(lineEditDisplaySpezFeuchte1, w.spezF1);
    show(lineEditDisplaySpezFeuchte2, w.spezF2);
    show(lineEditDisplaySpezFeuchte_alt, Berechnung._feu2);
    show(lineEditDisplaySaettFeuchte1, w.saettF1);
    show(lineEditDisplaySaettFeuchte2, w.saettF2);
    show(lineEditDisplayAequivalentTemp, w.aequT);
    show(lineEditDisplayTaupunkt, w.TP);
    show(lineEditDisplayTaupunkt_alt, w.TP2);
}
