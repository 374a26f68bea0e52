/*
 * Turns the raw records of an electronic field book into the printed observation handbook, the
 * observation data file and the lists kept beside them. ConvertFieldBook owns the run: it reads
 * the raw file and hands it to a record loop, which fills one StationObservations and has
 * CompleteStation called on it for a finished station. CompleteStation does the arithmetic and
 * appends lines to the vectors in ConversionRun, which the print functions share together with the
 * page counter. Files are written after the whole loop has succeeded, in a single call. The
 * reading functions take back the small files that earlier runs left in the site folder.
 */
#include "control/observations/bas_T_Syubo.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Hms.h"
#include "calc/sub_HrCut.h"
#include "calc/sub_Marume.h"
#include "calc/sub_Str_Hms.h"
#include "calc/sub_Str_Koudo.h"
#include "control/files/ObservationData.h"
#include "fieldbook/FieldBookNames.h"
#include "fieldbook/FieldBookReaders.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/FittedItem.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace zv::control::bas_T_Syubo {

using calc::fun_Dbl_Format::Dbl_Format;
using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::sub_Str_Hms::Str_Hms;

namespace {

// Added before flooring or dividing, so that a value held as 1.9999999 because of binary fractions
// is not pushed down a whole unit.
constexpr double eps = 0.0000000001;
// A distance in metres below this, a tenth of a millimetre, counts as not measured. Unmeasured
// slots hold about zero, so the tests compare with this limit and not with 0.
constexpr double kMeasured = 0.0001;
const char* const kGts6 = "ﾄﾌﾟｺﾝ GTS-6";

std::string num(int64_t v, int width) { return text::fun_Str_Format::Str_Format(std::to_string(v), width, 1); }
std::string pad10(const std::string& s) { return text::fun_Str_Format::Str_Format(s, 10, 0); }
bool blankMark(const std::string& mark) { return text::trimmed(mark).empty(); }
// Matched by the whole model name. With a single set these models get blanks for unmeasured
// distances and have their mean distance taken from face r alone.
bool isSokkia(const std::string& model) { return model == "ｿｷｱ SDR7(SDR3P)" || model == "ｿｷｱ POWER SET(SD_format)"; }

// The handbook is kept in memory as one string per printed line. A form feed is pushed as a line
// of its own, so a page break is also an entry in this vector.
void line(ConversionRun& run, std::string text = {}) { run.handbook.push_back(std::move(text)); }

// Degrees counted 360 for 0, and the minute count and seconds of a reduced angle.
struct Minutes {
    int m;
    int s;
};
// Splits an angle into whole minutes and remaining seconds. Because 0° counts as 360°, 0°05' gives
// 21605 and follows closely on 359°59', which gives 21599; the double angles and face differences
// rely on that closeness.
Minutes minutesOf(double angle)
{
    const auto h = calc::sub_Hms::Hms(angle);
    const int d = h.Dr == 0 ? 360 : h.Dr;
    return {60 * d + h.Mr, h.Sr};
}

// The slots whose double angles and face differences are computed: the used sets and
// the first observations of re-measured sets.
std::vector<int> reducedSlots(const fieldbook::StationObservations& st, bool markedOnly)
{
    // Slots 1 to SetCount hold the readings used, and slot s + 3 holds the first observation of
    // set s. With two sets and "*" on set 2 the result is 1, 2, 5; with markedOnly false it is 1,
    // 2, 4, 5.
    std::vector<int> chosen;
    for (int s = 1; s <= st.SetCount; ++s)
        chosen.push_back(s);
    for (int s = 4; s <= st.SetCount + 3; ++s)
        if (!markedOnly || st.RemeasureMark[static_cast<size_t>(s - 3)] == "*")
            chosen.push_back(s);
    return chosen;
}

// ---- horizontal-angle table

const char* setLabel(int k, int setCount)
{
    if (k == 1)
        return "                 0°   r";
    if (k == 2)
        return setCount == 3 ? "                60°   l" : "                90°   l";
    return "               120°   r";
}

// Decides which check columns follow the angles. The spreads belong to the direction and not to
// one set, so they are printed once, beside set 1, and only when there are several sets to
// compare.
enum class ChecksStyle { SetOneOfSeveral, SetOneAlone, Other };

// Prints one set as it was observed: out through the directions on one face, then back in reverse
// order on the other. k chooses the circle label and the starting face, while slot chooses the
// readings, so a first observation can be printed under the label of its set.
void printSet(const fieldbook::StationObservations& st, ConversionRun& run, int k, int slot, const std::string& mark,
              bool names, ChecksStyle style)
{
    // Sets 1 and 3 start on face r and set 2 on face l. The return half takes the opposite face,
    // which is why the second loop passes !forwardR.
    const bool forwardR = k != 2;
    const auto ix = static_cast<size_t>(slot);
    auto row = [&](const std::string& label, int d, bool faceR, bool checks, bool withName) {
        const auto dx = static_cast<size_t>(d);
        std::string text = label + num(d, 6) + mark;
        text += withName ? "  " + st.SightName[dx] + "  " : text::Space(14);
        text += Str_Hms(faceR ? st.HzR[ix][dx] : st.HzL[ix][dx]) + text::Space(5) + Str_Hms(faceR ? st.RedR[ix][dx] : st.RedL[ix][dx]);
        // Direction 1 is the zero from which the others are reduced, so it has no double angle or
        // face difference to show.
        if (checks && d >= 2) {
            const int64_t da = st.DoubleAngle[ix][dx];
            const int64_t fd = st.FaceDiff[ix][dx];
            switch (style) {
            case ChecksStyle::SetOneOfSeveral:
                text += " " + num(da, 7) + " " + num(st.DoubleAngleSpread[dx], 7) + " " + num(fd, 7) + " " +
                        num(st.FaceDiffSpread[dx], 7);
                break;
            case ChecksStyle::SetOneAlone:
                text += " " + num(da, 7) + text::Space(8) + num(fd, 7);
                break;
            case ChecksStyle::Other:
                // The nine blanks stand for the spread column and its two separators (1 + 7 + 1),
                // which keeps the face difference in the column it has for set 1 of several.
                text += " " + num(da, 7) + text::Space(9) + num(fd, 7);
                break;
            }
        }
        line(run, text);
    };
    for (int d = 1; d <= st.DirectionCount; ++d)
        row(d == 1 ? std::string(setLabel(k, st.SetCount)) : text::Space(24), d, forwardR, true, names && forwardR);
    // The face letter goes on the first line of the return half, which is the last direction.
    // Checks are off here because they already combine both faces and were printed on the way out.
    for (int d = st.DirectionCount; d >= 1; --d)
        row(d == st.DirectionCount ? text::Space(23) + (forwardR ? "l" : "r") : text::Space(24), d, !forwardR, false, false);
}

// Prints every set in order, then the sets observed again, and finally decides whether the
// vertical table needs a fresh page. It needs the reduced angles, the spreads and RemeasuredSets,
// so CompleteStation must have computed those first.
void printHorizontalTable(const fieldbook::StationObservations& st, ConversionRun& run)
{
    const int sc = st.SetCount;
    const int dc = st.DirectionCount;
    for (int k = 1; k <= sc; ++k) {
        const std::string& mark = st.RemeasureMark[static_cast<size_t>(k)];
        // A marked set shows its first observation here, from slot k + 3, together with its mark.
        // The readings that replaced it are in slot k and are printed by the second loop below.
        const int slot = blankMark(mark) ? k : k + 3;
        if (k == 3 && dc > 6) {
            NewPageSameStation(run);
            PrintAngleTableHeader(run);
        }
        if (k >= 2)
            line(run);
        const ChecksStyle style =
            k == 1 ? (sc == 1 ? ChecksStyle::SetOneAlone : ChecksStyle::SetOneOfSeveral) : ChecksStyle::Other;
        printSet(st, run, k, slot, mark.empty() ? std::string(" ") : mark.substr(0, 1), k == 1, style);
    }

    // The sets observed again, printed once more from the readings used.
    const int rs = st.RemeasuredSets;
    // For a GTS-6 with re-measured sets this repeat is left out, since CompleteStation ends such a
    // station early and its re-measurement arrives as a block of its own.
    if (!(st.RemeasuredSets > 0 && run.HTModel == kGts6)) {
        for (int k = 1; k <= sc; ++k) {
            if (st.RemeasureMark[static_cast<size_t>(k)] != "*")
                continue;
            // The limits depend on the set about to be printed, on how many sets were repeated and
            // on the number of directions, because these fix how much of the page is already
            // filled. With two sets, both repeated, and five directions, the break comes before
            // set 2, as 5 > 4.
            bool newPage = false;
            if (k == 1 && rs == 1)
                newPage = (sc == 2 && dc > 6) || (sc == 3 && dc > 5);
            else if (k == 2 && rs == 1)
                newPage = (sc == 2 && dc > 6) || (sc == 3 && dc > 5);
            else if (k == 2 && rs == 2)
                newPage = (sc == 2 && dc > 4) || (sc == 3 && dc > 3);
            else if (k == 3 && rs == 1)
                newPage = dc > 5;
            else if (k == 3 && rs >= 2)
                newPage = dc > 3;
            if (newPage) {
                NewPageSameStation(run);
                PrintAngleTableHeader(run);
            }
            line(run);
            printSet(st, run, k, k, " ", false, ChecksStyle::Other);
        }
    }

    // Where the vertical table would not fit under the horizontal one.
    auto above = [&](int one, int two, int three) { return dc > (sc == 1 ? one : sc == 2 ? two : three); };
    // The limits passed to above are the most directions that still fit for one, two and three
    // sets. With no re-measurement, two sets and five directions, above(6, 4, 3) tests 5 > 4 and
    // starts a new page. The branches are tried in order, so the GTS-6 case has to stay first.
    bool newPage = false;
    if (run.HTModel == kGts6 && rs > 0)
        newPage = above(6, 3, 3);
    else if (rs == 0)
        newPage = above(6, 4, 3);
    else if (st.RemeasureMark[1] == "*")
        newPage = sc == 1 ? dc > 3 : sc == 2 ? dc >= 2 : true;
    else if (rs == 1)
        newPage = above(4, 3, 2);
    else if (rs == 2)
        newPage = above(3, 2, 2);
    else
        newPage = above(2, 2, 2);
    if (newPage)
        NewPageSameStation(run);
}

// ---- vertical-angle and distance table

int64_t intraSetSpread(double a, double b) { return static_cast<int64_t>(std::floor((std::fabs(a - b) + eps) * 1000 + 0.5)); }

// Mean of two distances in whole millimetres, with halves going up. For 12.345 and 12.344 the sum
// is 24689 mm, v is 12344.75 and the result 12345; for 12.345 and 12.343 v is 12344.25 and the
// result 12344.
int64_t faceMeanMm(double a, double b)
{
    const double v = ((std::fabs(a + b) + eps) * 1000 + 0.5) * 0.5;
    // nearbyint follows the rounding mode of the thread, so the mode is set to nearest for this
    // one call and then put back, leaving other floating-point code unaffected.
    const int old = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(old);
    return static_cast<int64_t>(r);
}

// Prints the zenith angles and distances of one observation of set 1, two lines per direction and
// a third with the sum of both faces. The mark of set 1 selects the observation: a marked set
// shows the first one, a blank mark shows the readings used.
void printVerticalPass(fieldbook::StationObservations& st, ConversionRun& run)
{
    const bool used = blankMark(st.RemeasureMark[1]);
    const std::string mark = used ? std::string(" ") : st.RemeasureMark[1].substr(0, 1);
    // Zenith angles have one slot per observation, but distances have two, since each was measured
    // twice: slots 1 and 2 belong to the readings used and 3 and 4 to the first observation.
    const size_t vk = used ? 1 : 2;
    const size_t d1 = used ? 1 : 3;
    const size_t d2 = used ? 2 : 4;
    const int64_t index = st.IndexSpread[vk];
    const bool sokkiaOneSet = isSokkia(run.HTModel) && st.SetCount == 1;
    // For a single Sokkia set an unmeasured distance leaves its column blank instead of printing
    // as zero; the 12 spaces equal the column width, so later columns stay in line.
    auto dist = [&](double v) { return sokkiaOneSet && v < kMeasured ? text::Space(12) : Dbl_Format2(v, 12, 3); };
    for (int d = 1; d <= st.DirectionCount; ++d) {
        const auto dx = static_cast<size_t>(d);
        const double r1 = st.DistR[d1][dx], r2 = st.DistR[d2][dx];
        const double l1 = st.DistL[d1][dx], l2 = st.DistL[d2][dx];
        const int64_t intraR = intraSetSpread(r1, r2);
        const int64_t intraL = intraSetSpread(l1, l2);
        // Stored in the station as well as printed, because the result list at the end of
        // CompleteStation reads it. When two passes run, the second overwrites the first and
        // leaves the value of the readings used.
        st.DistSetSpread[dx] = std::llabs(faceMeanMm(r1, r2) - faceMeanMm(l1, l2));
        double sumR = 0, sumL = 0;
        // All four slots are summed, so the distance columns appear on a face as soon as one of
        // its readings was measured, even if it belongs to the other observation.
        for (size_t k = 1; k <= 4; ++k) {
            sumR += st.DistR[k][dx];
            sumL += st.DistL[k][dx];
        }
        // The index spread is one figure for the whole station and is printed beside direction 1
        // only; the other directions get seven blanks, the same width as the separator and its six
        // columns.
        std::string r = text::Space(18) + "r" + mark + "  " + st.SightName[dx] + "  " + Str_Hms(st.VzR[vk][dx]) +
                        (d == 1 ? " " + num(index, 6) : text::Space(7)) + Dbl_Format(st.TargetHeight[dx], 9, 3);
        if (sumR > kMeasured)
            r += dist(r1) + dist(r2) + "  " + num(intraR, 5);
        std::string l = text::Space(18) + "l" + mark + text::Space(14) + Str_Hms(st.VzL[vk][dx]);
        if (sumL > kMeasured)
            l += text::Space(16) + dist(l1) + dist(l2) + "  " + num(intraL, 5) + "   " + num(st.DistSetSpread[dx], 8);
        line(run, r);
        line(run, l);
        line(run, text::Space(34) + Str_Hms(st.VzR[vk][dx] + st.VzL[vk][dx]));
    }
}

// The mean of the readings that were measured (0 when none was).
double measuredMean(std::initializer_list<double> readings)
{
    // Readings under the limit count neither in the sum nor in the divisor. For 100.002, 0,
    // 100.004 and 0 the result is 200.006 / 2 = 100.003, not a quarter of the sum.
    double sum = 0;
    int n = 0;
    for (double v : readings)
        if (v >= kMeasured) {
            sum += v;
            ++n;
        }
    return n == 0 ? 0.0 : (sum + eps) / n;
}

// Packs degrees, minutes and seconds into one decimal number, the form the data file uses:
// 35°12'40" becomes 35.1240. The sign is taken from the angle itself, because a degree part of 0
// cannot carry one.
double packedDms(double angle)
{
    const auto h = calc::sub_Hms::Hms(angle);
    const double packed = std::abs(h.Dr) + h.Mr * 0.01 + h.Sr * 0.0001;
    return angle < 0 ? -packed : packed;
}

// The lines of the file found in any case, each checked as text: a control byte in any
// item, or a line of megabytes, is refused naming the file and line.
std::vector<std::string> readLinesIfAny(const std::filesystem::path& file)
{
    // A file that does not exist gives the same empty list as an empty file, so callers treat both
    // as nothing recorded yet.
    const auto found = text::findFile(file.parent_path(), file.filename().string());
    if (!found)
        return {};
    return text::readTextLines(*found);
}

}  // namespace

