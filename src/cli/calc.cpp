// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "calc.h"

#include "auswahl.h"
#include "bereich.h"
#include "i18n.h"
#include "messages.h"
#include "numbers.h"
#include "output.h"
#include "readloop.h"
#include "text.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Written straight to the descriptor with write(), not through Output, and the result of the write
// is not checked.
void usage(int errorFd)
{
    const std::string text =
        std::string(_("Usage: brumo-calc [--list] [--no-header] [--decimal-comma] [-f LIST] "
                      "[--missing=LIST] [T H P RH | FILE...]\n")) +
        _("Try 'brumo-calc --help' for more information.\n");
    [[maybe_unused]] const ssize_t n = ::write(errorFd, text.data(), text.size());
}

// In paragraphs, each a message of its own, as translators work on them.
const char *const helpText[] = {
    N_("Usage: brumo-calc [OPTION]... T H P RH\n"
       "  or:  brumo-calc [OPTION]... [FILE]...\n"
       "Compute Brumo's moist-air values for one point or for every line of the FILEs.\n"),
    N_("A point is four numbers: air temperature (degrees Celsius), altitude (m),\n"
       "sea-level pressure (hPa) and relative humidity (%). Input lines hold them\n"
       "separated by blanks, tabs, semicolons or commas; empty lines, lines of\n"
       "separators only and lines starting with # are skipped, and so is a first\n"
       "line whose fields are not numbers (column names). A decimal comma is read\n"
       "wherever the comma does not separate fields. Files may be UTF-8 (with or\n"
       "without byte order mark), UTF-16 with byte order mark or Windows-1252, with\n"
       "LF, CR LF or CR line ends; a first line sep=; sets the separator.\n"
       "With no FILE, or when FILE is -, read standard input.\n"),
    N_("  -f, --fields=LIST    read the four numbers from these columns of each line\n"
       "                         and pass every line through with the fifteen values\n"
       "                         added; LIST is four entries, each a column number\n"
       "                         (from 1), a column name from the header line (in\n"
       "                         double quotes if it holds a comma), or =NUMBER for\n"
       "                         a fixed value: -f 3,=120,11,4\n"
       "      --missing=LIST   marks of missing readings, such as -999,---,None: a\n"
       "                         line holding one gets no values and no message;\n"
       "                         a number matches in any spelling (-999.0, -999,0)\n"
       "      --station-pressure\n"
       "                       the pressure given is at the station's height, not\n"
       "                         at sea level: the values are computed from it on;\n"
       "                         a column whose name says sea level is refused\n"
       "      --pressure=WHERE the pressure given is at the station or at sea level\n"
       "                         (station, sea-level), whatever its column's name\n"
       "                         says; without, a column whose name says station is\n"
       "                         refused\n"
       "      --units=LIST     the units the readings are written in, such as\n"
       "                         F,ft,inHg or K,Pa: F, K, 0.1C; ft; Pa, kPa, 0.1hPa,\n"
       "                         inHg, mmHg; fraction (0.86 for 86 %)\n"
       "      --header-line=N  line N is the header line; the lines before it are\n"
       "                         left out (metadata, as Open-Meteo writes)\n"
       "      --data-line=N    line N is the first data line of a table with no\n"
       "                         header line; the lines before it are left out\n"
       "                         (the eight records of an EPW weather file)\n"
       "      --no-plausibility\n"
       "                       no warning for values no weather has had\n"
       "      --decimal-comma  write numbers with a decimal comma\n"
       "      --list           one value per line with the window's captions\n"
       "      --no-header      leave out the lines of column names and units\n"
       "      --help           display this help and exit\n"
       "      --version        output version information and exit\n"),
    N_("Output is semicolon-separated UTF-8: the four inputs (with --fields, every\n"
       "field of the line, padded or cut to the header's width), then the fifteen\n"
       "values in the order of Brumo_export.csv, each written as the window writes\n"
       "it. A row appears as soon as its line is read. Columns chosen by name are\n"
       "looked for in the first line that holds them all, a comment line too.\n"),
    N_("A point is computed only above absolute zero, at a pressure and station\n"
       "pressure above 0 and a humidity from 0 to 100 %. A line that cannot be read\n"
       "or lies outside is reported on standard error; the others are still\n"
       "computed, and with --fields it keeps its row with empty values. A value\n"
       "that no surface weather has had (-90 to 60 degrees Celsius, 870 to 1090 hPa\n"
       "at sea level, -430 to 8850 m) is computed but named once per input with its\n"
       "likely cause; nines only there (-99.9, 9999) are an undeclared missing mark.\n"
       "In --missing, a comma between digits (-99,9) is refused: write -99.9, or\n"
       "'-99, 9' for two marks.\n"),
    N_("Exit status: 0 if every line was read, 1 if any was rejected, an input was\n"
       "no text, a second table was left or the output could not be written, 2 for\n"
       "a wrong command line, a column name that no header line has or two columns\n"
       "share, or a column whose name says another pressure or unit than the one\n"
       "read.\n"),
    N_("Example, the weather service's hourly files joined, -999 where missing:\n"
       "  join -t';' -1 2 -2 2 --header tu.txt p0.txt |\n"
       "    brumo-calc --missing=-999 -f TT_TU,=48,P,RF_TU\n"
       "and its 10-minute readings, whose pressure is the station's:\n"
       "  brumo-calc --station-pressure --missing=-999 \\\n"
       "    -f TT_10,=1213,PP_10,RF_10 tu10.txt\n"),
};

