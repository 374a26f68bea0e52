/*
 * Walks the stations of the section results and the blocks of the level data in step, evaluates
 * the wetted section at each level and sends one row each to the book, the curve file and the
 * annual-report table. Characteristics rounds the quantities and forms the ratios, BookRow lays
 * them out, and Book counts lines and repeats the headers over page breaks. The level data are
 * read through once before an output is opened. A user-fixable stop travels as Stop, a fault as
 * RuntimeError; both end in the same closing steps, which also save the changed station records.
 */
#include "hydraulics/bas_SectpropsKeisan.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "hydraulics/bas_SectpropsData.h"
#include "river/bas_K_DataRead.h"
#include "river/bas_K_Hata.h"
#include "river/KDataFile.h"
#include "river/RivsectionKekkaFile.h"
#include "river/sub_K_Area.h"
#include "site/Globals.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

namespace zv::hydraulics::bas_SectpropsKeisan {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::sub_Marume::Marume;
namespace data = bas_SectpropsData;

// The area routine closes the section with a wall at either end, so a station holds
// at most this many points.
constexpr int kMaxSectionPoints = 998;

// Used for the rounding as well as for the printing of the ratios, so that both keep the same
// number of places; whole-number areas (0 decimals) still get ratios with 2.
int ratioDecimals(int decimals) { return decimals == 3 ? 3 : 2; }

// A, B and S: with 0 decimals a whole number without a point.
std::string measure(double v, int width, int decimals)
{
    if (decimals == 0)
        return text::fun_Str_Format::Str_Format(text::plainNumber(v), width, 1);
    return Dbl_Format2(v, width, decimals);
}

// The level data hold a station name in a field of ten columns, so both names are brought to that
// form before they are compared.
std::string name10(const std::string& name) { return text::fun_Str_Format::Str_Format(name, 10, 0); }

// Thrown to leave the station loop and readBlock at once; Calculate catches it and hands both
// members on in the Outcome.
struct Stop {
    Box box;
    bool abort;
};

class Book {
public:
    Book(const std::filesystem::path& file) : out_(file) { out_.line(); }

    // Needs setRiver before it. The count restarts after the title lines, so these are not part of
    // kPageRows.
    void pageHeader()
    {
        site::sub_PagePrint::PagePrint(out_);
        out_.line("                                              河  川  断  面  特  性  計  算");
        out_.line("                 河川名：" + river_);
        rows_ = 0;
    }
    // Needs setStation before it. Its four lines count towards the page, which leaves 47 - 4 = 43
    // level rows on a page that opens with it.
    void stationHeader()
    {
        out_.line();
        out_.line("                 測点名 [ " + name10(station_) +
                  " ]                                                 最低河床高 =" + Dbl_Format2(lowBed_, 8, 2));
        out_.line("                  水 位       河 積     水面巾     潤 辺    径 深    径 深  平均河床高 平均河床高  備    考");
        out_.line("                   (H)         (A)       (B)       (S)      (A/B)    (A/S)    (H-A/B)    (H-A/S)");
        rows_ += 4;
    }
    void row(const std::string& line)
    {
        // Tested before printing, so a full page is broken only when another row really follows;
        // both headers are repeated above that row.
        if (rows_ >= kPageRows) {
            out_.line("\f");
            pageHeader();
            stationHeader();
        }
        out_.line(line);
        ++rows_;
    }
    // Between two stations: a new page when the next one's rows and header would not
    // fit the page, else an empty line.
    void nextStation(size_t levels)
    {
        // With 20 lines used, 23 levels still fit (20 + 23 + 4 = 47) and 24 open a new page. The
        // count includes levels below the bed, which Calculate later leaves out.
        if (rows_ + static_cast<long>(levels) + 4 > kPageRows) {
            out_.line("\f");
            pageHeader();
        } else {
            out_.line();
        }
    }
    void setRiver(std::string river) { river_ = std::move(river); }
    void setStation(std::string station, double lowBed)
    {
        station_ = std::move(station);
        lowBed_ = lowBed;
    }
    void close() { out_.close(); }

private:
    text::TextWriter out_;
    std::string river_, station_;
    double lowBed_ = 0;
    long rows_ = 0;
};

}  // namespace