std::string handbookFileName(int syuboMode)
{
    return syuboMode == 0 ? kKnownPointHandbookFile : syuboMode == 2 ? kCheckHandbookFile : kHandbookFile;
}

std::string rawInputFileName(int syuboMode, const std::string& model)
{
    const int kind = syuboMode == 0 ? 1 : syuboMode == 2 ? 3 : 2;
    // A model without a record file gives an empty name, which ConvertFieldBook turns into a
    // file-not-found error before it reads anything.
    return fieldbook::recordFileName(kind, model).value_or("");
}

// Adds a pair once. Names are compared trimmed but stored padded, so the same instrument with
// different trailing blanks is not listed twice. A pair with only one half filled is accepted, one
// with both halves blank is ignored, and a full list silently takes no more.
void AddInstrument(const std::string& name, const std::string& number, std::vector<InstrumentPair>& list)
{
    if (static_cast<int>(list.size()) >= kMaxInstruments)
        return;
    const std::string n = text::trimmed(name), no = text::trimmed(number);
    if (n.empty() && no.empty())
        return;
    for (const auto& p : list)
        if (text::trimmed(p.name) == n && text::trimmed(p.number) == no)
            return;
    list.push_back({pad10(name), pad10(number)});
}

// Prints the current page number and then advances it, so between pages PageNo holds the next free
// number. Starting at 5, the header shows 5 and PageNo becomes 6; code that wants the page being
// printed must subtract one.
void PrintPageHeader(ConversionRun& run)
{
    line(run, text::Space(100) + "Page" + num(run.PageNo, 4));
    switch (run.SyuboMode) {
    case 0:
        line(run, text::Space(33) + "基  準  点  測  量  観  測  手  簿 （ 既 知 点 点 検 ）");
        break;
    case 2:
        line(run, text::Space(35) + "基  準  点  測  量  観  測  手  簿 （ 点 検 測 量 ）");
        break;
    default:
        line(run, text::Space(43) + "基  準  点  測  量  観  測  手  簿");
        break;
    }
    ++run.PageNo;
}

