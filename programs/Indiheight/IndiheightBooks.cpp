/*
 * Lays out the observation, computation and results listings as fixed-width text, with a small CSV
 * beside them, from values the caller has already worked out. Each print method writes its lines
 * and then raises the line counter by the number it wrote; the check methods compare that counter
 * with a limit and, past it, write a form feed and repeat the headers. The field book and the
 * computation book share PageLineCount, so one must be finished before the other's page header
 * resets it. The results table has its own counter and can be written in between.
 */
#include "IndiheightBooks.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Str_Hms.h"
#include "IndiheightDataFile.h"
#include "site/PageHeader.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::indiheight::bas_IndiheightKeisan {
namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::sub_Str_Hms::Str_Hms;
using text::Space;

const char* const kFormFeed = "\f";

// Run 1 is the forward run; every other value is labelled as the return run.
std::string runLabel(int run) { return run == 1 ? "[ 往 路 ]" : "[ 復 路 ]"; }

// A number, or blanks of its width when it is below the zero threshold.
std::string orBlank(double value, int width, int decimals)
{
    // The test is on the size of the value, so -0.5 prints and an exact 0 becomes blanks. The
    // blanks have the same width as the number, which keeps the columns after it in place.
    return std::fabs(value) < 0.0001 ? Space(width) : Dbl_Format2(value, width, decimals);
}

std::string pageLine(int pageNo) { return site::pageNumberLine(static_cast<int16_t>(pageNo)); }

}  // namespace

std::string rightInt(long value, int width) { return text::padLeft(std::to_string(value), width); }

// The counters have their initial values before this body runs, so the results header written here
// prints page 1 and leaves SeikaPageNo at 2 and SeikaLineCount at 1. The empty first lines are not
// counted.
Books::Books(const std::filesystem::path& siteFolder)
    : syubo_(std::make_unique<text::TextWriter>(siteFolder / kSyuboFile)),
      keisan_(std::make_unique<text::TextWriter>(siteFolder / kKeisanFile)),
      seika_(std::make_unique<text::TextWriter>(siteFolder / kSeikaFile)),
      csv_(std::make_unique<text::TextWriter>(siteFolder / kKekkaCsv))
{
    syubo_->line();
    keisan_->line();
    seika_->line();
    PrintSeikaPageHeader();
}

// Defined here because the header only declares TextWriter, and unique_ptr needs the complete type
// to destroy it.
Books::~Books() = default;

void Books::close()
{
    for (auto* w : {syubo_.get(), keisan_.get(), seika_.get(), csv_.get()})
        w->close();
}

// ---------------------------------------------------------------------------------
// Field book

void Books::PrintSyuboPageHeader()
{
    site::sub_PagePrint::PagePrint(*syubo_);
    syubo_->line(Space(40) + "　間  接  水  準  測  量  観  測  手  簿");
    // Counting starts below the title, so the first run header on a page brings the count to 5.
    PageLineCount = 0;
}

// Every value is laid into a field of width 10 to keep the captions aligned. A page change in
// mid-run repeats the title and the run header but not this block.
void Books::PrintSyuboConditions(const SyuboConditions& c)
{
    auto w = [](std::string_view s) { return text::fun_Str_Format::Str_Format(s, 10, 0); };
    syubo_->line();
    syubo_->line(Space(10) + "年月日 " + w(c.date) + " 器械名 " + w(c.model) + " 器械番号 " + w(c.instrumentNo) +
                 " 観 測 者   " + w(c.observer) + "  天  候 " + w(c.weather));
    syubo_->line(Space(10) + "風  力 " + w(c.wind) + " 温  度 " + w(c.temperature) + " 気  圧   " + w(c.pressure) +
                 " 気象補正値 " + w(text::trimmed(c.ppm) + " ppm"));
    PageLineCount += 3;
}

