/*
 * Calculates the area of the closed parcels in the site's parcel file from the coordinates of the
 * point file, and produces a calculation book, a summary book, the area records and the result
 * lines for the caller. Calculate drives one AreaRun: run takes the blocks one by one and hands
 * the closed ones to computeParcel, which adds to the books, records and totals the object holds.
 * The outputs are put in place by finish after a complete run; a data error or an exception leads
 * to discard instead and sets the site's AbortFlag.
 */
#include "parcel/bas_ZArea_Keisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/PlanePoint.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_HrCut.h"
#include "calc/sub_Jyuusin.h"
#include "calc/sub_Marume.h"
#include "calc/sub_Str_Hms.h"
#include "parcel/AreaRecords.h"
#include "parcel/ParcelFile.h"
#include "site/Globals.h"
#include "site/PageHeader.h"
#include "site/sub_PagePrint.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <span>

namespace zv::parcel::bas_ZArea_Keisan {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;
using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::sub_Str_Hms::Str_Hms;

// These limits count entries, not lines of text: a corner fills two lines of the calculation book
// but counts once, and a parcel counts once in the summary.
constexpr int BookLinesPerPage = 21;
constexpr int SummaryLinesPerPage = 45;

std::string spaces(size_t n) { return std::string(n, ' '); }

// A value scaled to the unit kept, nudged by far less than any figure printed, so that
// 100.3 - 100.0 (0.29999999999999716) truncates to 0.300 and not to 0.299.
double truncateScaled(double value, double scale) { return std::floor(value * scale + 1e-6) / scale; }

struct Corner {
    int32_t number = 0;
    std::string name;
    double X = 0;   // rounded to the millimetre
    double Y = 0;
};

// The run's writers and counters.
class AreaRun {
public:
    AreaRun(const std::filesystem::path& folder, int16_t roundSides)
        : folder_(folder), roundSides_(roundSides),
          bookFile_(text::sitePath(folder, BookFileName)), summaryFile_(text::sitePath(folder, SummaryFileName)),
          book_(bookFile_), summary_(summaryFile_), areaFile_(text::sitePath(folder, parcel::AreaRecordFileName))
    {
    }

    void run(Run& out)
    {
        // A missing parcel file throws here; Calculate then discards the run and passes the error
        // on.
        auto reader = parcel::ParcelReader::fromFile(parcel::parcelFilePath(folder_));
        site::TrvFile points = site::TrvFile::openCurrent(false);
        book_.line();
        summary_.line();
        out.resultLines = {"", " 地 番          地 目          地 積", spaces(34) + "㎡"};
        printSummaryHeader();
        parcel::AreaParcel p;
        while (parcel::nextAreaParcel(reader, p)) {
            // The count starts at 1 under a header and grows by one per parcel, so it reaches 46
            // after 45 parcels and the next block read opens a new page.
            if (summaryLineCount_ > SummaryLinesPerPage) {
                summary_.line("\f");
                printSummaryHeader();
            }
            // The fault is looked at before the route type, so a broken open route stops the run
            // as a broken closed one does.
            if (auto error = faultLines(p)) {
                stop(out, *error);
                return;
            }
            if (p.routeType != 1)
                continue;
            if (auto error = computeParcel(points, p, out)) {
                stop(out, *error);
                return;
            }
        }
        out.resultLines.push_back(std::string(39, '-'));
        out.resultLines.push_back(spaces(20) + "合 計" + Dbl_Format2(totalRegistered_, 12, 2));
        for (const char* line : {"", " 計算が正常に終了しました。", "", ""})
            out.resultLines.push_back(line);
        summary_.line();
        summary_.line(spaces(54) + "合 計 " + Dbl_Format2(totalArea_, 17, 7) + spaces(2) +
                      Dbl_Format2(totalRegistered_, 12, 2));
    }