// Writes the station block at the top of its first page. It also records the station in the
// contents list and, for the main observation, its date in the day list, so it should run once per
// station; continuation pages go through NewPageSameStation.
void PrintStationHeader(const fieldbook::StationObservations& st, ConversionRun& run)
{
    if (run.SyuboMode == 1) {
        const std::string date = text::trimmed(st.ObsDate);
        const auto len = static_cast<long>(date.size());
        // "2026/11/20" (any separators) or, as some instruments record it, "20261120".
        const bool compact = len == 8 && date.find_first_not_of("0123456789") == std::string::npos;
        // The parts are counted from the end, so the year may have any length. For "2026/11/20"
        // the length is 10: the year is the first 4 characters, the month starts at 5 and the day
        // at 8. A text too short for a part leaves that part empty.
        const std::string year = compact ? date.substr(0, 4) : len > 6 ? date.substr(0, static_cast<size_t>(len - 6)) : std::string();
        const std::string month = compact ? date.substr(4, 2) : len >= 5 ? date.substr(static_cast<size_t>(len - 5), 2) : std::string();
        const std::string day = len >= 2 ? date.substr(static_cast<size_t>(len - 2)) : std::string();
        // A year no calendar comes near (a garbled date record) is refused naming the
        // book and the line the date came from, and the station, never converted beyond
        // the integers.
        const double y = text::Val(year);
        // Written as a negation so that a year that is not a number fails the test too, since
        // every comparison with NaN is false.
        if (!(std::fabs(y) < 100000)) {
            const std::string why = "測点 " + text::trimmed(st.StationName) + " の観測日「" + date + "」の年が読めません";
            if (st.ObsDateLine > 0)
                throw text::badLine(st.ObsDateBook, st.ObsDateLine, "（" + why + "）");
            throw text::RuntimeError(text::err::TypeMismatch, why + "。");
        }
        char yyyy[16];
        // The remainder keeps the year within four digits, and shorter years are filled with
        // zeros, so 26 is written as 0026.
        std::snprintf(yyyy, sizeof yyyy, "%04ld", static_cast<long>(text::CLng(y)) % 10000);
        run.dayLines.push_back(text::trimmed(st.StationName) + "," + yyyy + month + day + ",");
    }
    line(run);
    line(run, "               年月日 " + st.ObsDate + "     器械名 " + pad10(st.InstrumentName) + "     器械番号 " +
                  pad10(st.InstrumentNumber) + "     観測者 " + st.Observer);
    const std::string temperature = text::fun_Str_Format::Str_Format(text::trimmed(st.Temperature) + " ℃", 10, 0);
    const std::string pressure =
        text::fun_Str_Format::Str_Format(text::trimmed(st.Pressure) + (st.PressureUnit == 1 ? " hPa" : " mmHg"), 10, 0);
    line(run, "               天  候 " + pad10(st.Weather) + "     風  力 " + pad10(st.Wind) + "     温  度   " +
                  temperature + "    気  圧 " + pressure);
    line(run, "               器械点 " + st.StationName + "     器械高" + Dbl_Format(st.InstrumentHeight, 6, 3) +
                  " m        " + pad10(st.Eccentricity) + "              気象補正値 " + st.MeteoCorrection);
    line(run);
    line(run, "               開始時刻 " + st.StartTime + "             水 平 角 観 測 手 簿");
    // PrintPageHeader has already advanced the counter, hence the minus one. The entry names the
    // page the station begins on; later pages of the same station add none.
    run.contentsLines.push_back(std::to_string(run.PageNo - 1) + "," + st.StationName + ",");
    PrintAngleTableHeader(run);
}