// The ratios come from the rounded values: with 0 decimals A = 2.4 and B = 1.6 become 2 and 2, so
// A/B is 1.00 and not 1.50, and H = 11 gives a mean bed of 10.00. Where A or the divisor is not
// above 0.0001 the ratio is 0, which avoids a division by zero and leaves the mean bed equal to H.
LevelValues Characteristics(double H, double A, double B, double S, int decimals)
{
    const int dr = ratioDecimals(decimals);
    LevelValues v;
    v.H = H;
    v.A = Marume(A, decimals);
    v.B = Marume(B, decimals);
    v.S = Marume(S, decimals);
    v.AB = v.A > 0.0001 && v.B > 0.0001 ? Marume(v.A / v.B, dr) : 0.0;
    v.AS = v.A > 0.0001 && v.S > 0.0001 ? Marume(v.A / v.S, dr) : 0.0;
    v.HAB = H - v.AB;
    v.HAS = H - v.AS;
    // Taken from the unrounded arguments, as rounding twice can shift the result: 10.46 is 10 in
    // whole units, but by way of 10.5 it could become 11.
    v.A0 = Marume(A, 0);
    v.B0 = Marume(B, 0);
    return v;
}

std::string BookRow(const LevelValues& v, const std::string& remark, int decimals)
{
    const int dr = ratioDecimals(decimals);
    return std::string(14, ' ') + Dbl_Format2(v.H, 10, 3) + measure(v.A, 12, decimals) + measure(v.B, 10, decimals) +
           measure(v.S, 10, decimals) + Dbl_Format2(v.AB, 9, dr) + Dbl_Format2(v.AS, 9, dr) +
           Dbl_Format2(v.HAB, 11, dr) + Dbl_Format2(v.HAS, 11, dr) + "  " + text::fun_Str_Format::Str_Format(remark, 10, 0);
}

