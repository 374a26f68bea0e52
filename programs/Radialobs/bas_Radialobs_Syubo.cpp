/*
 * Turns the raw observation file of one electronic field book into the printed observation books
 * and the numbered data file. ConvertFieldBook has the reader hand over stations one by one;
 * SyuboBooks.station lays out the control book page by page, adds the data-file lines and keeps an
 * unpaged block of the station for the general book. The data file and control book are written
 * first, even when reading failed; the kept blocks are paged afterwards, with the second page
 * counter. The print methods share one page number and one line count, so their order matters. The
 * page file carries the next page numbers to readPageFile.
 */
#include "bas_Radialobs_Syubo.h"

#include "bas_Radialobs_Keisan.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Hms.h"
#include "calc/sub_Str_Hms.h"
#include "calc/sub_Str_Koudo.h"
#include "fieldbook/FieldBookNames.h"
#include "fieldbook/RadialFieldBook.h"
#include "fieldbook/RadialobsData.h"
#include "fieldbook/RecordText.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace zv::radialobs::bas_Radialobs_Syubo {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;
using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::sub_Str_Hms::Str_Hms;
using fieldbook::RadialFieldSight;
using fieldbook::RadialFieldStation;

// Readings below this, in degrees for vertical angles and metres for distances, count as not
// observed: most are then printed as blanks, and a vertical angle gives elevation 0. An exact
// comparison with zero is avoided.
constexpr double kObserved = 0.0001;

std::string pad10(const std::string& s) { return text::fun_Str_Format::Str_Format(s, 10, 0); }
// The width is a minimum: a longer number pushes the rest of the line to the right and is not cut.
// The widths used here, 4 to 6, stay well inside the buffer.
std::string right(long long v, int width)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%*lld", width, v);
    return buf;
}

// Horizontal angle of sight i reduced to the first sight.
double reduced(const RadialFieldStation& st, int i)
{
    // Sights are numbered from 1 and sight 1 must exist; it always reduces to 0. With a first
    // reading of 350 and this one at 10, the difference -340 becomes 20. One added turn is enough
    // as long as both readings lie within 0 to 360.
    double a = st.sight(i).horizontal - st.sight(1).horizontal;
    if (a < 0)
        a += 360;
    return a;
}

// The vertical reading is a zenith angle, so 85.5 gives an elevation of 4.5 and 95 gives -5. An
// unobserved reading gives 0, the same as a level sight, instead of a false 90.
double elevation(const RadialFieldSight& s) { return s.vertical < kObserved ? 0 : 90 - s.vertical; }

// The slope distance used: the mean of both when both were measured, else the one
// that was (a second reading alone is not halved).
double slope(const RadialFieldSight& s)
{
    const bool one = s.distance1 >= kObserved, two = s.distance2 >= kObserved;
    if (one && two)
        return (s.distance1 + s.distance2) / 2;
    // With neither distance measured this returns the first one, which is below kObserved; callers
    // test the result against that limit to print blanks in place of a distance.
    return two ? s.distance2 : s.distance1;
}

// |distance 1 - distance 2| in whole millimetres, halves to even, in 5 columns; blank
// unless both distances were measured.
std::string difference(const RadialFieldSight& s)
{
    if (s.distance1 < kObserved || s.distance2 < kObserved)
        return text::Space(5);
    // Distances of 12.345 and 12.342 print as 3. Rounding after the multiplication removes the
    // small binary error of the subtraction.
    return right(text::CLng(std::fabs(s.distance1 - s.distance2) * 1000), 5);
}

// An angle packed as degrees.minutesseconds from its whole-second parts, the sign kept.
double packed(double angle)
{
    // The split is made on the absolute value and the sign put back at the end, because an angle
    // between -1 and 0 has zero degrees to carry it: -0.5 splits into 0, 30, 0, packs to 0.30 and
    // returns as -0.30. Likewise 12°34′56″ packs to 12.3456, which is why callers print four
    // decimals.
    const auto h = calc::sub_Hms::Hms(std::fabs(angle));
    const double p = h.Dr + h.Mr / 100.0 + h.Sr / 10000.0;
    return angle < 0 ? -p : p;
}