// Starts a continuation page and spends a page number. It prints no column titles, so a caller
// that goes on with the angle table must print that header itself.
void NewPageSameStation(ConversionRun& run)
{
    line(run, "\f");
    PrintPageHeader(run);
    line(run);
    line(run, "               器械点 同 上");
    line(run);
}

void PrintAngleTableHeader(ConversionRun& run)
{
    line(run);
    line(run, "               目盛 望遠鏡 番号  視 準 点      観 測 角       結    果     倍角  倍角差    較差  観測差");
    line(run, "                                                 ° ′ ″       ° ′ ″      ″      ″      ″      ″");
}

void PrintVerticalTableHeader(ConversionRun& run)
{
    line(run);
    line(run, "                             鉛 直 角 観 測 手 簿                         距 離 測 定 手 簿");
    line(run);
    line(run, "               望遠鏡 視 準 点      観 測 角  定数差  目標高    斜距離(1)      (2)   ｾｯﾄ内較差  ｾｯﾄ間較差");
    line(run, "                                      ° ′ ″     ″   m           m           m         mm         mm");
}

// Reduces, checks, prints and stores one finished station. The order matters: the angles are
// reduced before their differences, re-measured sets are counted before the page breaks that
// depend on them, and the marks stay in place until the first vertical pass has used them. It
// changes the station as it goes, padding names and clearing the marks and means at the end.
void CompleteStation(fieldbook::StationObservations& st, ConversionRun& run)
{
    // The counts index the fixed slots of the station, so they are checked before anything is
    // printed or computed.
    if (st.SetCount < 1 || st.SetCount > fieldbook::kMaxSets || st.DirectionCount < 1 || st.DirectionCount > fieldbook::kMaxDirections)
        throw text::RuntimeError::of(text::err::Subscript);
    const int sc = st.SetCount;
    const int dc = st.DirectionCount;

    // 1-3: page and station header, instrument list, names fitted to 10 columns.
    PrintPageHeader(run);
    st.StationName = pad10(st.StationName);
    PrintStationHeader(st, run);
    // The instrument list is comma-separated, its items unquoted: a field book's
    // instrument name or number holding a comma would split its line.
    {
        const std::string station = "測点「" + text::trimmed(st.StationName) + "」";
        text::fittedItem(st.InstrumentName, station, "器械名");
        text::fittedItem(st.InstrumentNumber, station, "器械番号");
    }
    AddInstrument(st.InstrumentName, st.InstrumentNumber, run.InstrumentList);
    for (int d = 1; d <= dc; ++d)
        st.SightName[static_cast<size_t>(d)] = pad10(st.SightName[static_cast<size_t>(d)]);

    // 4: reduced angles, each from direction 1 of its own slot and face, in [0, 360).
    for (int s : reducedSlots(st, false)) {
        // Slots of sets without a mark are reduced as well; only the check figures below leave
        // them out.
        const auto sx = static_cast<size_t>(s);
        for (int d = 1; d <= dc; ++d) {
            const auto dx = static_cast<size_t>(d);
            for (auto [red, hz] : {std::pair{&st.RedR, &st.HzR}, std::pair{&st.RedL, &st.HzL}}) {
                double v = (*hz)[sx][dx] - (*hz)[sx][1];
                // One turn is enough because circle readings lie between 0 and 360: 5.5 minus
                // 350.25 is -344.75 and becomes 15.25. An exact zero, as for direction 1, goes up
                // to 360 and is brought back to 0 by the next test.
                if (v < 0.000001)
                    v += 360;
                if (v >= 360)
                    v -= 360;
                (*red)[sx][dx] = v;
            }
        }
    }

    // 5-6: double angles and face differences counted from the smallest whole minute of
    // the direction, so that a direction near 0° does not wrap between its faces.
    const auto used = reducedSlots(st, true);
    // A start value above any minute count: the highest that minutesOf gives is 21659, for 0°59'.
    for (int d = 1; d <= dc; ++d)
        st.MinMinutes[static_cast<size_t>(d)] = 30000;
    for (int d = 2; d <= dc; ++d) {
        const auto dx = static_cast<size_t>(d);
        for (int s : used) {
            const auto sx = static_cast<size_t>(s);
            // One minimum serves both faces and all the slots of the direction, so the double
            // angles of different sets count from the same origin and can be compared in the
            // spreads.
            st.MinMinutes[dx] = std::min({st.MinMinutes[dx], minutesOf(st.RedR[sx][dx]).m, minutesOf(st.RedL[sx][dx]).m});
        }
        for (int s : used) {
            const auto sx = static_cast<size_t>(s);
            const Minutes r = minutesOf(st.RedR[sx][dx]);
            const Minutes l = minutesOf(st.RedL[sx][dx]);
            // For 0°00'05" on face r and 359°59'58" on face l the minute counts are 21600 and
            // 21599. Counted from 21599 the seconds are 65 and 58, giving a double angle of 123
            // and a face difference of 7.
            const int64_t secR = 60 * (r.m - st.MinMinutes[dx]) + r.s;
            const int64_t secL = 60 * (l.m - st.MinMinutes[dx]) + l.s;
            st.DoubleAngle[sx][dx] = secR + secL;
            st.FaceDiff[sx][dx] = secR - secL;
        }
        // 7: spreads over the sets used.
        int64_t daMax = -2000000, daMin = 2000000, fdMax = -2000000, fdMin = 2000000;
        // Only the readings used enter the spreads. A first observation that was replaced keeps
        // its own double angle and face difference for printing but does not widen them. With a
        // single set both spreads are 0.
        for (int s = 1; s <= sc; ++s) {
            const auto sx = static_cast<size_t>(s);
            daMax = std::max(daMax, st.DoubleAngle[sx][dx]);
            daMin = std::min(daMin, st.DoubleAngle[sx][dx]);
            fdMax = std::max(fdMax, st.FaceDiff[sx][dx]);
            fdMin = std::min(fdMin, st.FaceDiff[sx][dx]);
        }
        st.DoubleAngleSpread[dx] = std::llabs(daMax - daMin);
        st.FaceDiffSpread[dx] = std::llabs(fdMax - fdMin);
    }

    // 8: re-measured sets.
    st.RemeasuredSets = 0;
    for (int k = 1; k <= fieldbook::kMaxSets; ++k)
        if (st.RemeasureMark[static_cast<size_t>(k)] == "*")
            ++st.RemeasuredSets;
    if (st.RemeasuredSets > 0) {
        run.listLines.push_back(" " + st.StationName + "再 測");
        run.listLines.emplace_back();
    }

    // 9: horizontal-angle table.
    printHorizontalTable(st, run);

    // 10: index spread of the zenith readings, used and first observation.
    for (size_t k = 1; k <= 2; ++k) {
        // The r and l zenith readings of a direction add up to nearly 360°, and the excess is the
        // index error. Its spread over the directions is taken in whole seconds: sums of
        // 360°00'05" and 359°59'58" give 1296005 - 1295998 = 7.
        double mx = 0, mn = 1000000;
        for (int d = 1; d <= dc; ++d) {
            const double s = st.VzR[k][static_cast<size_t>(d)] + st.VzL[k][static_cast<size_t>(d)];
            mx = std::max(mx, s);
            mn = std::min(mn, s);
        }
        st.IndexSpread[k] = static_cast<int64_t>(std::floor(3600 * mx + 0.5)) - static_cast<int64_t>(std::floor(3600 * mn + 0.5));
    }

    // 11: vertical-angle and distance table, the first observation of set 1 first.
    const bool gts6Remeasured = run.HTModel == kGts6 && st.RemeasuredSets > 0;
    PrintVerticalTableHeader(run);
    // Two passes run only when set 1 was observed again. The mark still stands in the first pass,
    // which prints the first observation; it is blanked afterwards, so the second prints the
    // readings used.
    const int passes = !blankMark(st.RemeasureMark[1]) && !gts6Remeasured ? 2 : 1;
    for (int p = 0; p < passes; ++p) {
        printVerticalPass(st, run);
        st.RemeasureMark[1] = " ";
    }

    // 12: a GTS-6 station with re-measured sets: its re-measurement follows as the next
    // block, which gives the results.
    if (gts6Remeasured) {
        line(run);
        line(run);
        line(run, text::Space(40) + "再測対回指定不能の為、次項に全部再測");
        NewPageSameStation(run);
        PrintAngleTableHeader(run);
        // Without this the next block would be taken for a marked station again. The return leaves
        // out the results, data rows and closing row, so this block adds no observations to the
        // data file.
        st.RemeasureMark = {" ", " ", " ", " "};
        run.StationPending = false;
        return;
    }
    line(run, "               終了時刻 " + st.EndTime);
    if (st.RemeasuredSets == 1 && sc == 2 && dc >= 6)
        NewPageSameStation(run);
    line(run, text::Space(53) + "観　測　結　果");
    if (!(st.RemeasuredSets == 0 && sc == 2 && dc == 4))
        line(run);
    line(run, "                              視 準 点       水 平 角      高 低 角     目標高     斜距離");
    line(run, "                                               ° ′ ″      ° ′ ″    m           m");

    // 13: a direction whose own reduced angles straddle 0°/360° is averaged above 360°.
    std::vector<bool> wrap(static_cast<size_t>(dc) + 1, false);
    for (int d = 1; d <= dc; ++d) {
        const auto dx = static_cast<size_t>(d);
        bool high = false, low = false;
        for (int s = 1; s <= sc; ++s) {
            const auto sx = static_cast<size_t>(s);
            for (double v : {st.RedR[sx][dx], st.RedL[sx][dx]}) {
                if (calc::sub_Hms::Hms(v).Dr > 350)
                    high = true;
                if (v < 10)
                    low = true;
            }
        }
        // Needs both a value of 351° or more and one below 10° in the same direction. A direction
        // that merely lies near north on one side of zero is averaged as it is.
        wrap[dx] = high && low;
    }

    // 14: results, handbook line and data row of each direction.
    for (int d = 1; d <= dc; ++d) {
        const auto dx = static_cast<size_t>(d);
        double sum = 0;
        for (int s = 1; s <= sc; ++s) {
            const auto sx = static_cast<size_t>(s);
            for (double v : {st.RedR[sx][dx], st.RedL[sx][dx]})
                sum += wrap[dx] && v < 10 ? v + 360 : v;
        }
        // Each set gives two values, one per face. For 359°59'58" and 0°00'04" the second counts
        // as 360°00'04", the mean is 360°00'01" and the line below makes it 0°00'01"; averaged as
        // they stood, they would give about 180°.
        double mean = (sum + eps) / (2 * sc);
        if (mean >= 360)
            mean -= 360;
        st.MeanHz[dx] = calc::sub_HrCut::HrCut(mean, 0);

        // Half the difference of the two faces is the zenith angle free of the index error. For r
        // = 88° and l = 272° the difference is -184, plus 360 makes 176, half is 88, and the
        // elevation is 2°.
        double z2 = st.VzR[1][dx] - st.VzL[1][dx];
        if (z2 < 0)
            z2 += 360;
        const auto z = calc::sub_Hms::Hms(z2 * 0.5 + eps);
        // Built again from the whole degrees, minutes and seconds, so the stored elevation is
        // exactly the angle in seconds that the handbook and data rows show.
        st.Elevation[dx] = 90 - (z.Dr + z.Mr / 60.0 + z.Sr / 3600.0);

        // Where face l has no distance the two means below agree, since unmeasured readings are
        // skipped anyway. The choice matters for a single Sokkia set, whose face l distances are
        // left out even when present.
        const bool faceROnly = (st.DistL[1][dx] < kMeasured && st.DistL[2][dx] < kMeasured) ||
                               (isSokkia(run.HTModel) && sc == 1);
        const double distance = faceROnly ? measuredMean({st.DistR[1][dx], st.DistR[2][dx]})
                                          : measuredMean({st.DistR[1][dx], st.DistR[2][dx], st.DistL[1][dx], st.DistL[2][dx]});
        st.MeanDist[dx] = calc::sub_Marume::Marume(distance, 3);

        std::string result = text::Space(30) + st.SightName[dx] + "   " + Str_Hms(st.MeanHz[dx]) + "     " +
                             calc::sub_Str_Koudo::Str_Koudo(st.Elevation[dx]) + " " + Dbl_Format(st.TargetHeight[dx], 9, 3);
        if (st.MeanDist[dx] > kMeasured)
            result += Dbl_Format2(st.MeanDist[dx], 12, 3);
        line(run, result);

        // A value of the field book wider than its column of the data would be cut to
        // other digits: refused, naming the station and the sighted point.
        const std::string sighting = "器械点「" + text::trimmed(st.StationName) + "」から「" + text::trimmed(st.SightName[dx]) + "」";
        const std::string distText = st.MeanDist[dx] < kMeasured ? text::Space(10)
                                                                 : calc::fittedNumber(st.MeanDist[dx], 10, 3, sighting, "距離");
        // Only the first row of a station carries its name; the rows after it leave the name blank
        // and belong to the same station until the closing row.
        run.dataRows.push_back(observationRow(run.RowNumber, d == 1 ? st.StationName : std::string(),
                                              calc::fittedGroupedNumber(st.InstrumentHeight, 6, 3, sighting, "器械高"),
                                              st.SightName[dx], Dbl_Format(packedDms(st.MeanHz[dx]), 10, 4),
                                              Dbl_Format(packedDms(st.Elevation[dx]), 10, 4),
                                              calc::fittedGroupedNumber(st.TargetHeight[dx], 8, 3, sighting, "目標高"),
                                              distText));
        ++run.RowNumber;
    }
    // 15: the closing row.
    run.dataRows.push_back(observationClosingRow(run.RowNumber));
    ++run.RowNumber;

    // 16: the window's result lines.
    for (int d = 1; d <= dc; ++d) {
        const auto dx = static_cast<size_t>(d);
        if (d == 1) {
            // Direction 1 has no spreads of its own, so its line carries the station name and the
            // index spread of the readings used.
            run.listLines.push_back(" " + st.StationName + st.SightName[1] + text::Space(8) + num(st.IndexSpread[1], 6));
            continue;
        }
        // Without a face l distance there is nothing to compare between the faces, so the column
        // stays blank instead of showing the full distance as a difference.
        const bool noFaceL = st.DistL[1][dx] < kMeasured && st.DistL[2][dx] < kMeasured;
        run.listLines.push_back(text::Space(11) + st.SightName[dx] + num(st.DoubleAngleSpread[dx], 3) +
                                num(st.FaceDiffSpread[dx], 6) + text::Space(5) + (noFaceL ? text::Space(6) : num(st.DistSetSpread[dx], 6)));
    }
    run.listLines.push_back("―――――――――――――――――――――――");
    // 17: every station starts on a new page.
    line(run, "\f");

    // 18: a check survey compares the station with the main observation.
    if (run.SyuboMode == 2)
        CompareCheckSurvey(st, run);

    // 19: ready for the next station.
    st.RemeasureMark = {" ", " ", " ", " "};
    for (int d = 1; d <= dc; ++d) {
        const auto dx = static_cast<size_t>(d);
        st.MeanHz[dx] = st.Elevation[dx] = st.MeanDist[dx] = 0;
    }
    run.StationPending = false;
}

