// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "readloop.h"

#include <cstring>
#include <utility>

namespace {

// More lines wait for the rows of those before.
constexpr std::size_t mostPending = 4096;

} // namespace

ReadLoop::ReadLoop(Output &out, Settings settings)
    : out_(out), settings_(std::move(settings)), auswahl_(settings_.columns.value_or(Auswahl())),
      mainWriter_(out_), scheduler_(out_)
{
    context_.auswahl = &auswahl_;
    context_.passThrough = settings_.columns.has_value();
    context_.asList = settings_.asList;
    context_.decimalComma = settings_.decimalComma;
}

int ReadLoop::status() const
{
    if (status_ == 0 && (mainWriter_.failed() || scheduler_.failed()))
        return 1;
    return status_;
}

void ReadLoop::plainHeader()
{
    if (settings_.asList || !settings_.withHeader || settings_.columns)
        return;
    writePlainHeader(out_);
}

void ReadLoop::point(const Punkt &p)
{
    mainWriter_.point(context_, p);
}

void ReadLoop::read(int fd, const std::string &name)
{
    context_.inputName = &name;
    firstLine_ = true;
    if (const int error = reader_.read(fd, *this)) {
        out_.message(name + ": read error: " + std::strerror(error));
        fail();
    }
}

bool ReadLoop::line(std::string_view line, std::size_t number)
{
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#')
        return true;
    if (firstLine_) {
        firstLine(line, number);
        return status_ != 2;
    }
    if (settings_.asList) {
        mainWriter_.line(context_, line, number); // the list's blank lines count the points
    } else {
        pending_.push_back({line, number});
        if (pending_.size() == mostPending)
            workOnPending();
    }
    return true;
}

// The first line: the separator of --fields, and column names or data.
void ReadLoop::firstLine(std::string_view line, std::size_t number)
{
    firstLine_ = false;
    if (context_.passThrough)
        context_.separator = separatorOf(line);
    std::string_view trimmed = line;
    Separator separator;
    const std::vector<Field> &fields = splitLine(headerSplitter_, context_, trimmed, separator);
    bool names;
    if (auswahl_.mitNamen()) {
        std::string why;
        if (!auswahl_.loeseNamen(fields, why)) {
            out_.message(*context_.inputName + ":" + std::to_string(number) + ": --fields: " + why);
            status_ = 2;
            return;
        }
        names = true;
    } else {
        names = auswahl_.istKopf(fields, separator);
    }
    if (context_.passThrough && !settings_.asList && settings_.withHeader && !headerWritten_) {
        headerWritten_ = true;
        writePassThroughHeader(out_, auswahl_, fields, names);
    }
    if (!names)
        mainWriter_.line(context_, line, number);
}

void ReadLoop::batchDone()
{
    if (!pending_.empty())
        workOnPending();
}

void ReadLoop::workOnPending()
{
    scheduler_.work(pending_, context_, mainWriter_);
    pending_.clear();
}

void ReadLoop::tooLong(std::size_t number)
{
    workOnPending();
    mainWriter_.reject(context_, number,
                       "line longer than " + std::to_string(LineReader::longest) + " bytes");
}

void ReadLoop::aboutToWait()
{
    out_.flush();
}
