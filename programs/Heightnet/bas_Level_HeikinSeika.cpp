/*
 * Prints two tables from the level result file: the mean results, and the variation against the
 * old result file. Each writer reads its input first, then lets layOutPages drive its own Table
 * class, which prints the box rows and keeps count of them. That count alone decides the page
 * breaks, so each row method must add exactly the rows it prints. Runtime errors do not leave the
 * writers but come back in the TableRun with abortFlag 1; both writers also restart the global
 * PageNo at 1.
 */
#include "bas_Level_HeikinSeika.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "control/files/LevelResultFiles.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zv::heightnet {

using calc::fun_Dbl_Format::Dbl_Format;

namespace {

// "2024年 4月 1日" of a packed date.
std::string dateText(double packed)
{
    // In the result D holds the year, M the month and Sr the day.
    const auto d = calc::sub_Hr::Hr(packed);
    return text::fun_Str_Format::Str_Format(std::to_string(d.D), 4, 1) + "年" + text::fun_Str_Format::Str_Format(std::to_string(d.M), 2, 1) + "月" +
           text::fun_Str_Format::Str_Format(std::to_string(d.Sr), 2, 1) + "日";
}

// Rows a page holds, and the last row a route heading may start on with room for its first rows.
struct PageRows {
    int page;
    // Compared with the count before the heading is printed. With a limit of 54, a heading at
    // count 53 still goes on the page, takes three rows and leaves six of the 62.
    int routeStart;
};

// Lays the lines of a level result file out over pages, the same way for both tables: a page
// that fills while points run on is closed and the point repeated under a fresh heading; a
// route that would not fit its first rows goes to a new page. `beforeLine(i)` runs first for
// every line; `pointRow(i, first)` writes the point of line i (first: the page's first point).
template <class Table, class BeforeLine, class PointRow>
void layOutPages(Table& table, const std::vector<control::LevelResultLine>& lines, PageRows rows,
                 BeforeLine beforeLine, PointRow pointRow)
{
    // Works with either Table through the same method names and its public counter, so a change to
    // one class's row methods must keep to what is called here. The counter is 0 after pageHeader,
    // which marks a page with no rows yet.
    table.pageHeader();
    int previous = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        beforeLine(i);
        const auto& line = lines[i];
        // Tested only after a point, so a page never breaks between a distance and the point that
        // closes it. A page opened by a route heading has its points on odd counts: the distance
        // at 62 does not break it, and the point at 63 does. A page opened by a repeated point has
        // them on even counts and breaks at 62. As the test waits for a following line, a last
        // point that fills the page opens no new one.
        if (previous == 2 && table.counter >= rows.page) {
            table.bottomRule();
            table.formFeed();
            table.pageHeader();
            table.unitRow();
            // i - 1 is valid because previous is 2 only after a point has been handled. The
            // repeated point gives the next distance row its upper end on the new page.
            pointRow(i - 1, true);
        }
        previous = line.kind;
        if (line.kind == 1) {
            // fillPage draws the empty grid down to the foot before the page is left, whereas a
            // page already full needs only its bottom rule. After pageHeader the count is 0, so
            // routeRow uses its short form with the units.
            if (table.counter >= rows.routeStart) {
                table.fillPage();
                table.formFeed();
                table.pageHeader();
            }
            table.routeRow(line.item1);
        } else if (line.kind == 2) {
            // Reached when a point comes before any route heading: the units then need a row of
            // their own.
            if (table.counter == 0) {
                table.unitRow();
                pointRow(i, true);
            } else {
                pointRow(i, false);
            }
        } else if (line.kind == 3) {
            // Lines of any other kind print nothing.
            table.distanceRow(line.distance());
        }
    }
    // The last page is filled and closed without a form feed, so no blank sheet follows.
    table.fillPage();
}

}  // namespace

namespace bas_Level_HeikinSeika1 {

namespace {

// Pieces shared by the rows. Box characters take two columns in print, and every row must come to
// the width of the rules in pageHeader or the vertical lines no longer meet.
const std::string kLeft = "            ┃                        ";
const std::string kSection = "├───────┤";
const std::string kFiller1 = kLeft + "├───────┤              ├────────┼────────┨";

// One page grid of the mean-result table. Apart from the headings and the bottom rule, whatever is
// printed is added to the counter.
class Table {
public:
    Table(text::TextWriter& out, int grade, double date, int decimals)
        : out_(out), grade_(grade), date_(date), decimals_(decimals)
    {
    }
    // Rows printed under the column headings of the current page; layOutPages reads it to decide
    // on breaks.
    int counter = 0;