// Every command-line error ends here: the message, then the usage hint, then exit status 2.
int wrongUsage(const std::string &text, int errorFd)
{
    report(text, errorFd);
    usage(errorFd);
    return 2;
}

// Any path that stat() reaches counts, a directory too. brumoCalc uses this so that four operands
// naming files are not taken for a point.
bool isFile(std::string_view name)
{
    struct stat st;
    return ::stat(std::string(name).c_str(), &st) == 0;
}

// Marks of missing readings that a reading could equal: "--missing: 9 is a
// plausible temperature and humidity; ...".
std::vector<std::string> plausibleMarks(const RunOptions &options)
{
    // Without --fields the default selection applies, so all four quantities count as read from
    // columns.
    const Auswahl columns = options.columns.value_or(Auswahl());
    std::vector<std::string> warnings;
    for (const std::string &mark : options.missing.numbers()) {
        std::vector<const char *> names;
        for (const Groesse g : groessen) {
            // The mark as a reading of g would be read, in its unit.
            float value = std::strtof(mark.c_str(), nullptr);
            std::string ignored;
            leseIn(options.einheiten[g], mark, false, value, ignored);
            // A quantity given as a fixed value is never compared with marks, so it is left out of
            // the warning.
            if ((columns.spalte(g) != 0 || !columns.name(g).empty()) &&
                plausibel(g, options.ortsdruck).enthaelt(value))
                names.push_back(groessenName(g));
        }
        if (names.empty())
            continue;
        // "temperature, pressure and humidity"
        std::string list = names[0];
        // Builds the list pairwise, with "and" before the last name: three names give
        // "temperature, altitude", then "temperature, altitude and humidity".
        for (std::size_t k = 1; k < names.size(); ++k)
            // TRANSLATORS: a list of quantities: "temperature, altitude and humidity".
            list = format(k + 1 == names.size() ? _("%s and %s") : _("%s, %s"), {list, names[k]});
        warnings.push_back(format(
            _("warning: --missing: %1$s is a plausible %2$s; readings of %1$s get no values"),
            {mark, list}));
    }
    return warnings;
}

} // namespace

