// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#ifndef BRUMO_ENGINE_H
#define BRUMO_ENGINE_H

#include <array>
#include <string>

// The humidity formulas. Every operation computes from its arguments alone,
// keeps its result in its own field and returns it. Which steps run in single
// and which in double precision decides the digits the user sees, so the
// mix below is deliberate.
class engine
{
  public:
    engine();
    ~engine();

    float pOrt(float hNNull, float pNNull);
    float LDichte(float _pOrt, float _t);
    float tKelvin(float _t);
    float pSatt(float _t, float _tK);
    float saettDef(float _pS, float _relF);
    float pDampf(float _pS, float _Sd);
    float TauPunkt(float _pD);
    float spezFeuchte1(float _pD, float _pOrt);
    float spezFeuchte2(float _spezF1, float _LD);
    float saettFeuchte1(float _spezF1, float _relF);
    float saettFeuchte2(float _saettF1, float _LD);
    float aequTemp(float _t, float _pD);
    void fileexport(float _pO, float _LD, float _tK, float _pS, float _Sd, float _pD, float _dru,
                    float _TP, float _TP2, float _spezF1, float _spezF2, float _feu2,
                    float _saettF1, float _saettF2, float _aequT);
    float TauPunkt2(float _t, float _relF);
    // Leaves the text of the value in txt and returns its first character.
    char num2txt(float _num);

  protected:
    float _pOrt;
    float _LD;
    float _tK;
    float _pS;
    float _Sd;
    float _pD;
    float _TP;
    float _spezF1;
    float _spezF2;
    float _saettF1;
    float _saettF2;
    float _aequT;
    float _TP2;
    float _num;

  public:
    float _feu2;
    float _dru;
    char txt[1024];
};

// The fifteen results of one point, in the order the export file lists them.
struct Werte {
    float pO, LD, tK, pS, Sd, pD, dru, TP, TP2, spezF1, spezF2, feu2, saettF1, saettF2, aequT;

    std::array<float, 15> liste() const
    {
        return {pO,  LD,     tK,     pS,   Sd,      pD,      dru,  TP,
                TP2, spezF1, spezF2, feu2, saettF1, saettF2, aequT};
    }
};

// The export file's first two lines, column names and units, each field
// followed by a semicolon, without the line end.
extern const char exportSpalten[];
extern const char exportEinheiten[];

// The formulas chained as a calculation runs them on e: each result feeds the
// later steps, and the second method's vapour pressure and humidity are read
// back from e.
Werte berechne(engine &e, float t, float h, float p, float relF);

// The text a number is shown and exported as: the value widened to double,
// written by a stream with default settings (%g, six significant digits),
// always with a decimal point whatever the user's locale.
std::string zahlText(float value);

// The same text made in memory, without a stream, for many values at once,
// the same for every float: writes at most 12 characters to out, which must
// have room for 16, and returns the end.
char *zahlTextIn(char *out, float value);

// The text of an input field as a whole number, read the way atoi() reads it:
// leading white space, one sign, decimal digits up to the first other
// character. A number beyond 64 bits is clamped, then only its low 32 bits
// are kept, so large entries wrap around instead of being rejected.
int ganzeZahl(const char *text);

#endif
