// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "readloop.h"

#include "i18n.h"

#include "bereich.h"
#include "invariant.h"
#include "numbers.h"
#include "tablestart.h"
#include "text.h"
#include "zahltext.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// More lines wait for the rows of those before.
constexpr std::size_t mostPending = 4096;

// Where columns are chosen by number, the lines that show where the table
// starts: its title, a description (33 lines in a test reference year file),
// a line of names and lines of readings.
constexpr std::size_t mostSampled = 64;
constexpr std::size_t mostSampledBytes = std::size_t(1) << 18;

// A first line "sep=;" as Excel writes and reads it.
std::optional<char> separatorLine(std::string_view line)
{
    // The separator may itself be a tab or a blank, which trimming would take.
    if (line.size() == 5 && line.substr(0, 4) == "sep=")
        return line[4];
    line = trim(line);
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
        line = line.substr(1, line.size() - 2);
    if (line.size() == 5 && line.substr(0, 4) == "sep=")
        return line[4];
    return std::nullopt;
}

// The fields of a line up to the last that is not empty.
std::size_t usedWidth(const std::vector<Field> &fields)
{
    std::size_t n = fields.size();
    while (n > 0 && trim(fields[n - 1].text).empty())
        --n;
    return n;
}

} // namespace

ReadLoop::ReadLoop(Output &out, RunOptions options, ExitStatus &status)
    : out_(out), options_(std::move(options)), auswahl_(options_.columns.value_or(Auswahl())),
      status_(status), main_(out_), scheduler_(out_)
{
    context_.status = &status_;
    context_.auswahl = &auswahl_;
    context_.marks = &options_.missing;
    context_.dialect.wholeLines = options_.columns.has_value();
    context_.asList = options_.asList;
    context_.decimalComma = options_.decimalComma;
    auswahl_.setzeOrtsdruck(options_.ortsdruck);
    auswahl_.setzePlausibel(options_.plausibility);
    context_.ortsdruck = options_.ortsdruck;
    context_.plausibility = options_.plausibility;
}

void ReadLoop::plainHeader()
{
    headerDue_ = false;
    if (headerWritten_ || options_.asList || !options_.withHeader || options_.columns)
        return;
    headerWritten_ = true;
    writePlainHeader(out_, options_.ortsdruck);
}

void ReadLoop::finish()
{
    if (headerDue_)
        plainHeader();
}

void ReadLoop::point(const Punkt &p)
{
    context_.inputName.clear();
    Werte w;
    // A point refused gets its message alone, as one that cannot be read.
    if (!main_.compute(context_, p, 0, w)) {
        headerDue_ = false;
        return;
    }
    plainHeader();
    main_.writer().write(context_, p, w);
    main_.checkPlausible(context_, p, 0);
    implausible(main_.takeTally());
}

void ReadLoop::read(int fd, const std::string &name)
{
    ++inputs_;
    context_.inputName = name;
    context_.dialect.separator.reset();
    state_ = State::FirstLine;
    afterEmpty_ = false;
    keyDecided_ = false;
    context_.keyField = false;
    account_ = {};
    sampling_ = context_.dialect.wholeLines && !auswahl_.mitNamen() && !options_.headerLine;
    sampled_.clear();
    sampledNumbers_.clear();
    sampledBytes_ = 0;
    headerSearch_.restart();
    const ReadEnd end = reader_.read(fd, *this);
    if (status_.value() == 2)
        return;
    if (!end.notText.empty()) {
        headerDue_ = false; // nothing at all goes out for it
        out_.message(wherePrefix(name) + end.notText);
        status_.failed();
        return;
    }
    endOfInput();
    if (end.error) {
        out_.message(wherePrefix(name) + format(_("read error: %s"), {std::strerror(end.error)}));
        status_.failed();
    }
}

void ReadLoop::message(std::size_t number, const std::string &why)
{
    out_.message(wherePrefix(context_.inputName, number) + why);
}

