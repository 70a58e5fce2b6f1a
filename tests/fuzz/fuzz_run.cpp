// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

// A whole run of brumo-calc, in-process, on any bytes given as a file, with
// options from a small dictionary: the line reader, the header search, the
// row writer (both halves of a batch) and the output together. What the manual
// promises is checked: output that is UTF-8 and bounded by what was read,
// every passed row as wide as the header it stands under, and, on plain
// inputs, one row per data line and comment under --fields (unless a second
// table, the lines before --header-line or a header of several lines
// without --no-header leave some out) and at most a row or a message for
// every data line of four numbers. Built for fuzzing, brumo-calc itself
// checks on every input, with and without --fields, that each line it read
// became exactly one of: a row with values, a row or line a message names,
// a declared gap, a kind left out (empty, separators, a comment), the
// header or a line under it, or a preamble or second table named once.
//
// The first byte says how many options follow (up to 7), each next byte
// picks one; then one byte says whether the rest is one file, the same file
// twice, or two files (its halves).
#include "calc.h"
#include "fields.h"
#include "text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

const char *const dictionary[] = {
    "--list",
    "--no-header",
    "--decimal-comma",
    "-f",
    "1,2,3,4",
    "2,=0,3,4",
    "-f1,=120,2,3",
    "--fields=T,=0,P,RH",
    "--fields=2,=0,3,T",
    "-f",
    "Temperatur,=1213,Luftdruck,Feuchte",
    "--fields=18446744073709551615,=+2,p,4",
    "--fields=2,=0,3,10000000",
    "--fields=2,=0,3,1048577",
    "--fields=1,=-5,2,99",
    "--fields=1,=17000,2,3",
    "--fields=\"a,b\",=0,2,3",
    "--fields=1,=1e39,2,3",
    "--fields==20,=0,=1013,4",
    "--missing=-999,---",
    "--missing=\"\"",
    "--missing=-99.9, 9",
    "--missing=NA",
    "--station-pressure",
    "--no-plausibility",
    "--header-line=3",
    "--missing=-9999,9999",
    "--fields=1,=1.215,2,3",
    "--",
    "20",
};
constexpr std::size_t words = sizeof dictionary / sizeof *dictionary;

int fileWith(std::string_view bytes)
{
    const int fd = memfd_create("fuzz", 0);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
        std::abort();
    return fd;
}

std::string contents(int fd)
{
    std::string all;
    char buffer[1 << 16];
    lseek(fd, 0, SEEK_SET);
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        all.append(buffer, std::size_t(n));
    close(fd);
    return all;
}

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Input the accounting can follow without the reader's rules: printable
// ASCII, LF line ends, no quotes, HTML breaks or sep= line.
bool plain(std::string_view text)
{
    for (const char c : text)
        if (!(c == '\n' || c == '\t' || (c >= ' ' && c < 0x7f)) || c == '"' || c == '<')
            return false;
    return text.find("sep=") == std::string_view::npos;
}

// Lines that hold something to read; comments too once the first line that
// is none has been read, as from there on they keep their rows.
std::size_t dataLines(std::string_view text)
{
    std::size_t n = 0;
    for (const std::string_view line : linesOf(text))
        if (line.find_first_not_of(" \t;,") != std::string_view::npos)
            n += n > 0 || !isCommentLine(line);
    return n;
}

// Comments before the first line that is none.
std::size_t leadingComments(std::string_view text)
{
    std::size_t n = 0;
    for (const std::string_view line : linesOf(text)) {
        if (line.find_first_not_of(" \t;,") == std::string_view::npos)
            continue;
        if (!isCommentLine(line))
            break;
        ++n;
    }
    return n;
}