// Binds the record reader of a model to CompleteStation. The reader receives the completion as a
// callback, plus the pending flag by which ConvertFieldBook later sees a station without its end.
// A model without a reader gives an empty function, which must be tested before it is called.
RecordLoop recordLoopFor(const std::string& model)
{
    auto reader = fieldbook::recordReaderFor(model);
    if (!reader)
        return {};
    return [reader](std::string_view raw, fieldbook::StationObservations& station, ConversionRun& run) {
        reader(raw, station, [&run](fieldbook::StationObservations& st) { CompleteStation(st, run); }, run.StationPending,
               run.rawFileName);
    };
}

// Keeps the entries in front of the check survey's marker, a line whose first item is 0, and
// brings each to the form "page,name,". A line " 3, A1 ,x" becomes "3,A1,"; one without a comma
// gets an empty name.
std::vector<std::string> DropCheckContents(const std::vector<std::string>& contents)
{
    std::vector<std::string> kept;
    for (const auto& l : contents) {
        const size_t comma = l.find(',');
        const std::string first = text::trimmed(l.substr(0, comma));
        if (first == "0")
            break;
        std::string second;
        if (comma != std::string::npos) {
            const size_t next = l.find(',', comma + 1);
            second = text::trimmed(l.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1));
        }
        kept.push_back(first + "," + second + ",");
    }
    return kept;
}