std::string temperatureText(const RadialFieldStation& st)
{
    return fieldbook::fixed10(text::trimmed(st.temperature) + " ℃");
}

std::string pressureText(const RadialFieldStation& st)
{
    if (st.pressureUnit == 0)
        return fieldbook::fixed10(text::trimmed(st.pressure) + " mmHg");
    if (st.pressureUnit == 1)
        return fieldbook::fixed10(text::trimmed(st.pressure) + " hPa");
    // An unknown unit code prints ten blanks instead of a value without its unit, so that the text
    // following on the same line is not drawn left.
    return text::Space(10);
}

// The outputs of one run: the lines of each book and of the data file, the pages.
class SyuboBooks {
public:
    SyuboBooks(std::string title, int page, int& dataLineNo) : title_(std::move(title)), pageNo_(page), lineNo_(dataLineNo) {}

    std::vector<std::string> control, general, data;
    // One block per station in a fixed order that paginate relies on: the sight count, seven
    // header lines (an empty one, three of station data, three of headings), one line per sight,
    // an empty line and the end time. A line added to or dropped from the header needs the 7 and
    // the 9 in paginate changed as well.
    std::vector<std::string> intermediate;
    int pageNo() const { return pageNo_; }
    void setPageNo(int p) { pageNo_ = p; }

    void station(const RadialFieldStation& st)
    {
        // The control book must be built in this order, since each part decides on a page break
        // from the line count left by the one before. The header also opens the station in the
        // data file, and printResultRows closes it.
        printStationHeader(st);
        printDirectionRows(st);
        printVerticalTitle();
        printVerticalHeadings();
        printVerticalRows(st);
        printEndTime(st);
        printResultHeadings();
        printResultRows(st);
        // The count goes first so that paginate can tell whether the whole station fits on the
        // page before it reads the rest. A station without sights writes "0", which is not taken
        // for the empty end line.
        intermediate.push_back(std::to_string(st.n));
        printGeneralHeader(st);
        printGeneralRows(st);
        printGeneralEndTime(st);
    }

