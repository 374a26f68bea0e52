// The check-survey comparison: each completed check station against the same station
// of the main observation (T_KansokuData.dat), printed as a 点検結果 page of the check
// handbook and written as one line per direction to T_Tenken.sav.
#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Str_Hms.h"
#include "calc/sub_Str_Koudo.h"
#include "control/files/ObservationData.h"
#include "control/observations/bas_T_Syubo.h"
#include "site/bas_GenbaKanri.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <string>
#include <vector>

namespace zv::control::bas_T_Syubo {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;
using calc::fun_Dbl_Format2::Dbl_Format2;

constexpr double kMeasured = 0.0001;
constexpr double kNoVertical = 0.00001;
constexpr int kLimit = 9999;

const char* const kIndent = "                ";

struct Adopted {
    std::string sight;
    double horizontal = 0, vertical = 0, targetHeight = 0, distance = 0;   // angles in decimal degrees
};

// The main observation's directions of the station whose name and first sighted point
// are the check station's; empty when there is none.
std::vector<Adopted> mainDirections(const std::vector<ObservationRow>& rows, const std::string& station,
                                    const std::string& firstSight)
{
    std::vector<Adopted> found;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        if (r.kind != ObservationRow::Kind::Station || text::trimmed(r.station) != station ||
            text::trimmed(r.sight) != firstSight)
            continue;
        for (size_t j = i; j < rows.size(); ++j) {
            const auto& row = rows[j];
            if (row.kind == ObservationRow::Kind::Closing || (j > i && row.kind == ObservationRow::Kind::Station))
                break;
            if (found.size() == static_cast<size_t>(fieldbook::kMaxDirections))
                throw text::limitReached("測点 " + station + " の方向は " + std::to_string(fieldbook::kMaxDirections) +
                                         " 方向まで");
            found.push_back({row.sight, calc::sub_Hr::Hr(row.horizontal).degrees, calc::sub_Hr::Hr(row.vertical).degrees,
                             row.targetHeight, row.distance});
        }
        break;
    }
    return found;
}

// Check value minus adopted value in seconds or millimetres: a magnitude beyond the
// limit becomes the limit, then rounded half away from zero.
int difference(double raw)
{
    // Finite values only reach here; an infinite difference (a value near the double's
    // end) is beyond the limit like any other.
    if (!(std::fabs(raw) <= kLimit))
        raw = kLimit;
    return static_cast<int>((raw < 0 ? -1 : 1) * std::floor(std::fabs(raw) + 0.5));
}

// A difference right-aligned in 4 characters; "****" at the limit. A difference below
// -999 needs five characters and keeps them all.
std::string differenceText(int value)
{
    if (std::abs(value) == kLimit)
        return "****";
    return text::fun_Str_Format::Str_Format(std::to_string(value), std::max(4, static_cast<int>(std::to_string(value).size())), 1);
}

// The difference text after its column's six blanks (one fewer for a five-character text).
std::string differenceCell(const std::string& text) { return std::string(10 - text.size(), ' ') + text; }

std::string distanceText(double d) { return d < kMeasured ? std::string(9, ' ') : Dbl_Format2(d, 9, 3); }

std::string valueRow(const char* label, const std::string& sight, const std::string& h, const std::string& v,
                     const std::string& th, const std::string& dist)
{
    return std::string(kIndent) + "┃  " + label + "  │ " + sight + " │" + h + "  │ " + v + "  │ " + th + "  │ " + dist + "  ┃";
}

}  // namespace

CheckSurveyRejected::CheckSurveyRejected(std::string boxTitle, std::string boxText)
    : std::runtime_error(boxText), title(std::move(boxTitle)), text(std::move(boxText))
{
}