// What the output of a run over these inputs can hold at most.
std::size_t outputBound(const std::vector<std::string_view> &inputs)
{
    std::size_t widest = 0;
    for (const std::string_view input : inputs)
        widest = std::max(widest, input.size());
    // The header names the columns of an input without one "Spalte 1234567;",
    // at most 16 bytes for a field that takes one byte at least.
    std::size_t bound = 16 * widest;
    for (const std::string_view input : inputs) {
        const std::size_t lines = std::size_t(std::count(input.begin(), input.end(), '\n')) + 2;
        bound += 4 * input.size() + lines * (1400 + widest);
    }
    return bound;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    std::vector<std::string_view> args;
    std::size_t count = data[0] % 8;
    std::size_t at = 1;
    for (; at < size && args.size() < count; ++at)
        args.emplace_back(dictionary[data[at] % words]);
    if (at == size)
        return 0;
    count = args.size();
    const int inputs = data[at++] % 3; // one file, the same twice, or two
    const std::string_view text(reinterpret_cast<const char *>(data) + at, size - at);

    const std::string_view first = inputs == 2 ? text.substr(0, text.size() / 2) : text;
    const std::string_view second = inputs == 2 ? text.substr(text.size() / 2) : text;
    const int a = fileWith(first);
    const int b = inputs == 2 ? fileWith(second) : a;
    const std::string pathA = "/proc/self/fd/" + std::to_string(a);
    const std::string pathB = "/proc/self/fd/" + std::to_string(b);
    args.emplace_back(pathA);
    if (inputs)
        args.emplace_back(pathB);

    const int out = fileWith({}), err = fileWith({});
    const int status = brumoCalc(args, out, err);
    close(a);
    if (b != a)
        close(b);
    const std::string rows = contents(out), messages = contents(err);

    // Any shape: the exit status is one of the three the manual names.
    check(status >= 0 && status <= 2);
    // Any shape: what is not UTF-8 is never copied out as it was read.
    check(isUtf8(rows));
    // Any shape: output grows with what was read, never because of an option.
    // Each input is read whole on its own (the same file twice is read
    // twice); each of its lines gives at most a point's list (some 1.3 kB) or
    // a row as wide as the widest header; the header is written once, with
    // names as wide as one input's line, or made up for each of its fields.
    check(rows.size() <=
          outputBound(inputs == 0 ? std::vector{first} : std::vector{first, second}));
    if (status == 2)
        return 0;

    bool list = false, noHeader = false, fields = false, names = false, marks = false,
         headerLine = false;
    for (const std::string_view arg :
         std::vector(args.begin(), args.begin() + std::ptrdiff_t(count))) {
        list = list || arg == "--list";
        noHeader = noHeader || arg == "--no-header";
        marks = marks || arg.starts_with("--missing");
        headerLine = headerLine || arg.starts_with("--header-line");
        if (arg == "--")
            break; // the rest are files
        std::string_view list;
        if (arg.starts_with("--fields="))
            list = arg.substr(9);
        else if (arg.starts_with("-f"))
            list = arg.substr(2);
        else if (!arg.starts_with("-"))
            list = arg; // after -f
        fields = fields || arg.starts_with("-f") || arg.starts_with("--fields");
        // A letter other than an exponent's is a name.
        for (const char c : list)
            names = names || (c != 'e' && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')));
    }
    // The checks below read rows as the semicolon table they are; a list is
    // not one, and quotes and other encodings need the reader's own rules.
    // Both halves of a plain text are plain.
    if (list || !plain(text))
        return 0;

    std::vector<std::string_view> written = linesOf(rows);
    if (fields && !noHeader && !written.empty()) {
        // Any shape: every row has at least as many fields as the header,
        // which is the input's width and the fifteen values; with several
        // inputs the header is the one written, of the first input to reach
        // its data, and the later inputs' rows are padded to it.
        // A field may hold a semicolon in quotes: a blank-separated table's
        // field that holds one.
        FieldSplitter splitter;
        const std::size_t width = splitter.split(written[0], Separator::Semicolon).size();
        for (const std::string_view row : written)
            check(splitter.split(row, Separator::Semicolon).size() >= width);
    }
    // Any shape: a header is written once, as two lines before every row.
    if (!noHeader && !written.empty()) {
        check(written.size() >= 2);
        written.erase(written.begin(), written.begin() + 2);
    }
    // The accounting below follows one input through its lines: with two, the
    // second's header and a second table are read anew, and the messages
    // name two files (the same file twice, one path for both).
    if (inputs != 0)
        return 0;
    const std::size_t candidates = dataLines(text);
    // A second table is left unread, and said so; lines of names or units
    // under a header belong to it and go with it.
    const bool otherTable = messages.find("another table starts here") != std::string::npos;
    if (otherTable) {
        // A comment is no table's header.
        const std::string prefix = "brumo-calc: " + pathA + ":";
        std::size_t number = 0;
        for (const std::string_view m : linesOf(messages))
            if (m.starts_with(prefix) && m.find("another table starts here") != m.npos)
                number = std::strtoul(std::string(m.substr(prefix.size())).c_str(), nullptr, 10);
        const std::vector<std::string_view> read = linesOf(text);
        check(number >= 1 && number <= read.size() && !isCommentLine(read[number - 1]));
    }
    // By numbers, the lines before a table are named once, with how many.
    std::size_t preamble = 0;
    if (const std::size_t at = messages.find("the table seems to start here");
        at != std::string::npos) {
        const std::size_t count = messages.find("; ", at);
        check(count != std::string::npos);
        preamble = std::strtoul(messages.c_str() + count + 2, nullptr, 10);
        check(preamble >= 1 && preamble < candidates + leadingComments(text));
        // The comments before the first other line are left out with it.
        preamble -= std::min(preamble, leadingComments(text));
    }
    if (fields && !names && !noHeader && !otherTable && !headerLine) {
        // One row a line, the header's and the preamble's aside.
        check(written.size() + preamble == candidates ||
              written.size() + preamble + 1 == candidates);
    } else if (fields) {
        check(written.size() <= candidates);
    } else if (!marks) {
        // A row or a message a line, the header's aside.
        std::set<std::string> named;
        const std::string prefix = "brumo-calc: " + pathA + ":";
        for (const std::string_view m : linesOf(messages))
            if (m.starts_with(prefix) && m.size() > prefix.size() && isDigit(m[prefix.size()]) &&
                m.find(": warning: ") == std::string_view::npos)
                named.insert(std::string(
                    m.substr(prefix.size(), m.find(':', prefix.size()) - prefix.size())));
        // Lines under a header that hold no number are its own.
        const std::size_t accounted = written.size() + named.size();
        check(accounted <= candidates);
    }
    return 0;
}
