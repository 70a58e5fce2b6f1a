// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

// The window's text of a single-precision value, made without a stream: %g
// with six significant digits of the value widened to double. Six digits of a
// 24-bit significand need no general-purpose conversion: the significand
// times a 64-bit approximation of a power of ten, in 128 bits, gives the six
// digits with about 44 bits to spare after the point. Only an exact half needs
// more than that, and whether the value is one can be told from its binary
// form; that is where round-half-to-even decides. The table and this argument
// are checked against the C library on all 2^32 bit patterns by zahltext_alle.

#include "zahltext.h"

#include <locale>
#include <sstream>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

using u128 = unsigned __int128;

// 10^j as mantisse * 2^exponent, the mantissa 64 bits with its top bit set,
// rounded to nearest (exact up to 10^27).
struct Potenz {
    std::uint64_t mantisse;
    int exponent;
};

constexpr int kleinste = -33; // 10^5 over the largest float's 10^38
constexpr int groesste = 50;  // 10^5 over the smallest subnormal's 10^-45

constexpr Potenz potenz(int j)
{
    Potenz p{0, 0};
    if (j >= 0) {
        // 10^j = 5^j * 2^j, and 5^50 < 2^117 fits.
        u128 f = 1;
        for (int i = 0; i < j; ++i)
            f *= 5;
        int bits = 0;
        while (bits < 128 && (f >> bits) != 0)
            ++bits;
        if (bits <= 64) {
            p.mantisse = static_cast<std::uint64_t>(f << (64 - bits));
            p.exponent = j - (64 - bits);
        } else {
            const int shift = bits - 64;
            p.mantisse = static_cast<std::uint64_t>(f >> shift);
            p.exponent = j + shift;
            if ((f >> (shift - 1)) & 1) {
                if (++p.mantisse == 0) {
                    p.mantisse = std::uint64_t(1) << 63;
                    ++p.exponent;
                }
            }
        }
        return p;
    }
    // 10^j = 2^j / 5^q: long division of a power of two by 5^q, one bit at a
    // time, until 64 bits and the one that rounds them.
    u128 d = 1;
    for (int i = 0; i < -j; ++i)
        d *= 5;
    u128 rest = 1;
    int shift = 0; // quotient bits are of 2^-shift
    while (rest < d) {
        rest <<= 1;
        ++shift;
    }
    std::uint64_t q = 0;
    for (int i = 0; i < 64; ++i) {
        q <<= 1;
        if (rest >= d) {
            q |= 1;
            rest -= d;
        }
        rest <<= 1;
    }
    // The first quotient bit came from 2^shift / d, so q is 2^(shift+63) / d.
    p.mantisse = q;
    p.exponent = j - shift - 63;
    if (rest >= d) { // the next bit; 5^q is odd, so never an exact half
        if (++p.mantisse == 0) {
            p.mantisse = std::uint64_t(1) << 63;
            ++p.exponent;
        }
    }
    return p;
}

// The smallest float at or above 10^n, as bits: |v| >= it exactly when
// v >= 10^n, which a float comparison tells.
constexpr std::uint32_t schwelle(int n)
{
    const Potenz p = potenz(n);
    // The unit of the float's last bit: 24 bits below the top, or the
    // subnormals' fixed one.
    const int einheit = std::max(p.exponent + 40, -149);
    const int weg = einheit - p.exponent; // bits of the mantissa below it
    std::uint64_t q = weg >= 64 ? 0 : p.mantisse >> weg;
    const bool rest = weg >= 64 || (p.mantisse & ((std::uint64_t(1) << weg) - 1)) != 0;
    const bool genau = n >= 0 && n <= 27; // 5^n in 64 bits: the mantissa is exact
    // An inexact power rounded to a mantissa with nothing below the float's
    // bits could lie on either side of it; none does.
    if (!genau && !rest)
        throw "ambiguous power of ten";
    int e = einheit;
    if (rest) {
        if (++q == (std::uint64_t(1) << 24)) {
            q >>= 1;
            ++e;
        }
    }
    if (q < (1u << 23))
        return std::uint32_t(q); // subnormal
    const int biased = e + 23 + 127;
    if (biased >= 255)
        return 0x7f800000;
    return (std::uint32_t(biased) << 23) | (std::uint32_t(q) & 0x7fffff);
}

struct Tabellen {
    Potenz p[groesste - kleinste + 1];
    std::uint32_t ab[39 - -45 + 1]; // ab[n + 45]: the threshold of 10^n
    constexpr Tabellen() : p(), ab()
    {
        for (int j = kleinste; j <= groesste; ++j)
            p[j - kleinste] = potenz(j);
        for (int n = -45; n <= 39; ++n)
            ab[n + 45] = schwelle(n);
    }
};
constexpr Tabellen tabellen;
static_assert(tabellen.ab[45] == 0x3f800000 && tabellen.ab[45 + 6] == 0x49742400);