void CompareCheckSurvey(const fieldbook::StationObservations& st, ConversionRun& run)
{
    const std::string name = text::trimmed(st.StationName);
    const int n = st.DirectionCount;
    std::vector<Adopted> adopted;
    try {
        const auto rows = readObservationData(run.siteFolder / kObservationDataFile);
        adopted = mainDirections(rows, name, text::trimmed(st.SightName[1]));
    } catch (const text::RuntimeError& e) {
        throw CheckSurveyRejected("ｴﾗｰ", site::bas_GenbaKanri::errorText(e));
    }
    if (adopted.empty())
        throw CheckSurveyRejected("エラー", "測点 ： " + name + "\n\nは、観測データファイルにありません。");
    if (static_cast<int>(adopted.size()) != n)
        throw CheckSurveyRejected("エラー", "測点 ： " + name + "\n\n本観測の方向数と点検測量の方向数が違います。");

    // A value that is no finite number would fall through every comparison below and its
    // difference convert to no integer at all: the station is refused naming its direction.
    for (int k = 1; k <= n; ++k) {
        const auto x = static_cast<size_t>(k);
        const Adopted& a = adopted[x - 1];
        const struct {
            double value;
            const char* what;
        } values[] = {{st.MeanHz[x], "点検値の水平角"},  {st.Elevation[x], "点検値の高低角"}, {st.TargetHeight[x], "点検値の目標高"},
                      {st.MeanDist[x], "点検値の斜距離"}, {a.horizontal, "採用値の水平角"},   {a.vertical, "採用値の高低角"},
                      {a.targetHeight, "採用値の目標高"}, {a.distance, "採用値の斜距離"}};
        for (const auto& v : values)
            if (!std::isfinite(v.value))
                throw CheckSurveyRejected("エラー", "測点 ： " + name + "\n\n視準点 " + text::trimmed(st.SightName[x]) + " の" + v.what +
                                                        "が数値ではありません。");
    }

    struct Texts {
        std::string h, hA, dH, v, vA, dV, th, thA, dist, distA, dD;
    };
    std::vector<Texts> texts;
    for (int k = 1; k <= n; ++k) {
        const auto x = static_cast<size_t>(k);
        const Adopted& a = adopted[x - 1];
        Texts t;
        t.h = calc::sub_Str_Hms::Str_Hms(st.MeanHz[x]);
        t.hA = calc::sub_Str_Hms::Str_Hms(a.horizontal);
        t.v = calc::sub_Str_Koudo::Str_Koudo(st.Elevation[x]);
        const bool noVertical = std::fabs(a.vertical) < kNoVertical;
        t.vA = noVertical ? std::string(9, ' ') : calc::sub_Str_Koudo::Str_Koudo(a.vertical);
        t.th = Dbl_Format(st.TargetHeight[x], 7, 3);
        t.thA = a.targetHeight < kMeasured ? std::string(7, ' ') : Dbl_Format(a.targetHeight, 7, 3);
        t.dist = distanceText(st.MeanDist[x]);
        t.distA = distanceText(a.distance);
        t.dH = differenceText(difference((st.MeanHz[x] - a.horizontal) * 3600));
        t.dV = differenceText(difference((st.Elevation[x] - a.vertical) * 3600));
        t.dD = differenceText(difference((st.MeanDist[x] - a.distance) * 1000));
        if (st.MeanHz[x] < kMeasured)
            t.dH = "  --";
        if (noVertical)
            t.dV = "    ";
        if (!(st.MeanDist[x] >= kMeasured && a.distance >= kMeasured))
            t.dD = "  --";
        texts.push_back(std::move(t));
    }

    auto& out = run.handbook;
    PrintPageHeader(run);
    out.emplace_back();
    out.emplace_back();
    out.emplace_back("                                                     点  検　結　果");
    out.emplace_back();
    out.push_back("                 器械点 " + st.StationName + "     器械高" + Dbl_Format(st.InstrumentHeight, 6, 3) + " m");
    const std::string separator =
        std::string(kIndent) + "┠──────┼──────┼──────┼──────┼─────┼──────┨";
    out.push_back(std::string(kIndent) + "┏━━━━━━┯━━━━━━┯━━━━━━┯━━━━━━┯━━━━━┯━━━━━━┓");
    out.push_back(std::string(kIndent) + "┃            │  視 準 点  │　水 平 角  │  高 低 角  │  目標高  │   斜距離   ┃");
    out.push_back(std::string(kIndent) + "┃            │            │　  ° ′ ″│    ° ′ ″│    m     │      m     ┃");
    out.push_back(separator);
    const std::string blankLabel(8, ' ');
    for (int k = 1; k <= n; ++k) {
        const auto& t = texts[static_cast<size_t>(k - 1)];
        out.push_back(valueRow(k == 1 ? "点 検 値" : blankLabel.c_str(), st.SightName[static_cast<size_t>(k)], t.h, t.v,
                               t.th, t.dist));
    }
    out.push_back(separator);
    for (int k = 1; k <= n; ++k) {
        const auto& t = texts[static_cast<size_t>(k - 1)];
        const std::string sight = text::fun_Str_Format::Str_Format(adopted[static_cast<size_t>(k - 1)].sight, 10, 0);
        out.push_back(valueRow(k == 1 ? "採 用 値" : blankLabel.c_str(), sight, t.hA, t.vA, t.thA, t.distA));
    }
    out.push_back(separator);
    for (int k = 1; k <= n; ++k) {
        const auto& t = texts[static_cast<size_t>(k - 1)];
        out.push_back(std::string(kIndent) + "┃  " + (k == 1 ? "較    差" : blankLabel) + "  │ " +
                      st.SightName[static_cast<size_t>(k)] + " │" + differenceCell(t.dH) + "  │" + differenceCell(t.dV) +
                      "  │          │" + differenceCell(t.dD) + "  ┃");
    }
    out.push_back(std::string(kIndent) + "┗━━━━━━┷━━━━━━┷━━━━━━┷━━━━━━┷━━━━━┷━━━━━━┛");
    out.emplace_back("\f");

    for (int k = 1; k <= n; ++k) {
        const auto& t = texts[static_cast<size_t>(k - 1)];
        run.comparisonLines.push_back(text::writeItems(
            {st.StationName, st.SightName[static_cast<size_t>(k)], t.dist, t.distA, t.dD, t.h, t.hA, t.dH, t.v, t.vA, t.dV}));
    }
}

}  // namespace zv::control::bas_T_Syubo