    // Replaces the two books and Area.sav together, or none of them: the plot labels
    // parcels from Area.sav, which must never belong to another run than the books.
    void finish()
    {
        text::atomicWriteAll({{bookFile_, book_.release()},
                              {summaryFile_, summary_.release()},
                              {areaFile_, parcel::areaRunBytes(areaRecords_)}});
    }
    // A run that stopped replaces nothing: the previous run's books and records stay.
    void discard()
    {
        book_.discard();
        summary_.discard();
    }

private:
    // The message for a block that broke off, or nothing when the block is whole and may be used.
    static std::optional<std::vector<std::string>> faultLines(const parcel::AreaParcel& p)
    {
        switch (p.fault) {
        case parcel::AreaParcel::Fault::Overflow:
            return std::vector<std::string>{text::fun_Str_Format::Str_Format(p.name, 15, 0) + " " + p.category + " DATA OVER FLOW  Max=1000点"};
        case parcel::AreaParcel::Fault::Order:
            return std::vector<std::string>{text::trimmed(p.name) + p.category + " データの並びがおかしい"};
        case parcel::AreaParcel::Fault::None:
            break;
        }
        return std::nullopt;
    }

    // Adds the error to the result lines, behind those of the parcels already calculated. The
    // dataError flag set here is what makes Calculate discard the books.
    void stop(Run& out, const std::vector<std::string>& error)
    {
        out.dataError = true;
        for (const char* line : {"", " ** データエラー **", ""})
            out.resultLines.push_back(line);
        out.resultLines.insert(out.resultLines.end(), error.begin(), error.end());
        out.resultLines.push_back("");
        out.resultLines.push_back("");
    }

    void printBookHeader(const std::string& name, const std::string& category)
    {
        // A PageNo of 0 leaves the page number blank after the word "Page".
        if (site::gs().PageNo != 0) {
            site::sub_PagePrint::PagePrint(book_);
        } else {
            book_.line(spaces(100) + "Page");
            book_.line();
        }
        book_.line(spaces(48) + "座  標  面  積  計  算  書");
        book_.line();
        book_.line("          地番： " + name + " 地目： " + category);
        book_.line(spaces(10) + "点  名                 Ｘ           Ｙ        夾  角       方向角      距  離      "
                                "Xn*(Yn-1-Yn+1)");
        book_.line(spaces(34) + "m            m         ° ′ ″     ° ′ ″     m");
        bookLineCount_ = 1;
    }

    void printSummaryHeader()
    {
        summary_.line(site::pageNumberLine(summaryPageNo_));
        summary_.line();
        ++summaryPageNo_;
        summary_.line(spaces(48) + "座 標 面 積 計 算 集 計 表");
        summary_.line();
        summary_.line(spaces(33) + "地 番          地 目              面   積           地 積");
        summary_.line(spaces(69) + "㎡                 ㎡");
        summaryLineCount_ = 1;
    }

    // The corner of the point file, or nothing when the number holds no point.
    static std::optional<site::TrvRecord> registered(site::TrvFile& points, int32_t number)
    {
        // The range is tested before the read, so a number from a damaged parcel file is not used
        // as a record position. With a capacity of 1000 the numbers 1 to 999 are accepted.
        if (number < 1 || number > points.capacity() - 1)
            return std::nullopt;
        site::TrvRecord r = points.read(number);
        if (r.empty())
            return std::nullopt;
        return r;
    }

