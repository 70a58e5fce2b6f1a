// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_TABELLE_H
#define BRUMO_TABELLE_H

#include "ausgabe.h"
#include "engine.h"
#include "felder.h"
#include "punkt.h"
#include "zeilen.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// brumo-calc's output: a row, or a block of the list, for every point.
class Tabelle : private Zeilenempfaenger
{
  public:
    struct Einstellungen {
        bool alsListe = false;
        bool mitKopf = true;
        bool dezimalKomma = false;
        // The columns to read; without, four-number lines give four-column rows.
        std::optional<Auswahl> felder;
    };

    Tabelle(Ausgabe &out, Einstellungen einstellungen);

    // The lines of column names and units of four-column rows.
    void kopf();

    // The row of one point.
    void punkt(const Punkt &p);

    // Reads one input to its end, name naming it in messages.
    void lies(int fd, const std::string &name);

    // 0 if every line was read, 1 if any was not, 2 if the columns asked for
    // were not in the header line.
    int status() const
    {
        return status_;
    }
    void fehler()
    {
        if (status_ == 0)
            status_ = 1;
    }

  private:
    bool zeile(std::string_view zeile, std::size_t nr) override;
    void zuLang(std::size_t nr) override;
    void warten() override;

    void ablehnen(std::size_t nr, const std::string &why);
    void feldKopf(const std::vector<Feld> &felder, bool namen);
    void feldZeile(std::string_view zeile, const std::vector<Feld> &felder, const Werte *w);
    void liste(const Punkt &p, const Werte &w);
    void listenzeile(std::string_view caption, std::string_view value);
    char *zahl(char *o, std::string_view text) const;
    char *wert(char *o, float v) const;
    char *werte(char *o, const Werte &w) const;

    Ausgabe &out_;
    const Einstellungen ein_;
    Auswahl auswahl_;
    Zeilenleser leser_;
    Felder felder_;
    engine e_;

    // The input being read.
    const std::string *name_ = nullptr;
    bool ersteZeile_ = true;
    Trenner trenner_ = Trenner::Leer;

    bool kopfGeschrieben_ = false;
    std::size_t gelistet_ = 0;
    int status_ = 0;
};

#endif
