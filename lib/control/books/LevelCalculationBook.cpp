/*
 * Lays out the pages of the levelling calculation book as lines of text, appended to a Part that
 * the caller passes in. The table builders print their own column headings and count what they
 * have put on the page, so that they can break it and repeat the headings when it is full. The
 * final page numbers come last, when JoinBooks strings the parts together in the caller's order
 * and numbers their page lines through. The number of decimals, 3 or 4, shifts widths and blanks
 * together, which keeps the columns aligned.
 */
#include "control/books/LevelCalculationBook.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Hr.h"
#include "control/books/BookTitle.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <cmath>

namespace zv::control::level_book {
namespace {

std::string F(double v, int w, int d) { return calc::fun_Dbl_Format::Dbl_Format(v, w, d); }
std::string nm(std::string_view name) { return text::fun_Str_Format::Str_Format(name, 10, 0); }
// Right-aligns an integer in w columns. A number that is too wide is printed in full rather than
// cut, which pushes the rest of the line to the right: N(12345, 4) gives five characters.
std::string N(long long v, int w)
{
    std::string s = std::to_string(v);
    return s.size() >= static_cast<size_t>(w) ? s : text::Space(w - static_cast<int>(s.size())) + s;
}
// The date is packed like an angle, year before the point and month and day as two digits each, so
// the angle splitter serves for it. 2026.1217 prints as "2026.12.17"; one-digit months and days
// are padded with a blank, not a zero.
std::string dateText(double packed)
{
    const auto h = calc::sub_Hr::Hr(packed);
    return N(h.D, 4) + "." + N(h.M, 2) + "." + N(h.Sr, 2);
}
// Decimal degrees as whole degrees and minutes to one decimal: 35.5 gives 35 and 30.0. The 1e-12
// lets a value that rounding left just under a whole degree count as that degree, instead of the
// one below with 60.0 minutes.
std::string latText(double degrees)
{
    const double d = std::floor(degrees + 1e-12);
    return N(static_cast<long long>(d), 4) + F((degrees - d) * 60, 5, 1);
}
// Widths and spacings that differ between 3 and 4 decimals.
int w(int decimals, int w3, int w4) { return decimals == 3 ? w3 : w4; }

}  // namespace

// The last 8 characters are "Page" and the number right-aligned in 4, as in "Page  12". JoinBooks
// finds page lines by this pattern, so the two must change together; a number of five digits would
// break it.
std::string pageLine(int pageNo)
{
    std::string n = std::to_string(pageNo);
    if (n.size() < 4)
        n = text::Space(4 - static_cast<int>(n.size())) + n;
    return text::Space(100) + "Page" + n;
}

// The first page is opened at once, so a route title can follow directly. header() reads the mode
// and the reference date, which the initialisers have set by then.
InputPages::InputPages(Part& b, int mode, double referenceDate) : b_(b), mode_(mode), referenceDate_(referenceDate)
{
    header();
}

void InputPages::header()
{
    b_.pageHeader();
    b_.add("                                                   入  力  デ  ー  タ ");
    b_.blank(2);
    if (mode_ == 1) {
        b_.add("                                         水準点名    距 離         高  低  差          観測者氏名");
        b_.add("                                                                -Ⅰ-        -Ⅱ-");
        b_.add("                                                      km         m           m");
        // The count starts with the three lines of column headings; the page title and the blanks
        // around it are left out, and the limits 40 and 44 further down are to be read
        // accordingly.
        counter_ = 3;
    } else if (mode_ == 2) {
        b_.add("                                 水準点名    距 離       高  低  差       標  尺  緯  度    観測者氏名");
        b_.add("                                                       -Ⅰ-      -Ⅱ-     補正量");
        b_.add("                                              km        m          m         mm    ゜ ′");
        counter_ = 3;
    } else {
        b_.add(text::Space(84) + "観測の基準日 " + dateText(referenceDate_));
        b_.blank();
        b_.add("          観測年月日  水準点名   距 離       高  低  差    標  尺   緯  度  旧 観 測    旧観測    観測者氏名");
        b_.add("                                          -Ⅰ-       -Ⅱ-  補正量           年 月 日    高低差");
        b_.add("                                  km       m         m         mm    ゜ ′                m");
        // Two more than in the other modes, for the line with the reference date and the blank
        // below it.
        counter_ = 5;
    }
}

void InputPages::routeTitle(const std::string& name6)
{
    // The limit lies below the 44 of the point lines, so that a route does not open at the foot of
    // a page. At a count of 40 the title still fits: title and blank bring it to 42, the start
    // point to 43.
    if (counter_ > 40) {
        b_.formFeed();
        header();
    }
    const int titleIndent = mode_ == 1 ? 23 : mode_ == 2 ? 17 : 10;
    b_.add(text::Space(titleIndent) + "路線名：" + name6);
    b_.blank();
    counter_ += 2;
}

void InputPages::startPoint(const std::string& name, double latitude)
{
    // The start point must stay under its route title, so it never turns the page.
    point(name, true, latitude, false);
}

void InputPages::point(const std::string& name, bool withLatitude, double latitude)
{
    point(name, withLatitude, latitude, true);
}

void InputPages::point(const std::string& name, bool withLatitude, double latitude, bool mayTurnPage)
{
    const int nameIndent = mode_ == 1 ? 41 : mode_ == 2 ? 33 : 22;
    const int latIndent = mode_ == 2 ? 36 : 33;
    if (mode_ != 1 && withLatitude)
        b_.add(text::Space(nameIndent) + nm(name) + text::Space(latIndent) + latText(latitude));
    else
        b_.add(text::Space(nameIndent) + nm(name));
    ++counter_;
    // The page is turned only after a point, never between a section and the point it leads to.
    // When the last point of a route turns it, the blank line from routeEnd falls on the new page.
    if (mayTurnPage && counter_ > 44) {
        b_.formFeed();
        header();
    }
}

void InputPages::section(const LevelSection& row)
{
    if (mode_ == 1)
        b_.add(text::Space(51) + F(row.distance, 7, 3) + text::Space(3) + F(row.dh1, 9, 4) + text::Space(3) +
               F(row.dh2, 9, 4) + text::Space(5) + nm(row.observer));
    else if (mode_ == 2)
        b_.add(text::Space(43) + F(row.distance, 7, 3) + text::Space(2) + F(row.dh1, 9, 4) + text::Space(2) +
               F(row.dh2, 9, 4) + text::Space(2) + F(row.rodCorr, 5, 1) + text::Space(13) + nm(row.observer));
    else
        b_.add(text::Space(10) + dateText(row.obsDate) + text::Space(11) + F(row.distance, 7, 3) + text::Space(1) +
               F(row.dh1, 9, 4) + text::Space(1) + F(row.dh2, 9, 4) + text::Space(2) + F(row.rodCorr, 5, 1) +
               text::Space(10) + dateText(row.oldDate) + text::Space(1) + F(row.oldDh, 9, 4) + text::Space(3) +
               nm(row.observer));
    ++counter_;
}

void InputPages::routeEnd()
{
    b_.blank();
    ++counter_;
}

// Closes the input pages with a form feed, so that whatever is joined after them starts on a fresh
// page. Nothing may be added through this object afterwards without a new header.
void InputPages::dataEnd()
{
    b_.blank();
    b_.add(text::Space(mode_ == 1 ? 81 : mode_ == 2 ? 82 : 90) + "*** DATA END ***");
    b_.formFeed();
}

// One route in full: start point, then for each section a line of measurements and a line with its
// end point, then totals and the counts by sign. Mode 1 prints no corrections and no latitudes,
// mode 2 adds the corrections r and E, and the remaining mode adds C as well.
void routeDetailPages(Part& b, const adjust::LevelRouteDetail& route,
                      const std::vector<adjust::LevelReducedSection>& secs, int mode, int dec)
{
    const auto header = [&] {
        b.pageHeader();
        b.add("                           往復差から求めた路線ごとの、１km当たりの標準偏差及び高低差の平均値");
        b.blank();
        b.add("            路線名：" + route.name6);
        b.blank();
        b.add("            水準点名   距 離　　   高  低  差     往復差 標  尺 仮定標高   緯  度 楕  円 基準日 観測高低差");
        b.add("                        (S)     -Ⅰ-       -Ⅱ-     (U)  補正量                   補正量 補正量");
        b.add("                        km       m         m         mm     mm       m      ゜ ′   mm      mm     m");
    };
    const auto point = [&](const std::string& name, double H, bool withLat, double phi) {
        std::string line = text::Space(12) + nm(name) + text::Space(39) + F(H, 10, 1);
        if (mode != 1 && withLat)
            line += text::Space(1) + latText(phi);
        b.add(line);
    };
    header();
    point(route.start, route.startHeight, true, route.startLatitude);
    int counter = 1;
    const int dw = 9;
    // U and the corrections are in millimetres, so their decimals follow those of the heights: 3
    // decimals of a metre are whole millimetres, 4 are tenths.
    const int uw = 6, ud = dec == 3 ? 0 : 1;
    for (size_t i = 0; i < secs.size(); ++i) {
        const auto& s = secs[i];
        // The counter starts at 1 and grows by one a section, so a page takes 18 sections. The new
        // page repeats the point reached last, since the next section starts from it.
        if (counter > 18) {
            b.formFeed();
            header();
            if (i == 0)
                point(route.start, route.startHeight, true, route.startLatitude);
            else
                point(secs[i - 1].name, secs[i - 1].H, secs[i - 1].phi >= 0.000001, secs[i - 1].phi);
            counter = 1;
        }
        std::string line = text::Space(21) + F(s.S, 7, 3) + text::Space(dec == 3 ? 0 : 1) + F(s.dh1, dw, dec) +
                           text::Space(1) + F(s.dh2, dw, dec) + text::Space(1) + F(s.U, uw, ud);
        // E and C are held in metres and multiplied by 1000 for their millimetre columns, while U
        // and r are printed as they are. The full-width blank before C takes two columns, just
        // like the two ordinary blanks of the other case.
        if (mode == 1)
            line += text::Space(40) + F(s.d, 9, dec);
        else if (mode == 2)
            line += text::Space(1) + F(s.r, uw, ud) + text::Space(18) + F(s.E * 1000, uw, ud) + text::Space(9) +
                    F(s.d, 9, dec);
        else
            line += text::Space(1) + F(s.r, uw, ud) + text::Space(18) + F(s.E * 1000, uw, ud) +
                    (dec == 3 ? text::Space(2) : std::string("　")) + F(s.C * 1000, uw, ud) + text::Space(1) +
                    F(s.d, 9, dec);
        b.add(line);
        ++counter;
        // A latitude under 0.000001 counts as not given and is left out, except at the last point
        // of the route, where it is printed whatever its value.
        const bool last = i + 1 == secs.size();
        point(s.name, s.H, last || s.phi >= 0.000001, s.phi);
    }
    b.add(text::Space(10) + std::string(97, '-'));
    const auto& st = route.tally;
    // The gap replaces the two height-difference columns, which have no total. With 3 decimals, 21
    // + 7 + 20 puts the sum of U at column 48, where the section lines have it (21 + 7 + 9 + 1 + 9
    // + 1); with 4 decimals both are at 49. The sums of E and C are not scaled here, so they must
    // arrive in millimetres.
    std::string line = "            合計     " + F(st.sumS, 7, 3) + text::Space(w(dec, 20, 21)) + F(route.sumU, uw, ud);
    if (mode == 1)
        line += text::Space(40) + F(route.sumD, 9, dec);
    else if (mode == 2)
        line += text::Space(1) + F(route.sumR, uw, ud) + text::Space(18) + F(route.sumE, uw, ud) + text::Space(9) +
                F(route.sumD, 9, dec);
    else
        line += text::Space(1) + F(route.sumR, uw, ud) + text::Space(18) + F(route.sumE, uw, ud) + text::Space(2) +
                F(route.sumC, uw, ud) + text::Space(1) + F(route.sumD, 9, dec);
    b.add(line);
    b.blank();
    b.add("            標準偏差 =" + F(route.sigma, 8, 2) + "(mm)       正の回数" + N(st.positive, 4) +
          "                                    正の総和" + F(route.positiveSum, 7, ud) + "(mm)");
    b.add("                                         負の回数" + N(st.negative, 4) +
          "                                    負の総和" + F(route.negativeSum, 7, ud));
    b.add("             ∑(UU/S)=" + F(st.uu, 8, 2) + "           零の回数" + N(st.zero, 4));
    b.formFeed();
}

// The mean heights of one route: points and sections alternate, each point with its name on both
// sides of the height.
void routeHeightPages(Part& d, const adjust::LevelRouteHeights& route, int dec)
{
    const int hw = w(dec, 10, 11);
    const auto header = [&] {
        d.pageHeader();
        d.add("                                               平   均   標   高   計   算");
        d.blank();
        d.add("                      路線名：" + route.name6 + text::Space(26) + "( " + nm(route.start) + " ) ―→ ( " +
              nm(route.end) + " )");
        d.blank();
        d.add("                      水準点名        距  離       高低差      補正量       平均標高     水準点名");
        d.add("                                        km          m           m              m");
    };
    const auto point = [&](const std::string& name, double H) {
        d.add(text::Space(23) + nm(name) + text::Space(40) + F(H, hw, dec) + text::Space(w(dec, 6, 5)) + nm(name));
    };
    header();
    point(route.start, route.startHeight);
    // The last point printed is remembered, because a new page opens with it again and the next
    // section then has its starting height in view.
    std::string lastName = route.start;
    double lastH = route.startHeight;
    int onPage = 0;
    for (const auto& p : route.points) {
        // The test comes before the section is printed, so a route of exactly 22 sections does not
        // leave an empty page behind it.
        if (onPage == 22) {
            d.formFeed();
            header();
            point(lastName, lastH);
            onPage = 0;
        }
        d.add(text::Space(33) + F(p.S, 11, 3) + text::Space(1) + F(p.d, w(dec, 11, 12), dec) + text::Space(w(dec, 2, 1)) +
              F(p.correction, hw, dec));
        point(p.name, p.H);
        ++onPage;
        lastName = p.name;
        lastH = p.H;
    }
    d.blank();
    // The sums may need one more digit, so their fields are wider and the blanks before them
    // fewer. The right edges still meet: with 3 decimals the correction ends at column 68 in the
    // section lines (33 + 11 + 1 + 11 + 2 + 10) and here (30 + 14 + 1 + 11 + 1 + 11).
    d.add("                       合 計  " + F(route.totalS, 14, 3) + text::Space(1) + F(route.totalD, w(dec, 11, 12), dec) +
          text::Space(w(dec, 1, 0)) + F(route.totalCorrection, w(dec, 11, 12), dec));
    d.formFeed();
}

// Prints a flat list of route, point and section lines in the order given. The list must open each
// route with its route line and put a section after the point it starts from, as the page break
// relies on the last of both.
void variationPages(Part& d, double referenceDate, const std::vector<adjust::LevelVariationLine>& lines, int dec)
{
    using Kind = adjust::LevelVariationLine::Kind;
    const auto header = [&] {
        d.pageHeader();
        d.add("                                         地盤沈下調査水準測量成果表 (変動計算簿)");
        d.blank(2);
        d.add(text::Space(76) + "観測の基準日 " + dateText(referenceDate));
        d.blank();
        d.add("                     路線名  　水準点名　  距 離       結  果      旧年度成果     変動量     備   考");
        d.add("                                                        Ⅰ            Ⅱ          Ⅰ-Ⅱ");
        d.add("                                            km           m             m            mm");
    };
    header();
    int counter = 1;
    bool first = true;
    std::string routeLine, pointLine;
    for (const auto& l : lines) {
        if (l.kind == Kind::Route) {
            routeLine = "                   ( " + text::trimmed(l.name) + " )";
            // A route starts a new page earlier than a section does (32 against 42), which leaves
            // room for some of its lines under the title. The blank between routes is needed only
            // when the page goes on.
            if (counter > 32) {
                d.formFeed();
                header();
                counter = 1;
            } else if (!first) {
                d.blank();
                ++counter;
            }
            first = false;
            d.add(routeLine);
            ++counter;
        } else if (l.kind == Kind::Point) {
            pointLine = text::Space(31) + nm(l.name) + text::Space(9) + F(l.height, w(dec, 11, 12), dec);
            // Without an older height the line ends after the new one. With 3 decimals the change
            // is rounded to whole millimetres, a half going upwards: 2.5 gives 3 and -2.5 gives
            // -2.
            if (l.hasOld)
                pointLine += text::Space(w(dec, 3, 2)) + F(l.oldHeight, w(dec, 11, 12), dec) + text::Space(w(dec, 5, 3)) +
                             (dec == 3 ? N(static_cast<long long>(std::floor(l.change + 0.5)), 4) : F(l.change, 7, 1));
            d.add(pointLine);
            ++counter;
        } else {
            // Only routes and sections turn the page, so a point always stays on the page of the
            // line before it. The new page repeats the route and the point, and these two lines
            // make the count 3 instead of 1.
            if (counter > 42) {
                d.formFeed();
                header();
                d.add(routeLine);
                d.add(pointLine);
                counter = 3;
            }
            d.add(text::Space(41) + F(l.S, 7, 3));
            ++counter;
        }
    }
    d.formFeed();
}

// The cover page and, from a new page on, the list of known points. The list gets its headings
// even when there are no known points.
void coverPages(Part& a, const adjust::LevelCover& cover)
{
    a.blank(4);
    a.add("                                             水   準   網   平   均   計   算");
    a.blank(2);
    a.add("                                                    ( 観 測 方 程 式 )");
    a.blank(5);
    a.add(centredTitle(cover.workName));
    a.blank(5);
    a.add("                                                既 知 点 数       " + N(cover.knownPoints, 3) + " 点");
    a.add("                                                交   点  数       " + N(cover.junctions, 3) + " 点");
    a.add("                                                路   線  数       " + N(cover.routes, 3) + " 路線");
    a.blank(5);
    a.add("                                       単位重量当たりの観測の標準偏差" + F(cover.m0, 8, 2) + " (mm)");
    a.blank(7);
    a.add("                                                計算年月日      " + dateText(cover.calcDate));
    a.blank(7);
    a.add(centredTitle(cover.organisation));
    a.add(centredTitle(cover.administrator));
    a.formFeed();

    const auto header = [&] {
        a.pageHeader();
        a.add("                                                   既  知  点  成  果");
        a.blank(2);
        a.add("                                             水準点名               標   高");
        a.add("                                                                       m");
    };
    header();
    int counter = 1;
    for (const auto& p : cover.known) {
        // Each point takes two lines, itself and a blank, but counts once: 22 points fill a page.
        if (counter > 22) {
            a.formFeed();
            header();
            counter = 1;
        }
        a.add(text::Space(45) + nm(p.name) + text::Space(9) + F(p.height, 12, 4));
        a.blank();
        ++counter;
    }
    a.formFeed();
}

void AllRouteTable::header()
{
    c_.pageHeader();
    c_.add("                                          全路線に対する、１km当たりの標準偏差");
    c_.blank(2);
    c_.add("                 路線名    交点名 ―→ 交点名     距 離(S)  鎖部数    往復差の正、負、零の回数    UU/S");
    c_.add("                                                     km                 (+)     (-)     (0)");
}

// The table is filled route by route over several calls, so the first call opens the page and
// onPage_ carries the count between them. A full page of 21 routes is closed only when another
// route arrives, which leaves the totals on the page of the last route.
void AllRouteTable::route(const adjust::LevelRouteTally& line)
{
    if (onPage_ == 0 || onPage_ == 21) {
        if (onPage_ == 21)
            c_.formFeed();
        header();
        onPage_ = 0;
    }
    const auto& st = line.tally;
    c_.add(text::Space(17) + line.name6 + text::Space(4) + nm(line.start) + text::Space(2) + nm(line.end) + text::Space(1) +
           F(st.sumS, 7, 3) + text::Space(5) + N(st.n, 3) + text::Space(5) + N(st.positive, 4) + text::Space(4) +
           N(st.negative, 4) + text::Space(4) + N(st.zero, 4) + text::Space(4) + F(st.uu, 8, 2));
    c_.blank();
    ++onPage_;
}

void AllRouteTable::totals(const adjust::LevelRunTally& total, double sigma)
{
    // Without a single route no page has been opened yet, and the totals need their headings.
    if (onPage_ == 0)
        header();
    c_.blank();
    c_.add("                   合計                          " + F(total.sumS, 8, 3) + text::Space(5) + N(total.n, 3) +
           text::Space(5) + N(total.positive, 4) + text::Space(4) + N(total.negative, 4) + text::Space(4) +
           N(total.zero, 4) + text::Space(4) + F(total.uu, 8, 2));
    c_.blank();
    c_.add("                         標準偏差 ..." + F(sigma, 7, 2) + " (mm)");
    c_.formFeed();
}

// One line and a blank for each observer, 22 to a page. The sums by sign are in millimetres, whole
// with 3 decimals of height and to a tenth with 4.
void observerPages(Part& c, const std::vector<adjust::LevelObserverLine>& observers, int dec)
{
    const auto header = [&] {
        c.pageHeader();
        c.add("                                            観測者ごとの１km当たりの標準偏差");
        c.blank(2);
        c.add("                  観測者氏名       距 離    鎖部数    標準偏差     正、負、零の回数   正の合計  負の合計");
        c.add("                                    km                   mm       (+)    (-)    (0)       mm        mm");
    };
    header();
    int onPage = 0;
    for (const auto& o : observers) {
        if (onPage == 22) {
            c.formFeed();
            header();
            onPage = 0;
        }
        c.add(text::Space(18) + nm(o.name10) + text::Space(5) + F(o.distance, 7, 3) + text::Space(5) + N(o.sections, 3) +
              text::Space(4) + F(o.sigma, 8, 2) + text::Space(4) + N(o.positive, 4) + text::Space(3) + N(o.negative, 4) +
              text::Space(3) + N(o.zero, 4) + text::Space(1) + F(o.positiveSum, w(dec, 8, 9), dec == 3 ? 0 : 1) +
              F(o.negativeSum, 10, dec == 3 ? 0 : 1));
        c.blank();
        ++onPage;
    }
    c.formFeed();
}

void junctionPages(Part& c, const std::vector<adjust::LevelJunctionLine>& junctions, int dec)
{
    // A network without junctions gets no page at all, not even the headings.
    if (junctions.empty())
        return;
    const auto header = [&] {
        c.pageHeader();
        c.add("                                             交　点　平　均　計　算　結　果");
        c.blank(2);
        c.add("                          交点名          仮定標高        補正量         平均標高      標準偏差");
        c.add("                                             m             m                m            m");
    };
    header();
    int onPage = 0;
    for (const auto& j : junctions) {
        if (onPage == 22) {
            c.formFeed();
            header();
            onPage = 0;
        }
        // The mean height is formed here as assumed height plus correction, both in metres. The
        // standard deviation keeps 4 decimals whichever dec is chosen.
        c.add(text::Space(26) + nm(j.name) + F(j.assumed, w(dec, 13, 14), dec) + text::Space(w(dec, 4, 3)) +
              F(j.correction, w(dec, 10, 11), dec) + text::Space(w(dec, 7, 6)) +
              F(j.assumed + j.correction, w(dec, 10, 11), dec) + text::Space(w(dec, 2, 1)) + F(j.sigma, 12, 4));
        c.blank();
        ++onPage;
    }
    c.formFeed();
}

void routeResultPages(Part& c, const std::vector<adjust::LevelRouteResultLine>& routes, double totalS, double m0,
                      int dec)
{
    const auto header = [&] {
        c.pageHeader();
        c.add("                                     路  線  ご  と  の  高  低  差  計  算  結  果");
        c.blank(2);
        c.add("                     路線名     交点名 ―→ 交点名     距離(S)   高低差   平均高低差  残差(V)   VV/S");
        c.add("                                                        km        m          m          mm");
    };
    header();
    int onPage = 0;
    for (const auto& r : routes) {
        if (onPage == 22) {
            c.formFeed();
            header();
            onPage = 0;
        }
        // The residual is in millimetres and the height difference in metres, hence the division:
        // 1.234 m observed with a residual of 2 mm gives an adjusted 1.236 m.
        c.add(text::Space(21) + r.name6 + text::Space(5) + nm(r.start) + text::Space(1) + nm(r.end) + F(r.S, 7, 3) +
              F(r.observed, w(dec, 10, 11), dec) + text::Space(w(dec, 1, 0)) +
              F(r.observed + r.vmm / 1000, w(dec, 10, 11), dec) + text::Space(w(dec, 1, 0)) +
              F(r.vmm, w(dec, 7, 8), dec == 3 ? 0 : 1) + text::Space(w(dec, 2, 0)) + F(r.vvs, 10, 4));
        c.blank();
        ++onPage;
    }
    c.blank();
    c.add("                      合 計                         " + F(totalS, 8, 3) + "   単位重量当たりの");
    c.add(text::Space(71) + "観測の標準偏差 ..." + F(m0, 6, 2) + " (mm)");
    c.formFeed();
}

// Ends without a form feed, unlike the other parts, so it belongs at the very end: a part joined
// after it would begin on the same sheet.
void endPage(Part& d, const std::string& workName)
{
    d.pageHeader();
    d.blank(4);
    d.add("                                             水   準   網   平   均   計   算");
    d.blank(6);
    d.add(centredTitle(workName));
    d.blank(3);
    d.add("                                                                                     ***  END  ***");
}

// The parts are joined in the order of the list, with one page count running through all of them.
// The pointers are followed unchecked, so none may be null.
std::vector<std::string> JoinBooks(const std::vector<const std::vector<std::string>*>& parts)
{
    std::vector<std::string> out;
    int pageNo = 1;
    for (const auto* part : parts)
        for (const auto& line : *part) {
            // A page line is known by "Page" standing 8 bytes before its end. The whole line is
            // replaced, so whatever number it held before is lost; the other lines pass unchanged.
            if (line.size() >= 8 && line.compare(line.size() - 8, 4, "Page") == 0) {
                out.push_back(pageLine(pageNo));
                // After page 9999 the count goes on with 0, which keeps the number within its 4
                // columns.
                pageNo = pageNo >= 9999 ? 0 : pageNo + 1;
            } else {
                out.push_back(line);
            }
        }
    return out;
}

void writeCalculationBook(const std::filesystem::path& siteFolder,
                          const std::vector<const std::vector<std::string>*>& parts)
{
    // The new book replaces the old one whole, read-only or not; a book that cannot be
    // written (a full disk) leaves the old one as it was, its read-only mark too.
    const auto file = siteFolder / kBookFile;
    text::atomicWriteLines(file, JoinBooks(parts));
    // The mark is set on the finished new file. If the write throws, this line is not reached.
    text::setReadOnly(file, true);
}

}  // namespace zv::control::level_book