    // Calculates one closed parcel and returns nothing on success, or the error lines when a
    // corner is not in the point file. By then the book may hold part of the parcel, so the caller
    // has to discard the run. A parcel without points skips the loop and comes out with an area of
    // 0.
    std::optional<std::vector<std::string>> computeParcel(site::TrvFile& points, const parcel::AreaParcel& p, Run& out)
    {
        const std::string name = text::fun_Str_Format::Str_Format(p.name, 15, 0);
        const std::vector<int32_t>& no = p.points;
        const size_t k = no.size();
        printBookHeader(name, p.category);
        double perimeter = 0;
        double doubleArea = 0;
        std::vector<site::TrvRecord> stored(k);
        // Corner i from 0 to k + 1: corner 0 is the last one, corner k + 1 the first.
        auto slot = [k](size_t i) { return i == 0 ? k - 1 : i == k + 1 ? 0 : i - 1; };
        auto corner = [&](size_t i) -> std::optional<Corner> {
            const size_t at = slot(i);
            const auto r = registered(points, no[at]);
            if (!r)
                return std::nullopt;
            // The record is kept unrounded for the centroid, while the corner returned is rounded
            // for the area and the book.
            stored[at] = *r;
            return Corner{no[at], r->Name, calc::sub_Marume::Marume(r->X, 3), calc::sub_Marume::Marume(r->Y, 3)};
        };
        Corner first;
        for (size_t i = 1; i <= k; ++i) {
            if (bookLineCount_ > BookLinesPerPage) {
                book_.line("\f");
                printBookHeader(name, p.category);
            }
            // The previous corner, the corner itself and the next one. With four points, the first
            // turn takes list positions 3, 0, 1 and the last takes 2, 3, 0, which closes the
            // figure.
            std::array<Corner, 3> c;
            for (size_t j = 0; j < 3; ++j) {
                const auto got = corner(i - 1 + j);
                if (!got) {
                    return std::vector<std::string>{
                        text::trimmed(p.name) + p.category + " 登録No[ " + std::to_string(no[slot(i - 1 + j)]) + " ]は",
                        "",
                        spaces(14) + "座標 File に登録されていません。"};
                }
                c[j] = *got;
            }
            if (i == 1)
                first = c[1];
            // The terms add up to twice the area, with a sign that depends on the direction of
            // travel. The corners (0,0), (10,0), (10,10), (0,10) give 0, -100, -100 and 0; the
            // absolute value 200 is halved to 100 after the loop.
            const double term = c[1].X * (c[0].Y - c[2].Y);
            doubleArea += term;
            const auto back = calc::sub_Gyaku::Gyaku(c[0].X - c[1].X, c[0].Y - c[1].Y);
            const auto ahead = calc::sub_Gyaku::Gyaku(c[2].X - c[1].X, c[2].Y - c[1].Y);
            // A side of 12.3456 m becomes 12.345 when roundSides_ is 0 and 12.346 otherwise. The
            // perimeter adds these fitted lengths, so it agrees with the sides printed in the
            // book.
            const double side =
                roundSides_ == 0 ? TruncateMillimetres(ahead.S) : calc::sub_Marume::Marume(ahead.S, 3);
            perimeter += side;
            const double forward = calc::sub_HrCut::HrCut(ahead.T, 0);
            const double backward = calc::sub_HrCut::HrCut(back.T, 0);
            // The angle at the corner, turned from the previous corner to the next. When the turn
            // passes zero the difference is negative: 10 less 350 gives -340, and adding 360 makes
            // it 20.
            double angle = forward - backward;
            if (angle < 0)
                angle += 360;
            book_.line(spaces(10) + text::fun_Str_Format::Str_Format(c[1].name, 15, 0) + Dbl_Format(c[1].X, 13, 3) + Dbl_Format(c[1].Y, 13, 3) +
                       spaces(2) + Str_Hms(angle) + spaces(28) + Dbl_Format2(term, 16, 6));
            // Direction and length belong to the side leading to the next corner, so they stand on
            // a line of their own between the two.
            book_.line(spaces(66) + Str_Hms(forward) + " " + Dbl_Format2(side, 10, 3));
            ++bookLineCount_;
        }
        doubleArea = std::abs(doubleArea);
        const double area = doubleArea * 0.5;
        const double registeredArea = RegisteredArea(area);
        totalArea_ += area;
        // The sum is taken from the truncated areas so that it matches the column above it: two
        // parcels of 10.019 give 10.01 twice and a total of 20.02, where truncating their sum
        // would give 20.03.
        totalRegistered_ += registeredArea;
        // The first corner is repeated to show where the last side ends.
        book_.line(spaces(10) + text::fun_Str_Format::Str_Format(first.name, 15, 0) + Dbl_Format(first.X, 13, 3) + Dbl_Format(first.Y, 13, 3));
        book_.line(spaces(72) + "合 計 " + Dbl_Format2(perimeter, 9, 3) + spaces(4) + Dbl_Format2(doubleArea, 16, 6));
        book_.line(spaces(87) + "面 積" + Dbl_Format2(area, 16, 7));
        book_.line(spaces(87) + "地 積" + Dbl_Format2(registeredArea, 11, 2));
        book_.line("\f");
        summary_.line(spaces(33) + name + text::fun_Str_Format::Str_Format(p.category, 10, 0) + spaces(3) + Dbl_Format2(area, 16, 7) +
                      spaces(3) + Dbl_Format2(registeredArea, 11, 2));
        ++summaryLineCount_;
        out.resultLines.push_back(" " + name + text::fun_Str_Format::Str_Format(p.category, 10, 0) + Dbl_Format2(registeredArea, 11, 2));
        putAreaRecord(stored, name, p.category, area);
        return std::nullopt;
    }