void ReadLoop::endOfInput()
{
    if (sampling_)
        endSample();
    if (state_ == State::InQuotedHeader) {
        // Read as the first line it would have been, a data line or the header.
        joined_.push_back(std::move(open_));
        open_.clear();
        state_ = State::BeforeData;
        beforeData(joined_.back(), openFrom_);
        if (state_ != State::InQuotedCell) {
            message(openFrom_,
                    _("a quote opened in this line is not closed by the end of the input"));
            status_.failed();
        }
    }
    if (state_ == State::InQuotedCell) {
        message(openFrom_, _("a quote opened in this line is not closed by the end of the input"));
        status_.failed();
        joined_.push_back(std::move(open_));
        open_.clear();
        state_ = State::InData;
        pending_.push_back({joined_.back(), openFrom_});
    }
    if (state_ == State::UnderHeader)
        state_ = State::InData; // the header is complete
    workOnPending();
    InputTally t = main_.takeTally();
    t.add(scheduler_.takeTally());
    BRUMO_INVARIANT(t.addsUp());
    BRUMO_INVARIANT(account_.others() + t.records() == account_.read);
    if ((state_ == State::FirstLine || state_ == State::BeforeData) && auswahl_.mitNamen() &&
        status_.value() != 2) {
        noHeader(false);
        return;
    }
    summary(t);
}

// What is said once about an input's lines, when it ends.
void ReadLoop::summary(const InputTally &t)
{
    const std::string where = wherePrefix(context_.inputName);
    if (const LineCount &n = t.longer; n.lines) {
        const std::string than = widthInput_ != inputs_ ? widthFrom_
                                 : hasHeader_           ? _("the header line")
                                                        : _("the first line");
        out_.message(
            where +
            aboutLines(n.lines, n.first,
                       _("line %s has more fields than %s; the extra fields follow the values"),
                       plural("%s line (the first: line %s) has more fields than %s; the extra "
                              "fields follow the values",
                              "%s lines (the first: line %s) have more fields than %s; the extra "
                              "fields follow the values",
                              n.lines),
                       {than}));
    }
    if (const LineCount &n = t.emptyField; n.lines)
        out_.message(where + aboutLines(n.lines, n.first,
                                        _("line %s has an empty field where a reading belongs; if "
                                          "empty fields mark missing readings, say so: "
                                          "--missing='\"\"'"),
                                        plural("%s line (the first: line %s) has an empty field "
                                               "where a reading belongs; if empty fields mark "
                                               "missing readings, say so: --missing='\"\"'",
                                               "%s lines (the first: line %s) have an empty field "
                                               "where a reading belongs; if empty fields mark "
                                               "missing readings, say so: --missing='\"\"'",
                                               n.lines)));
    if (const LineCount &n = t.manyFields; n.lines)
        out_.message(where + aboutLines(n.lines, n.first,
                                        _("line %s has more than four fields; to read four of "
                                          "their columns, choose them with -f (see brumo-calc "
                                          "--help)"),
                                        plural("%s line (the first: line %s) has more than four "
                                               "fields; to read four of their columns, choose "
                                               "them with -f (see brumo-calc --help)",
                                               "%s lines (the first: line %s) have more than four "
                                               "fields; to read four of their columns, choose "
                                               "them with -f (see brumo-calc --help)",
                                               n.lines)));
    if (const LineCount &n = t.statistics; n.lines)
        out_.message(where + aboutLines(n.lines, n.first,
                                        _("line %s is a row of statistics (%s) under the table, "
                                          "not a reading; it gets no values"),
                                        plural("%s line (the first: line %s) is a row of "
                                               "statistics (%s) under the table, not a reading; "
                                               "it gets no values",
                                               "%s lines (the first: line %s) are rows of "
                                               "statistics (%s) under the table, not readings; "
                                               "they get no values",
                                               n.lines),
                                        {quoted(t.statisticsKey)}));
    implausible(t);
    // Rejected lines are named one by one; lines with a declared gap are not.
    // Of an input where none gave a point, that is said once as well.
    if (!t.points && !t.missing && t.rejected > 1) {
        // TRANSLATORS: how many lines the input has ("5 lines").
        out_.message(where + format(_("no line gave a point: all %s were rejected"),
                                    {countedLines(t.rejected)}));
    } else if (t.missing && !t.points) {
        const std::size_t rejected = t.rejected;
        // TRANSLATORS: the number of lines with a declared missing reading, then how many lines the
        // input has ("5 lines").
        std::string what = format(plural("no line gave a point: %s of %s has a reading declared "
                                         "missing",
                                         "no line gave a point: %s of %s have a reading declared "
                                         "missing",
                                         t.missing),
                                  {std::to_string(t.missing), countedLines(t.lines)});
        if (rejected)
            what += format(plural(", %s were rejected", ", %s were rejected", rejected),
                           {std::to_string(rejected)});
        out_.message(where + what);
    }
}

