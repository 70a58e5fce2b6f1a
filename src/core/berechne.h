// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_BERECHNE_H
#define BRUMO_BERECHNE_H

#include "engine.h"
#include "werte.h"

// The formulas chained as a calculation runs them on e: each result feeds the
// later steps, and the second method's vapour pressure and humidity are read
// back from e.
Werte berechne(engine &e, float t, float h, float p, float relF);

#endif
