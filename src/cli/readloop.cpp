// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "readloop.h"

#include "numbers.h"
#include "text.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// More lines wait for the rows of those before.
constexpr std::size_t mostPending = 4096;

// Where a header line is looked for: it is at the top, after a few lines of
// preamble at most, and input that follows a log must not wait for the end.
constexpr std::size_t headerWithin = 100;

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

ReadLoop::ReadLoop(Output &out, Settings settings, ExitStatus &status)
    : out_(out), settings_(std::move(settings)), auswahl_(settings_.columns.value_or(Auswahl())),
      status_(status), mainWriter_(out_), scheduler_(out_)
{
    context_.status = &status_;
    context_.auswahl = &auswahl_;
    context_.marks = &settings_.missing;
    context_.dialect.wholeLines = settings_.columns.has_value();
    context_.asList = settings_.asList;
    context_.decimalComma = settings_.decimalComma;
}

void ReadLoop::plainHeader()
{
    headerDue_ = false;
    if (headerWritten_ || settings_.asList || !settings_.withHeader || settings_.columns)
        return;
    headerWritten_ = true;
    writePlainHeader(out_);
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
    if (!mainWriter_.compute(context_, p, 0, w)) {
        headerDue_ = false;
        return;
    }
    plainHeader();
    mainWriter_.write(context_, p, w);
}

void ReadLoop::read(int fd, const std::string &name)
{
    ++inputs_;
    context_.inputName = name;
    context_.dialect.separator.reset();
    firstLine_ = true;
    headerSearch_ = 0;
    inData_ = false;
    bestGuess_.clear();
    bestGuessNames_ = 0;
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
        out_.message(wherePrefix(name) + "read error: " + std::strerror(end.error));
        status_.failed();
    }
}

void ReadLoop::message(std::size_t number, const std::string &why)
{
    out_.message(wherePrefix(context_.inputName, number) + why);
}

void ReadLoop::endOfInput()
{
    if (!open_.empty()) {
        message(openFrom_, "a quote opened in this line is not closed by the end of the input");
        status_.failed();
        joined_.push_back(std::move(open_));
        open_.clear();
        pending_.push_back({joined_.back(), openFrom_});
    }
    workOnPending();
    if (!inData_ && auswahl_.mitNamen() && status_.value() != 2) {
        noHeader(0);
        return;
    }
    RowWriter::Longer longer = mainWriter_.takeLonger();
    const RowWriter::Longer side = scheduler_.takeLonger();
    if (side.lines && (!longer.lines || side.first < longer.first))
        longer.first = side.first;
    longer.lines += side.lines;
    if (longer.lines)
        out_.message(wherePrefix(context_.inputName) + std::to_string(longer.lines) +
                     (longer.lines == 1 ? " line" : " lines") + " (the first: line " +
                     std::to_string(longer.first) + ") " + (longer.lines == 1 ? "has" : "have") +
                     " more fields than " +
                     (widthInput_ != inputs_ ? widthFrom_
                      : hasHeader_           ? "the header line"
                                             : "the first line") +
                     "; the extra fields follow the values");
}

bool ReadLoop::line(std::string_view line, std::size_t number)
{
    if (!open_.empty()) {
        // The quoted cell goes on: the line break is part of it. Only the new
        // bytes are looked at, so a quote that is never closed costs no more
        // than the lines it takes.
        if (open_.size() + 1 + line.size() > LineReader::longest) {
            message(openFrom_, "a quote opened in this line is not closed within " +
                                   std::to_string(LineReader::longest) + " bytes");
            status_.failed();
            open_.clear();
            return true;
        }
        open_ += '\n';
        open_ += line;
        quotes_.feed("\n");
        quotes_.feed(line);
        if (quotes_.open())
            return true;
        joined_.push_back(std::move(open_));
        open_.clear();
        dataLine(joined_.back(), openFrom_);
        return true;
    }
    if (trim(line).empty())
        return true;
    if (!inData_)
        return beforeData(line, number);
    if (isSkippedLine(line))
        return true;
    record(line, number);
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
            return;
        }
    }
    dataLine(line, number);
}

void ReadLoop::dataLine(std::string_view line, std::size_t number)
{
    if (settings_.asList) {
        mainWriter_.line(context_, line, number); // the list's blank lines count the points
        return;
    }
    pending_.push_back({line, number});
    if (pending_.size() == mostPending)
        workOnPending();
}