// Values no surface weather has had: computed, but named, with their likely
// cause.
void ReadLoop::implausible(const InputTally &t)
{
    // Each at its first line, in the order of the lines, with how many more
    // there are.
    std::vector<std::pair<LineCount, std::string>> warnings;
    if (const LineCount &n = t.stationLike.count; n.lines)
        warnings.push_back({n, format(_("%s hPa at %s m is about the air pressure at that "
                                        "height, not at sea level (the pressure at the station? "
                                        "then say so: --station-pressure)"),
                                      {quoted(t.stationLike.text), quoted(t.altitude)})});
    for (const Groesse g : groessen) {
        const InputTally::Implausible &i = t.implausible[std::size_t(g)];
        if (!i.count.lines)
            continue;
        const Spanne s = plausibel(g, context_.ortsdruck);
        // "-90 to 60 degrees Celsius"
        const char *range = g == Groesse::Temperatur ? _("%s to %s degrees Celsius")
                            : g == Groesse::Hoehe    ? _("%s to %s m")
                            : context_.ortsdruck     ? _("%s to %s hPa at a station")
                                                     : _("%s to %s hPa at sea level");
        warnings.push_back(
            {i.count,
             // TRANSLATORS: a quantity, the reading as written, the range ("-90 to 60 degrees
             // Celsius"), the likely cause.
             format(_("%s %s is beyond what surface weather has had (%s; %s), computed all the "
                      "same"),
                    {groessenName(g), quoted(i.text),
                     format(range, {zahlText(s.von), zahlText(s.bis)}),
                     wahrscheinlicheUrsache(g, i.wert, i.text, context_.ortsdruck, i.hoehe)})});
    }
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const auto &a, const auto &b) { return a.first.first < b.first.first; });
    for (const auto &[n, what] : warnings) {
        std::string more;
        if (n.lines > 1)
            more = format(plural("; so do %s more line", "; so do %s more lines", n.lines - 1),
                          {std::to_string(n.lines - 1)});
        out_.message(wherePrefix(context_.inputName, n.first) +
                     format(_("warning: %s"), {what + more}));
    }
}

bool ReadLoop::line(std::string_view line, std::size_t number)
{
    if (sampling_)
        return sample(line, number);
    ++account_.read;
    if (state_ == State::InQuotedCell || state_ == State::InQuotedHeader) {
        // The quoted cell goes on: the line break is part of it. Only the new
        // bytes are looked at, so a quote that is never closed costs no more
        // than the lines it takes.
        const bool header = state_ == State::InQuotedHeader;
        if (open_.size() + 1 + line.size() > LineReader::longest) {
            message(openFrom_,
                    format(_("a quote opened in this line is not closed within %s bytes"),
                           {std::to_string(LineReader::longest)}));
            status_.failed();
            open_.clear();
            account_.unread += 2; // its first line and this one; those between went on it
            state_ = header ? State::BeforeData : State::InData;
            return true;
        }
        ++account_.continued;
        open_ += '\n';
        open_ += line;
        quotes_.feed("\n");
        quotes_.feed(line);
        if (quotes_.open())
            return true;
        joined_.push_back(std::move(open_));
        open_.clear();
        if (header) {
            state_ = State::BeforeData;
            return beforeData(joined_.back(), openFrom_);
        }
        state_ = State::InData;
        dataLine(joined_.back(), openFrom_);
        return true;
    }
    if (state_ == State::OtherTable) {
        ++account_.unread;
        return true;
    }
    if (trim(line).empty()) {
        ++account_.skipped;
        afterEmpty_ = state_ == State::InData || state_ == State::UnderHeader;
        return true;
    }
    if (state_ == State::FirstLine || state_ == State::BeforeData) {
        if (options_.headerLine && number < options_.headerLine) {
            ++account_.preamble;
            state_ = State::BeforeData;
            return true;
        }
        // A header cell with a line break in it (Alt+Enter in a spreadsheet).
        if (std::memchr(line.data(), '"', line.size())) {
            quotes_ = QuoteScanner(context_.dialect.separator ? *context_.dialect.separator
                                                              : separatorOf(line));
            quotes_.feed(line);
            if (quotes_.open()) {
                open_.assign(line);
                openFrom_ = number;
                state_ = State::InQuotedHeader;
                return true;
            }
        }
        return beforeData(line, number);
    }
    // With --fields every line after the header keeps its row, a comment too.
    const bool skipped = isSkippedLineFast(line);
    const bool keptComment = skipped && keepsComments() && isCommentLine(line);
    if (keptComment) {
        // One line whatever it holds, in its place: under the header among
        // the header's rows while they wait.
        if (state_ == State::UnderHeader && headerPending_) {
            ++account_.skipped;
            headerRows_.push_back({std::string(line), number});
        } else
            dataLine(line, number);
        return true;
    }
    if (skipped) {
        ++account_.skipped;
        return true;
    }
    if (state_ == State::UnderHeader) {
        if (headerGoesOn(line, number)) {
            ++account_.header;
            return true;
        }
        state_ = State::InData;
    }
    // A comment is no table's header: the empty line still counts after it.
    if (std::exchange(afterEmpty_, false) && context_.dialect.wholeLines &&
        otherTable(line, number)) {
        ++account_.unread;
        return true;
    }
    record(line, number);
    return true;
}