void Books::PrintSyuboRunHeader(std::string_view route, int run)
{
    syubo_->line();
    syubo_->line(Space(8) + "路線名 : " + field10(route) + Space(72) + runLabel(run));
    syubo_->line(Space(83) + "平均");
    syubo_->line(Space(8) +
                 "器械点     測   点          水平角     鉛直角     高度角  目標高   斜距離   斜距離 点間距離   高低差");
    syubo_->line(Space(36) + "° ′ ″   ° ′ ″   ° ′ ″  m        m        m        m        m");
    PageLineCount += 5;
}

// A target takes two lines: the first face on the "r" line, and the second face on the "l" line
// together with the values derived from both. A zero S or dH is left blank there. The two lines
// belong together, which is why the page check comes before the pair and not inside this method.
void Books::PrintSyuboTarget(const TargetLines& t)
{
    syubo_->line(Space(8) + text::fun_Str_Format::Str_Format(t.station, 11, 0) + text::fun_Str_Format::Str_Format(t.target, 10, 0) + " r " + Str_Hms(t.H1) + " " +
                 Str_Hms(t.V1) + Space(11) + Dbl_Format2(t.f1, 8, 3) + Dbl_Format2(t.D1, 9, 3));
    syubo_->line(Space(30) + "l " + Str_Hms(t.H2) + " " + Str_Hms(t.V2) + " " + Str_Hms(t.alpha) +
                 Dbl_Format2(t.f2, 8, 3) + Dbl_Format2(t.D2, 9, 3) + Dbl_Format2(t.Dm, 9, 3) + orBlank(t.S, 9, 3) +
                 orBlank(t.dH, 9, 3));
    PageLineCount += 2;
}

void Books::PrintTurningMark()
{
    syubo_->line(Space(6) + "tp");
    PageLineCount += 1;
}

// Writes only the form feed; PageLineCount stays as it is until PrintSyuboPageHeader resets it, so
// the header must follow.
void Books::syuboPageFeed() { syubo_->line(kFormFeed); }

void Books::syuboCheckBeforePair(std::string_view route, int run)
{
    // At 46 lines the pair still goes on the page and ends at 48; at 47 a new page starts, and the
    // count is 5 after both headers.
    if (PageLineCount > 46) {
        syuboPageFeed();
        PrintSyuboPageHeader();
        PrintSyuboRunHeader(route, run);
    }
}

void Books::syuboCheckAfterSetup(std::string_view route, int run)
{
    // The limit is lower than before a pair, so a new set-up does not begin close to the foot of
    // the page: 40 lines stay, 41 turn the page.
    if (PageLineCount > 40) {
        syuboPageFeed();
        PrintSyuboPageHeader();
        PrintSyuboRunHeader(route, run);
    }
}

// ---------------------------------------------------------------------------------
// Computation book

void Books::PrintKeisanPageHeader(int run, std::string_view route, std::string_view name1, std::string_view name2)
{
    keisan_->line(pageLine(KeisanPageNo));
    keisan_->line();
    keisan_->line(Space(42) + "　間  接  水  準  測  量  計  算  簿");
    keisan_->line();
    // Raised after the number has been printed, so KeisanPageNo holds the number of the next page.
    ++KeisanPageNo;
    // The run header adds 4 to this, so the first point line of a page is written at a count of 5.
    PageLineCount = 1;
    PrintKeisanRunHeader(run, route, name1, name2);
}

void Books::PrintKeisanRunHeader(int run, std::string_view route, std::string_view name1, std::string_view name2)
{
    // The return run is the way back: its header names the points the other way round.
    const std::string first = field10(run == 1 ? name1 : name2);
    const std::string second = field10(run == 1 ? name2 : name1);
    keisan_->line(Space(19) + "路線名 : " + field10(route) + "  [ " + first + " ] ―→ [ " + second + " ]" + Space(17) +
                  runLabel(run));
    keisan_->line();
    keisan_->line(Space(21) + "測   点       点間距離                    高低差   補正量   決定標高   備  考");
    keisan_->line(Space(39) + "m                         m          mm       m");
    PageLineCount += 4;
    // This class only adds to RunLineCount, also for headers repeated in mid-run. The caller has
    // to set it to zero before a forward run, or keisanBetweenRuns judges by lines of an earlier
    // route.
    RunLineCount += 4;
}