    void pageHeader()
    {
        static const char* grades[] = {"１　級", "２　級", "３　級", "４　級", "簡　易"};
        out_.line();
        site::sub_PagePrint::PagePrint(out_);
        out_.line();
        // A grade outside 1 to 5 leaves its place in the title empty.
        out_.line(std::string(39, ' ') + (grade_ >= 1 && grade_ <= 5 ? grades[grade_ - 1] : "") +
                  "  水　準　測　量　平　均　成　果　表");
        out_.line();
        out_.line();
        // The blanks make up for the labels' lengths: 77 + 16 and 85 + 8 both come to 93 columns,
        // so the date starts at the same place under either label.
        out_.line((referenceDate_ ? std::string(77, ' ') + "観測の基準日 ： " : std::string(85, ' ') + "調製 ： ") +
                  dateText(date_));
        out_.line("            ┏━━━━━━━━━━━━┯━━━━━━━┯━━━━━━━┯━━━━━━━━┯━━━━━━━━┓");
        out_.line("            ┃    地            区    │  水準点番号  │  距      離  │  結        果  │  備        考  ┃");
        out_.line("            ┠────────────┼───────┼───────┼────────┼────────┨");
        counter = 0;
    }
    void unitRow()
    {
        out_.line(kLeft + "│              │       km     │        m       │                ┃");
        counter += 1;
    }
    void routeRow(const std::string& name)
    {
        const std::string cell = text::fun_Str_Format::Str_Format("( " + name + " )", 14, 0);
        // At the top of a page the heading row also carries the units and needs no rule above it,
        // which makes two rows. Further down it is parted from the route above and takes three.
        if (counter == 0) {
            out_.line(kLeft + "│" + cell + "│       km     │        m       │                ┃");
            out_.line(kFiller1);
            counter += 2;
        } else {
            out_.line(kFiller1);
            out_.line(kLeft + "│" + cell + "│              │                │                ┃");
            out_.line(kFiller1);
            counter += 3;
        }
    }
    void pointRow(const std::string& name, double height, bool first)
    {
        // Both forms fill 14 columns, 10 + 4 or 11 + 3, and put the decimal point in the seventh,
        // so it stands in the same place whichever is used.
        const bool three = decimals_ == 3;
        // The page's first point has no distance above it and leaves that cell open; later points
        // draw the rule that closes it.
        out_.line(kLeft + "│  " + text::fun_Str_Format::Str_Format(name, 10, 0) + (first ? "  │              │  " : "  " + kSection + "  ") +
                  (three ? Dbl_Format(height, 10, 3) + "    │                ┃"
                         : Dbl_Format(height, 11, 4) + "   │                ┃"));
        counter += 1;
    }
    void distanceRow(double distance)
    {
        // The distance stands level with the rule between two point names, half a step off the
        // points it joins.
        out_.line(kLeft + kSection + " " + Dbl_Format(distance, 10, 3) + "   ├────────┼────────┨");
        counter += 1;
    }
    void bottomRule()
    {
        out_.line("            ┗━━━━━━━━━━━━┷━━━━━━━┷━━━━━━━┷━━━━━━━━┷━━━━━━━━┛");
    }
    void fillPage()
    {
        // Rows are added in pairs, so the page ends at 62 from an even count and at 63 from an odd
        // one: 54 gives 62, 53 gives 63. A page already at 62 or more gets only its bottom rule.
        for (int i = 0; i < 62 && counter < 62; ++i) {
            out_.line(kFiller1);
            out_.line(kLeft + "│              ├───────┤                │                ┃");
            counter += 2;
        }
        bottomRule();
    }
    void formFeed() { out_.line("\f"); }
    // Selects the label before the date. It must be set before the first pageHeader, which reads
    // it.
    bool referenceDate_ = false;

private:
    text::TextWriter& out_;
    int grade_;
    double date_;
    int decimals_;
};

}  // namespace

// Writes the mean-result table into the site folder. calcDate is used only when the result file
// has no reference date. Exceptions other than RuntimeError pass through to the caller.
TableRun WriteMeanResultTable(const std::filesystem::path& siteFolder, int levelGrade, double calcDate)
{
    TableRun run;
    site::gs().PageNo = 1;
    try {
        const auto results = control::readLevelResults(text::sitePath(siteFolder, control::kLevelResultFile));
        // Set before any output, so the caller has the work name and decimals even when writing
        // fails later.
        run.workName = results.workName;
        run.decimals = results.decimals;
        const bool hasReference = results.referenceDate >= 0.0001;
        // Opened only after the results have been read, so an unreadable result file leaves an
        // earlier table as it was.
        text::TextWriter out(siteFolder / kMeanResultTable);
        out.line();
        Table table(out, levelGrade, hasReference ? results.referenceDate : calcDate, results.decimals);
        table.referenceDate_ = hasReference;
        layOutPages(
            table, results.lines, {62, 54}, [](std::size_t) {},
            [&](std::size_t i, bool first) {
                table.pointRow(results.lines[i].item1, results.lines[i].height(), first);
            });
        out.close();
        // Set only once close has returned, so an error while closing counts as not written.
        run.written = true;
    } catch (const text::RuntimeError& e) {
        run.fault = e;
        run.abortFlag = 1;
    }
    return run;
}

}  // namespace bas_Level_HeikinSeika1