bool ReadLoop::sample(std::string_view line, std::size_t number)
{
    // A sep= line says what the separator is.
    if (std::all_of(sampled_.begin(), sampled_.end(),
                    [](const std::string &l) { return trim(l).empty(); }) &&
        separatorLine(line)) {
        endSample();
        return this->line(line, number);
    }
    sampled_.emplace_back(line);
    sampledNumbers_.push_back(number);
    sampledBytes_ += line.size() + 1;
    if (sampled_.size() == mostSampled || sampledBytes_ >= mostSampledBytes)
        return endSample();
    return true;
}

// Reads the sampled lines from where the table starts; those before it are
// named once, and where it starts with a line of names, how to say so.
bool ReadLoop::endSample()
{
    sampling_ = false;
    const std::vector<std::string_view> lines(sampled_.begin(), sampled_.end());
    std::size_t from = 0;
    bool names = false;
    if (const std::optional<TableStart> table = findTable(lines, auswahl_)) {
        context_.dialect.separator = table->separator;
        from = table->first;
        names = table->header;
    }
    std::size_t preamble = 0;
    for (std::size_t i = 0; i < from; ++i) {
        ++account_.read;
        if (isSkippedLine(lines[i]))
            ++account_.skipped;
        else
            ++preamble;
    }
    account_.preamble += preamble;
    if (preamble) {
        const std::string number = std::to_string(sampledNumbers_[from]);
        const std::string before = format(
            plural("%s line before it is left out", "%s lines before it are left out", preamble),
            {std::to_string(preamble)});
        message(sampledNumbers_[from],
                format(_("warning: %s"),
                       {names ? format(_("the table seems to start here, with its line of names; "
                                         "%s (to say so: --header-line=%s)"),
                                       {before, number})
                              : format(_("the table seems to start here, without a line of "
                                         "names; %s"),
                                       {before})}));
    }
    for (std::size_t i = from; i < lines.size(); ++i)
        if (!line(lines[i], sampledNumbers_[i]))
            return false;
    return true;
}

// Rows pass through with --fields, and then a comment keeps its row; a list
// has no place for it.
bool ReadLoop::keepsComments() const
{
    return context_.dialect.wholeLines && !options_.asList;
}

// Whether a line's chosen fields hold names or units, not readings: none is a
// number and one at least is text that is not a declared gap. Units hold no
// digit at all: "2.6 °C" is a reading with its unit, a date a reading too.
bool ReadLoop::holdsNames(std::string_view line, Names kind)
{
    Separator separator;
    const std::vector<Field> &fields = context_.dialect.split(splitter_, line, separator);
    if (!auswahl_.istKopf(fields, separator))
        return false;
    bool text = false;
    for (const Groesse g : groessen) {
        const std::size_t c = auswahl_.spalte(g);
        if (c == 0 || c > fields.size())
            continue;
        const std::string_view t = trim(fields[c - 1].text);
        if (kind == Names::Units && std::any_of(t.begin(), t.end(), isDigit))
            return false;
        text = text || (!t.empty() && !options_.missing.isMarkText(t));
    }
    return text;
}

