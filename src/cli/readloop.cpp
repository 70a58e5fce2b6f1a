// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "readloop.h"

#include "i18n.h"

#include "druckart.h"
#include "tablestart.h"
#include "text.h"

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
    std::string why; // the command line's fixed values were read in these units already
    auswahl_.setzeEinheiten(options_.einheiten, why);
    context_.ortsdruck = options_.ortsdruck;
    context_.plausibility = options_.plausibility;
}

void ReadLoop::plainHeader()
{
    header_.due = false;
    if (header_.written || options_.asList || !options_.withHeader || options_.columns)
        return;
    header_.written = true;
    writePlainHeader(out_, options_.ortsdruck, options_.einheiten);
}

void ReadLoop::finish()
{
    if (header_.due)
        plainHeader();
}

void ReadLoop::point(const Punkt &p)
{
    context_.inputName.clear();
    Werte w;
    // A point refused gets its message alone, as one that cannot be read.
    if (!main_.compute(context_, p, 0, w)) {
        header_.due = false;
        return;
    }
    plainHeader();
    main_.writer().write(context_, p, w);
    main_.checkPlausible(context_, p, 0);
    say(plausibilityWarnings(main_.takeTally(), context_.ortsdruck));
}

void ReadLoop::read(int fd, const std::string &name, bool standardInput)
{
    ++inputs_;
    context_.inputName = name;
    context_.dialect.separator.reset();
    state_ = State::FirstLine;
    afterEmpty_ = false;
    // A key in the first field only where that column is no reading.
    key_ = context_.dialect.wholeLines &&
                   std::none_of(groessen.begin(), groessen.end(),
                                [&](Groesse g) { return auswahl_.spalte(g) == 1; })
               ? KeyField::Undecided
               : KeyField::No;
    context_.keyField = false;
    context_.einheitBenannt = {};
    context_.druckBenannt = Druckart::Unbekannt;
    account_ = {};
    sampling_ = context_.dialect.wholeLines && !auswahl_.mitNamen() && !options_.headerLine &&
                !options_.dataLine;
    sampled_.clear();
    sampledNumbers_.clear();
    sampledBytes_ = 0;
    headerSearch_.restart();
    const ReadEnd end = reader_.read(fd, *this, standardInput);
    if (status_.value() == 2)
        return;
    if (!end.notText.empty()) {
        header_.due = false; // nothing at all goes out for it
        // gzip reads standard input as "-".
        out_.message(wherePrefix(name) +
                     format(end.notText, {standardInput ? std::string("-") : shellWord(name)}));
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

void ReadLoop::say(const std::vector<Said> &said)
{
    for (const Said &s : said)
        message(s.line, s.text);
}

// Where the line stands, for its classification.
LineAt ReadLoop::at() const
{
    const bool afterEmpty = afterEmpty_ && context_.dialect.wholeLines;
    switch (state_) {
    case State::FirstLine:
        // From --header-line on, a sep= line is the header too.
        return options_.headerLine || options_.dataLine ? LineAt::BeforeData : LineAt::FirstLine;
    case State::BeforeData:
        return LineAt::BeforeData;
    case State::UnderHeader:
        if (linesUnderHeader_ < mostLinesUnderHeader)
            return afterEmpty ? LineAt::UnderHeaderAfterEmpty : LineAt::UnderHeader;
        break;
    case State::InData:
        break;
    default:
        return LineAt::InData;
    }
    return afterEmpty ? LineAt::AfterEmpty : LineAt::InData;
}

bool ReadLoop::line(std::string_view line, std::size_t number)
{
    // A refusal of the command line, decided where no return value reached
    // the reader (at a pause, or at a line that cannot be read), stops it.
    if (status_.value() == 2)
        return false;
    if (sampling_)
        return sample(line, number);
    ++account_.read;
    switch (state_) {
    case State::InQuotedHeader:
    case State::InQuotedCell:
        return goOnQuoted(line, number);
    case State::OtherTable:
        ++account_.unread;
        return true;
    case State::FirstLine:
    case State::BeforeData:
        if (!trim(line).empty()) {
            if (number < std::max(options_.headerLine, options_.dataLine)) {
                ++account_.preamble;
                state_ = State::BeforeData;
                return true;
            }
            // A header cell with a line break in it (Alt+Enter in a spreadsheet).
            if (opensQuote(line, number, State::InQuotedHeader))
                return true;
        }
        break;
    default:
        break;
    }
    return step(classifier_.classify(line, at(), context_.dialect, key_), line, number);
}

// The transitions: what a line of a kind does in the state the input is in.
bool ReadLoop::step(LineKind kind, std::string_view line, std::size_t number)
{
    switch (state_) {
    case State::FirstLine:
    case State::BeforeData: {
        if (kind == LineKind::Empty) {
            ++account_.skipped;
            return true;
        }
        if (kind == LineKind::SeparatorLine)
            return separatorLine(line, number);
        state_ = State::BeforeData;
        if (auswahl_.mitNamen())
            return findHeader(line, number);
        // From --header-line on, the first line that is not empty is the
        // header, whatever it holds; from --data-line on, there is none.
        const bool forced = options_.headerLine != 0;
        if (!forced && (kind == LineKind::Comment || kind == LineKind::Separators)) {
            ++account_.skipped;
            return true;
        }
        const bool names = forced || (kind == LineKind::Names && !options_.dataLine);
        Dialect &dialect = context_.dialect;
        if (dialect.wholeLines && !dialect.separator)
            dialect.separator = separatorOf(line);
        std::string_view trimmed = line;
        if (names)
            ++account_.header;
        if (!startTable(dialect.split(splitter_, trimmed).fields, names, number))
            return false;
        if (!names)
            record(line, number, kind);
        return true;
    }
    case State::AfterNames: {
        // Names with a reading under them start a table, units and comments
        // between; an empty line, the end, or more text makes them a footer,
        // read as the data lines they are.
        const bool number_ = kind != LineKind::Comment && kind != LineKind::Empty &&
                             kind != LineKind::Separators &&
                             classifier_.holdsNumber(line, context_.dialect);
        if (number_) {
            workOnPending();
            const std::size_t at = held_.front().number;
            message(at, otherTableStartsHere(at));
            status_.failed();
            account_.unread += held_.size() + 1;
            held_.clear();
            state_ = State::OtherTable;
            return true;
        }
        if (kind != LineKind::Empty && kind != LineKind::Separators &&
            held_.size() <= mostLinesUnderHeader) {
            held_.push_back({std::string(line), number, kind});
            return true;
        }
        // The lines may open a quoted cell that this line goes on with.
        releaseNames();
        if (state_ == State::InQuotedCell)
            return goOnQuoted(line, number);
        return step(kind, line, number);
    }
    case State::UnderHeader:
    case State::InData:
        break;
    case State::InQuotedHeader:
    case State::InQuotedCell:
    case State::OtherTable:
        BRUMO_INVARIANT(!"a line of a record or of another table is not classified");
        return true;
    }
    switch (kind) {
    case LineKind::Empty:
        ++account_.skipped;
        afterEmpty_ = true;
        return true;
    case LineKind::Separators:
        ++account_.skipped;
        return true;
    case LineKind::Comment:
        // With --fields every line after the header keeps its row, a comment
        // too: one line whatever it holds, in its place; under the header
        // among the header's rows while they wait.
        if (!keepsComments()) {
            ++account_.skipped;
        } else if (state_ == State::UnderHeader && header_.pending) {
            ++account_.skipped;
            header_.rows.push_back({std::string(line), number});
        } else {
            dataLine(line, number, kind);
        }
        return true;
    case LineKind::Units:
        ++linesUnderHeader_;
        ++account_.header;
        if (header_.pending)
            header_.rows.push_back({std::string(line), number});
        return true;
    case LineKind::Names:
        afterEmpty_ = false;
        held_.assign(1, {std::string(line), number, LineKind::Data});
        state_ = State::AfterNames;
        return true;
    case LineKind::SeparatorLine:
        BRUMO_INVARIANT(!"a sep= line is told only as the first");
        [[fallthrough]];
    case LineKind::Statistics:
    case LineKind::NoKey:
    case LineKind::Data:
        break;
    }
    state_ = State::InData;
    afterEmpty_ = false;
    record(line, number, kind);
    return true;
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
        const std::string_view record = joined_.back();
        step(classifier_.classify(record, at(), context_.dialect, key_), record, openFrom_);
        if (state_ != State::InQuotedCell) {
            message(openFrom_,
                    _("a quote opened in this line is not closed by the end of the input"));
            status_.failed();
        }
    }
    if (state_ == State::AfterNames)
        releaseNames();
    if (state_ == State::InQuotedCell) {
        message(openFrom_, _("a quote opened in this line is not closed by the end of the input"));
        status_.failed();
        joined_.push_back(std::move(open_));
        open_.clear();
        state_ = State::InData;
        pending_.push_back({joined_.back(), openFrom_, openKind_});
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
    say(inputSummary(t, header_.widthInput != inputs_ ? header_.widthFrom : std::string(),
                     header_.hasNames, context_.ortsdruck));
}

bool ReadLoop::sample(std::string_view line, std::size_t number)
{
    // A sep= line says what the separator is; the table is still looked for.
    if (state_ == State::FirstLine &&
        std::all_of(sampled_.begin(), sampled_.end(),
                    [](const std::string &l) { return trim(l).empty(); }) &&
        ::separatorLine(line)) {
        sampling_ = false;
        const bool goOn = this->line(line, number);
        sampling_ = goOn;
        return goOn;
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
    // The table is looked for in records: a quoted cell may hold a line break.
    std::vector<std::string> records;
    std::vector<std::size_t> recordFrom;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        recordFrom.push_back(i);
        records.emplace_back(lines[i]);
        if (!std::memchr(lines[i].data(), '"', lines[i].size()))
            continue;
        QuoteScanner quotes(context_.dialect.separator ? *context_.dialect.separator
                                                       : separatorOf(lines[i]));
        quotes.feed(lines[i]);
        while (quotes.open() && i + 1 < lines.size()) {
            ++i;
            records.back() += '\n';
            records.back() += lines[i];
            quotes.feed("\n");
            quotes.feed(lines[i]);
        }
    }
    std::size_t from = 0;
    bool names = false;
    if (const std::optional<TableStart> table =
            findTable(std::vector<std::string_view>(records.begin(), records.end()), auswahl_,
                      options_.missing, context_.dialect.separator)) {
        context_.dialect.separator = table->separator;
        from = recordFrom[table->first];
        names = table->header;
    }
    // Left out: every line before the table that holds something, a
    // comment too.
    std::size_t preamble = 0;
    for (std::size_t i = 0; i < from; ++i) {
        ++account_.read;
        if (isSkippedLine(lines[i]) && !isCommentLine(lines[i]))
            ++account_.skipped;
        else
            ++preamble;
    }
    account_.preamble += preamble;
    if (preamble)
        message(sampledNumbers_[from], tableStartsHere(preamble, sampledNumbers_[from], names));
    for (std::size_t i = from; i < lines.size(); ++i)
        if (!line(lines[i], sampledNumbers_[i]))
            return false;
    return true;
}

// Whether a quoted cell of the line goes on in the next: then the record is
// kept until its quote closes, in state quoted.
bool ReadLoop::opensQuote(std::string_view line, std::size_t number, State quoted)
{
    if (!std::memchr(line.data(), '"', line.size()))
        return false;
    const Dialect &dialect = context_.dialect;
    quotes_ = QuoteScanner(dialect.separator ? *dialect.separator : separatorOf(line));
    quotes_.feed(line);
    if (!quotes_.open())
        return false;
    open_.assign(line);
    openFrom_ = number;
    state_ = quoted;
    return true;
}

// The quoted cell goes on: the line break is part of it. Only the new bytes
// are looked at, so a quote that is never closed costs no more than the
// lines it takes.
bool ReadLoop::goOnQuoted(std::string_view line, std::size_t number)
{
    const bool header = state_ == State::InQuotedHeader;
    if (open_.size() + 1 + line.size() > LineReader::longest) {
        message(openFrom_, format(_("a quote opened in this line is not closed within %s bytes"),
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
    const std::string_view record = joined_.back();
    if (header) {
        state_ = State::BeforeData;
        return step(classifier_.classify(record, at(), context_.dialect, key_), record, openFrom_);
    }
    (void)number;
    state_ = State::InData;
    dataLine(record, openFrom_, openKind_);
    return true;
}

// A first line sep=X: the input's separator, if brumo-calc reads it.
bool ReadLoop::separatorLine(std::string_view line, std::size_t number)
{
    state_ = State::BeforeData;
    if (const std::optional<Separator> separator = separatorNamed(*::separatorLine(line))) {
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

// Rows pass through with --fields, and then a comment keeps its row; a list
// has no place for it.
bool ReadLoop::keepsComments() const
{
    return context_.dialect.wholeLines && !options_.asList;
}

// A data line, or the start of a record that a quoted cell carries on into
// the next line.
void ReadLoop::record(std::string_view line, std::size_t number, LineKind kind)
{
    if (context_.dialect.wholeLines && opensQuote(line, number, State::InQuotedCell)) {
        openKind_ = kind;
        return;
    }
    dataLine(line, number, kind);
}

void ReadLoop::dataLine(std::string_view line, std::size_t number, LineKind kind)
{
    // The first data row with something in its first field says whether
    // that field is the rows' key: a number, a date or a time.
    if (key_ == KeyField::Undecided && kind == LineKind::Data) {
        std::string_view text = line;
        const std::vector<Field> &fields = context_.dialect.split(splitter_, text, 2).fields;
        if (const std::string_view key = fields.empty() ? std::string_view() : trim(fields[0].text);
            !key.empty()) {
            key_ = isDigit(key[0]) ? KeyField::Yes : KeyField::No;
            context_.keyField = key_ == KeyField::Yes;
        }
    }
    if (options_.asList) {
        main_.line(context_, line, number, kind); // the list's blank lines count the points
        return;
    }
    pending_.push_back({line, number, kind});
    if (pending_.size() == mostPending)
        workOnPending();
}

// Names after an empty line that no table follows, and the lines held with
// them: data lines after all, and comments, in their order.
void ReadLoop::releaseNames()
{
    std::vector<Held> held = std::move(held_);
    held_.clear();
    state_ = State::InData;
    for (Held &h : held) {
        joined_.push_back(std::move(h.text));
        const std::string_view text = joined_.back();
        if (state_ == State::InQuotedCell) {
            // A quote opened above goes on in this line.
            goOnQuoted(text, h.number);
        } else if (h.kind == LineKind::Comment) {
            step(h.kind, text, h.number);
        } else {
            record(text, h.number, h.kind);
        }
    }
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
    return startTable(*fields, true, number);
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
bool ReadLoop::startTable(const std::vector<Field> &fields, bool names, std::size_t number)
{
    if (names && (!pressureAsNamed(fields, number) || !unitsAsNamed(fields, number)))
        return false;
    state_ = names ? State::UnderHeader : State::InData;
    header_.hasNames = names;
    linesUnderHeader_ = 0;
    if (!context_.dialect.wholeLines) {
        plainHeader();
        return true;
    }
    header_.due = false;
    if (header_.widthFrom.empty()) {
        std::size_t width = std::max(usedWidth(fields), std::size_t(1));
        for (const Groesse g : groessen)
            if (auswahl_.spalte(g) <= fields.size())
                width = std::max(width, auswahl_.spalte(g));
        context_.width = width;
        header_.widthFrom = format(names ? _("the header line of %s") : _("the first line of %s"),
                                   {context_.inputName});
        header_.widthInput = inputs_;
        header_.widthUpTo = names ? 0 : fields.size();
    }
    if (!options_.asList && options_.withHeader && !header_.written) {
        header_.pending = true;
        header_.names.clear();
        header_.rows.clear();
        if (names)
            for (const Field &f : fields)
                header_.names.emplace_back(f.text);
    }
    header_.check(inputs_);
    return true;
}

// A pressure column whose name says it holds the other pressure than the one
// the command line takes is refused before a row of it goes out: read as the
// other, every value would be off by some per cent, without a word.
bool ReadLoop::pressureAsNamed(const std::vector<Field> &header, std::size_t number)
{
    const std::size_t column = auswahl_.spalte(Groesse::Luftdruck);
    if (options_.druckGesagt || column == 0 || column > header.size())
        return true;
    const std::string_view name = trim(header[column - 1].text);
    const Druckname d = druckart(name, header);
    context_.druckBenannt = d.art;
    std::string why;
    if (d.art == Druckart::Ortsdruck && !options_.ortsdruck)
        why = format(_("column %s holds the pressure at the station (%s); say so: "
                       "--station-pressure (to read it as sea-level pressure all the same: "
                       "--pressure=sea-level)"),
                     {quoted(name), _(d.quelle)});
    else if (d.art == Druckart::Meereshoehe && options_.ortsdruck)
        why = format(_("column %s holds the pressure at sea level (%s); leave out "
                       "--station-pressure (to read it at the station all the same: "
                       "--pressure=station)"),
                     {quoted(name), _(d.quelle)});
    if (why.empty())
        return true;
    message(number, why);
    status_.wrongUsage();
    return false;
}

// A chosen column whose name states a unit is read in it: with --units where
// brumo-calc's own is not it, and refused before any row without, as a
// reading in the wrong unit is computed into plausible nonsense.
bool ReadLoop::unitsAsNamed(const std::vector<Field> &header, std::size_t number)
{
    std::vector<std::string> kopf;
    for (const Field &f : header)
        kopf.push_back(bedeutungsname(f.text));
    context_.einheitBenannt = {};
    for (const Groesse g : groessen) {
        const std::size_t column = auswahl_.spalte(g);
        if (column == 0 || column > header.size())
            continue;
        const std::string_view name = trim(header[column - 1].text);
        Einheit named;
        if (!einheitImNamen(name, g, kopf, named))
            continue;
        context_.einheitBenannt[std::size_t(g)] = true;
        const Einheit read = options_.einheiten[g];
        if (named == read)
            continue;
        message(number,
                read == Einheit::Standard
                    ? format(_("column %s is in %s, as its name says; say so: --units=%s"),
                             {quoted(name), einheitsWort(named, g), einheitsWort(named, g)})
                    : format(_("column %s is in %s, as its name says, not in %s as "
                               "--units says"),
                             {quoted(name), einheitsWort(named, g), einheitsWort(read, g)}));
        status_.wrongUsage();
        return false;
    }
    return true;
}

// The header of passed rows, once the lines under the header line and the
// first batch of data have had their say.
void ReadLoop::passThroughHeader()
{
    // Lines under the header may still join it.
    if (state_ == State::UnderHeader)
        return;
    if (header_.widthUpTo) {
        // Without a header: the first batch's empty fields at the end of the
        // first line count where a line fills them.
        for (const PendingLine &l : pending_) {
            std::string_view text = l.text;
            const std::vector<Field> &fields =
                context_.dialect.split(splitter_, text, header_.widthUpTo + 1).fields;
            context_.width =
                std::max(context_.width, std::min(usedWidth(fields), header_.widthUpTo));
        }
        header_.widthUpTo = 0;
    }
    if (!header_.pending)
        return;
    header_.pending = false;
    header_.written = true;
    writePassThroughHeader(out_, auswahl_, header_.names, header_.hasNames, context_.width,
                           options_.ortsdruck);
    for (const auto &[line, number] : header_.rows) {
        std::string_view text = line;
        const std::vector<Field> &fields = context_.dialect.split(splitter_, text).fields;
        main_.writer().passedRow(context_, line, AsItCame::scan(context_, line), fields, nullptr,
                                 number);
    }
    header_.rows.clear();
    header_.names.clear();
    header_.check(inputs_);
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
    if (state_ == State::AfterNames)
        releaseNames(); // its lines come before this one
    ++account_.read;
    ++account_.unreadable;
    workOnPending();
    main_.reject(context_, number, why);
}

void ReadLoop::aboutToWait()
{
    // A pause ends the sample once it shows a table: a user typing at a
    // terminal sees each row, and a slow pipe is read as a file would be.
    if (sampling_ &&
        findTable(std::vector<std::string_view>(sampled_.begin(), sampled_.end()), auswahl_,
                  options_.missing, context_.dialect.separator) &&
        endSample())
        workOnPending();
    out_.flush();
}