namespace bas_Level_HeikinSeika2 {

// The Japanese fiscal year of a date as era name and two-column number, yearOffset being what is
// taken off the western year.
std::string FiscalYearText(double packedDate, const std::string& eraName, int yearOffset)
{
    // A file without a reference date (0) has no year: the column is left for the hand,
    // not headed with a negative era year.
    if (packedDate < 0.0001)
        return eraName + "  ";
    const auto d = calc::sub_Hr::Hr(packedDate);
    // January to March belong to the fiscal year begun the April before: 15 February 2024 counts
    // as 2023, and an offset of 2018 makes it 5, while 1 April 2024 gives 6.
    const int fiscal = d.M >= 1 && d.M <= 3 ? d.D - 1 : d.D;
    return eraName + text::fun_Str_Format::Str_Format(std::to_string(fiscal - yearOffset), 2, 1);
}

namespace {

// An old height within 0.00001 m of 0 counts as not given: its cell shows dashes, the variation
// stays blank and the range check passes it over.
bool hasOldHeight(double h2) { return std::abs(h2) >= 0.00001; }

// The variation in millimetres: heights carry at most 4 decimals, so it is cleared of the
// last bits of the subtraction before it is rounded.
double variationMm(double h1, double h2) { return calc::sub_Marume::Marume((h1 - h2) * 1000.0, 6); }

// Whether the variation's cell holds it: whole millimetres in 4 columns, or millimetres
// with one decimal in 6 (its thousands parted by a blank). A longer text would be cut to
// other digits.
bool variationFits(double h1, double h2, int decimals)
{
    // Written as a negated comparison so that NaN is refused too, since every comparison with NaN
    // is false.
    const double raw = (h1 - h2) * 1000.0;
    if (!(std::fabs(raw) < 1e7))
        return false;
    const double mm = variationMm(h1, h2);
    if (decimals == 3) {
        // Rounded just as pointRow rounds it, so the value tested is the one printed; the two must
        // change together. The minus sign uses one of the four columns, hence -999 but 9999.
        const double whole = std::nearbyint(mm);
        return whole >= -999 && whole <= 9999;
    }
    // Rounding comes before the comparison: 999.96 becomes 1000.0 and is refused, though unrounded
    // it would pass.
    const double tenths = calc::sub_Marume::Marume(mm, 1);
    return tenths >= -999.9 && tenths <= 999.9;
}

// The same kind of pieces for this table's narrower columns; kTail closes a row with an empty
// remarks cell.
const std::string kLeft = "          ┃            ";
const std::string kFillerA = kLeft + "├─────┤        ├──────┼──────┼────┼──────────┨";
const std::string kTail = "│                    ┃";

// Offers layOutPages the same methods as the mean-result Table, but with pages of 60 rows, an old
// height beside the new one and their difference.
class Table {
public:
    Table(text::TextWriter& out, int grade, double date, int decimals, std::string newYear, std::string oldYear)
        : out_(out), grade_(grade), date_(date), decimals_(decimals), newYear_(std::move(newYear)),
          oldYear_(std::move(oldYear))
    {
    }
    int counter = 0;