    // The general book from the stations kept, starting at the current page.
    void paginate(bool append)
    {
        auto& out = general;
        if (!append)
            out.emplace_back();
        size_t at = 0;
        auto atEnd = [&] { return at >= intermediate.size(); };
        auto read = [&]() -> const std::string& {
            // Running out of lines means the closing empty line was not added or a block is
            // incomplete; the error stops the paging instead of reading beyond the vector.
            if (atEnd())
                throw text::RuntimeError::of(text::err::InputPastEnd);
            return intermediate[at++];
        };
        // The last line, an empty one, ends the stations; a station of no sight still
        // counts as one.
        auto isEnd = [](const std::string& countLine) { return text::trimmed(countLine).empty(); };
        std::string count = read();
        std::string keptStation;
        bool ended = isEnd(count);
        while (!ended) {
            printPageHeader(out);
            for (;;) {
                // The station's header block, its rows, its end time.
                for (int k = 0; k < 7; ++k) {
                    const std::string& l = read();
                    // Index 3 is the instrument-station line. Only its first 25 columns are kept,
                    // so a continuation page repeats the station name without the instrument
                    // height.
                    if (k == 3)
                        keptStation = fieldbook::columns(l, 1, 25);
                    out.push_back(l);
                }
                lineCount_ += 7;
                for (;;) {
                    const std::string& row = read();
                    // The first blank line ends the sights, so a sight row must never be blank.
                    // The sight count plays no part here; it serves only the test whether the next
                    // station fits.
                    if (text::trimmed(row).empty()) {
                        out.push_back(row);
                        break;
                    }
                    // The first page of a station starting at the top has 1 + 7 = 8 lines counted
                    // and takes 42 sights up to the limit. A continuation page starts at 1 + 1 + 3
                    // = 5 and takes 45.
                    if (lineCount_ > 49) {
                        out.emplace_back("\f");
                        printPageHeader(out);
                        out.push_back(keptStation);
                        ++lineCount_;
                        printGeneralHeadings(out);
                        lineCount_ += 3;
                    }
                    out.push_back(row);
                    ++lineCount_;
                }
                // The end time always follows the empty line. Both are counted together and
                // without a page test, so they stay on the page of the last sight even when it is
                // full.
                out.push_back(read());
                lineCount_ += 2;
                count = read();
                ended = isEnd(count);
                if (ended)
                    break;
                // The next station on this page when it fits, else on a new one.
                if (text::Val(count) + lineCount_ + 9 > 49) {
                    // The 9 is the seven header lines plus the empty line and the end time. With
                    // 20 lines used, a station of 20 sights gives 49 and stays; one of 21 gives 50
                    // and moves. Leaving the inner loop makes the outer one print the new page
                    // header, which restarts the count.
                    out.emplace_back("\f");
                    break;
                }
                out.emplace_back();
                out.emplace_back();
                lineCount_ += 2;
            }
        }
        // With no station kept, the book holds at most its opening empty line, and a page with the
        // header alone is printed. In append mode that opening line is absent, hence the limit of
        // 0.
        if (general.size() <= (append ? 0u : 1u))
            printPageHeader(out);
        out.emplace_back("\f");
    }

private:
    void dataLine(std::string line)
    {
        // The caller has already formatted the line with the current number, so the counter moves
        // only afterwards. The title lines of a new file are put into data directly and do not
        // advance it.
        data.push_back(std::move(line));
        ++lineNo_;
    }

    void printPageHeader(std::vector<std::string>& out)
    {
        out.push_back(text::Space(100) + "Page" + right(pageNo_, 4));
        const std::string t = title_ + "  観  測  手  簿";
        const int w = text::fun_Str_Length::Str_Length(t);
        // A full text 40 columns wide gives a = 40 and 39 leading blanks, so it runs from column
        // 40 to 79, around column 60.
        const int a = 60 - text::CInt(w / 2.0);
        out.push_back(text::Space(a - 1) + t);
        // Every page restarts the count here, at 1 for the two lines just written. The limits 40,
        // 49 and 50 elsewhere are measured in this count, not in physical lines.
        lineCount_ = 1;
        // The page number is kept within a 16-bit integer: page 32767 is laid out, then the error
        // is raised because the number after it would not fit. Otherwise pageNo_ always holds the
        // next page to print.
        if (pageNo_ >= 32767)
            throw text::RuntimeError::of(text::err::Overflow);
        ++pageNo_;
    }

    void pageBreak() { control.emplace_back("\f"); }

    void printStationHeader(const RadialFieldStation& st)
    {
        auto& o = control;
        printPageHeader(o);
        o.emplace_back();
        o.push_back(text::Space(15) + "年月日 " + st.date + "     器械名 " + pad10(st.instrumentName) + "     器械番号 " +
                    pad10(st.instrumentNo) + "     観測者 " + st.observer);
        o.push_back(text::Space(15) + "天  候 " + pad10(st.weather) + "     風  力 " + pad10(st.wind) + "     温  度   " +
                    temperatureText(st) + "    気  圧 " + pressureText(st));
        o.push_back(text::Space(15) + "器械点 " + pad10(st.station) + "     器械高" + Dbl_Format(st.instrumentHeight, 6, 3) +
                    " m        " + pad10(st.eccentricity) + "              気象補正値 " + st.weatherCorrection);
        o.emplace_back();
        o.push_back(text::Space(15) + "開始時刻 " + st.startTime + "             水 平 角 観 測 手 簿");
        lineCount_ += 6;
        dataLine(fieldbook::radialobsStationLine(lineNo_, pad10(st.station), st.instrumentHeight, st.n));
        dataLine(fieldbook::radialobsColumnLine(lineNo_));
        printDirectionHeadings();
    }