void Books::PrintKeisanLine(int kind, std::string_view name, double S, double dH, long corrMm, double H)
{
    // The kind decides which columns are filled. A set-up end and the closing point show distance,
    // height difference, correction and height; an intermediate point lacks the correction; a
    // start point and a backsight show the height alone; a turning point shows only its name.
    // Blanks of equal width stand in for the rest.
    const bool measured = kind == SetupEnd || kind == Intermediate || kind == ClosingPoint;
    const bool corrected = kind == SetupEnd || kind == ClosingPoint;
    const std::string sText = measured ? Dbl_Format2(S, 7, 3) : Space(7);
    // The "tp " mark and its 13 blanks take the same 16 columns as the plain indent, so names line
    // up for every kind.
    keisan_->line(Space(5) + (kind == TurningPoint ? Space(13) + "tp " : Space(16)) + text::fun_Str_Format::Str_Format(name, 15, 0) + sText +
                  Space(14) + (measured ? Dbl_Format2(dH, 12, 3) : Space(12)) +
                  (corrected ? rightInt(corrMm, 7) : Space(7)) + Space(2) +
                  (kind == TurningPoint ? Space(11) : Dbl_Format2(H, 11, 3)));
    PageLineCount += 1;
    RunLineCount += 1;
    // A backsight is left out, as are blank names, and nothing is sent while no sink is set. The
    // leading 9 marks the start and closing points, the value PrintSeikaPoint tests for. A turning
    // point passes its height on here although its book column is blank.
    if (kind != Backsight && !text::trimmed(name).empty() && pointLine_)
        pointLine_(std::string(kind == StartPoint || kind == ClosingPoint ? "9" : "0") + "," + text::fun_Str_Format::Str_Format(name, 15, 0) +
                      "," + sText + "," + text::plainNumber(H));
}

// Prints the totals as given and calculates nothing. It makes no page check itself, so a block
// that follows a line ending at 39 brings the count to 45.
void Books::PrintKeisanClosing(const ClosingBlock& b)
{
    using calc::fun_Dbl_Format::Dbl_Format;
    keisan_->line(Space(19) + std::string(72, '-'));
    keisan_->line(Space(22) + "[点間距離] = " + Dbl_Format2(b.sumS, 8, 3) + Space(7) + "[高低差] = " +
                  Dbl_Format2(b.sumDH, 8, 3));
    keisan_->line(Space(73) + "閉合点" + Dbl_Format2(b.closingHeight, 10, 3));
    keisan_->line(Space(41) + "[高低差]" + Dbl_Format2(b.sumDH, 8, 3) + Space(6) + "辺数" + rightInt(b.sides, 4) +
                  Space(2) + "出発点" + Dbl_Format2(b.startHeight, 10, 3));
    keisan_->line(Space(43) + "Dh" + Space(3) + Dbl_Format(b.Dh, 9, 3) + Space(17) + "差 Dh " + Dbl_Format(b.Dh, 9, 3));
    keisan_->line(Space(42) + "閉合差" + Dbl_Format(b.closure, 9, 3));
    PageLineCount += 6;
    RunLineCount += 6;
}

void Books::keisanCheckBeforeLine(int run, std::string_view route, std::string_view name1, std::string_view name2)
{
    // A line at count 38 is still written and makes it 39; the next one goes to a new page, where
    // the count restarts at 5.
    if (PageLineCount > 38) {
        keisanPageFeed();
        PrintKeisanPageHeader(run, route, name1, name2);
    }
}