    // The centroid is taken from the coordinates as stored, not rounded.
    void putAreaRecord(const std::vector<site::TrvRecord>& corners, const std::string& name, const std::string& category,
                       double area)
    {
        std::vector<calc::PlanePoint> closed;
        for (const auto& r : corners)
            closed.push_back({r.X, r.Y});
        // The ring is closed by repeating its first corner; a parcel without corners has none to
        // repeat and gets a default centroid below.
        if (!closed.empty())
            closed.push_back(closed.front());
        const calc::PlanePoint centroid =
            closed.empty() ? calc::PlanePoint{} : calc::sub_Jyuusin::Jyuusin(std::span<const calc::PlanePoint>(closed));
        areaRecords_.push_back({name, category, area, centroid.X, centroid.Y});
    }

    std::filesystem::path folder_;
    int16_t roundSides_;
    // These paths must be declared before the writers: members are initialised in order of
    // declaration, and book_ and summary_ are built from them.
    std::filesystem::path bookFile_, summaryFile_;
    text::TextWriter book_;
    text::TextWriter summary_;
    std::filesystem::path areaFile_;
    std::vector<parcel::AreaRecord> areaRecords_;
    // The summary numbers its own pages, apart from the site's PageNo that the calculation book's
    // header looks at.
    int16_t summaryPageNo_ = 1;
    int bookLineCount_ = 1;
    int summaryLineCount_ = 1;
    double totalArea_ = 0;
    double totalRegistered_ = 0;
};

}  // namespace

// Cuts to whole millimetres: 12.3456 gives 12.345.
double TruncateMillimetres(double length) { return truncateScaled(length, 1000); }

// Cuts to two decimals: 100.129 gives 100.12. The cut goes downward, so the area is passed without
// its sign.
double RegisteredArea(double area) { return truncateScaled(area, 100); }

// Runs the whole calculation. Bad data comes back as a result with dataError set and its message
// in the result lines, whereas a file failure is thrown on; AbortFlag is 1 in both cases.
Run Calculate(int16_t roundSides)
{
    auto& g = site::gs();
    // Cleared first, so that a flag left by an earlier run does not mark this one as failed.
    g.AbortFlag = 0;
    Run out;
    AreaRun run(g.GenbaFolder, roundSides);
    try {
        run.run(out);
    } catch (const text::RuntimeError&) {
        run.discard();
        g.AbortFlag = 1;
        throw;
    }
    if (out.dataError) {
        run.discard();
        g.AbortFlag = 1;
        return out;
    }
    try {
        run.finish();
    } catch (const text::RuntimeError&) {
        g.AbortFlag = 1;   // a full disk while the run is written out ends it as any fault does
        throw;
    }
    return out;
}

}  // namespace zv::parcel::bas_ZArea_Keisan
