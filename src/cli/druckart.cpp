// SPDX-FileCopyrightText: 2026 Brumo-Team
// SPDX-License-Identifier: MIT

#include "druckart.h"

#include "i18n.h"

#include "text.h"

#include <algorithm>
#include <array>

namespace {

struct Eintrag {
    std::string_view name;
    Druckart art;
    const char *quelle;
    std::string_view neben = {}; // only beside this name in the header
    std::string_view oder = {};  // or this one
};

// Each from the source's own description of its files.
const Eintrag eintraege[] = {
    // Deutscher Wetterdienst, Climate Data Center: hourly P and P0, 10-minute
    // PP_10, daily PM, hourly moisture P_STD, three times a day PP_TER.
    {"p0", Druckart::Ortsdruck, N_("the weather service's name for it")},
    {"p", Druckart::Meereshoehe, N_("the weather service's name for it, beside P0"), "p0"},
    {"pp_10", Druckart::Ortsdruck, N_("the weather service's name for it")},
    {"pm", Druckart::Ortsdruck, N_("the weather service's daily name for it"), "tmk"},
    {"p_std", Druckart::Ortsdruck, N_("the weather service's name for it")},
    {"pp_ter", Druckart::Ortsdruck, N_("the weather service's name for it")},
    // MeteoSwiss: station pressure, QFF and QNH.
    {"prestas0", Druckart::Ortsdruck, N_("MeteoSwiss's name for it")},
    {"pp0qffs0", Druckart::Meereshoehe, N_("MeteoSwiss's name for it")},
    {"pp0qnhs0", Druckart::Meereshoehe, N_("MeteoSwiss's name for it")},
    // GeoSphere Austria: p at the station, pred reduced.
    {"p", Druckart::Ortsdruck, N_("GeoSphere Austria's name for it, beside pred"), "pred"},
    {"pred", Druckart::Meereshoehe, N_("GeoSphere Austria's name for it")},
    // The weather service's test reference years: "p Luftdruck in Standorthoehe".
    {"p", Druckart::Ortsdruck, N_("a test reference year's name for it"), "rw"},
    // Open-Meteo.
    {"surface_pressure", Druckart::Ortsdruck, N_("Open-Meteo's name for it")},
    {"pressure_msl", Druckart::Meereshoehe, N_("Open-Meteo's name for it")},
    // WeeWX's archive: pressure, barometer (and altimeter, QNH).
    {"pressure", Druckart::Ortsdruck, N_("WeeWX's name for it, beside barometer"), "barometer",
     "outtemp"},
    {"barometer", Druckart::Meereshoehe, N_("WeeWX's and home stations' name for it")},
    // sensor.community's BME280 archive.
    {"pressure", Druckart::Ortsdruck, N_("sensor.community's name for it"), "pressure_sealevel"},
    {"pressure_sealevel", Druckart::Meereshoehe, N_("sensor.community's name for it")},
    // ERA5: msl, sp.
    {"sp", Druckart::Ortsdruck, N_("ERA5's name for it, beside msl"), "msl", "t2m"},
    {"msl", Druckart::Meereshoehe, N_("ERA5's name for it")},
    // SYNOP files of Météo-France: pres, pmer.
    {"pres", Druckart::Ortsdruck, N_("a SYNOP file's name for it, beside pmer"), "pmer"},
    {"pmer", Druckart::Meereshoehe, N_("a SYNOP file's name for it")},
    // Flux networks (AmeriFlux, FLUXNET): PA beside TA.
    {"pa", Druckart::Ortsdruck, N_("the flux networks' name for it"), "ta"},
    // NOAA's Local Climatological Data.
    {"hourlystationpressure", Druckart::Ortsdruck, N_("NOAA's name for it")},
    {"hourlysealevelpressure", Druckart::Meereshoehe, N_("NOAA's name for it")},
};

// Words in a name that say which pressure it is, in the name of a pressure.
// "oertlicher Luftdruck" is what Brumo's own export calls it.
constexpr std::string_view ortsWoerter[] = {
    "abs",           "absolute", "absolut",       "absoluter",  "station",
    "stationsdruck", "qfe",      "standorthoehe", "oertlicher", "oertlich"};
constexpr std::string_view meerWoerter[] = {"rel",      "relative",  "relativ", "relativer",
                                            "reduced",  "reduziert", "qff",     "qnh",
                                            "sealevel", "msl",       "mslp",    "slp"};
constexpr std::string_view druckWoerter[] = {"pressure",  "luftdruck", "druck", "baro",
                                             "barometer", "press",     "qfe",   "qff",
                                             "qnh",       "slp",       "mslp"};

std::vector<std::string> woerter(std::string_view name)
{
    std::vector<std::string> out(1);
    for (const char c : name) {
        if (isDigit(c) || (c >= 'a' && c <= 'z')) {
            out.back() += c;
        } else if (!out.back().empty()) {
            out.emplace_back();
        }
    }
    if (out.back().empty())
        out.pop_back();
    // "sea level" is one word here.
    for (std::size_t k = 0; k + 1 < out.size(); ++k)
        if (out[k] == "sea" && out[k + 1] == "level")
            out[k] = "sealevel";
    return out;
}

template <std::size_t N>
bool enthaelt(const std::vector<std::string> &w, const std::string_view (&liste)[N])
{
    return std::any_of(w.begin(), w.end(), [&](const std::string &x) {
        return std::find(std::begin(liste), std::end(liste), x) != std::end(liste);
    });
}

} // namespace

namespace {
Druckname druckartDerQuelle(std::string_view name, const std::vector<Field> &header);
} // namespace

std::string bedeutungsname(std::string_view name)
{
    name = trim(name);
    if (const std::size_t cut = std::min({name.find('('), name.find('['), name.find(" - ")});
        cut != std::string_view::npos)
        name = trim(name.substr(0, cut));
    std::string out(name);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

Druckname druckart(std::string_view name, const std::vector<Field> &header)
{
    // Words anywhere in the name, brackets too, outweigh a source's name
    // ("Barometer (abs)" is the station's).
    std::string ganz(trim(name));
    for (char &c : ganz)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    Druckname gesagt;
    if (const std::vector<std::string> w = woerter(ganz); enthaelt(w, druckWoerter)) {
        const bool ort = enthaelt(w, ortsWoerter), meer = enthaelt(w, meerWoerter);
        if (ort != meer)
            gesagt = {ort ? Druckart::Ortsdruck : Druckart::Meereshoehe, N_("its name says so")};
    }
    const Druckname quelle = druckartDerQuelle(name, header);
    if (gesagt.art == Druckart::Unbekannt || gesagt.art == quelle.art)
        return quelle.art == Druckart::Unbekannt ? gesagt : quelle;
    return gesagt;
}

namespace {

Druckname druckartDerQuelle(std::string_view name, const std::vector<Field> &header)
{
    const std::string n = bedeutungsname(name);
    const auto imKopf = [&](std::string_view other) {
        return !other.empty() && std::any_of(header.begin(), header.end(), [&](const Field &f) {
            return bedeutungsname(f.text) == other;
        });
    };
    for (const Eintrag &e : eintraege)
        if (e.name == n && (e.neben.empty() || imKopf(e.neben) || imKopf(e.oder)))
            return {e.art, e.quelle};
    // "BP_mbar_Avg": a Campbell datalogger's barometer, at the station.
    if (n.starts_with("bp_"))
        return {Druckart::Ortsdruck, N_("a datalogger's name for its barometer")};
    return {};
}

} // namespace
