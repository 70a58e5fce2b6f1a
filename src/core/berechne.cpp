// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "berechne.h"

Werte berechne(engine &e, float t, float h, float p, float relF)
{
    Werte w{};
    w.pO = e.pOrt(h, p);
    w.LD = e.LDichte(w.pO, t);
    w.tK = e.tKelvin(t);
    w.pS = e.pSatt(t, w.tK);
    w.Sd = e.saettDef(w.pS, relF);
    w.TP2 = e.TauPunkt2(t, relF);
    w.pD = e.pDampf(w.pS, w.Sd);
    w.TP = e.TauPunkt(w.pD);
    w.spezF1 = e.spezFeuchte1(w.pD, w.pO);
    w.spezF2 = e.spezFeuchte2(w.spezF1, w.LD);
    w.saettF1 = e.saettFeuchte1(w.spezF1, relF);
    w.saettF2 = e.saettFeuchte2(w.saettF1, w.LD);
    w.aequT = e.aequTemp(t, w.pD);
    w.dru = e._dru;
    w.feu2 = e._feu2;
    return w;
}
