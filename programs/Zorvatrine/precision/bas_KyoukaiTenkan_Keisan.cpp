/*
 * Reduces the field distances of a kind's routes to the plane and sets them beside the distances
 * from the point file. TenkanKeisan loads all points and the entry rows first, then walks the rows
 * route by route: findPoint resolves both ends of a leg, ReduceLeg computes it, Lists writes it to
 * the two printed lists and one line goes to the hand-over file. The writing stops at the first
 * missing point, while the walk goes on to report the others. The global PageNo is set to 1 before
 * the first page heading is printed. Run-time faults come back in the outcome instead of being
 * thrown.
 */
#include "bas_KyoukaiTenkan_Keisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Marume.h"
#include "calc/sub_ST_Hosei.h"
#include "geodesy/TenkanDataFile.h"
#include "site/Globals.h"
#include "site/PageHeader.h"
#include "site/sub_PageSokutiPrint.h"
#include "site/TrvFile.h"
#include "TenkanKinds.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <cmath>
#include <filesystem>

namespace zv::zorvatrine::precision::bas_KyoukaiTenkan_Keisan {

namespace {

namespace zs = zv::site;
using zv::calc::fun_Dbl_Format::Dbl_Format;
using zv::text::Space;

// Checked before any record is read, so an oversized point file is refused instead of filling
// memory.
constexpr int kMaxNames = 100000;
// The limit is tested before a leg is written, not after. With 41 lines counted a leg still goes
// on the page and brings the count to 43; with 42 a new page is opened first.
constexpr int kLinesPerPage = 41;

// An entry of -10 stands for a leg that could not be measured. The comparison leaves a small
// margin because the value comes from text and is held as a double.
bool unmeasured(double D) { return std::abs(D + 10.0) < 0.0001; }

// Removes ASCII blanks only; a full-width blank at the end of a name stays part of it.
std::string rtrim(std::string s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The name as the point file holds it: cut to 15 columns, trailing blanks aside.
std::string storedName(const std::string& name) { return rtrim(zv::text::fun_Str_Format::Str_Format(name, 15, 0)); }

// One registered point; no is its record number in the point file, which the S-T list prints.
struct Point {
    int32_t no = 0;
    std::string name;
    double X = 0, Y = 0;
};

// The site's registered points, record 1 upwards, each name as stored.
std::vector<Point> readPoints(const std::function<void(int, int)>& progress)
{
    auto file = zs::TrvFile::openCurrent(false);
    const int32_t last = file.lastNo();
    // The test for a negative number matters as much as the limit: the cast to size_t below would
    // turn -1 into an enormous reservation.
    if (last > kMaxNames || last < 0)
        throw zv::text::limitReached("座標データの点は " + std::to_string(kMaxNames) + " 点まで",
                                     "最終番号が " + std::to_string(last) + " です");
    std::vector<Point> points;
    points.reserve(static_cast<size_t>(last));
    for (int32_t k = 1; k <= last; ++k) {
        const zs::TrvRecord r = file.read(k);
        points.push_back({k, rtrim(r.Name), r.X, r.Y});
        if (progress && last > 1)
            progress(k, last);
    }
    return points;
}

// The lowest record holding the name; a blank name is never found.
const Point* findPoint(const std::vector<Point>& points, const std::string& name)
{
    // The entered name is cut and trimmed the same way as a stored one, so a name typed with more
    // than 15 columns still matches on its first 15.
    const std::string wanted = storedName(name);
    if (wanted.empty())
        return nullptr;
    // The points are in record order, so the first hit is the lowest record when a name was
    // registered twice.
    for (const Point& p : points)
        if (p.name == wanted)
            return &p;
    return nullptr;
}

// The number text of a positive number keeps the blank of its sign.
std::string numberText(long n) { return (n < 0 ? "" : " ") + std::to_string(n); }

// Writes the S-T list and the distance list in step: each row, empty line and page break goes to
// both, so a single line count serves the two. It keeps a reference to the kind's texts, which
// must outlive it.
class Lists {
public:
    Lists(const TenkanKindInfo& kind, int roundMode, double H, double N)
        : kind_(kind), roundMode_(roundMode), H_(H), N_(N), area_(zs::gs().AreaNo),
          st_(zs::siteFolder() / kind.stList), ds_(zs::siteFolder() / kind.distanceList)
    {
    }

    // Lines used on the current page below the heading. It is public because TenkanKeisan tests it
    // before each leg and adds the empty line that closes a route.
    int lineCount = 0;

    void emptyLine()
    {
        st_.line();
        ds_.line();
    }
    void pageBreak()
    {
        st_.line("\f");
        ds_.line("\f");
    }
    void headers()
    {
        // In a local system (area 0) no reduction takes place, so the heights are left blank
        // instead of being shown as zero.
        const std::string h = area_ != 0 ? Dbl_Format(H_, 9, 3) : Space(9);
        const std::string n = area_ != 0 ? Dbl_Format(N_, 9, 3) : Space(9);
        const std::string area = zv::text::padLeft(numberText(area_), 3);
        ds_.line(zs::pageNumberLine(zs::gs().PageNo));
        ds_.line(Space(98) + "世界測地系");
        ds_.line(kind_.distanceTitle);
        ds_.line(Space(101) + "m");
        ds_.line(Space(18) + "Area =" + area + Space(58) + "平均標高 = " + h);
        ds_.line(Space(81) + "平均ｼﾞｵｲﾄﾞ高 = " + n);
        ds_.line(Space(18) + "点 名             測定距離      縮尺係数    投影補正   縮尺補正     平面距離");
        ds_.line(Space(40) + "m                        m          m             m ");
        zs::sub_PageSokutiPrint::PageSokutiPrint(st_);
        st_.line(Space(47) + "逆  座  標  計  算  [ 連 続 ]   ( 計算値 )");
        st_.line(Space(101) + "m");
        st_.line(Space(10) + "Area =" + area + Space(66) + "平均標高 = " + h);
        st_.line(Space(81) + "平均ｼﾞｵｲﾄﾞ高 = " + n);
        st_.line(Space(10) + "登録No   点 名                   Ｘ 座標        Ｙ 座標     平面距離    縮尺係数   現地球面距離");
        st_.line(Space(47) + "m              m          m                        m ");
        lineCount = 0;
    }
    void roundingNote()
    {
        st_.line(Space(70) + (roundMode_ == Rounded ? "* 平面距離は四捨五入表示" : "* 平面距離は切り捨て表示"));
    }
    // The page is full: the leg's from point closes it and opens the next one.
    void breakPage(const Point* from)
    {
        // In mid-route the from point ends the old page and is printed again by legRows at the top
        // of the new one, so the leg can be followed across the break. Between routes there is no
        // open leg and from is null.
        if (from)
            pointRows(*from);
        roundingNote();
        pageBreak();
        headers();
    }
    void pointRows(const Point& p)
    {
        writePointRows(p);
        ++lineCount;
    }
    // Prints the from point and, on the line below, the values of the leg. The to point is left to
    // the next leg, or to pointRows at the end of the route: A, B, C come out as A, leg, B, leg,
    // C.
    void legRows(const Point& from, double D, const Leg& leg)
    {
        writePointRows(from);
        st_.line(Space(66) + Dbl_Format(leg.S, 11, 3) + Space(4) + Dbl_Format(leg.s, 8, 6) + Space(2) +
                 Dbl_Format(leg.G, 11, 3));
        // The measured columns are replaced by the remark and blanks of the same total width. The
        // S-T line above is still filled, as it rests on coordinates alone.
        if (unmeasured(D))
            ds_.line(Space(33) + "   測定不能" + Space(6 + 8 + 4 + 7 + 4 + 7 + 3 + 11));
        else
            ds_.line(Space(33) + Dbl_Format(D, 11, 3) + Space(6) + Dbl_Format(leg.s, 8, 6) + Space(4) +
                     Dbl_Format(leg.c1, 7, 3) + Space(4) + Dbl_Format(leg.c2, 7, 3) + Space(3) +
                     Dbl_Format(leg.P, 11, 3));
        lineCount += 2;
    }
    void close()
    {
        st_.close();
        ds_.close();
    }

private:
    // Leaves lineCount alone; pointRows and legRows count what they print.
    void writePointRows(const Point& p)
    {
        std::string no = numberText(p.no);
        if (no.size() > 5)
            no.resize(5);
        st_.line(Space(10) + zv::text::padLeft(no, 5) + "  ( " + zv::text::fun_Str_Format::Str_Format(p.name, 15, 0) + " )" +
                 Dbl_Format(p.X, 15, 3) + Dbl_Format(p.Y, 15, 3));
        ds_.line(Space(18) + zv::text::fun_Str_Format::Str_Format(p.name, 15, 0));
    }

    const TenkanKindInfo& kind_;
    int roundMode_;
    double H_, N_;
    int area_;
    zv::text::TextWriter st_, ds_;
};

}  // namespace

// Any mode other than 1 cuts. 12.3456 is shown as 12.346 when rounded and as 12.345 when cut.
double ShownDistance(double S, int roundMode)
{
    if (roundMode == Rounded)
        return zv::calc::sub_Marume::Marume(S, 3);
    return std::floor((S + 1e-11) * 1000.0) * 0.001;
}

// Example with D = 100, H = 500, N = 40 and s = 0.9999: E is 99.99152, so c1 = -0.008 and c2 =
// -0.010, which gives P = 99.982. In area 0 the factor stays 1 and the heights are cleared, so
// both corrections are zero and P equals D.
Leg ReduceLeg(int area, double X1, double Y1, double X2, double Y2, double D, double H, double N, int roundMode)
{
    Leg leg;
    const double S = zv::calc::sub_Gyaku::Gyaku(X2 - X1, Y2 - Y1).S;
    leg.G = S;
    if (area != 0) {
        leg.s = zv::calc::sub_ST_Hosei::ST_Hosei(area, X1, Y1, X2, Y2).s;
        leg.G = zv::text::checkedDiv((EarthRadius + H) * S, EarthRadius * leg.s);
    } else {
        H = 0;
        N = 0;
    }
    leg.S = ShownDistance(S, roundMode);
    const double E = zv::text::checkedDiv(EarthRadius * D, EarthRadius + H + N);
    leg.c1 = zv::calc::sub_Marume::Marume(E - D, 3);
    leg.c2 = zv::calc::sub_Marume::Marume(leg.s * E - E, 3);
    leg.P = D + leg.c1 + leg.c2;
    // Taken from S as shown, so that the difference agrees with the printed columns: P = 99.982
    // and S = 99.9789 cut to 99.978 give 0.004.
    leg.d = leg.P - leg.S;
    return leg;
}

std::string MissingPointLine(const std::string& name)
{
    std::string padded = name;
    // Padded to 15 characters, as the list shows it.
    size_t chars = 0;
    // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
    // skipped. "基1" takes four bytes but counts as two characters, so 13 blanks follow.
    for (unsigned char c : padded)
        if ((c & 0xC0) != 0x80)
            ++chars;
    if (chars < 15)
        padded += Space(static_cast<int>(15 - chars));
    return "    測点[ " + padded + " ]座標File 未登録";
}

Outcome TenkanKeisan(int kind, int roundMode, const std::function<void(int, int)>& progress)
{
    Outcome out;
    const TenkanKindInfo* info = tenkanKind(kind);
    auto& g = zs::gs();
    int missing = 0;
    try {
        if (!info)
            throw zv::text::RuntimeError::of(zv::text::err::InvalidCall);
        g.PageNo = 1;
        // Both inputs are read before the lists and the hand-over file are opened, so a fault in
        // either input ends the run before any output is begun.
        const std::vector<Point> points = readPoints(progress);
        out.lines = {"", info->keisanHeading, ""};

        const auto data = zv::geodesy::tenkan_data::ReadData(zs::siteFolder() / info->dataFile);
        double H = data.header.meanHeight;
        double N = data.header.meanGeoid;
        if (g.AreaNo == 0) {
            H = 0;
            N = 0;
        }
        Lists lists(*info, roundMode, H, N);
        zv::text::TextWriter handOver(zs::siteFolder() / TenkanSaveFile);
        lists.emptyLine();
        handOver.line(zv::text::writeItems({data.header.routeName}));
        lists.headers();

        const auto& rows = data.rows;
        size_t i = 0;
        // Each pass handles one route. Rows A 50, B 30, C 0 give the legs A-B and B-C, and the
        // zero at C ends the route.
        while (i < rows.size()) {
            // The first point of a route.
            const auto* fromRow = &rows[i++];
            double D = zv::text::Val(fromRow->distance);
            std::string legClass = fromRow->classText;
            if (lists.lineCount > kLinesPerPage)
                lists.breakPage(nullptr);
            // Stays null until a leg of this route is written, so a route without one gets no
            // closing point.
            const Point* lastTo = nullptr;
            for (;;) {
                // A route whose last point carries a distance runs into the end row: its
                // next point is missing.
                const bool atEnd = i >= rows.size();
                const zv::geodesy::tenkan_data::PointRow toRow = atEnd ? zv::geodesy::tenkan_data::PointRow{} : rows[i];
                if (!atEnd)
                    ++i;
                const double nextD = zv::text::Val(toRow.distance);
                const Point* from = findPoint(points, fromRow->name);
                if (!from) {
                    out.lines.push_back(MissingPointLine(fromRow->name));
                    ++missing;
                }
                const Point* to = findPoint(points, toRow.name);
                if (!to) {
                    out.lines.push_back(MissingPointLine(toRow.name));
                    ++missing;
                }
                // missing covers the whole run, not just this route. From the first unknown point
                // on nothing more is written, but the names are still looked up so that the user
                // sees the other unregistered points too.
                if (missing == 0) {
                    Leg leg = ReduceLeg(g.AreaNo, from->X, from->Y, to->X, to->Y, D, H, N, roundMode);
                    if (lists.lineCount > kLinesPerPage)
                        lists.breakPage(from);
                    lists.legRows(*from, D, leg);
                    // The table recognises such a leg by P = -10. This is set after legRows, so
                    // the lists never show the marker.
                    if (unmeasured(D)) {
                        leg.P = -10;
                        leg.d = 0;
                    }
                    handOver.line(zv::text::writeItems({zv::text::fun_Str_Format::Str_Format(from->name, 15, 0), zv::text::fun_Str_Format::Str_Format(to->name, 15, 0),
                                                         leg.S, leg.P, leg.d, legClass}));
                    lastTo = to;
                }
                if (atEnd || std::abs(nextD) < 0.0001)
                    break;
                // Points into rows, since toRow is a copy that ends with this pass of the loop. i
                // has already moved past the to row, hence i - 1.
                fromRow = &rows[i - 1];
                D = nextD;
                legClass = toRow.classText;
            }
            if (missing == 0 && lastTo) {
                lists.pointRows(*lastTo);
                lists.emptyLine();
                ++lists.lineCount;
            }
            if (i >= rows.size())
                break;
        }
        if (missing != 0) {
            out.lines.insert(out.lines.end(), {"", "   計算を中止します。", ""});
        } else {
            lists.roundingNote();
            // The end line tells readHandOver that the file is whole. It is written only when no
            // point was missing.
            handOver.line(",,,,,,");
            out.lines.insert(out.lines.end(), {"   正常に計算されました。", "", ""});
        }
        // Closed inside the try, so a RuntimeError raised here still reaches the outcome and
        // complete stays false.
        lists.close();
        handOver.close();
        out.complete = missing == 0;
    } catch (const zv::text::RuntimeError& e) {
        out.error = e;
        out.complete = false;
    }
    return out;
}

}  // namespace zv::zorvatrine::precision::bas_KyoukaiTenkan_Keisan