    void printContinuationHeader()
    {
        // Leaves the count at 4. The callers then print the column headings again themselves, as
        // these differ between the three tables.
        printPageHeader(control);
        control.emplace_back();
        control.push_back(text::Space(15) + "器械点 同 上");
        control.emplace_back();
        lineCount_ += 3;
    }

    void printDirectionHeadings()
    {
        control.emplace_back();
        control.push_back(text::Space(15) + "目盛 望遠鏡 番号  視 準 点      観 測 角       結    果     倍角  倍角差    較差  観測差");
        control.push_back(text::Space(49) + "° ′ ″       ° ′ ″      ″      ″      ″      ″");
        lineCount_ += 3;
    }

    void printDirectionRows(const RadialFieldStation& st)
    {
        // The circle and telescope marks appear only on the first row of a page; the other rows
        // have 24 blanks, the same width, so the columns stay aligned. The first page starts its
        // rows at a count of 10 and takes 40 sights, a continuation page at 7 and takes 43.
        bool firstOnPage = true;
        for (int i = 1; i <= st.n; ++i) {
            if (lineCount_ >= 50) {
                pageBreak();
                printContinuationHeader();
                printDirectionHeadings();
                firstOnPage = true;
            }
            const auto& s = st.sight(i);
            control.push_back((firstOnPage ? text::Space(17) + "0°" + text::Space(3) + "r" : text::Space(24)) + right(i, 6) + "   " + pad10(s.name) +
                              "  " + Str_Hms(s.horizontal) + "     " + Str_Hms(reduced(st, i)));
            firstOnPage = false;
            ++lineCount_;
        }
    }

    void printVerticalTitle()
    {
        // Keeps the title and headings from being stranded at the foot of a page. After 29 sights
        // the count is 39 and the table starts here, with room for six rows below its five heading
        // lines; after 30 it moves to a new page.
        if (lineCount_ >= 40) {
            pageBreak();
            printContinuationHeader();
        }
        control.emplace_back();
        control.push_back(text::Space(29) + "鉛 直 角 観 測 手 簿                         距 離 測 定 手 簿");
        lineCount_ += 2;
    }

    void printVerticalHeadings()
    {
        control.emplace_back();
        control.push_back(text::Space(15) +
                          "望遠鏡 視 準 点      観 測 角  定数差  目標高    斜距離(1)      (2)   ｾｯﾄ内較差  ｾｯﾄ間較差");
        control.push_back(text::Space(38) + "° ′ ″     ″   m           m          m         mm         mm");
        lineCount_ += 3;
    }

    void printVerticalRows(const RadialFieldStation& st)
    {
        bool firstOnPage = true;
        for (int i = 1; i <= st.n; ++i) {
            if (lineCount_ >= 50) {
                pageBreak();
                printContinuationHeader();
                printVerticalHeadings();
                firstOnPage = true;
            }
            const auto& s = st.sight(i);
            std::string row = (firstOnPage ? text::Space(18) + "r" : text::Space(19)) + "   " + pad10(s.name) + "  " +
                              (s.vertical < kObserved ? text::Space(10) : Str_Hms(s.vertical)) + text::Space(7) +
                              Dbl_Format2(s.targetHeight, 9, 3) +
                              (s.distance1 < kObserved ? text::Space(12) : Dbl_Format2(s.distance1, 12, 3)) +
                              (s.distance2 < kObserved ? text::Space(12) : Dbl_Format2(s.distance2, 12, 3)) + "  " + difference(s);
            control.push_back(std::move(row));
            firstOnPage = false;
            ++lineCount_;
        }
    }

