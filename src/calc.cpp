// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

// brumo-calc: Brumo's values for many points at once, one line per point.

#include "beschriftung.h"
#include "engine.h"
#include "punkt.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char *programm = "brumo-calc";
constexpr std::size_t laengsteZeile = 1024;

void meldung(const std::string &text)
{
    std::string line = std::string(programm) + ": " + text + "\n";
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, line.data(), line.size());
}

// Standard output through one buffer of fixed size: memory does not grow with
// the input, and every write error ends the program.
class Ausgabe
{
  public:
    char *platz(std::size_t n)
    {
        if (sizeof puffer - fuellung < n)
            leeren();
        return puffer + fuellung;
    }
    void fertig(char *end)
    {
        fuellung = static_cast<std::size_t>(end - puffer);
    }
    void text(std::string_view s)
    {
        char *p = platz(s.size());
        fertig(static_cast<char *>(std::memcpy(p, s.data(), s.size())) + s.size());
    }
    void leeren()
    {
        std::size_t done = 0;
        while (done < fuellung) {
            const ssize_t n = ::write(STDOUT_FILENO, puffer + done, fuellung - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A reader that has gone away wants nothing more, not a message.
                if (errno != EPIPE)
                    meldung(std::string("write error: ") + std::strerror(errno));
                std::_Exit(1);
            }
            done += static_cast<std::size_t>(n);
        }
        fuellung = 0;
    }

  private:
    char puffer[1 << 16];
    std::size_t fuellung = 0;
};

struct Listenzeile {
    const char *beschriftung;
    float Werte::*wert;
};

// The window's order, with the saturation deficit that it does not show.
const Listenzeile liste[] = {
    {beschriftung::LuftdruckOrt, &Werte::pO},       {beschriftung::Luftdichte, &Werte::LD},
    {beschriftung::TempKelvin, &Werte::tK},         {beschriftung::Saettigungsdruck, &Werte::pS},
    {"Saettigungsdefizit in hPa", &Werte::Sd},      {beschriftung::Dampfdruck, &Werte::pD},
    {beschriftung::Dampfdruck_alt, &Werte::dru},    {beschriftung::SpezFeuchte1, &Werte::spezF1},
    {beschriftung::SpezFeuchte2, &Werte::spezF2},   {beschriftung::SpezFeuchte_alt, &Werte::feu2},
    {beschriftung::SaettFeuchte1, &Werte::saettF1}, {beschriftung::SaettFeuchte2, &Werte::saettF2},
    {beschriftung::AequivalentTemp, &Werte::aequT}, {beschriftung::Taupunkt, &Werte::TP},
    {beschriftung::Taupunkt_alt, &Werte::TP2},
};
const char *const eingabeBeschriftung[4] = {beschriftung::Temperatur, beschriftung::Hoehe,
                                            beschriftung::Luftdruck, beschriftung::Feuchtigkeit};
constexpr std::size_t listenBreite = 52;

class Rechner
{
  public:
    bool alsListe = false;
    bool mitKopf = true;
    bool fehler = false;

    void kopf()
    {
        if (alsListe || !mitKopf)
            return;
        out.text("Temperatur;Hoehe ueber Meeresspiegel;Luftdruck;Luftfeuchtigkeit;");
        out.text(exportSpalten);
        out.text("\nGrad Celsius;Meter;hPa;%;");
        out.text(exportEinheiten);
        out.text("\n");
    }

    void punkt(const Punkt &p)
    {
        const Werte w = berechne(e, p.wert[0], p.wert[1], p.wert[2], p.wert[3]);
        if (alsListe) {
            liste_(p, w);
            return;
        }
        char *o = out.platz(4 * (laengsteZeile + 1) + 15 * 17 + 1);
        for (const std::string_view &t : p.text) {
            o = static_cast<char *>(std::memcpy(o, t.data(), t.size())) + t.size();
            *o++ = ';';
        }
        for (const float v : w.liste()) {
            o = zahlTextIn(o, v);
            *o++ = ';';
        }
        *o++ = '\n';
        out.fertig(o);
    }

    // Reads one input to its end; a read error is reported and ends it.
    void lies(int fd, const std::string &name)
    {
        static char puffer[1 << 16];
        std::string rest;
        bool zuLang = false;
        bool davor = false; // a data line came before: no more header
        std::size_t nr = 0;
        auto zeile = [&](std::string_view z) {
            ++nr;
            if (!z.empty() && z.back() == '\r')
                z.remove_suffix(1);
            if (zuLang || z.size() > laengsteZeile) {
                zuLang = false;
                davor = true;
                ablehnen(name, nr, "line longer than " + std::to_string(laengsteZeile) + " bytes");
                return;
            }
            const std::size_t first = z.find_first_not_of(" \t");
            if (first == std::string_view::npos || z[first] == '#')
                return;
            // A spreadsheet's column names.
            if (!davor && z.find_first_of("0123456789") == std::string_view::npos) {
                davor = true;
                return;
            }
            davor = true;
            Punkt p;
            std::string why;
            if (lesePunkt(z, p, why))
                punkt(p);
            else
                ablehnen(name, nr, why);
        };

        while (true) {
            const ssize_t n = ::read(fd, puffer, sizeof puffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                const int error = errno;
                out.leeren();
                meldung(name + ": read error: " + std::strerror(error));
                fehler = true;
                break;
            }
            if (n == 0)
                break;
            std::size_t start = 0;
            const auto size = static_cast<std::size_t>(n);
            while (start < size) {
                const auto *nl =
                    static_cast<const char *>(std::memchr(puffer + start, '\n', size - start));
                if (!nl) {
                    // Only the line's start is here; keep it, up to what can be accepted.
                    if (!zuLang && rest.size() + (size - start) > laengsteZeile + 1) {
                        zuLang = true;
                        rest.clear();
                    } else if (!zuLang) {
                        rest.append(puffer + start, size - start);
                    }
                    break;
                }
                const std::size_t end = static_cast<std::size_t>(nl - puffer);
                if (rest.empty() || zuLang) {
                    zeile(std::string_view(puffer + start, end - start));
                } else {
                    if (rest.size() + (end - start) > laengsteZeile + 1) {
                        zuLang = true;
                        zeile({});
                    } else {
                        rest.append(puffer + start, end - start);
                        zeile(rest);
                    }
                    rest.clear();
                }
                start = end + 1;
            }
        }
        if (zuLang || !rest.empty())
            zeile(rest);
    }