std::vector<std::string> readContentsBeforeCheck(const std::filesystem::path& siteFolder)
{
    text::RowReader rows = text::RowReader::fromFile(siteFolder / kContentsFile);
    std::vector<std::string> entries;
    while (!rows.atEnd()) {
        // The text is peeked before row() moves on, because the whole line is kept for
        // DropCheckContents while the split items serve only for checking.
        const std::string line = rows.peek();
        const text::LineItems in = rows.row();
        if (text::trimmed(line).empty())
            continue;
        // From the check survey's marker on, nothing is kept, so nothing is read.
        if (in.size() > 0 && text::trimmed(in.raw(0)) == "0")
            break;
        // The page the station begins on and its name: a row cut before its name lost it.
        in.require(2);
        (void)in.integer(0);
        if (text::trimmed(in.name(1)).empty())
            throw in.error("（名前がありません）");
        entries.push_back(line);
    }
    return DropCheckContents(entries);
}

int readNextPage(const std::filesystem::path& siteFolder)
{
    const auto lines = readLinesIfAny(siteFolder / kPageFile);
    // With no counter recorded yet the handbook starts at page 1.
    if (lines.empty())
        return 1;
    // The counter this step wrote, a whole plain number; a damaged one ("7.8.9", "12x")
    // is refused naming the file, never read by its leading part or as the bare overflow.
    const double page = text::plainNumberItem(lines.front(), kPageFile, 1, 0);
    // The limits lie half a unit outside the range of int, leaving room for the rounding in the
    // conversion below, and the negated form also refuses a value that is not a number.
    if (!(page > -2147483648.5 && page < 2147483647.5))
        throw text::badLine(kPageFile, 1, "（ページ番号「" + text::trimmed(lines.front()) + "」が整数の範囲を超えています）");
    return static_cast<int>(text::CLng(page));
}

