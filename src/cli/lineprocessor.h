// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_LINEPROCESSOR_H
#define BRUMO_LINEPROCESSOR_H

#include "engine.h"
#include "fields.h"
#include "output.h"
#include "punkt.h"
#include "rows.h"
#include "werte.h"

#include <cstddef>
#include <string>
#include <string_view>

// What becomes of a data line: split, its readings chosen, its values
// computed and checked, then written by the RowWriter, or its message. Each
// processor has its own engine, splitter and writer, so two can work at
// once, each into its own Output.
class LineProcessor
{
  public:
    explicit LineProcessor(Output &out) : out_(out), writer_(out) {}

    void line(const RowContext &c, std::string_view line, std::size_t number);

    // The values of a point, or false once it is rejected (and named).
    bool compute(const RowContext &c, const Punkt &p, std::size_t number, Werte &w);
    void reject(const RowContext &c, std::size_t number, const std::string &why);

    RowWriter &writer()
    {
        return writer_;
    }

  private:
    Output &out_;
    RowWriter writer_;
    FieldSplitter splitter_;
    engine engine_;
};

#endif
