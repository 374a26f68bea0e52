#include "route/bas_JyudanWakuSeika.h"

#include "calc/fun_Dbl_Format2.h"
#include "route/ProfileFiles.h"
#include "site/Globals.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <string>
#include <vector>

namespace zv::route::bas_JyudanWakuSeika {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;
using text::Space;

const std::string kIndent = Space(10);
const std::string kTopRule = "┏━━━━━━━━┯━━━━━┯━━━━━━┯━━━━━┯━━━━━┯━━━━━━━━━━┓";
const std::string kTitles = "┃  測        点  │ 単 距 離 │  追加距離  │  杭  高  │ 地 盤 高 │    備        考    ┃";
const std::string kUnits = "┃                │     m    │       m    │     m    │      m   │                    ┃";
const std::string kRowRule = "┠────────┼─────┼──────┼─────┼─────┼──────────┨";
const std::string kBlankRow = "┃                │          │            │          │          │                    ┃";
const std::string kBottomRule = "┗━━━━━━━━┷━━━━━┷━━━━━━┷━━━━━┷━━━━━┷━━━━━━━━━━┛";

// The counter of row slots of the page being written: 1 after the page header, one up
// for every row and separator rule, so that the 34th row closes the page at 67. A page is
// begun (page break and header) only when a row or the closing blank rows need it, so a
// route heading met at a page end heads the next page.
class Table {
public:
    Table(text::TextWriter& f, std::string heading) : f_(f), heading_(std::move(heading)) {}

    void ensurePage()
    {
        if (!pending_)
            return;
        if (pages_ > 0)
            f_.line("\f");
        ++pages_;
        site::sub_PagePrint::PagePrint(f_);
        f_.line(Space(44) + "　  縦  断  測  量  成  果  表");
        f_.line();
        f_.line(Space(12) + heading_);
        for (const std::string* l : {&kTopRule, &kTitles, &kUnits, &kRowRule})
            f_.line(kIndent + *l);
        counter_ = 1;
        pending_ = false;
    }
    void row(const std::string& line)
    {
        ensurePage();
        f_.line(kIndent + line);
        ++counter_;
        if (counter_ > 66) {
            f_.line(kIndent + kBottomRule);
            pending_ = true;
        } else {
            f_.line(kIndent + kRowRule);
            ++counter_;
        }
    }
    // Fills the page with blank rows and closes it with the bottom rule.
    void finishPage()
    {
        ensurePage();
        while (counter_ <= 66) {
            f_.line(kIndent + kBlankRow);
            f_.line(kIndent + kRowRule);
            counter_ += 2;
        }
        f_.line(kIndent + kBlankRow);
        f_.line(kIndent + kBottomRule);
        pending_ = true;
    }
    // A further route: its rows go on a page of their own under its heading.
    void newRoute(std::string heading)
    {
        if (!pending_)
            finishPage();
        heading_ = std::move(heading);
    }

private:
    text::TextWriter& f_;
    std::string heading_;
    int counter_ = 1;
    int pages_ = 0;
    bool pending_ = true;
};

std::string dataRow(const JyudanLine& r, bool marked, double single)
{
    const bool noPlace = !present(r.added) && !present(r.ground);
    const std::string singleCell = marked && !noPlace ? Dbl_Format2(single, 9, 3) : Space(9);
    const std::string addedCell = noPlace ? Space(11) : Dbl_Format2(r.added, 11, 3);
    const std::string pileCell = present(r.pile) ? Dbl_Format2(r.pile, 9, 3) : Space(9);
    const std::string groundCell = noPlace ? Space(9) : Dbl_Format2(r.ground, 9, 2);
    return "┃" + text::fun_Str_Format::Str_Format(r.name, 16, 0) + "│" + singleCell + " │" + addedCell + " │" + pileCell + " │" + groundCell +
           " │" + text::fun_Str_Format::Str_Format(r.remark, 20, 0) + "┃";
}

}  // namespace

std::optional<text::RuntimeError> MakeRuledTable(const std::filesystem::path& siteFolder)
{
    site::gs().PageNo = 1;
    site::gs().AbortFlag = 0;
    const auto work = text::sitePath(siteFolder, kJyudanKekkaFile);
    std::optional<text::RuntimeError> fault;
    std::vector<JyudanLine> lines;
    bool opened = false;
    try {
        if (!text::findFile(siteFolder, kJyudanKekkaFile))
            throw text::fileNotFound(kJyudanKekkaFile);
        opened = true;
        lines = readJyudanKekka(siteFolder);
    } catch (const text::RuntimeError& e) {
        fault = e;
    }
    if (!opened)
        return fault;  // no work file: no table either
    // A work file that cannot be read gives no table: the one there before stays whole
    // rather than a table of its page head alone.
    if (!fault) {
        try {
            text::TextWriter f(text::sitePath(siteFolder, kTableFile));
            f.line();
            Table table(f, lines.empty() || !lines.front().heading ? std::string() : lines.front().name);
            table.ensurePage();
            bool haveBase = false;
            double base = 0;
            for (size_t i = 0; i < lines.size(); ++i) {
                const JyudanLine& r = lines[i];
                if (r.heading) {
                    if (i > 0) {
                        table.newRoute(r.name);
                        haveBase = false;
                    }
                    continue;
                }
                const bool marked = present(r.ground) && !r.name.empty();
                double single = 0;
                if (marked) {
                    if (!haveBase) {
                        base = r.added;
                        haveBase = true;
                    }
                    single = r.added - base;
                    base = r.added;
                }
                table.row(dataRow(r, marked, single));
            }
            table.finishPage();
            f.close();
        } catch (const text::RuntimeError& e) {
            fault = e;
        }
    }
    try {
        text::removeFile(work);
    } catch (const text::RuntimeError& e) {
        if (!fault)
            fault = e;
    }
    if (fault)
        site::gs().AbortFlag = 1;
    return fault;
}

}  // namespace zv::route::bas_JyudanWakuSeika