// A line right under the header that holds no reading (units, a second line
// of names) belongs to the header: it goes out under the header lines, as it
// came, with no values.
bool ReadLoop::headerGoesOn(std::string_view line, std::size_t number)
{
    if (linesUnderHeader_ == mostLinesUnderHeader || !holdsNames(line, Names::Units))
        return false;
    ++linesUnderHeader_;
    if (headerPending_)
        headerRows_.push_back({std::string(line), number});
    return true;
}

// After an empty line, a line of names starts another table, whose columns
// are not the ones chosen: the rest of the input is left, and said so.
bool ReadLoop::otherTable(std::string_view line, std::size_t number)
{
    if (!holdsNames(line, Names::Names))
        return false;
    workOnPending();
    message(number, format(_("another table starts here (a line of names after an empty line); "
                             "its lines are not read under the columns of the first (to read it, "
                             "say where its header is: --header-line=%s)"),
                           {std::to_string(number)}));
    status_.failed();
    state_ = State::OtherTable;
    return true;
}

// A data line, or the start of a record that a quoted cell carries on into
// the next line.
void ReadLoop::record(std::string_view line, std::size_t number)
{
    if (context_.dialect.wholeLines && std::memchr(line.data(), '"', line.size())) {
        quotes_ = QuoteScanner(*context_.dialect.separator);
        quotes_.feed(line);
        if (quotes_.open()) {
            open_.assign(line);
            openFrom_ = number;
            state_ = State::InQuotedCell;
            return;
        }
    }
    dataLine(line, number);
}

void ReadLoop::dataLine(std::string_view line, std::size_t number)
{
    if (!keyDecided_ && context_.dialect.wholeLines && !isCommentLine(line))
        decideKeyField(line);
    if (options_.asList) {
        main_.line(context_, line, number); // the list's blank lines count the points
        return;
    }
    pending_.push_back({line, number});
    if (pending_.size() == mostPending)
        workOnPending();
}

// Whether the first field is a key that the data rows fill with a number, a
// date or a time, so that a word there is a row of statistics: told by the
// input's first data line, where the first column is not chosen.
void ReadLoop::decideKeyField(std::string_view line)
{
    keyDecided_ = true;
    for (const Groesse g : groessen)
        if (auswahl_.spalte(g) == 1)
            return;
    Separator separator;
    const std::vector<Field> &fields = context_.dialect.split(splitter_, line, separator, 2);
    const std::string_view key = fields.empty() ? std::string_view() : trim(fields[0].text);
    context_.keyField = !key.empty() && isDigit(key[0]);
}

// The lines before the data: sep=X, then the header line or the first data line.
bool ReadLoop::beforeData(std::string_view line, std::size_t number)
{
    // From --header-line on, the first line that is not empty is the header,
    // whatever it holds.
    const bool header = options_.headerLine != 0;
    if (std::exchange(state_, State::BeforeData) == State::FirstLine && !header) {
        if (const std::optional<char> sep = separatorLine(line)) {
            if (const std::optional<Separator> separator = separatorNamed(*sep)) {
                ++account_.header;
                context_.dialect.separator = separator;
                return true;
            }
            ++account_.unread;
            message(number, format(_("%s: brumo-calc reads fields separated by ; , tabs or blanks"),
                                   {quoted(line)}));
            status_.failed();
            return false;
        }
    }
    if (auswahl_.mitNamen())
        return findHeader(line, number);

    if (!header && isSkippedLine(line)) {
        ++account_.skipped;
        return true;
    }
    // Column names, or the first data line.
    Dialect &dialect = context_.dialect;
    if (dialect.wholeLines && !dialect.separator)
        dialect.separator = separatorOf(line);
    std::string_view trimmed = line;
    Separator separator;
    const std::vector<Field> &fields = dialect.split(splitter_, trimmed, separator);
    const bool names = header || auswahl_.istKopf(fields, separator);
    startData(fields, names);
    if (names)
        ++account_.header;
    else
        record(line, number);
    return true;
}