Outcome Calculate(const std::filesystem::path& siteFolder, int decimals, const std::function<void(int)>& progress)
{
    Outcome out;
    site::gs().PageNo = 1;
    if (!text::findFile(siteFolder, river::kSectionResultFile)) {
        out.missingResults = true;
        out.abort = true;
        return out;
    }
    std::optional<Book> book;
    std::optional<text::TextWriter> ha, nenpo;
    std::optional<river::KDataFile> records;
    bool recordsChanged = false;
    bool normalEnd = false;
    try {
        river::SectionResultReader results(siteFolder);
        records.emplace(siteFolder);
        {
            // A number that is not one (read from another tool's "NaN") refuses the
            // whole file before any book is begun, rather than after the stations before it.
            data::LevelDataReader check(siteFolder);
            // A block with too many levels raises nothing here, as readLevels only returns an
            // empty optional; readBlock stops the run when that station's turn comes.
            for (std::string s = check.nextStation(); !text::trimmed(s).empty(); s = check.nextStation())
                check.readLevels();
        }
        book.emplace(text::sitePath(siteFolder, kBookFile));
        ha.emplace(text::sitePath(siteFolder, kCurveFile));
        nenpo.emplace(text::sitePath(siteFolder, kNenpoFile));
        // A second reader, since the check has walked its own to the end.
        data::LevelDataReader levelData(siteFolder);
        book->setRiver(levelData.riverName());

        auto readBlock = [&levelData](const std::string& station) {
            std::optional<std::vector<data::LevelRow>> levels = levelData.readLevels();
            if (!levels)
                throw Stop{{"データエラー", data::OverflowMessage(station)}, true};
            return std::move(*levels);
        };
        // The level block is held one station ahead of the loop: its size must be known before the
        // station header is printed, to decide on the page break.
        std::string blockStation = levelData.nextStation();
        std::vector<data::LevelRow> levels;
        if (!text::trimmed(blockStation).empty())
            levels = readBlock(blockStation);
        book->pageHeader();
        int k = 1;
        while (const std::optional<river::SectionStationHeader> h = results.nextHeader()) {
            if (h->name.empty())
                break;
            const std::string current = name10(h->name);
            river::KDataRecord record = records->get(k);
            if (progress)
                progress(k);
            // Checked before anything of this station is written. If the results list No.1, No.2
            // and the level data No.1, No.3, the run stops at the second station with No.1
            // complete; abort stays false, so the list of finished stations can still be shown.
            if (name10(blockStation) != current)
                throw Stop{{"データエラー", "河床データ 測点名[ " + current + " ]\n水位データ 測点名[ " + name10(blockStation) +
                                              " ]\n\nが対応しない !!"},
                           false};
            // Takes the points from the reader that gave the header, so it has to run before the
            // next header is asked for.
            const river::bas_K_DataRead::StationPoints st = river::bas_K_DataRead::K_DataRead(h->name, results);
            const std::string hata = river::bas_K_Hata::K_Hata(h->name, st.nHata1, st.nHata2);
            if (!hata.empty())
                throw Stop{{river::bas_K_Hata::kTitle, hata}, true};
            if (st.nTen > kMaxSectionPoints)
                throw text::limitReached("測点 " + h->name + " の断面の点は " + std::to_string(kMaxSectionPoints) + " 点まで",
                                         std::to_string(st.nTen) + " 点あります");

            book->setStation(h->name, st.dsaisin);
            book->stationHeader();
            ha->line(text::writeItems({current}));
            nenpo->line(text::writeItems({current}));
            for (const data::LevelRow& lv : levels) {
                // A level below the lowest bed gets no row in any of the three files; one exactly
                // at the bed does, with zero area.
                if (lv.level < st.dsaisin)
                    continue;
                const river::sub_K_Area::WettedSection w =
                    river::sub_K_Area::K_Area(st.dXY, st.nHata1, st.nHata2, lv.level, st.dsaisin);
                const LevelValues v = Characteristics(lv.level, w.A, w.B, w.S, decimals);
                book->row(BookRow(v, lv.remark, decimals));
                // The remark alone selects the row, so a level the user marks this way counts too;
                // with several marked rows the last one stands.
                if (lv.remark == data::kHwlRemark) {
                    record.MeanBed = v.HAB;
                    records->put(k, record);
                    recordsChanged = true;
                }
                ha->line(text::writeItems({v.H, v.A, lv.remark}));
                nenpo->line(text::writeItems({v.H, v.A0, v.B0, v.AB, lv.remark}));
            }
            // Closes the station's block in the curve file, as the next line does in the table.
            ha->line(",,");
            nenpo->line(",,,,");
            out.list.push_back(" 測点名 [ " + current + " ] 処理終了");
            ++k;

            // A blank name is the end row and ends the run normally. Otherwise the block is read
            // first, because the page decision needs its number of levels.
            blockStation = levelData.nextStation();
            if (text::trimmed(blockStation).empty())
                break;
            levels = readBlock(blockStation);
            book->nextStation(levels.size());
        }
        ha->line(",,");
        normalEnd = true;
    } catch (const Stop& s) {
        out.box = s.box;
        out.abort = s.abort;
    } catch (const text::RuntimeError& e) {
        out.error = e;
        out.abort = true;
    }
    // The files keep what was written up to a stop.
    auto closing = [&out](const std::function<void()>& close) {
        // Each file is closed on its own, so a failure in one does not keep the others open. The
        // first error is the one reported, and abort holds back the message of a normal end.
        try {
            close();
        } catch (const text::RuntimeError& e) {
            if (!out.error)
                out.error = e;
            out.abort = true;
        }
    };
    if (book)
        closing([&] { book->close(); });
    if (ha)
        closing([&] { ha->close(); });
    if (nenpo)
        closing([&] { nenpo->close(); });
    // Also reached after a stop: the mean beds of the stations already done are kept, like their
    // rows in the files.
    if (records && recordsChanged)
        closing([&] { records->save(); });
    if (normalEnd && !out.abort) {
        out.list.push_back("");
        out.list.push_back(" 河川断面特性計算が正常終了しました。");
        out.list.push_back("");
    }
    return out;
}

}  // namespace zv::hydraulics::bas_SectpropsKeisan