void Books::keisanBetweenRuns(std::string_view route, std::string_view name1, std::string_view name2)
{
    if (RunLineCount > 23) {
        keisanPageFeed();
        PrintKeisanPageHeader(2, route, name1, name2);
    } else {
        keisan_->line();
        keisan_->line();
        keisan_->line();
        // Set, not added: the count starts over below the forward run and is 7 after the header,
        // so keisanCheckBeforeLine then measures the return run alone.
        PageLineCount = 3;
        PrintKeisanRunHeader(2, route, name1, name2);
    }
}

void Books::keisanPageFeed() { keisan_->line(kFormFeed); }

// ---------------------------------------------------------------------------------
// Results table

void Books::PrintSeikaPageHeader()
{
    seika_->line(pageLine(SeikaPageNo));
    seika_->line();
    seika_->line(Space(40) + "　  間  接  水  準  測  量  成  果  表");
    ++SeikaPageNo;
    SeikaLineCount = 1;
}

void Books::PrintSeikaRouteHeader(std::string_view route)
{
    seika_->line();
    seika_->line(Space(19) + "路線名 ： " + std::string(route));
    seika_->line(Space(29) + "測   点         往路標高   復路標高   較差    平均標高    備  考");
    seika_->line(Space(49) + "m          m        mm        m");
    SeikaLineCount += 4;
}

std::string Books::PrintSeikaPoint(std::string_view route, int code, std::string_view name, double /*S*/, double Hf,
                                   double Hr, double mean, int toleranceMm)
{
    // Comes before the test for a blank name, so even a nameless point can turn the page. After
    // the two headers the count is 5.
    if (SeikaLineCount > 48) {
        seika_->line(kFormFeed);
        PrintSeikaPageHeader();
        PrintSeikaRouteHeader(route);
    }
    if (text::trimmed(name).empty())
        return {};
    // The difference in whole millimetres, halves to even. One no millimetre count holds
    // comes of observations far beyond any survey's, each within what its line may hold:
    // said naming the route and the point.
    long d = 0;
    try {
        d = text::CLng((Hf - Hr) * 1000);
    } catch (const text::RuntimeError& e) {
        throw text::RuntimeError(e.number(), e.description() + "\n路線名 [ " + std::string(route) + " ] 測点 [ " +
                                                 text::trimmed(name) +
                                                 " ] の往復較差が大きすぎます。既知点の標高と観測値を確かめてください。");
    }
    std::string diff = rightInt(d, 6);
    // A difference equal to the tolerance still passes: with 5 mm allowed, 12.346 against 12.341
    // gives 5 and a circle, while 6 or -6 gives a cross. The mark goes only into the returned list
    // line, not into the table or the CSV.
    std::string judge = (std::labs(d) > toleranceMm ? "×" : "○") + std::string(" ");
    std::string hf = Dbl_Format2(Hf, 11, 3);
    std::string hr = Dbl_Format2(Hr, 11, 3);
    // Code 9 blanks both run heights, the difference and the mark, leaving the mean. The
    // conversion above has already run, so a difference too large raises for these points as well.
    if (code == 9) {
        hf = hr = Space(11);
        diff = Space(6);
        judge = Space(2);
    }
    const std::string name10 = text::fun_Str_Format::Str_Format(name, 10, 0);
    // Nothing of the point is written before the difference has been converted, so a refused point
    // leaves neither a table line nor a CSV line.
    seika_->line(Space(29) + name10 + Space(3) + hf + hr + diff + Dbl_Format2(mean, 13, 3));
    SeikaLineCount += 1;
    csv_->line(name10 + "," + Dbl_Format2(mean, 13, 3));
    return Space(2) + name10 + Space(2) + diff + Space(7) + judge;
}

void Books::seikaAfterRoute()
{
    // At 42 lines the next route's header brings the count to 46, which leaves room for three
    // points before PrintSeikaPoint turns the page. Only the page header is written here; the
    // route header is left to the caller.
    if (SeikaLineCount > 42) {
        seika_->line(kFormFeed);
        PrintSeikaPageHeader();
    }
}

}  // namespace zv::indiheight::bas_IndiheightKeisan