// Columns chosen by name: the lines before the header are left out.
bool ReadLoop::findHeader(std::string_view line, std::size_t number)
{
    const std::vector<Field> *fields;
    Separator separator;
    switch (
        headerSearch_.look(line, number, context_.dialect.separator, auswahl_, fields, separator)) {
    case HeaderSearch::Look::NotYet:
        ++account_.preamble;
        return true;
    case HeaderSearch::Look::GivenUp:
        ++account_.preamble;
        noHeader(true);
        return false;
    case HeaderSearch::Look::Found:
        ++account_.header;
        break;
    }
    std::string why;
    if (!auswahl_.loeseNamen(*fields, why)) {
        message(number, format(_("--fields: %s"), {why}));
        status_.wrongUsage();
        return false;
    }
    context_.dialect.separator = separator;
    startData(*fields, true);
    return true;
}

// No line held every name asked for.
void ReadLoop::noHeader(bool givenUp)
{
    out_.message(wherePrefix(context_.inputName) +
                 format(_("--fields: %s"), {headerSearch_.whyNone(auswahl_, givenUp)}));
    status_.wrongUsage();
}

// The first input to reach its data sets the width of every passed row: its
// header line's up to the last name, or the last chosen column that the line
// has; without a header, the first data line's, its empty fields at the end
// counted as far as the lines of the first batch fill them. Only the input
// widens rows: a column beyond the line does not, and the lines that have it
// give it after the values.
void ReadLoop::startData(const std::vector<Field> &fields, bool names)
{
    state_ = names ? State::UnderHeader : State::InData;
    hasHeader_ = names;
    linesUnderHeader_ = 0;
    if (!context_.dialect.wholeLines) {
        plainHeader();
        return;
    }
    headerDue_ = false;
    if (widthFrom_.empty()) {
        std::size_t width = std::max(usedWidth(fields), std::size_t(1));
        for (const Groesse g : groessen)
            if (auswahl_.spalte(g) <= fields.size())
                width = std::max(width, auswahl_.spalte(g));
        context_.width = width;
        widthFrom_ = format(names ? _("the header line of %s") : _("the first line of %s"),
                            {context_.inputName});
        widthInput_ = inputs_;
        widthUpTo_ = names ? 0 : fields.size();
    }
    if (!options_.asList && options_.withHeader && !headerWritten_) {
        headerPending_ = true;
        headerNames_.clear();
        headerRows_.clear();
        if (names)
            for (const Field &f : fields)
                headerNames_.emplace_back(f.text);
    }
}

// The header of passed rows, once the lines under the header line and the
// first batch of data have had their say.
void ReadLoop::passThroughHeader()
{
    // Lines under the header may still join it.
    if (state_ == State::UnderHeader)
        return;
    if (widthUpTo_) {
        // Without a header: the first batch's empty fields at the end of the
        // first line count where a line fills them.
        Separator separator;
        for (const PendingLine &l : pending_) {
            std::string_view text = l.text;
            const std::vector<Field> &fields =
                context_.dialect.split(splitter_, text, separator, widthUpTo_ + 1);
            context_.width = std::max(context_.width, std::min(usedWidth(fields), widthUpTo_));
        }
        widthUpTo_ = 0;
    }
    if (!headerPending_)
        return;
    headerPending_ = false;
    headerWritten_ = true;
    writePassThroughHeader(out_, auswahl_, headerNames_, hasHeader_, context_.width,
                           options_.ortsdruck);
    for (const auto &[line, number] : headerRows_) {
        Separator separator;
        std::string_view text = line;
        const std::vector<Field> &fields = context_.dialect.split(splitter_, text, separator);
        main_.writer().passedRow(context_, line, AsItCame::scan(context_, line), fields, nullptr,
                                 number);
    }
    headerRows_.clear();
}

void ReadLoop::batchDone()
{
    workOnPending();
}

void ReadLoop::workOnPending()
{
    passThroughHeader();
    if (!pending_.empty())
        scheduler_.work(pending_, context_, main_);
    pending_.clear();
    joined_.clear();
}

void ReadLoop::unreadable(std::size_t number, const std::string &why)
{
    if (sampling_)
        endSample();
    ++account_.read;
    ++account_.unreadable;
    workOnPending();
    main_.reject(context_, number, why);
}

void ReadLoop::aboutToWait()
{
    if (sampling_) {
        endSample();
        workOnPending();
    }
    out_.flush();
}
