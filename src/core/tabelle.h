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
#include <semaphore>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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
    ~Tabelle() override;
    Tabelle(const Tabelle &) = delete;
    Tabelle &operator=(const Tabelle &) = delete;

    // The lines of column names and units of four-column rows.
    void kopf();

    // The row of one point.
    void punkt(const Punkt &p);

    // Reads one input to its end, name naming it in messages.
    void lies(int fd, const std::string &name);

    // 0 if every line was read, 1 if any was not, 2 if the columns asked for
    // were not in the header line.
    int status() const;
    void fehler()
    {
        if (status_ == 0)
            status_ = 1;
    }

  private:
    // What becomes of a data line. Two of them, each with its own engine,
    // fields and output, work on the two halves of many lines at once.
    class Werk
    {
      public:
        Werk(const Tabelle &t, Ausgabe &out) : t_(t), out_(out) {}
        // Splits a line; the separator is the line's own without --fields.
        const std::vector<Feld> &teile(std::string_view &zeile, Trenner &trenner,
                                       std::size_t hoechstens = std::size_t(-1));
        void zeile(std::string_view zeile, std::size_t nr);
        void punkt(const Punkt &p);
        void ablehnen(std::size_t nr, const std::string &why);
        bool fehler = false;

      private:
        void feldZeile(std::string_view zeile, const std::vector<Feld> *felder, const Werte *w);
        void liste(const Punkt &p, const Werte &w);
        void listenzeile(std::string_view caption, std::string_view value);
        char *zahl(char *o, std::string_view text) const;
        char *wert(char *o, float v) const;
        char *werte(char *o, const Werte &w) const;

        const Tabelle &t_;
        Ausgabe &out_;
        Felder felder_;
        engine e_;
        std::size_t gelistet_ = 0;
    };

    struct Zeile {
        std::string_view text;
        std::size_t nr;
    };

    bool zeile(std::string_view zeile, std::size_t nr) override;
    void zuLang(std::size_t nr) override;
    void warten() override;
    void gelesen() override;

    void verarbeite();
    void helfer();
    void feldKopf(const std::vector<Feld> &felder, bool namen);

    Ausgabe &out_;
    const Einstellungen ein_;
    Auswahl auswahl_;
    Zeilenleser leser_;

    // The input being read.
    const std::string *name_ = nullptr;
    bool ersteZeile_ = true;
    Trenner trenner_ = Trenner::Leer;

    bool kopfGeschrieben_ = false;
    int status_ = 0;
    Werk haupt_;

    // Lines read but not yet worked on, and the second thread with its half.
    std::vector<Zeile> gesammelt_;
    Ausgabe gehalten_{-1};
    Werk neben_;
    std::thread faden_;
    bool ohneFaden_ = false;
    std::binary_semaphore los_{0}, fertig_{0};
    const Zeile *von_ = nullptr, *bis_ = nullptr;
    bool ende_ = false;
};

#endif