std::vector<InstrumentPair> readInstrumentList(const std::filesystem::path& siteFolder)
{
    std::vector<InstrumentPair> list;
    const std::vector<std::string> lines = readLinesIfAny(siteFolder / kInstrumentFile);
    for (size_t at = 0; at < lines.size(); ++at) {
        // Reading stops quietly at the limit, as AddInstrument does, so the list taken back never
        // exceeds what one run may hold.
        if (static_cast<int>(list.size()) >= kMaxInstruments)
            break;
        if (text::trimmed(lines[at]).empty())
            continue;
        // The instrument and its number, which may be blank.
        const text::LineItems items(lines[at], kInstrumentFile, at + 1);
        InstrumentPair p;
        p.name = pad10(items.name(0));
        p.number = pad10(items.size() > 1 ? items.name(1) : std::string());
        list.push_back(p);
    }
    return list;
}

std::vector<ObservationDate> readObservationDates(const std::filesystem::path& siteFolder, int limit)
{
    std::vector<ObservationDate> dates;
    const std::vector<std::string> lines = readLinesIfAny(siteFolder / kDayFile);
    for (size_t at = 0; at < lines.size(); ++at) {
        if (static_cast<int>(dates.size()) >= limit)
            break;
        if (text::trimmed(lines[at]).empty())
            continue;
        // The station and its date, which may be blank.
        const text::LineItems items(lines[at], kDayFile, at + 1);
        ObservationDate d;
        d.station = items.name(0);
        std::string date = items.size() > 1 ? items.name(1) : std::string();
        // The date is fitted to 9 columns and trimmed; the eight digits written by
        // PrintStationHeader, such as 20261120, pass unchanged.
        d.date = text::trimmed(text::fun_Str_Format::Str_Format(date, 9, 0));
        dates.push_back(d);
    }
    return dates;
}

std::vector<CheckComparison> readCheckComparisons(const std::filesystem::path& siteFolder)
{
    std::vector<CheckComparison> rows;
    const std::vector<std::string> lines = readLinesIfAny(siteFolder / kCheckComparisonFile);
    for (size_t at = 0; at < lines.size(); ++at) {
        const std::string& l = lines[at];
        if (text::trimmed(l).empty())
            continue;
        // Unlike the instrument and date lists, too many rows raise an error that names the line,
        // so a comparison is never shown with its end missing.
        if (static_cast<int>(rows.size()) >= kMaxCheckComparisons)
            throw text::limitReachedAt(kCheckComparisonFile, at + 1,
                                       "点検の行は " + std::to_string(kMaxCheckComparisons) + " 行まで");
        // Eleven items: the station, the target and three triples of check, adopted value
        // and difference; a row cut short has lost some of them.
        const text::LineItems items = text::LineItems(l, kCheckComparisonFile, at + 1).require(11);
        CheckComparison c;
        size_t k = 0;
        // The order of the pointers is the order of the items in the file. k advances with each
        // field, so moving one entry would put every later value in the wrong place.
        for (std::string* field : {&c.station, &c.target, &c.distanceCheck, &c.distanceAdopted, &c.distanceDifference,
                                   &c.horizontalCheck, &c.horizontalAdopted, &c.horizontalDifference, &c.verticalCheck,
                                   &c.verticalAdopted, &c.verticalDifference})
            *field = items.raw(k++);
        // The names as they stand, checked as names: no control bytes, nothing near a megabyte.
        (void)items.name(0);
        (void)items.name(1);
        // The values are printed as they stand; one spelled "NaN" or "1.#QNAN" (an angle
        // "35.30.20" reads as a number) is refused naming the line.
        for (const std::string* value : {&c.distanceCheck, &c.distanceAdopted, &c.distanceDifference, &c.horizontalCheck,
                                         &c.horizontalAdopted, &c.horizontalDifference, &c.verticalCheck,
                                         &c.verticalAdopted, &c.verticalDifference})
            text::numberItem(*value, kCheckComparisonFile, at + 1);
        rows.push_back(std::move(c));
    }
    return rows;
}

