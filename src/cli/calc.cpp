// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "calc.h"

#include "auswahl.h"
#include "messages.h"
#include "numbers.h"
#include "output.h"
#include "readloop.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void usage(int errorFd)
{
    const std::string text = "Usage: brumo-calc [--list] [--no-header] [--decimal-comma] [-f LIST] "
                             "[--missing=LIST] [T H P RH | FILE...]\n"
                             "Try 'brumo-calc --help' for more information.\n";
    [[maybe_unused]] const ssize_t n = ::write(errorFd, text.data(), text.size());
}

const char hilfe[] =
    "Usage: brumo-calc [OPTION]... T H P RH\n"
    "  or:  brumo-calc [OPTION]... [FILE]...\n"
    "Compute Brumo's moist-air values for one point or for every line of the FILEs.\n"
    "\n"
    "A point is four numbers: air temperature (degrees Celsius), altitude (m),\n"
    "sea-level pressure (hPa) and relative humidity (%). Input lines hold them\n"
    "separated by blanks, tabs, semicolons or commas; empty lines, lines of\n"
    "separators only and lines starting with # are skipped, and so is a first\n"
    "line whose fields are not numbers (column names). A decimal comma is read\n"
    "wherever the comma does not separate fields. Files may be UTF-8 (with or\n"
    "without byte order mark), UTF-16 with byte order mark or Windows-1252, with\n"
    "LF, CR LF or CR line ends; a first line sep=; sets the separator.\n"
    "With no FILE, or when FILE is -, read standard input.\n"
    "\n"
    "  -f, --fields=LIST    read the four numbers from these columns of each line\n"
    "                         and pass every line through with the fifteen values\n"
    "                         added; LIST is four entries, each a column number\n"
    "                         (from 1), a column name from the header line (in\n"
    "                         double quotes if it holds a comma), or =NUMBER for\n"
    "                         a fixed value: -f 3,=120,11,4\n"
    "      --missing=LIST   marks of missing readings, such as -999,---,None: a\n"
    "                         line holding one gets no values and no message;\n"
    "                         a number matches in any spelling (-999.0, -999,0)\n"
    "      --decimal-comma  write numbers with a decimal comma\n"
    "      --list           one value per line with the window's captions\n"
    "      --no-header      leave out the lines of column names and units\n"
    "      --help           display this help and exit\n"
    "      --version        output version information and exit\n"
    "\n"
    "Output is semicolon-separated UTF-8: the four inputs (with --fields, every\n"
    "field of the line, padded or cut to the header's width), then the fifteen\n"
    "values in the order of Brumo_export.csv, each written as the window writes\n"
    "it. A row appears as soon as its line is read. Columns chosen by name are\n"
    "looked for in the first line that holds them all, a comment line too.\n"
    "\n"
    "A point is computed only above absolute zero, at a pressure and station\n"
    "pressure above 0 and a humidity from 0 to 100 %. A line that cannot be read\n"
    "or lies outside is reported on standard error; the others are still\n"
    "computed, and with --fields it keeps its row with empty values.\n"
    "\n"
    "Exit status: 0 if every line was read, 1 if any was rejected, an input was\n"
    "no text or the output could not be written, 2 for a wrong command line or\n"
    "a column name that no header line has, or two columns share.\n"
    "\n"
    "Example, the weather service's hourly files joined, -999 where missing:\n"
    "  join -t';' -1 2 -2 2 --header tu.txt p0.txt |\n"
    "    brumo-calc --missing=-999 -f TT_TU,=48,P,RF_TU\n";

int wrongUsage(const std::string &text, int errorFd)
{
    report(text, errorFd);
    usage(errorFd);
    return 2;
}

bool istDatei(std::string_view name)
{
    struct stat st;
    return ::stat(std::string(name).c_str(), &st) == 0;
}

} // namespace