// The lines before the data: sep=X, then the header line or the first data line.
bool ReadLoop::beforeData(std::string_view line, std::size_t number)
{
    if (std::exchange(firstLine_, false)) {
        if (const std::optional<char> sep = separatorLine(line)) {
            if (const std::optional<Separator> separator = separatorNamed(*sep)) {
                context_.dialect.separator = separator;
                return true;
            }
            message(number,
                    quoted(line) + ": brumo-calc reads fields separated by ; , tabs or blanks");
            status_.failed();
            return false;
        }
    }
    if (auswahl_.mitNamen())
        return findHeader(line, number);

    if (isSkippedLine(line))
        return true;
    // Column names, or the first data line.
    Dialect &dialect = context_.dialect;
    if (dialect.wholeLines && !dialect.separator)
        dialect.separator = separatorOf(line);
    std::string_view trimmed = line;
    Separator separator;
    const std::vector<Field> &fields = dialect.split(splitter_, trimmed, separator);
    const bool names = auswahl_.istKopf(fields, separator);
    startData(fields, names);
    if (!names)
        record(line, number);
    return true;
}

// Columns chosen by name: the header is the first line that holds them all,
// a comment line too; the lines before it are left out.
bool ReadLoop::findHeader(std::string_view line, std::size_t number)
{
    std::string_view text = line;
    const std::size_t first = text.find_first_not_of(" \t");
    if (text[first] == '#')
        text = trim(text.substr(first + 1));
    const Separator separator =
        context_.dialect.separator ? *context_.dialect.separator : separatorOf(text);
    const std::vector<Field> &fields = splitter_.split(text, separator);
    if (!auswahl_.hatAlleNamen(fields)) {
        // Kept for the message should no line hold them all: the line with
        // the most fields that are names.
        std::size_t names = 0;
        for (const Field &f : fields)
            names += !trim(f.text).empty() && !isNumber(trim(f.text), true);
        if (bestGuess_.empty() || names > bestGuessNames_) {
            bestGuess_.assign(text);
            bestGuessNames_ = names;
        }
        if (++headerSearch_ == headerWithin) {
            noHeader(number);
            return false;
        }
        return true;
    }
    std::string why;
    if (!auswahl_.loeseNamen(fields, why)) {
        message(number, "--fields: " + why);
        status_.wrongUsage();
        return false;
    }
    context_.dialect.separator = separator;
    startData(fields, true);
    return true;
}

// No line held every name asked for: the message shows what the line that
// looks most like a header holds.
void ReadLoop::noHeader(std::size_t number)
{
    std::string why;
    if (bestGuess_.empty()) {
        why = "the input has no header line";
    } else {
        FieldSplitter splitter;
        const std::string_view guess = bestGuess_;
        if (auswahl_.loeseNamen(splitter.split(guess, separatorOf(guess)), why))
            why = "no line holds all the columns asked for";
    }
    if (number)
        why += " (looked for in the first " + std::to_string(headerWithin) + " lines)";
    out_.message(wherePrefix(context_.inputName) + "--fields: " + why);
    status_.wrongUsage();
}

// The first input to reach its data sets the width of every passed row: its
// header line's up to the last name, or the last chosen column that the line
// has. Only the input widens rows: a column beyond the line does not, and the
// lines that have it give it after the values.
void ReadLoop::startData(const std::vector<Field> &fields, bool names)
{
    inData_ = true;
    hasHeader_ = names;
    if (!context_.dialect.wholeLines) {
        plainHeader();
        return;
    }
    if (widthFrom_.empty()) {
        std::size_t width = std::max(usedWidth(fields), std::size_t(1));
        for (const Groesse g : groessen)
            if (auswahl_.spalte(g) <= fields.size())
                width = std::max(width, auswahl_.spalte(g));
        context_.width = width;
        widthFrom_ = (names ? "the header line of " : "the first line of ") + context_.inputName;
        widthInput_ = inputs_;
    }
    headerDue_ = false;
    if (!settings_.asList && settings_.withHeader && !headerWritten_) {
        headerWritten_ = true;
        writePassThroughHeader(out_, auswahl_, fields, names, context_.width);
    }
}

void ReadLoop::batchDone()
{
    workOnPending();
}

void ReadLoop::workOnPending()
{
    if (!pending_.empty())
        scheduler_.work(pending_, context_, mainWriter_);
    pending_.clear();
    joined_.clear();
}

void ReadLoop::unreadable(std::size_t number, const std::string &why)
{
    workOnPending();
    mainWriter_.reject(context_, number, why);
}

void ReadLoop::aboutToWait()
{
    out_.flush();
}
