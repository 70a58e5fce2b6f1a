// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_FIELDS_H
#define BRUMO_FIELDS_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What separates the fields of a line. Blanks are runs of blanks and tabs, as
// awk splits; the others separate one field from the next at every
// occurrence, as cut splits, so that empty fields keep their place.
enum class Separator { Blanks, Semicolon, Comma, Tab };

// The character of a separator (a blank for blanks), and the separator a
// character names, as a first line sep=X does.
char separatorChar(Separator s);
std::optional<Separator> separatorNamed(char c);

// The separator a line uses, looking past quoted text: a semicolon wins, then
// a tab, then a comma, unless the line has blanks and every comma stands
// between two digits: decimal commas, as in "18,5 120 1008,2 71".
Separator separatorOf(std::string_view line);

struct Field {
    std::string_view text; // without the quotes, "" turned into "
    bool quoted = false;   // written in quotes, so it cannot hold a separator
};

// Splits lines into fields. A field whose first character other than a blank
// is a quote runs to the matching quote, separators and all, with "" standing
// for one quote (RFC 4180); a quote left open takes the rest of the line.
class FieldSplitter
{
  public:
    // At most `most` fields; the rest of the line is left unsplit. The fields
    // stay valid until the next call.
    const std::vector<Field> &split(std::string_view line, Separator separator,
                                    std::size_t most = std::size_t(-1));

    // Whether the last split ended inside a quoted field: a line break in a
    // quoted cell, and the next line goes on with it.
    bool leftOpen() const
    {
        return leftOpen_;
    }

  private:
    std::vector<Field> fields_;
    bool leftOpen_ = false;
    std::string unquoted_;
};

// Whether a record is inside a quoted field, read piece by piece: fed the
// bytes of a record in any number of pieces, it says what FieldSplitter's
// leftOpen() says of the whole, looking at each byte once.
class QuoteScanner
{
  public:
    explicit QuoteScanner(Separator separator) : separator_(separator) {}
    void feed(std::string_view text);
    bool open() const
    {
        return state_ == State::Quoted;
    }

  private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    Separator separator_;
    State state_ = State::FieldStart;
};

// How one input is written: decided once (from a sep= line or the first line
// that is read), then only read.
struct Dialect {
    // Lines keep every field, split by the input's separator (--fields);
    // else each is a plain line of four numbers.
    bool wholeLines = false;
    // The input's separator once it is known; a plain line without it uses
    // its own.
    std::optional<Separator> separator;

    // A line split: its fields (valid until the splitter's next split) and
    // the separator it was split by.
    struct Split {
        const std::vector<Field> &fields;
        Separator separator;
    };
    // Splits a line as the input is written; a plain line is trimmed first,
    // in place. At most `most` fields.
    Split split(FieldSplitter &splitter, std::string_view &line,
                std::size_t most = std::size_t(-1)) const;
};

// Whether a line holds nothing to read: blanks only, a comment (#),
// separators only (a spreadsheet's used range reaching beyond its data), or
// the HTML line break that Weather Underground's downloads put between rows.
bool isSkippedLine(std::string_view line);
// A comment: a line starting with #, unless what follows the # makes it a
// spreadsheet's error value.
bool isCommentLine(std::string_view line);
// The same, told quickly for the most lines, which start with what a reading
// starts with.
inline bool isSkippedLineFast(std::string_view line)
{
    const char c = line.empty() ? ' ' : line[0];
    if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || (c >= 'A' && c <= 'Z') ||
        (c >= 'a' && c <= 'z'))
        return false;
    return isSkippedLine(line);
}

// A plain line of four numbers: trimmed, without the separators that may
// close it (Brumo's own files end every field with a semicolon, spreadsheets
// add empty cells). Returns the separator it uses, the given one or its own,
// tabs counting as blanks.
Separator plainLine(std::string_view &line, std::optional<Separator> given = std::nullopt);

inline Dialect::Split Dialect::split(FieldSplitter &splitter, std::string_view &line,
                                     std::size_t most) const
{
    const Separator used = wholeLines ? *separator : plainLine(line, separator);
    return {splitter.split(line, used, most), used};
}

// Whether a number in a field may use a comma as its decimal mark: wherever
// the comma cannot be the separator.
inline bool commaIsDecimal(Separator separator, const Field &field)
{
    return separator != Separator::Comma || field.quoted;
}

// Writes a field for a semicolon-separated line: as it is, or in quotes with
// quotes doubled when it holds a semicolon, a quote or a line break. Returns the end; out
// needs room for 2 * text.size() + 2.
char *writeField(char *out, std::string_view text);

#endif