    void ablehnen(const std::string &name, std::size_t nr, const std::string &why)
    {
        fehler = true;
        // Whatever came before is written first, so that the two streams read in order.
        out.leeren();
        meldung(name + ":" + std::to_string(nr) + ": " + why);
    }

    Ausgabe out;

  private:
    void liste_(const Punkt &p, const Werte &w)
    {
        if (gelistet++)
            out.text("\n");
        for (int k = 0; k < 4; ++k)
            listenzeile(eingabeBeschriftung[k], p.text[k]);
        char zahl[16];
        for (const Listenzeile &l : liste)
            listenzeile(l.beschriftung, std::string_view(zahl, zahlTextIn(zahl, w.*l.wert) - zahl));
    }

    void listenzeile(std::string_view caption, std::string_view value)
    {
        while (!caption.empty() && caption.back() == ' ')
            caption.remove_suffix(1);
        out.text(caption);
        out.text(std::string(listenBreite - caption.size(), ' '));
        out.text(value);
        out.text("\n");
    }

    engine e;
    std::size_t gelistet = 0;
};

void usage()
{
    const std::string text = "Usage: brumo-calc [--list] [--no-header] [T H P RH | FILE...]\n"
                             "Try 'brumo-calc --help' for more information.\n";
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
}

const char hilfe[] =
    "Usage: brumo-calc [OPTION]... T H P RH\n"
    "  or:  brumo-calc [OPTION]... [FILE]...\n"
    "Compute Brumo's moist-air values for one point or for every line of the FILEs.\n"
    "\n"
    "A point is four numbers: air temperature (degrees Celsius), altitude (m),\n"
    "sea-level pressure (hPa) and relative humidity (%). Input lines hold them\n"
    "separated by blanks, tabs, semicolons or commas; empty lines and lines\n"
    "starting with # are skipped, and so is a first line without digits.\n"
    "With no FILE, or when FILE is -, read standard input.\n"
    "\n"
    "      --list       one value per line with the window's captions\n"
    "      --no-header  leave out the lines of column names and units\n"
    "      --help       display this help and exit\n"
    "      --version    output version information and exit\n"
    "\n"
    "Output is semicolon-separated: the four inputs, then the fifteen values in\n"
    "the order of Brumo_export.csv, each written as the window writes it.\n"
    "A line that cannot be read is reported on standard error; the others are\n"
    "still computed.\n"
    "\n"
    "Exit status: 0 if every line was read, 1 if any was rejected or the output\n"
    "could not be written, 2 for a wrong command line.\n";

} // namespace

int main(int argc, char **argv)
{
    static Rechner r;
    std::vector<std::string_view> operanden;
    bool optionen = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionen && arg == "--") {
            optionen = false;
        } else if (optionen && arg == "--list") {
            r.alsListe = true;
        } else if (optionen && arg == "--no-header") {
            r.mitKopf = false;
        } else if (optionen && arg == "--help") {
            r.out.text(hilfe);
            r.out.leeren();
            return 0;
        } else if (optionen && arg == "--version") {
            r.out.text("brumo-calc (Brumo) " BRUMO_VERSION "\n"
                       "Copyright (c) 2026 Brumo-Team\n"
                       "License MIT: <https://opensource.org/licenses/MIT>\n");
            r.out.leeren();
            return 0;
        } else if (optionen && arg.size() > 1 && arg[0] == '-' && !istZahl(arg)) {
            meldung(arg[1] == '-' ? "unrecognized option '" + std::string(arg) + "'"
                                  : "invalid option -- '" + std::string(arg.substr(1, 1)) + "'");
            usage();
            return 2;
        } else {
            operanden.push_back(arg);
        }
    }

    bool nurZahlen = !operanden.empty();
    for (std::string_view o : operanden)
        nurZahlen = nurZahlen && istZahl(o);
    if (nurZahlen && operanden.size() != 4) {
        meldung("a point needs four numbers (temperature, altitude, pressure, humidity), got " +
                std::to_string(operanden.size()));
        usage();
        return 2;
    }

    if (nurZahlen) {
        Punkt p;
        std::string why;
        for (int k = 0; k < 4; ++k) {
            p.text[k] = operanden[k];
            if (!leseZahl(p.text[k], p.wert[k], why)) {
                meldung("field " + std::to_string(k + 1) + " (" + groesse[k] + "): " + why);
                return 1;
            }
        }
        r.kopf();
        r.punkt(p);
    } else if (operanden.empty()) {
        r.kopf();
        r.lies(STDIN_FILENO, "standard input");
    } else {
        r.kopf();
        for (std::string_view o : operanden) {
            if (o == "-") {
                r.lies(STDIN_FILENO, "standard input");
                continue;
            }
            const std::string name(o);
            const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                r.out.leeren();
                meldung(name + ": " + std::strerror(errno));
                r.fehler = true;
                continue;
            }
            r.lies(fd, name);
            ::close(fd);
        }
    }
    r.out.leeren();
    return r.fehler ? 1 : 0;
}