constexpr char paare[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536"
    "37383940414243444546474849505152535455565758596061626364656667686970717273"
    "7475767778798081828384858687888990919293949596979899";

// Whether m * 2^e2 * 10^j lies exactly half way between two whole numbers:
// then 2 alone is left in its denominator.
bool genauHalb(std::uint32_t m, int e2, int j)
{
    const int t = std::countr_zero(m);
    if (e2 + t != -j - 1)
        return false;
    if (j >= 0)
        return true;
    // 10^j = 2^j / 5^-j: the odd part must hold 5^-j.
    const std::uint32_t ungerade = m >> t;
    std::uint32_t fuenf = 1;
    for (int i = 0; i < -j && fuenf <= ungerade; ++i)
        fuenf *= 5;
    return fuenf <= ungerade && ungerade % fuenf == 0;
}

// The value m * 2^e2 * 10^j, which lies in [10^5, 10^6), rounded half to even
// to a whole number; 10^6 where it rounds up to that.
std::uint32_t sechsStellen(std::uint32_t m, int e2, int j)
{
    const Potenz &p = tabellen.p[j - kleinste];
    // With the significand's top bit at 31 the product has 95 or 96 bits and
    // the six digits sit in its upper half, 10 to 16 bits above the point.
    const int c = std::countl_zero(m);
    const u128 produkt = u128(m << c) * p.mantisse;
    const auto oben = static_cast<std::uint64_t>(produkt >> 64);
    const int s = c - e2 - p.exponent - 64;
    if (genauHalb(m, e2, j)) {
        const auto ganz = static_cast<std::uint32_t>(oben >> s);
        return ganz + (ganz & 1);
    }
    return static_cast<std::uint32_t>((oben + (std::uint64_t(1) << (s - 1))) >> s);
}

// Eight bytes of text held in a word, the first in its lowest byte.
inline void speichere(char *out, std::uint64_t w)
{
    if constexpr (std::endian::native == std::endian::big)
        w = __builtin_bswap64(w);
    std::memcpy(out, &w, 8);
}

} // namespace

char *zahlTextIn(char *out, float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    if (bits >> 31)
        *out++ = '-';
    const std::uint32_t biased = (bits >> 23) & 0xff;
    std::uint32_t m = bits & 0x7fffff;
    if (biased == 0xff) {
        std::memcpy(out, m ? "nan" : "inf", 3);
        return out + 3;
    }
    if (biased == 0 && m == 0) {
        *out = '0';
        return out + 1;
    }
    int e2 = -149;
    if (biased != 0) {
        m |= 0x800000;
        e2 = int(biased) - 150;
    }

    // The decimal exponent: that of the highest bit times log10(2), which is
    // it or one less, then one more if the value reaches the next power.
    const int hoechstes = e2 + 31 - std::countl_zero(m);
    int x = (hoechstes * 78913) >> 18;
    x += (bits & 0x7fffffff) >= tabellen.ab[x + 1 + 45];
    std::uint32_t d = sechsStellen(m, e2, 5 - x);
    if (d == 1000000) { // rounded up to the next power of ten
        d = 100000;
        ++x;
    }

    // The six digits as bytes of one word, the first lowest, and how many
    // of them count once trailing zeros go. The text is put together in
    // words too: stores of eight bytes, out has room for them.
    const auto paar = [](std::uint32_t p) {
        return std::uint64_t(std::uint8_t(paare[2 * p])) |
               std::uint64_t(std::uint8_t(paare[2 * p + 1])) << 8;
    };
    const std::uint32_t vorne = d / 10000, mitte = d / 100 % 100, hinten = d % 100;
    const std::uint64_t z = paar(vorne) | paar(mitte) << 16 | paar(hinten) << 32;
    int n = 6;
    for (std::uint32_t rest = d; rest % 10 == 0; rest /= 10)
        --n;

    std::uint64_t w;
    if (x >= -4 && x <= 5) {
        if (x < 0) {
            std::memcpy(out, "0.000000", 8);
            out += 1 - x;
            speichere(out, z);
            return out + n;
        }
        // The point after x + 1 digits, unless nothing follows it.
        const int vorn = x + 1;
        const std::uint64_t maske = (std::uint64_t(1) << (8 * vorn)) - 1;
        w = (z & maske) | std::uint64_t('.') << (8 * vorn) | (z & ~maske) << 8;
        speichere(out, w);
        return out + (n > vorn ? n + 1 : vorn);
    }
    w = (z & 0xff) | std::uint64_t('.') << 8 | (z & ~std::uint64_t(0xff)) << 8;
    speichere(out, w);
    out += n > 1 ? n + 1 : 1;
    const int betrag = x < 0 ? -x : x;
    const char exponent[4] = {'e', x < 0 ? '-' : '+', paare[2 * betrag], paare[2 * betrag + 1]};
    std::memcpy(out, exponent, 4);
    return out + 4;
}

std::string zahlText(float value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << double(value);
    return out.str();
}