    void printEndTime(const RadialFieldStation& st)
    {
        // No page test is made, so the end time stays with the last row even on a full page. The
        // result headings that follow then see a count over 40 and start a new page.
        control.emplace_back();
        control.push_back(text::Space(15) + "終了時刻 " + st.endTime);
        lineCount_ += 2;
    }

    void printResultHeadings()
    {
        // When printResultRows calls this after a continuation header the count is 4, so the test
        // cannot break the page a second time.
        if (lineCount_ >= 40) {
            pageBreak();
            printContinuationHeader();
        }
        control.push_back(text::Space(53) + "観　測　結　果");
        control.emplace_back();
        control.push_back(text::Space(30) + "視 準 点       水 平 角      高 度 角     目標高     斜距離");
        control.push_back(text::Space(47) + "° ′ ″      ° ′ ″    m           m");
        lineCount_ += 4;
    }

    void printResultRows(const RadialFieldStation& st)
    {
        for (int i = 1; i <= st.n; ++i) {
            if (lineCount_ > 49) {
                pageBreak();
                printContinuationHeader();
                printResultHeadings();
            }
            const auto& s = st.sight(i);
            const double h = reduced(st, i);
            const double e = elevation(s);
            const double d = slope(s);
            control.push_back(text::Space(30) + pad10(s.name) + "   " + Str_Hms(h) + "     " + calc::sub_Str_Koudo::Str_Koudo(e) +
                              " " + Dbl_Format2(s.targetHeight, 9, 3) + "  " +
                              (d < kObserved ? text::Space(10) : Dbl_Format2(d, 10, 3)));
            ++lineCount_;
            // The data file gets the values of the result table, not the raw readings: the angle
            // from the first sight, the elevation and the mean distance, with the angles packed.
            // An unmeasured distance stays blank, so it can be told from a measured one.
            dataLine(fieldbook::radialobsSightLine(lineNo_, s.name, Dbl_Format(packed(h), 10, 4),
                                                   Dbl_Format(packed(e), 10, 4), Dbl_Format2(s.targetHeight, 9, 3),
                                                   d < kObserved ? text::Space(10) : Dbl_Format2(d, 10, 3),
                                                   fieldbook::columns(s.memo, 1, 10)));
        }
        // Closes the last page of the station, so the next printStationHeader can begin with its
        // page header and a later run can append directly.
        pageBreak();
        dataLine(fieldbook::radialobsEndLine(lineNo_));
    }

    void printGeneralHeader(const RadialFieldStation& st)
    {
        auto& o = intermediate;
        o.emplace_back();
        o.push_back(text::Space(10) + "年月日 " + st.date + " 器械名 " + pad10(st.instrumentName) + "  器械番号 " +
                    pad10(st.instrumentNo) + "  観 測 者   " + st.observer + "  天  候 " + pad10(st.weather));
        o.push_back(text::Space(10) + "風  力 " + pad10(st.wind) + " 温  度 " + temperatureText(st) + " 気  圧   " +
                    pressureText(st) + "  気象補正値 " + st.weatherCorrection + "開始時刻 " + st.startTime);
        o.push_back(text::Space(10) + "器械点 " + pad10(st.station) + " 器械高" + Dbl_Format(st.instrumentHeight, 6, 3));
        printGeneralHeadings(o);
    }

    // Writes to the list it is given, because the kept blocks and the continuation pages both need
    // these lines. It leaves the line count alone; paginate adds the 3 itself.
    static void printGeneralHeadings(std::vector<std::string>& o)
    {
        o.push_back(text::Space(89) + "平  均");
        o.push_back(text::Space(10) + "視準点        水 平 角     鉛 直 角    目標高   斜距離(1)     (2)      較差    斜距離  備  考");
        o.push_back(text::Space(26) + "° ′ ″     ° ′ ″    m          m          m         mm      m");
    }