// Options are read left to right and may follow operands until "--". Checks that need every option
// come after the loop. Then either one point is computed, or each input is read by one ReadLoop,
// whose status becomes the exit status.
int brumoCalc(const std::vector<std::string_view> &args, int outFd, int errorFd)
{
    // The qualified call reaches the file-level wrongUsage(), not this lambda of the same name, so
    // every early return through it gives 2.
    const auto wrongUsage = [errorFd](const std::string &text) {
        return ::wrongUsage(text, errorFd);
    };
    const std::size_t argc = args.size();
    Output out(outFd, errorFd);
    RunOptions options;
    std::vector<std::string_view> operands;
    // After "--" every argument is an operand, even one starting with a dash.
    bool readOptions = true;
    for (std::size_t i = 0; i < argc; ++i) {
        const std::string_view arg = args[i];
        std::string_view list;
        bool fields = false;
        // A long option with a value, as --name=VALUE or --name VALUE.
        std::string_view value;
        bool noValue = false;
        // Matches "--name VALUE", taking the next argument and advancing i, or "--name=VALUE". The
        // '=' test keeps a longer option with the same prefix from matching. At the last argument
        // it still matches but sets noValue, so the branch can report the missing argument.
        const auto withValue = [&](std::string_view name) {
            if (arg == name) {
                noValue = i + 1 == argc;
                if (!noValue)
                    value = args[++i];
                return true;
            }
            if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
                value = arg.substr(name.size() + 1);
                return true;
            }
            return false;
        };
        if (readOptions && arg == "--") {
            readOptions = false;
        } else if (readOptions && arg == "--list") {
            options.asList = true;
        } else if (readOptions && arg == "--no-header") {
            options.withHeader = false;
        } else if (readOptions && arg == "--decimal-comma") {
            options.decimalComma = true;
        } else if (readOptions && arg == "--station-pressure") {
            options.ortsdruck = true;
        } else if (readOptions && withValue("--pressure")) {
            if (noValue)
                return wrongUsage(format(_("option '%s' requires an argument"), {"--pressure"}));
            if (value != "station" && value != "sea-level")
                return wrongUsage(format(_("--pressure: %s is no pressure; it is \"station\" or "
                                           "\"sea-level\""),
                                         {quoted(value)}));
            // druckGesagt records that the choice was explicit. For ortsdruck, the last of
            // --station-pressure and --pressure wins.
            options.ortsdruck = value == "station";
            options.druckGesagt = true;
        } else if (readOptions && withValue("--units")) {
            if (noValue)
                return wrongUsage(format(_("option '%s' requires an argument"), {"--units"}));
            std::string why;
            if (!options.einheiten.set(value, why))
                return wrongUsage(format(_("--units: %s"), {why}));
        } else if (readOptions && arg == "--no-plausibility") {
            options.plausibility = false;
        } else if (readOptions && (withValue("--header-line") || withValue("--data-line"))) {
            // Both options share one parser. The name is recovered from the argument, so the
            // message and the field set match what was typed.
            const std::string_view option =
                arg.starts_with("--header-line") ? "--header-line" : "--data-line";
            if (noValue)
                return wrongUsage(format(_("option '%s' requires an argument"), {option}));
            std::size_t line = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), line);
            // from_chars alone reads the leading digits of "3x" as 3 without error, so the whole
            // value is tested too. 0 is refused because lines count from 1.
            if (!isDigits(value) || error != std::errc() || line == 0)
                return wrongUsage(format(_("%s: %s is not a line number; lines count from 1"),
                                         {option, quoted(value)}));
            (arg.starts_with("--header-line") ? options.headerLine : options.dataLine) = line;
        } else if (readOptions && (arg == "-f" || arg == "--fields")) {
            // -f and --fields take the next argument whatever it holds, even one starting with a
            // dash.
            if (i + 1 == argc)
                return wrongUsage(
                    arg == "-f" ? format(_("option requires an argument -- '%s'"), {"f"})
                                : format(_("option '%s' requires an argument"), {"--fields"}));
            list = args[++i];
            fields = true;
        } else if (readOptions && arg.starts_with("--fields=")) {
            list = arg.substr(9);
            fields = true;
        } else if (readOptions && arg.starts_with("-f") && !isNumber(arg, true)) {
            list = arg.substr(2);
            fields = true;
        } else if (readOptions && withValue("--missing")) {
            if (noValue)
                return wrongUsage(format(_("option '%s' requires an argument"), {"--missing"}));
            std::string why;
            if (!options.missing.set(value, why))
                return wrongUsage(format(_("--missing: %s"), {why}));
        } else if (readOptions && arg == "--help") {
            // The paragraphs are only marked with N_() and are translated here, at print time,
            // with a blank line between them.
            for (std::size_t k = 0; k < std::size(helpText); ++k) {
                if (k)
                    out.text("\n");
                out.text(_(helpText[k]));
            }
            out.flush();
            return 0;
        } else if (readOptions && arg == "--version") {
            out.text("brumo-calc (Brumo) " BRUMO_VERSION "\n"
                     "Copyright (c) 2026 Brumo-Team\n"
                     "License MIT: <https://opensource.org/licenses/MIT>\n");
            out.flush();
            return 0;
        } else if (readOptions && arg.size() > 1 && arg[0] == '-' && !isNumber(arg, true)) {
            return wrongUsage(arg[1] == '-'
                                  ? format(_("unrecognized option '%s'"), {arg})
                                  : format(_("invalid option -- '%s'"), {arg.substr(1, 1)}));
        } else {
            operands.push_back(arg);
        }
        // Each list is parsed as soon as it is seen, and a later -f replaces an earlier one.
        if (fields) {
            Auswahl auswahl;
            std::string why;
            if (!auswahl.setze(list, why))
                return wrongUsage(format(_("--fields: %s"), {why}));
            options.columns = std::move(auswahl);
        }
    }

    // Units are applied once every option is read, so --units counts whether it comes before or
    // after -f: with -f 1,=400,3,4 --units=ft the fixed altitude is read in feet.
    if (options.columns) {
        std::string why;
        if (!options.columns->setzeEinheiten(options.einheiten, why))
            return wrongUsage(format(_("--fields: %s"), {why}));
    }
    if (options.headerLine && options.dataLine)
        return wrongUsage(_("--header-line and --data-line exclude each other: a table has a "
                            "header line or none"));
    if (options.dataLine && options.columns && options.columns->mitNamen())
        return wrongUsage(_("--data-line: a table without a header line has no column names; "
                            "choose the columns by their numbers"));

    // Four operands are a point when one of them is a number and none a file.
    std::size_t numbers = 0;
    bool anyFile = false;
    for (std::string_view o : operands) {
        numbers += isNumber(o, true);
        anyFile = anyFile || isFile(o);
    }
    // Four operands form a point only without --fields, when at least one reads as a number and
    // none is an existing path. "20 120 1013 50" is a point; four file names are inputs.
    const bool onePoint = !options.columns && operands.size() == 4 && numbers > 0 && !anyFile;
    // Operands that are all numbers but form no point, such as "20 120 1013", are refused rather
    // than opened as files.
    if (!options.columns && !onePoint && !operands.empty() && numbers == operands.size())
        return wrongUsage(format(_("a point needs four numbers (temperature, altitude, pressure, "
                                   "humidity), got %s"),
                                 {std::to_string(operands.size())}));

    // Warnings about plausible marks come once, before any input is read, and only while the
    // plausibility check is on.
    if (options.plausibility)
        for (const std::string &warning : plausibleMarks(options))
            report(warning, errorFd);

    ExitStatus status;
    ReadLoop loop(out, options, status);
    // The point goes through a default Auswahl (columns 1 to 4, exactly four fields) given the
    // pressure, plausibility and unit options, so it meets the same tests as a line of four
    // fields.
    if (onePoint) {
        // Read as a line of four fields would be, decimal commas and all.
        std::vector<Field> fields;
        for (const std::string_view o : operands)
            fields.push_back({o, true});
        Punkt p;
        std::string why;
        Auswahl four;
        four.setzeOrtsdruck(options.ortsdruck);
        four.setzePlausibel(options.plausibility);
        std::string ignored; // no fixed values
        four.setzeEinheiten(options.einheiten, ignored);
        switch (four.waehle(fields, Separator::Blanks, options.missing, p, why)) {
        case Auswahl::Ergebnis::Fehler:
        case Auswahl::Ergebnis::LeeresFeld:
        case Auswahl::Ergebnis::ZuVieleFelder:
            report(why, errorFd);
            return 1;
        // A point that is a declared missing mark prints nothing and leaves the status as it is.
        case Auswahl::Ergebnis::Fehlt:
            break;
        case Auswahl::Ergebnis::Gelesen:
            loop.point(p);
            break;
        }
    } else {
        // With no operand, standard input is read, as "-" would do.
        if (operands.empty())
            operands.push_back("-");
        for (std::string_view o : operands) {
            if (o == "-") {
                loop.read(STDIN_FILENO, _("standard input"), true);
            } else if (const int fd = ::open(std::string(o).c_str(), O_RDONLY | O_CLOEXEC);
                       fd >= 0) {
                loop.read(fd, std::string(o));
                ::close(fd);
            } else {
                // errno is saved before any other call can change it. The failure is reported with
                // the input's name, the status is marked failed, and the next operand is still
                // tried.
                const int error = errno;
                out.message(wherePrefix(o) + std::strerror(error));
                status.failed();
            }
            // Status 2 stops the run: the remaining inputs are not opened and finish() is skipped.
            if (status.value() == 2)
                break;
        }
    }
    if (status.value() != 2)
        loop.finish();
    // Flushes what Output still holds before the status is returned.
    out.flush();
    return status.value();
}