    void pageHeader()
    {
        static const char* grades[] = {"１ 級", "２ 級", "３ 級", "４ 級", "簡 易"};
        out_.line();
        site::sub_PagePrint::PagePrint(out_);
        out_.line();
        out_.line(std::string(37, ' ') + "地 盤 沈 下 調 査 " + (grade_ >= 1 && grade_ <= 5 ? grades[grade_ - 1] : "") +
                  " 水 準 測 量 成 果 表");
        out_.line();
        out_.line();
        out_.line(std::string(71, ' ') + "　    観測の基準日 ： " + dateText(date_));
        out_.line("          ┏━━━━━━┯━━━━━┯━━━━┯━━━━━━┯━━━━━━┯━━━━┯━━━━━━━━━━┓");
        out_.line("          ┃            │ 路線番号 │        │  結    果  │  成    果  │変 動 量│                    ┃");
        // Each year text must be six columns wide, such as a two-character era name and two
        // digits: with the brackets and 年度 it then fills the 12-column cell.
        out_.line("          ┃ 地      区 │          │ 距  離 │(" + newYear_ + "年度)│(" + oldYear_ +
                  "年度)│        │   備          考   ┃");
        out_.line("          ┃            │水準点番号│        │     Ⅰ     │     Ⅱ     │ Ⅰ－Ⅱ │                    ┃");
        out_.line("          ┠──────┼─────┼────┼──────┼──────┼────┼──────────┨");
        counter = 0;
    }
    void unitRow()
    {
        out_.line(kLeft + "│          │   km   │      m     │      m     │    ㎜  │                    ┃");
        counter += 1;
    }
    void routeRow(const std::string& name)
    {
        const std::string cell = text::fun_Str_Format::Str_Format("(" + name + ")", 10, 0);
        if (counter == 0) {
            out_.line(kLeft + "│" + cell + "│   km   │      m     │      m     │    ㎜  │                    ┃");
            out_.line(kFillerA);
            counter += 2;
        } else {
            out_.line(kFillerA);
            out_.line(kLeft + "│" + cell + "│        │            │            │        │                    ┃");
            out_.line(kFillerA);
            counter += 3;
        }
    }
    void pointRow(const std::string& name, double h1, double h2, bool first)
    {
        const bool hasOld = hasOldHeight(h2);
        // New minus old, so a point that has sunk shows a negative value: 12.340 m against 12.345
        // m gives -5 mm.
        const double mm = hasOld ? variationMm(h1, h2) : 0.0;
        std::string line = kLeft + "│" + text::fun_Str_Format::Str_Format(name, 10, 0) + (first ? "│        │" : "├────┤");
        // Either form fills the height cells with 12 columns and the variation cell with 8, dashes
        // and blanks included. The ones digit of the millimetres falls in the fourth column both
        // times, as 4 whole digits or as 6 with one decimal.
        if (decimals_ == 3) {
            line += Dbl_Format(h1, 10, 3) + "  │" + (hasOld ? Dbl_Format(h2, 10, 3) : "     ---  ") + "  │" +
                    (hasOld ? text::fun_Str_Format::Str_Format(std::to_string(static_cast<long>(std::nearbyint(mm))), 4, 1) : "    ") + "    " +
                    kTail;
        } else {
            line += Dbl_Format(h1, 11, 4) + " │" + (hasOld ? Dbl_Format(h2, 11, 4) : "     ---   ") + " │" +
                    (hasOld ? Dbl_Format(mm, 6, 1) : "      ") + "  " + kTail;
        }
        out_.line(line);
        counter += 1;
    }
    void distanceRow(double distance)
    {
        out_.line(kLeft + "├─────┤" + Dbl_Format(distance, 7, 3) + " ├──────┼──────┼────┼──────────┨");
        counter += 1;
    }
    void bottomRule()
    {
        out_.line("          ┗━━━━━━┷━━━━━┷━━━━┷━━━━━━┷━━━━━━┷━━━━┷━━━━━━━━━━┛");
    }
    void fillPage()
    {
        // Pairs of rows again, here ending at 60 from an even count and at 61 from an odd one.
        for (int i = 0; i < 60 && counter < 60; ++i) {
            out_.line(kFillerA);
            out_.line(kLeft + "│          ├────┤            │            │        │                    ┃");
            counter += 2;
        }
        bottomRule();
    }
    void formFeed() { out_.line("\f"); }

private:
    text::TextWriter& out_;
    int grade_;
    double date_;
    int decimals_;
    std::string newYear_, oldYear_;
};

}  // namespace

// Writes the variation table of the new results against the old ones. Lines are matched by
// position alone, not by name, so both files must list the same routes and points in the same
// order.
TableRun WriteVariationTable(const std::filesystem::path& siteFolder, int levelGrade)
{
    TableRun run;
    site::gs().PageNo = 1;
    try {
        const auto fresh = control::readLevelResults(text::sitePath(siteFolder, control::kLevelResultFile));
        run.workName = fresh.workName;
        run.decimals = fresh.decimals;
        // Without a reference date there is no table: the run returns with no fault recorded and
        // before the old results or the era file are read, so neither has to exist.
        if (fresh.referenceDate < 0.0001)
            return run;
        const auto old = control::readLevelResults(text::sitePath(siteFolder, control::kLevelOldResultFile));
        const auto era = site::requireEraFile();
        // A variation beyond its cell comes of an old or new height far from the other (a
        // typed digit too many, another datum): refused naming the point before the table
        // is begun, never printed cut to other digits.
        for (std::size_t i = 0; i < fresh.lines.size() && i < old.lines.size(); ++i) {
            const control::LevelResultLine& l = fresh.lines[i];
            // The loop ends with the shorter file; new lines with no old counterpart are reported
            // during the layout instead.
            const double h2 = old.lines[i].height();
            // Only points given an old height are tested, since no other row prints a variation.
            if (l.kind == 2 && hasOldHeight(h2) && !variationFits(l.height(), h2, fresh.decimals))
                throw text::RuntimeError(text::err::Overflow, text::RuntimeError::describe(text::err::Overflow) + "\n点「" +
                                                                  text::trimmed(l.item1) +
                                                                  "」の変動量が成果表の欄に入りません。新旧の成果の標高を確かめてください。");
        }
        text::TextWriter out(siteFolder / kVariationTable, text::TextWriter::Mode::Create);
        out.line();
        Table table(out, levelGrade, fresh.referenceDate, fresh.decimals,
                    FiscalYearText(fresh.referenceDate, era.Nengou, era.Nensa),
                    FiscalYearText(old.referenceDate, era.Nengou, era.Nensa));
        layOutPages(
            table, fresh.lines, {60, 52},
            [&](std::size_t i) {
                // The old file must hold the same sequence of lines: points match by position.
                // One cut short is refused at its last line, saying which line of the new
                // file found nothing beside it.
                if (i >= old.lines.size()) {
                    const control::LevelResultLine& l = fresh.lines[i];
                    const std::string name = text::trimmed(l.item1);
                    const std::string which = l.kind == 1   ? "路線「" + name + "」"
                                              : l.kind == 2 ? "点「" + name + "」"
                                              : l.kind == 3 ? std::string("距離")
                                                            : "「" + name + "」";
                    // The line number is at least 1, so an empty old file is still reported at a
                    // real line.
                    throw text::badLine(control::kLevelOldResultFile, std::max<std::size_t>(old.lineCount, 1),
                                        std::string("（") + control::kLevelResultFile + " の" + which +
                                            "の行に当たる行の前でファイルが終わっています）");
                }
            },
            [&](std::size_t i, bool first) {
                // old.lines[i] needs no test here: the check above has already thrown for an i
                // past the end, and for a repeated point i - 1 passed it one turn earlier.
                table.pointRow(fresh.lines[i].item1, fresh.lines[i].height(), old.lines[i].height(), first);
            });
        out.close();
        run.written = true;
    } catch (const text::RuntimeError& e) {
        // The fault is handed over for the caller to show; nothing is displayed here.
        run.fault = e;
        run.abortFlag = 1;
    }
    return run;
}

}  // namespace bas_Level_HeikinSeika2

}  // namespace zv::heightnet