    void printGeneralRows(const RadialFieldStation& st)
    {
        for (int i = 1; i <= st.n; ++i) {
            const auto& s = st.sight(i);
            const bool one = s.distance1 >= kObserved, two = s.distance2 >= kObserved;
            const double d = slope(s);
            // Unlike the result table of the control book, this row shows the horizontal angle as
            // read, not reduced to the first sight.
            intermediate.push_back(text::Space(10) + pad10(s.name) + "  " + Str_Hms(s.horizontal) + "   " +
                                   (s.vertical < kObserved ? text::Space(10) : Str_Hms(s.vertical)) + " " +
                                   Dbl_Format2(s.targetHeight, 9, 3) + (one ? Dbl_Format2(s.distance1, 11, 3) : text::Space(11)) +
                                   (two ? Dbl_Format2(s.distance2, 11, 3) : text::Space(11)) + "  " + difference(s) +
                                   (d < kObserved ? text::Space(11) : Dbl_Format2(d, 11, 3)) + "  " + pad10(s.memo));
        }
    }

    void printGeneralEndTime(const RadialFieldStation& st)
    {
        intermediate.emplace_back();
        intermediate.push_back(text::Space(89) + "終了時刻 " + st.endTime);
    }

    std::string title_;
    int pageNo_;
    // Refers to the caller's counter, so the numbering carries on when a later run appends to the
    // data file. The caller's variable must outlive this object.
    int& lineNo_;
    int lineCount_ = 0;
};

void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines, bool append)
{
    text::TextWriter out(file, append ? text::TextWriter::Mode::Append : text::TextWriter::Mode::Create);
    for (const auto& l : lines)
        out.line(l);
    out.close();
}

}  // namespace

