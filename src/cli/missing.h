// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_MISSING_H
#define BRUMO_MISSING_H

#include <string>
#include <string_view>
#include <vector>

// The marks that stand for a missing reading (--missing): numbers, which
// match the same value however it is written (-999 matches -999.0 and
// -999,0), and texts, which match exactly.
class MissingMarks
{
  public:
    // Takes a list such as "-999,---,NA", adding to those of an earlier call;
    // a decimal takes a point. A comma between two digits ("-99,9") is
    // refused, a decimal comma or two marks, unless only one can be meant: a
    // part with a decimal point takes no decimal comma ("99.9,999"), and two
    // whole numbers of nines are two marks where the second has three digits
    // or more ("999,9999"; "-99,9" stays refused). On failure returns
    // false and says in why which entry is wrong.
    bool set(std::string_view list, std::string &why);

    // A field that is not a number, trimmed.
    bool isMarkText(std::string_view trimmed) const;
    bool isMarkValue(float value) const
    {
        for (const float v : values_)
            if (v == value)
                return true;
        return false;
    }

    // The numbers declared, as the shortest way to write each.
    const std::vector<std::string> &numbers() const
    {
        return numberTexts_;
    }

    // A hint that ends "say so: --missing=MARK" written as the line to copy:
    // the marks already given, then MARK.
    void withGiven(std::string &hint) const;

  private:
    std::string given_; // the lists as given, joined by commas
    std::vector<std::string> numberTexts_;
    std::vector<std::string> texts_;
    std::vector<float> values_;
};

// Whether a number as written looks like a mark of a missing reading, as
// -999, -9999.0 or 99.9 do: nines only.
bool looksLikeMark(std::string_view number);

// Whether a field that is no number is a word sources write for a missing
// reading: NAN, NA, N/A, NULL, None, M, mq, or dashes only ("--", "---").
bool looksLikeMarkWord(std::string_view trimmed);

// The shortest way to declare number as a mark: "-999.0" gives "-999", and
// so does "\u2212999" with its minus sign.
std::string markFor(std::string_view number);

#endif