// Runs one conversion from raw file to finished outputs. Everything is collected in run first, and
// failures return before any file is written, so the caller can repeat the run from the same start
// page. An added run continues the existing files; a fresh one replaces them.
ConversionResult ConvertFieldBook(const ConversionOptions& options, const RecordLoop& loop)
{
    ConversionResult result;
    ConversionRun run;
    run.SyuboMode = options.syuboMode;
    run.HTModel = options.model;
    run.PageNo = options.startPage;
    run.RowNumber = 1;
    run.siteFolder = options.siteFolder;
    fieldbook::StationObservations station;
    const auto& folder = options.siteFolder;
    const bool added = options.addedRun;
    const int mode = options.syuboMode;

    // The refusal of a damaged book row, which names the book and its line.
    std::string refusal;
    // Builds the result of a failed run from the station reached so far, which is why station is
    // declared outside the try blocks. It takes over the list it is given, so the caller must not
    // use that list afterwards.
    auto dataError = [&](std::vector<std::string>&& listSoFar) {
        result.ok = false;
        result.errorStation = text::trimmed(station.StationName);
        result.errorMessage = "測 点： " + result.errorStation + "  データエラー 観測結果を参照してください。";
        if (!refusal.empty())
            result.errorMessage += "\n\n" + refusal;
        result.listLines = std::move(listSoFar);
        for (const char* l : {"", "  ** データエラー **", ""})
            result.listLines.emplace_back(l);
        result.listLines.push_back(" 測 点： " + station.StationName);
        if (!refusal.empty())
            result.listLines.push_back(" " + refusal);
        for (const char* l : {"", "", " 1. データ の 並びが合っていない。", " 2. データ の 数が合わない。", " 3. その他", "",
                              " 「観測生データ」をチェックしてください。"})
            result.listLines.emplace_back(l);
        // Nothing of the run was written: the next page is the one it started from.
        result.nextPage = options.startPage;
        return result;
    };

    // Set-up: the raw input, the contents kept from earlier runs, the instruments.
    station.clearHeader();
    const std::string rawName = rawInputFileName(mode, options.model);
    std::string raw;
    std::vector<std::string> contentsStart;
    try {
        if (rawName.empty())
            throw text::fileNotFound("機種「" + options.model + "」の観測生データ");
        raw = text::readBytes(folder / rawName);
        run.rawFileName = rawName;
        // A fresh check survey replaces the entries of an earlier check but keeps those of the
        // main observation. They are read before the conversion starts, so a damaged contents file
        // stops the run early.
        if (mode == 2 && !added) {
            contentsStart = readContentsBeforeCheck(folder);
            contentsStart.emplace_back(kCheckContentsMarker);
        }
    } catch (const text::RuntimeError& e) {
        // A damaged contents file is named with its line in the box; a missing raw or
        // contents file is the plain data error.
        if (e.description().find(" 行目を読めません。") != std::string::npos)
            refusal = e.description();
        return dataError({});
    }
    // The instrument file is rewritten whole at the end, not appended to, so an added run has to
    // start from the list already there or the earlier instruments would be lost.
    if (added)
        run.InstrumentList = readInstrumentList(folder);
    result.clearList = !added;
    const std::string dataFile = observationDataFileName(mode);
    // The heading rows belong at the top of the data file once; an added run goes behind rows that
    // already have them.
    if (!added) {
        const ObservationBanner banner = mode == 0   ? ObservationBanner::KnownPointCheck
                                         : mode == 2 ? ObservationBanner::CheckSurvey
                                                     : ObservationBanner::MainConversion;
        run.dataRows = observationHeader(banner, options.workName);
    }
    run.handbook.emplace_back();
    run.listLines.push_back("電子野帳 : " + options.model);

    bool failed = false;
    std::optional<CheckSurveyRejected> rejected;
    try {
        // A model without a reader is raised as an error inside the try block, so it ends in the
        // same data error result as bad records.
        if (!loop)
            throw text::RuntimeError::of(text::err::TypeMismatch);
        loop(raw, station, run);
        // Raw data ending inside a station: its end record is missing.
        if (run.StationPending)
            throw fieldbook::stationLeftOpen(rawName, raw);
    } catch (const text::RuntimeError& e) {
        failed = true;
        // A damaged line of the raw data, or a value the observation data cannot hold, is
        // named in the list.
        if (e.description().find(" 行目を読めません。") != std::string::npos ||
            e.description().find("書けません。") != std::string::npos)
            refusal = e.description();
    } catch (const CheckSurveyRejected& r) {
        // Copied out of the handler so that the result can be built after the try block, once a
        // data error has been ruled out.
        rejected = r;
    }

    // A run that stops (a data error, a rejected check station) replaces no output: the
    // files keep the run before whole, and an added run made again after the raw data are
    // mended adds no station twice; the window's list shows the stations completed before
    // the stop. A run that went through replaces its outputs together, or none of them on
    // a full disk: never the handbook of one run beside the data file of another. An
    // added run's lines follow what the file held.
    if (failed)
        return dataError(std::move(run.listLines));
    if (rejected) {
        result.ok = false;
        result.errorStation = text::trimmed(station.StationName);
        result.errorTitle = rejected->title;
        result.errorMessage = rejected->text;
        result.listLines = std::move(run.listLines);
        result.nextPage = options.startPage;
        return result;
    }
    std::vector<text::FileBytes> outputs;
    // Prepares the full new content of a file without writing it. Files are replaced whole, so
    // appending means reading the present bytes and putting the new lines behind them; if there is
    // no such file yet, the new lines stand alone.
    auto put = [&](const std::string& name, const std::vector<std::string>& lines, bool append) {
        std::filesystem::path file = folder / name;
        std::string bytes;
        if (append) {
            file = text::sitePath(folder, name);
            std::error_code ec;
            if (std::filesystem::exists(file, ec))
                bytes = text::readBytes(file);
        }
        bytes += text::linesBytes(lines);
        outputs.push_back({file, std::move(bytes)});
    };
    put(observationDataFileName(mode), run.dataRows, added);
    put(handbookFileName(mode), run.handbook, added);
    if (mode == 1)
        put(kDayFile, run.dayLines, added);
    // When the earlier comparison is to be replaced, even an added run starts this file afresh, so
    // old and new comparisons are not mixed.
    if (mode == 2)
        put(kCheckComparisonFile, run.comparisonLines, added && !options.comparisonReplaced);
    // A fresh check survey writes the kept entries, the marker and its own stations as one new
    // file. An added check run finds the marker already in the file and only appends.
    if (mode == 2 && !added) {
        contentsStart.insert(contentsStart.end(), run.contentsLines.begin(), run.contentsLines.end());
        put(kContentsFile, contentsStart, false);
    } else {
        put(kContentsFile, run.contentsLines, added);
    }
    // The page counter and the instrument list are stored for the main observation only; the other
    // modes return their next page in the result but leave both files as they are.
    if (mode == 1) {
        put(kPageFile, {text::printNumber(run.PageNo)}, false);
        std::vector<std::string> instruments;
        for (const auto& p : run.InstrumentList)
            instruments.push_back(pad10(p.name) + "," + pad10(p.number) + ",");
        put(kInstrumentFile, instruments, false);
    }
    text::atomicWriteAll(outputs);
    // The comparison of an earlier check survey goes once the outputs it no longer
    // matches are in place.
    if (options.comparisonReplaced && mode != 2) {
        // By now the outputs are in place, so a comparison file that cannot be removed does not
        // turn the finished run into a failure.
        try {
            text::removeFile(folder / kCheckComparisonFile);
        } catch (const text::RuntimeError&) {
        }
    }

    // A reference to the run's own list, so the closing messages follow the station lines. The
    // list is moved into the result below and must not be added to after that.
    auto& list = run.listLines;
    auto add = [&](std::initializer_list<const char*> lines) {
        for (const char* l : lines)
            list.emplace_back(l);
    };
    if (mode == 0)
        add({"", " ＊ 既知点の点検観測簿が作成されました。", " ＊ 既知点の点検観測データファイルが作成", "    されました。"});
    else if (mode == 2)
        add({"", " ＊ 点検測量簿が作成されました。", " ＊ 点検測量データファイルが作成されました。"});
    else
        add({"", " ＊ 観測手簿が作成されました。", " ＊ 観測データファイルが作成されました。", " ＊下記の事項に注意してください。", "",
             " ・再測不採用の値は、観測データファイルから", "   削除してください。", "", " ・一方向の観測で仮方向のデータを、",
             "   観測データファイルから削除してください。", "", " ・同一測点で分けて観測した場合は、",
             "   １回で観測したように観測データファイルを", "   まとめてください。", " 　偏心要素の測定も、同じ扱いにしてください。", "",
             " ・相互偏心は、処理出来ません。", "", " ・既知点間の鉛直角の測定は、観測手簿に抹消", "   理由『 定数点検 』と書いて、削除してくだ",
             "   さい。"});
    add({"", " 続いて追加作成する場合、", " 電子野帳の種類を指定してください。", ""});
    result.ok = true;
    result.listLines = std::move(run.listLines);
    result.nextPage = run.PageNo;
    return result;
}

}  // namespace zv::control::bas_T_Syubo