ConversionResult ConvertFieldBook(const ConversionOptions& options, int& dataLineNo)
{
    ConversionResult result;
    RadialFieldStation station;
    const auto& folder = options.siteFolder;
    // The refusal of a damaged book row, which names the book and its line.
    std::string refusal;
    // Builds every failure result in one place. It reads station and refusal by reference at the
    // time of the call, so the message names the station as the reader left it, and refusal has to
    // be set beforehand.
    auto dataError = [&](std::vector<std::string> list) {
        result.ok = false;
        result.errorMessage = "測 点： " + text::trimmed(station.station) + "  データエラー 観測結果を参照してください。";
        if (!refusal.empty())
            result.errorMessage += "\n\n" + refusal;
        for (const char* l : {"", "  ** データエラー **", ""})
            list.emplace_back(l);
        list.push_back(" 測 点： " + station.station);
        if (!refusal.empty())
            list.push_back(" " + refusal);
        for (const char* l : {"", " 1. データ の 並びが合っていない", " 2. データ の 数が合わない", " 3. その他", "",
                              "「観測生データ」をチェックしてください。"})
            list.emplace_back(l);
        result.listLines = std::move(list);
        return result;
    };

    // The raw file of the model and its presets.
    const auto reader = fieldbook::radialReaderFor(options.model);
    const auto rawName = fieldbook::recordFileName(4, options.model);
    std::string raw;
    try {
        // An unknown model is raised as an error so that it ends in the same failure result as an
        // unreadable raw file. At this point nothing has been written and the caller's line
        // counter is unchanged.
        if (!reader || !rawName)
            throw text::fileNotFound(rawName ? std::string(*rawName) : "機種「" + options.model + "」の観測生データ");
        raw = text::readBytes(folder / *rawName);
    } catch (const text::RuntimeError&) {
        return dataError({});
    }
    fieldbook::applyRadialPresets(options.model, station);

    const bool append = options.append;
    // Only a new data file restarts the numbering; an appending run goes on from the number the
    // caller kept.
    if (!append)
        dataLineNo = 1;
    SyuboBooks books(options.title, options.page1, dataLineNo);
    if (!append) {
        books.data = fieldbook::radialobsTitleLines(options.workName, options.title);
        books.control.emplace_back();
    }
    result.clearList = !append;
    std::vector<std::string> list{"電子野帳 : " + options.model};

    bool failed = false;
    try {
        reader(raw, station, [&](RadialFieldStation& st) {
            books.station(st);
            list.push_back(" 測点 [ " + pad10(st.station) + " ]" + right(st.n, 4) + "点 処理終了");
        }, *rawName);
    } catch (const text::RuntimeError& e) {
        failed = true;
        // Only an error that names an unreadable line is passed on to the user; others leave
        // refusal empty and show the general data-error text. Failure is only noted here, because
        // the stations completed so far are still to be written.
        if (e.description().find(" 行目を読めません。") != std::string::npos)
            refusal = e.description();
    }
    // The data file and the control-point book keep what was completed, also after an error.
    try {
        writeLines(text::sitePath(folder, fieldbook::kRadialobsDataFile), books.data, append);
        writeLines(text::sitePath(folder, kSyuboFile), books.control, append);
        // Set only after both files are written; an error in either one skips it and is handed
        // back in fault.
        result.wrote = true;
    } catch (const text::RuntimeError& e) {
        result.fault = e;
        return dataError(std::move(list));
    }
    if (failed)
        return dataError(std::move(list));

    // An empty line after the last station ends the stations kept for the general book.
    books.intermediate.emplace_back();
    // One counter serves both books in turn, so the control book's next page must be taken before
    // the counter is set to the general book's.
    result.page1 = books.pageNo();
    books.setPageNo(options.page2);
    try {
        books.paginate(append);
        result.page2 = books.pageNo();
    } catch (const text::RuntimeError&) {
        return dataError(std::move(list));
    }
    try {
        writeLines(text::sitePath(folder, kSyubo2File), books.general, append);
        // Written last, so a failure in paging or in the general book leaves the earlier page
        // numbers in place. Both numbers are the next page to print: a control book started at 1
        // with two pages stores 3.
        text::atomicWriteLines(text::sitePath(folder, kPageFile), {options.title + "," + std::to_string(result.page1) +
                                                                   "," + std::to_string(result.page2)});
    } catch (const text::RuntimeError& e) {
        result.fault = e;
        return dataError(std::move(list));
    }
    for (const char* l : {"", " 観測データファイルの作成が正常に終了", " しました。", "", " 続いて追加作成する場合、",
                          " 電子野帳の種類を指定してください。", ""})
        list.emplace_back(l);
    result.ok = true;
    result.listLines = std::move(list);
    return result;
}

void DeleteBooks(const std::filesystem::path& siteFolder)
{
    // The data file, the distance book and the page file are not in this list and stay.
    for (const char* name : {kSyuboFile, kSyubo2File, bas_Radialobs_Keisan::kCheckBookFile,
                             bas_Radialobs_Keisan::kCalculationBookFile}) {
        // Each book has its own try, so one that is in use or cannot be removed does not keep the
        // others from being deleted. Errors are dropped and the caller is not told. The read-only
        // mark is cleared first because it can block the removal.
        try {
            if (auto found = text::findFile(siteFolder, name)) {
                text::setReadOnly(*found, false);
                text::removeFile(*found);
            }
        } catch (const text::RuntimeError&) {
        }
    }
}

PageCounters readPageFile(const std::filesystem::path& siteFolder)
{
    // One row: the title and the next page of each book.
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, kPageFile));
    // The row must supply the three fields that ConvertFieldBook writes. Nothing is caught here,
    // so a missing or malformed file reaches the caller as an error, not as default page numbers.
    const text::LineItems row = in.row(3, "ページ番号");
    PageCounters p;
    p.title = row.name(0);
    p.page1 = row.integer(1);
    p.page2 = row.integer(2);
    return p;
}

}  // namespace zv::radialobs::bas_Radialobs_Syubo
