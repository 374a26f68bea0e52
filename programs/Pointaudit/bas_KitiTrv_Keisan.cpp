/*
 * Compares observed directions with the registered coordinates and builds two parallel books, a
 * records file and a result list. CheckCalculation drives the run one station block at a time; the
 * first row of a block is the backsight, whose direction T1 is the origin of the computed angles
 * in the rows after it. InverseFromPoints gives the computed side, ReduceObservation and
 * MeasuredDistance the measured side, and CompareAndJudge the verdict. kBlank stands in for values
 * not in use, and the print helpers turn it into spaces. The files are replaced together at the
 * end, so an exception on the way leaves those of the run before.
 */
#include "bas_KitiTrv_Keisan.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Hr.h"
#include "calc/sub_HrCut.h"
#include "calc/sub_Marume.h"
#include "calc/sub_ST_Hosei.h"
#include "calc/sub_Str_Hms.h"
#include "calc/sub_Str_Koudo.h"
#include "control/files/ObservationData.h"
#include "control/files/PointNames.h"
#include "control/observations/bas_T_Kyori.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <optional>

namespace zv::pointaudit::bas_KitiTrv_Keisan {

namespace {

using control::Name10;
using text::Space;

// For lengths in metres this is a tenth of a millimetre, finer than the three decimals the books
// print. A slope distance below it counts as not measured, and a mean height below it as not
// given.
constexpr double kZero = 0.0001;
// The differences are sums of millimetre values: a difference that reads as its
// tolerance must not fail on the last bit of a double.
constexpr double kSlack = 1e-9;
constexpr int kMaxPoints = 100000;

bool isBlank(double v) { return std::fabs(v - kBlank) < kZero; }

// w.d of the value, or w blanks for the blank marker.
std::string F(double v, int w, int d) { return isBlank(v) ? Space(w) : calc::fun_Dbl_Format2::Dbl_Format2(v, w, d); }
std::string D(double v, int w, int d) { return calc::fun_Dbl_Format2::Dbl_Format2(v, w, d); }
std::string Hms(double degrees) { return calc::sub_Str_Hms::Str_Hms(degrees); }

// The point names of the point file, searched in memory; a record is read again by its
// number only when its name matched.
class PointLookup {
public:
    // Reads each record once and keeps only its trimmed name. Record numbers start at 1 and the
    // vector at 0, so names_[i] belongs to record i + 1; unused records must keep their place in
    // the vector or every later number would shift.
    explicit PointLookup(site::TrvFile& file) : file_(file)
    {
        const int32_t last = file.lastNo();
        if (last > kMaxPoints)
            throw text::limitReached("座標データの点は " + std::to_string(kMaxPoints) + " 点まで",
                                     "最終番号が " + std::to_string(last) + " です");
        names_.reserve(static_cast<size_t>(std::max(last, 0)));
        for (int32_t n = 1; n <= last; ++n)
            names_.push_back(text::trimmed(file.read(n).Name));
    }
    // The first record, in number order, whose trimmed name is the trimmed `name`. A
    // blank name is never found: it would otherwise match the first unused record.
    std::optional<site::TrvRecord> find(std::string_view name)
    {
        const std::string sought = text::trimmed(name);
        if (sought.empty())
            return std::nullopt;
        for (size_t i = 0; i < names_.size(); ++i)
            if (names_[i] == sought)
                return file_.read(static_cast<int32_t>(i + 1));
        return std::nullopt;
    }

private:
    // Held by reference, since find goes back to the file for the matched record: the file has to
    // outlive the lookup.
    site::TrvFile& file_;
    std::vector<std::string> names_;
};

// The computed and the observed book advance together, one line each per direction, so a single
// line count serves the page breaks of both.
struct Books {
    text::TextWriter st;
    text::TextWriter sd;
    int lines = 0;   // observed lines on the current page
};

// Prints the same page head into both books and restarts their common line count. The form feed is
// not included; the caller writes it before every page but the first. The mean heights stay blank
// in system 0, where they are passed over, and when they are practically zero.
void PrintReportHeads(Books& b, const Settings& s, int areaNo, int pageNo)
{
    const auto meanText = [&](double v) { return std::fabs(v) < kZero || areaNo == 0 ? Space(9) : D(v, 9, 3); };
    const std::string area = text::fun_Str_Format::Str_Format(std::to_string(areaNo), 3, 1);
    const std::string page = "Page" + text::fun_Str_Format::Str_Format(std::to_string(pageNo), 4, 1);
    const std::string geoid = Space(128) + "平均ｼﾞｵｲﾄﾞ高 = " + meanText(s.N);

    b.st.line();
    b.st.line(Space(145) + page);
    b.st.line(Space(143) + "世界測地系");
    b.st.line(Space(60) + "既  知  点  逆  座  標  計  算  ( 計算値 )");
    b.st.line(Space(148) + "m");
    b.st.line(Space(8) + "Area =" + area + Space(115) + "平均標高 = " + meanText(s.Hm));
    b.st.line(geoid);
    b.st.line(Space(8) + "測点名           Ｘ座標       Ｙ座標    標　高   視準点名          Ｘ座標       Ｙ座標    標　高       "
                         "方向角    球面距離　   水平角      高低差");
    b.st.line(Space(27) + "m            m         m                          m            m         m           ° ′ ″     m  "
                          "       ° ′ ″     m");

    b.sd.line();
    b.sd.line(Space(145) + page);
    b.sd.line(Space(143) + "世界測地系");
    b.sd.line(Space(62) + "既  知  点  点  検  観  測  ( 測定値 )");
    b.sd.line(Space(148) + "m");
    b.sd.line(Space(18) + "Area =" + area + Space(105) + "平均標高 = " + meanText(s.Hm));
    b.sd.line(geoid);
    b.sd.line(Space(18) + "測点名        器械高      視準点名         水平角        高低角     目標高       斜距離     基準標高    "
                          "球面距離      高低差");
    b.sd.line(Space(34) + "m                          ° ′ ″      ° ′ ″     m            m            m           m           m");
    b.lines = 0;
}

// Station coordinates, heights, distance and height difference may be kBlank and then print as
// spaces. Rows after the backsight use this, with an empty name, to leave the station columns open
// under its first line.
void PrintComputedLine(Books& b, std::string_view station, double X1, double Y1, double H1, std::string_view target,
                       double X2, double Y2, double H2, double T, double Sc, double angle, double dH)
{
    b.st.line(Space(8) + Name10(station) + " " + F(X1, 12, 3) + " " + F(Y1, 12, 3) + " " + F(H1, 9, 3) + Space(4) +
              Name10(target) + " " + D(X2, 12, 3) + " " + D(Y2, 12, 3) + " " + F(H2, 9, 3) + Space(4) + Hms(T) +
              Space(3) + F(Sc, 8, 3) + Space(2) + Hms(angle) + Space(3) + F(dH, 8, 3));
}

void PrintObservedLine(Books& b, std::string_view station, double ih, std::string_view target, double angle,
                       double verticalPacked, double th, double sd, double referenceH, double Sm, double dh)
{
    b.sd.line(Space(18) + Name10(station) + Space(3) + F(ih, 7, 3) + Space(6) + Name10(target) + Space(3) + Hms(angle) +
              Space(5) + calc::sub_Str_Koudo::Str_Koudo(calc::sub_Hr::Hr(verticalPacked).degrees) + Space(4) +
              D(th, 7, 3) + Space(5) + F(sd, 8, 3) + Space(4) + F(referenceH, 9, 3) + Space(4) + F(Sm, 8, 3) +
              Space(4) + F(dh, 8, 3));
    // Only the observed line is counted, so each call has to be paired with one PrintComputedLine
    // to keep the two books level.
    ++b.lines;
}

double MeasuredDistance(int areaNo, double sd, double verticalPacked, double Hmean, double N)
{
    // The same reduction as the control-point distance book, with a scale factor of 1:
    // only the ellipsoid distance is compared here.
    return control::bas_T_Kyori::ReduceDistance(sd, calc::sub_Hr::Hr(verticalPacked).degrees, Hmean, N, 1.0, areaNo)
        .ellipsoid;
}

// Writes the 13 items in the order readCheckRecords of the comparison table takes them back by
// position; inserting or moving one here shifts every value after it there.
void WriteRecord(text::TextWriter& out, std::string_view backsight, std::string_view station, std::string_view target,
                 double Sm, double Sc, double observed, double computed, double dhm, double dHc, const Comparison& c)
{
    out.line(text::writeItems({std::string(backsight), std::string(station), std::string(target), Sm, Sc, c.dS,
                               c.distanceTolerance, observed, computed, static_cast<long>(c.dA), dhm, dHc, c.dV}));
}

// A direction whose values go beyond what the books and the comparison hold (a point
// registered far off, an angle or a distance no observation has) is said naming the
// station and the sighted point, never with the bare overflow that names nothing.
template <class Work>
void namingTheDirection(const std::string& station, const std::string& target, Work&& work)
{
    try {
        work();
    } catch (const text::RuntimeError& e) {
        // Other faults already carry their own message and pass on unchanged. An overflow keeps
        // its number, so callers that test the number still recognise it, and only its text grows.
        if (e.number() != text::err::Overflow)
            throw;
        throw text::RuntimeError(e.number(), e.description() + "\n観測点 [ " + station + " ] 視準点 [ " +
                                                 text::trimmed(target) +
                                                 " ] の値が大きすぎます。既知点の座標と観測値を確かめてください。");
    }
}

}  // namespace

Inverse InverseFromPoints(int areaNo, double X1, double Y1, double H1, double X2, double Y2, double H2)
{
    const auto g = calc::sub_Gyaku::Gyaku(X2 - X1, Y2 - Y1);
    double T = g.T;
    double Sc = g.S;
    // A plane system needs the correction of the direction and the line scale factor; system 0
    // keeps the plain plane values. The correction can carry a direction over north, so T is
    // brought back into 0 to 360: 0.0005 less 0.0010 gives -0.0005 and becomes 359.9995.
    if (areaNo != 0) {
        const auto st = calc::sub_ST_Hosei::ST_Hosei(areaNo, X1, Y1, X2, Y2);
        T -= st.correction1;
        if (T < 0)
            T += 360;
        else if (T >= 360)
            T -= 360;
        Sc = g.S / st.s;
    }
    return {calc::sub_HrCut::HrCut(T, 0), calc::sub_Marume::Marume(Sc, 3), H2 - H1};
}

Reduced ReduceObservation(double ih, double verticalPacked, double th, double sd)
{
    const double a = calc::sub_Deg_Rad::Deg_Rad(calc::sub_Hr::Hr(verticalPacked).degrees);
    // The last term joins earth curvature and refraction and grows with the square of the
    // distance. A level sight of 1000 m with equal instrument and target heights gives 1000000 *
    // 0.867 / 2 / 6370000 = 0.068 m. The distance that is compared comes from MeasuredDistance,
    // not from the D returned here.
    const double dh = sd * std::sin(a) + ih - th + sd * sd * (1 - kRefraction) / 2 / kEarthRadius;
    return {sd * std::cos(a), calc::sub_Marume::Marume(dh, 3)};
}

Comparison CompareAndJudge(const Settings& s, double Sm, double Sc, double observedAngle, double computedAngle,
                           double measuredDh, double computedDh)
{
    Comparison c;
    c.dS = Sm - Sc;
    // Directions either side of north differ by nearly a full turn in [0, 360): the
    // difference is the short way round.
    double dA = observedAngle - computedAngle;
    // Observed 359.9997 and computed 0.0003 differ by 359.9994 degrees; less 360 that is -0.0006,
    // or -2 whole seconds instead of nearly a full turn.
    if (dA > 180)
        dA -= 360;
    else if (dA < -180)
        dA += 360;
    c.dA = text::CLng(dA * 3600);
    c.dV = measuredDh - computedDh;

    int tolerance = s.S1;
    // Without a fixed limit the tolerance follows the computed distance and is cut down to whole
    // millimetres: 523.456 m with S2 = 10000 gives 52.3456, so 52 mm or 0.052 m. The zero test has
    // to stand before the division.
    if (s.S1 == kBlank) {
        if (s.S2 == 0)
            throw text::RuntimeError::of(text::err::DivisionByZero);
        tolerance = text::CInt(std::floor(Sc / s.S2 * 1000));
    }
    c.distanceTolerance = std::abs(tolerance) / 1000.0;
    // With the check off V holds -100, which must not be used as a limit, so the height difference
    // is left out of the verdict. The distance and angle limits apply in either case, and a
    // difference equal to its limit passes.
    const bool heightCheck = s.V != kBlank;
    c.passes = std::fabs(c.dS) <= c.distanceTolerance + kSlack && std::abs(c.dA) <= s.A &&
               (!heightCheck || std::fabs(c.dV) <= s.V / 1000.0 + kSlack);
    return c;
}

std::string ListLine(std::string_view station, std::string_view target, const Comparison& c, bool heightCheck)
{
    // The seconds are set to the right in four columns, -7 becoming two spaces and -7, and a
    // height check that is off leaves seven spaces, so the verdict marks stand under each other.
    std::string dA = std::to_string(c.dA);
    dA = dA.size() > 4 ? dA.substr(0, 4) : Space(4 - static_cast<int>(dA.size())) + dA;
    return Name10(station) + " " + Name10(target) + D(c.dS, 6, 3) + dA + (heightCheck ? D(c.dV, 7, 3) : Space(7)) +
           "  " + (c.passes ? "◯ " : "× ");
}

Outcome CheckCalculation(const std::filesystem::path& siteFolder, const Settings& s, std::vector<std::string>& list)
{
    auto& g = site::gs();
    const int areaNo = g.AreaNo;
    const bool heightCheck = s.V != kBlank;
    Outcome outcome;
    // The page number lives in the shared site state, so it has to be reset here or a second run
    // would go on from the last page of the first.
    g.PageNo = 1;

    auto trv = site::TrvFile::openCurrent(false);
    PointLookup points(trv);

    list.clear();
    list.insert(list.end(), {"", " ＊ 既設基準点 点検観測の計算", "", "観測点     視準点      dS    dA   dV   判定",
                             Space(23) + "m      ″  m"});

    // The file opens with its banner, work name and column titles: one that ends before
    // them was cut, and would give books without a single observation.
    const auto rows = control::readObservationData(siteFolder / control::kKnownPointCheckDataFile, 3);
    Books b{text::TextWriter(siteFolder / kComputedBookFile), text::TextWriter(siteFolder / kCheckBookFile)};
    text::TextWriter records(siteFolder / kRecordFile);
    b.st.line();
    b.sd.line();
    records.line(text::writeItems({static_cast<int>(s.S1), static_cast<int>(s.S2), static_cast<int>(s.A),
                                   static_cast<int>(s.V)}));
    PrintReportHeads(b, s, areaNo, g.PageNo);

    // A missing point is reported in the list and raises the abort flag. Callers then only need to
    // break: leaving the inner loop brings control back to the outer condition, which sees the
    // flag and ends the run.
    const auto find = [&](const std::string& name) {
        auto r = points.find(name);
        if (!r) {
            list.push_back("");
            list.push_back(" 測点[ " + name + " ]座標 File 未登録");
            ++outcome.abortFlag;
        }
        return r;
    };

    size_t i = 0;
    while (i < rows.size() && outcome.abortFlag == 0) {
        // The first row of a block names the station and gives the instrument height for all its
        // sights. The row itself is the sight to the backsight.
        const auto& first = rows[i++];
        const std::string station = first.station;
        const std::string backsight = first.sight;
        const double ih = first.instrumentHeight;
        const double h1 = first.horizontal;
        // Tested only between stations, so a block is never split over two pages and a page may
        // run past 25 lines. A backsight, three more sights and the closing row count 5 lines;
        // after five such stations the count is 25 and the sixth starts a new page.
        if (b.lines > 24) {
            b.st.line("\f");
            b.sd.line("\f");
            ++g.PageNo;
            PrintReportHeads(b, s, areaNo, g.PageNo);
        }
        auto p1 = find(station);
        if (!p1)
            break;
        auto p2 = find(backsight);
        if (!p2)
            break;
        // Declared outside the work below because the later rows of the block subtract it from
        // their own directions.
        double T1 = 0;
        namingTheDirection(station, backsight, [&] {
            const Inverse inv1 = InverseFromPoints(areaNo, p1->X, p1->Y, p1->H, p2->X, p2->Y, p2->H);
            T1 = inv1.T;
            double Sc = inv1.Sc;
            double dHc = inv1.dH;
            double H1shown = p1->H;
            double H2shown = p2->H;
            // A sight without a distance still gives its angles to both books, but its distance
            // and height columns stay blank and it is not compared.
            const bool measured = first.distance >= kZero;
            if (!measured)
                Sc = dHc = kBlank;
            // The heights are blanked in copies; the registered ones are still needed for the mean
            // height of the distance reduction, even with the height check off.
            if (!heightCheck)
                H1shown = H2shown = dHc = kBlank;
            PrintComputedLine(b, station, p1->X, p1->Y, H1shown, backsight, p2->X, p2->Y, H2shown, T1, Sc, h1, dHc);

            const Reduced red = ReduceObservation(ih, first.vertical, first.targetHeight, first.distance);
            // The distance is reduced at the mean height of its two ends, 120 m and 80 m giving
            // 100 m. If the heights add up to about zero, or the backsight has none, the mean
            // height from the settings takes its place.
            const double Hmean =
                std::fabs(p1->H + p2->H) < kZero || std::fabs(p2->H) < kZero ? s.Hm : (p1->H + p2->H) / 2;
            double Sm = MeasuredDistance(areaNo, first.distance, first.vertical, Hmean, s.N);
            double sdShown = first.distance;
            double reference = p2->H;
            double dhm = red.dh;
            // Blanked only after the reductions, which need the values as observed.
            if (!measured)
                sdShown = reference = Sm = dhm = kBlank;
            if (!heightCheck)
                reference = dhm = kBlank;
            PrintObservedLine(b, station, ih, backsight, h1, first.vertical, first.targetHeight, sdShown, reference, Sm,
                              dhm);
            if (first.distance > kZero) {
                // The backsight is the origin of the angles, so h1 goes in as both observed and
                // computed angle: dA is 0 and the verdict rests on distance and height alone. With
                // the height check off both height differences are kBlank, which makes dV 0.
                const Comparison c = CompareAndJudge(s, Sm, Sc, h1, h1, dhm, dHc);
                list.push_back(ListLine(station, backsight, c, heightCheck));
                WriteRecord(records, backsight, station, backsight, Sm, Sc, h1, h1, dhm, dHc, c);
            }
        });

        for (;;) {
            // The block has no closing row: the file ends inside the station.
            if (i >= rows.size())
                throw text::badLine(control::kKnownPointCheckDataFile, rows.back().line,
                                    "（測点の途中でファイルが終わっています）");
            const auto& row = rows[i++];
            const std::string target = text::trimmed(row.sight);
            // A row without a sighted point closes the block. The blank line it leaves in both
            // books counts towards the page.
            if (target.empty()) {
                b.st.line();
                b.sd.line();
                ++b.lines;
                break;
            }
            auto q1 = find(station);
            if (!q1)
                break;
            auto q2 = find(target);
            if (!q2)
                break;
            namingTheDirection(station, target, [&] {
                const Inverse inv = InverseFromPoints(areaNo, q1->X, q1->Y, q1->H, q2->X, q2->Y, q2->H);
                // Computed angle clockwise from the backsight: with T1 = 350 and a direction of 20
                // degrees the difference is -330, and adding 360 gives 30.
                double Ac = inv.T - T1;
                if (Ac < 0)
                    Ac += 360;
                double Scj = inv.Sc;
                double dHcj = inv.dH;
                double H2j = q2->H;
                const bool measuredj = row.distance >= kZero;
                if (!measuredj)
                    Scj = dHcj = kBlank;
                if (!heightCheck)
                    H2j = dHcj = kBlank;
                PrintComputedLine(b, "", kBlank, kBlank, kBlank, target, q2->X, q2->Y, H2j, inv.T, Scj, Ac, dHcj);

                const Reduced redj = ReduceObservation(ih, row.vertical, row.targetHeight, row.distance);
                const double Hmeanj = std::fabs(q1->H + q2->H) < kZero ? s.Hm : (q1->H + q2->H) / 2;
                double Smj = MeasuredDistance(areaNo, row.distance, row.vertical, Hmeanj, s.N);
                const double Ao = calc::sub_Hr::Hr(row.horizontal).degrees;
                double sdj = row.distance;
                double refj = q2->H;
                double dhmj = redj.dh;
                if (!measuredj)
                    sdj = refj = Smj = dhmj = kBlank;
                if (!heightCheck)
                    refj = dhmj = kBlank;
                PrintObservedLine(b, "", kBlank, target, Ao, row.vertical, row.targetHeight, sdj, refj, Smj, dhmj);
                // The record carries the backsight next to the sighted point, as the comparison
                // table shows each angle with all three names.
                if (row.distance > kZero) {
                    const Comparison c = CompareAndJudge(s, Smj, Scj, Ao, Ac, dhmj, dHcj);
                    list.push_back(ListLine(station, target, c, heightCheck));
                    WriteRecord(records, backsight, station, target, Smj, Scj, Ao, Ac, dhmj, dHcj, c);
                }
            });
        }
    }

    // A missing point is not an exception: the list ends with the notice that the run was stopped,
    // and the files are still replaced with what was gathered up to that point. The caller learns
    // of it from the abort flag.
    if (outcome.abortFlag != 0)
        list.insert(list.end(), {"", " 計算を中止します。", ""});
    else
        list.insert(list.end(), {"", " 正常に計算されました。", ""});
    // The two books and the records are of one run: they replace those before together,
    // so a full disk at any of them leaves all three of the run before.
    text::atomicWriteAll({{siteFolder / kComputedBookFile, b.st.release()},
                          {siteFolder / kCheckBookFile, b.sd.release()},
                          {siteFolder / kRecordFile, records.release()}});
    return outcome;
}

}  // namespace zv::pointaudit::bas_KitiTrv_Keisan