int brumoCalc(const std::vector<std::string_view> &args, int outFd, int errorFd)
{
    const auto wrongUsage = [errorFd](const std::string &text) {
        return ::wrongUsage(text, errorFd);
    };
    const std::size_t argc = args.size();
    Output out(outFd, errorFd);
    Settings settings;
    std::vector<std::string_view> operanden;
    bool optionen = true;
    for (std::size_t i = 0; i < argc; ++i) {
        const std::string_view arg = args[i];
        std::string_view liste;
        bool fields = false;
        if (optionen && arg == "--") {
            optionen = false;
        } else if (optionen && arg == "--list") {
            settings.asList = true;
        } else if (optionen && arg == "--no-header") {
            settings.withHeader = false;
        } else if (optionen && arg == "--decimal-comma") {
            settings.decimalComma = true;
        } else if (optionen && (arg == "-f" || arg == "--fields")) {
            if (i + 1 == argc)
                return wrongUsage(arg == "-f" ? "option requires an argument -- 'f'"
                                              : "option '--fields' requires an argument");
            liste = args[++i];
            fields = true;
        } else if (optionen && arg.starts_with("--fields=")) {
            liste = arg.substr(9);
            fields = true;
        } else if (optionen && arg.starts_with("-f") && !isNumber(arg, true)) {
            liste = arg.substr(2);
            fields = true;
        } else if (optionen && (arg == "--missing" || arg.starts_with("--missing="))) {
            std::string_view marks;
            if (arg == "--missing") {
                if (i + 1 == argc)
                    return wrongUsage("option '--missing' requires an argument");
                marks = args[++i];
            } else {
                marks = arg.substr(10);
            }
            std::string why;
            if (!settings.missing.set(marks, why))
                return wrongUsage("--missing: " + why);
        } else if (optionen && arg == "--help") {
            out.text(hilfe);
            out.flush();
            return 0;
        } else if (optionen && arg == "--version") {
            out.text("brumo-calc (Brumo) " BRUMO_VERSION "\n"
                     "Copyright (c) 2026 Brumo-Team\n"
                     "License MIT: <https://opensource.org/licenses/MIT>\n");
            out.flush();
            return 0;
        } else if (optionen && arg.size() > 1 && arg[0] == '-' && !isNumber(arg, true)) {
            return wrongUsage(arg[1] == '-'
                                  ? "unrecognized option '" + std::string(arg) + "'"
                                  : "invalid option -- '" + std::string(arg.substr(1, 1)) + "'");
        } else {
            operanden.push_back(arg);
        }
        if (fields) {
            Auswahl auswahl;
            std::string why;
            if (!auswahl.setze(liste, why))
                return wrongUsage("--fields: " + why);
            settings.columns = std::move(auswahl);
        }
    }

    // Four operands are a point when one of them is a number and none a file.
    std::size_t zahlen = 0;
    bool datei = false;
    for (std::string_view o : operanden) {
        zahlen += isNumber(o, true);
        datei = datei || istDatei(o);
    }
    const bool einPunkt = !settings.columns && operanden.size() == 4 && zahlen > 0 && !datei;
    if (!settings.columns && !einPunkt && !operanden.empty() && zahlen == operanden.size())
        return wrongUsage(
            "a point needs four numbers (temperature, altitude, pressure, humidity), got " +
            std::to_string(operanden.size()));

    ExitStatus status;
    ReadLoop loop(out, settings, status);
    if (einPunkt) {
        // Read as a line of four fields would be, decimal commas and all.
        std::vector<Field> fields;
        for (const std::string_view o : operanden)
            fields.push_back({o, true});
        Punkt p;
        std::string why;
        switch (Auswahl().waehle(fields, Separator::Blanks, settings.missing, p, why)) {
        case Auswahl::Gelesen::Fehler:
            report(why, errorFd);
            return 1;
        case Auswahl::Gelesen::Fehlt:
            break;
        case Auswahl::Gelesen::Punkt:
            loop.point(p);
            break;
        }
    } else {
        if (operanden.empty())
            operanden.push_back("-");
        for (std::string_view o : operanden) {
            if (o == "-") {
                loop.read(STDIN_FILENO, "standard input");
            } else if (const int fd = ::open(std::string(o).c_str(), O_RDONLY | O_CLOEXEC);
                       fd >= 0) {
                loop.read(fd, std::string(o));
                ::close(fd);
            } else {
                const int error = errno;
                out.message(wherePrefix(o) + std::strerror(error));
                status.failed();
            }
            if (status.value() == 2)
                break;
        }
    }
    if (status.value() != 2)
        loop.finish();
    out.flush();
    return status.value();
}
