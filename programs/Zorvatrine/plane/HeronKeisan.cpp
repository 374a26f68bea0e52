/*
 * Computes triangle areas from a comma-separated data file and lays them out as two paged reports.
 * Run reads and checks the whole file first, passes the groups to Calculate and then writes both
 * line lists. Calculate drives a Book in a fixed order: the constructor opens the summary, each
 * group gets a page head, its rows and a total, and the closing comes last. A reading error is
 * thrown before a report is touched, while a failure during the calculation is returned in the
 * Outcome beside the lines made so far. GroupLines and DataEndLine produce the record layout that
 * ReadDataFile takes apart.
 */
#include "HeronKeisan.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "site/EntryData.h"
#include "site/PageHeader.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"
#include "Zorvatrine/geodesy/GeodesyData.h"

#include <cmath>

namespace zv::zorvatrine::plane::HeronKeisan {

using zv::calc::fun_Dbl_Format2::Dbl_Format2;

namespace {

constexpr const char* DataEndMark = "** DATA END **";

// The fields of a record between its commas, as they stand (a record with n commas has
// n + 1 fields; the last is the text after the last comma).
std::vector<std::string> fieldsOf(const std::string& line)
{
    // An empty field is kept, so "1,A,3,4,5," gives six fields, the last one empty. The field
    // counts tested in ReadDataFile rely on this.
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

// Puts back together a name or mark that was split at its own commas. `last` is included, and a
// range running past the end stops at the last field.
std::string joined(const std::vector<std::string>& fields, size_t first, size_t last)
{
    std::string out;
    for (size_t i = first; i <= last && i < fields.size(); ++i)
        out += (i == first ? "" : ",") + fields[i];
    return out;
}

bool blank(const std::string& line) { return zv::text::trimmed(line).empty(); }

// The spaces between the mark or the name and the first number, so that the decimal
// points keep their columns whatever the decimals.
std::string gap(int decimals, int forThree) { return std::string(static_cast<size_t>(forThree - (3 - decimals)), ' '); }

// Collects the lines of both reports in memory and keeps their page and row counters. A "\f"
// element marks a page break until writeReport turns it into a form feed. The decimals must be at
// least 1, because gap(d_, 2) would otherwise ask for a negative number of spaces.
class Book {
public:
    Book(int decimals, int16_t firstPage) : d_(decimals), page_(firstPage)
    {
        // The first page follows no form feed, so an empty line takes the place of the line that
        // writeReport ends after each later one.
        out.report.push_back("");
        out.summary.push_back("");
        PrintSummaryHead();
    }

    // The group page head of the calculation book.
    void PrintGroupHead(const std::string& group)
    {
        auto& r = out.report;
        r.push_back(zv::site::pageNumberLine(page_));
        r.push_back("");
        // The counter already names the next page once a head is printed: starting at 1, two heads
        // leave 3. After 9999 it goes on at 0.
        page_ = static_cast<int16_t>(page_ >= 9999 ? 0 : page_ + 1);
        r.push_back(std::string(46, ' ') + "ヘ　ロ　ン　面　積　計　算　書");
        r.push_back("");
        r.push_back("");
        r.push_back(std::string(24, ' ') + "ブロック名 ： " + group);
        r.push_back("");
        r.push_back(std::string(24, ' ') + "対象符号" + std::string(7, ' ') + "a" + std::string(11, ' ') + "b" +
                    std::string(11, ' ') + "c" + std::string(13, ' ') + "s" + std::string(11, ' ') + "面　積");
        r.push_back(std::string(39, ' ') + "m" + std::string(11, ' ') + "m" + std::string(11, ' ') + "m" +
                    std::string(13, ' ') + "m" + std::string(13, ' ') + "㎡");
        rows_ = 0;
    }

    void PrintRow(const std::string& group, const std::string& mark, double a, double b, double c, double s,
                  double area)
    {
        // The break is made before a row is printed, not after the fortieth, so a group of exactly
        // 40 triangles gets no empty second page. The 41st triangle opens a page with the group's
        // head repeated, which also sets the row count back to 0.
        if (rows_ >= RowsPerPage) {
            out.report.push_back("\f");
            PrintGroupHead(group);
        }
        // gap gives 2 spaces for three decimals and none for one. The numbers are aligned at their
        // right end, so the shift keeps the decimal point in the same column.
        out.report.push_back(std::string(25, ' ') + zv::text::fun_Str_Format::Str_Format(mark, MarkWidth, 0) + gap(d_, 2) +
                             Dbl_Format2(a, 10, d_) + Dbl_Format2(b, 12, d_) + Dbl_Format2(c, 12, d_) +
                             Dbl_Format2(s, 14, d_) + Dbl_Format2(area, 14, d_));
        ++rows_;
    }

    void PrintSummaryHead()
    {
        auto& r = out.summary;
        r.push_back(std::string(100, ' ') + "Page" + zv::text::padLeft(std::to_string(summaryPage_++), 4));
        r.push_back("");
        r.push_back(std::string(42, ' ') + "ヘ　ロ　ン　面　積　計　算　集　計　表");
        r.push_back("");
        r.push_back("");
        r.push_back(std::string(24, ' ') + "　　　　　ブロック名　　　　　　" + std::string(5, ' ') + "面" +
                    std::string(3, ' ') + "積" + std::string(11, ' ') + "備　　考");
        r.push_back(std::string(64, ' ') + "㎡");
        // The count names the row to be printed next, so it starts at 1 and the test in
        // PrintGroupTotal uses ">": rows 1 to 42 fit, and the 43rd opens a new page.
        summaryRows_ = 1;
    }

    // The summary row of the group and the group total of the book, which ends its page.
    void PrintGroupTotal(const std::string& group, double sum)
    {
        if (summaryRows_ > SummaryRowsPerPage) {
            out.summary.push_back("\f");
            PrintSummaryHead();
        }
        // With three decimals the row is 34 + 10 + 10 + 14 = 68 columns wide. PrintClosing reaches
        // the same 68 with 46 + 6 + 2 + 14, so the grand total stands under the group sums. A
        // change to one width needs the same change in the other.
        out.summary.push_back(std::string(34, ' ') + zv::text::fun_Str_Format::Str_Format(group, GroupNameWidth, 0) + gap(d_, 10) +
                              Dbl_Format2(sum, 14, d_));
        ++summaryRows_;
        out.report.push_back(std::string(72, ' ') + std::string(24, '-'));
        out.report.push_back(std::string(73, ' ') + "合計 =" + gap(d_, 2) + Dbl_Format2(sum, 14, d_));
        // Each group starts on a fresh page because of this break; PrintGroupHead itself adds
        // none.
        out.report.push_back("\f");
    }

    void PrintClosing(double total)
    {
        out.summary.push_back(std::string(33, ' ') + std::string(36, '-'));
        out.summary.push_back(std::string(46, ' ') + "合計 =" + gap(d_, 2) + Dbl_Format2(total, 14, d_));
    }

    int16_t page() const { return page_; }

    // Calculate moves this out when it returns, so the book must not be used afterwards and the
    // page number has to be stored in it before the move.
    Outcome out;

private:
    int d_;
    int16_t page_;
    int summaryPage_ = 1;
    int rows_ = 0;
    int summaryRows_ = 1;
};

void writeReport(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    zv::text::TextWriter w(file);
    for (const auto& line : lines) {
        // Only an element that is exactly "\f" is a page break; a form feed within a longer line
        // is written as ordinary text.
        if (line == "\f") {
            w.formFeed();
            w.line();
        } else {
            w.line(line);
        }
    }
    w.close();
}

}  // namespace

std::string BannerLine() { return "    ※※  ヘロン面積計算 データ作成  ※※    [ HeronData.dat ]"; }

std::vector<std::string> GroupLines(std::string_view groupName, const std::vector<Row>& rows, int& k)
{
    std::string head = "    0, " + std::string(groupName);
    // A name longer than the field is kept whole. Without the lower bound of 0 the negative
    // difference would become a huge count in the cast.
    head += std::string(static_cast<size_t>(std::max(0, GroupNameWidth - zv::text::fun_Str_Length::Str_Length(groupName))), ' ');
    std::vector<std::string> lines{head + ","};
    k = MaxRows + 1;
    for (int i = 1; i <= MaxRows; ++i) {
        // A grid with fewer than MaxRows rows ends as if the next mark were empty: three filled
        // rows give k = 4. Rows after the first empty mark are not written, even if they hold
        // data.
        const Row* row = i <= static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(i - 1)] : nullptr;
        const std::string mark = row ? zv::text::trimmed(row->mark) : std::string();
        if (mark.empty()) {
            k = i;
            break;
        }
        const auto side = [](const std::string& text) { return zv::text::padLeft(text, SideWidth); };
        lines.push_back(zv::site::entry::lineNumber(i) + ", " + zv::text::fun_Str_Format::Str_Format(mark, MarkWidth, 0) + "," + side(row->a) +
                        "," + side(row->b) + "," + side(row->c) + ",");
    }
    // The five commas make six fields, the least ReadDataFile accepts for a record, and the blank
    // mark and sides are what it takes as the group's end.
    lines.push_back(zv::site::entry::lineNumber(k) + ",       ,          ,          ,          ,");
    return lines;
}

std::string DataEndLine(int k) { return zv::site::entry::lineNumber(k + 1) + ",,,,,,," + DataEndMark; }

std::vector<Group> ReadDataFile(const std::filesystem::path& file)
{
    auto rows = zv::text::RowReader::fromFile(file);
    // The banner and the work name.
    for (int i = 0; i < 2 && !rows.atEnd(); ++i)
        rows.wholeLine();
    std::vector<Group> groups;
    // Gives the next line that is not blank, or null at the end of the file. Both loops copy the
    // fields out of the line before they ask for another.
    const auto next = [&]() -> const std::string* {
        while (!rows.atEnd()) {
            const std::string& line = rows.wholeLine();
            if (!blank(line))
                return &line;
        }
        return nullptr;
    };
    const auto tooFew = [&](size_t fields, size_t needed) {
        return rows.error("（項目が " + std::to_string(needed) + " 個のはずが " + std::to_string(fields) + " 個です）");
    };
    while (const std::string* line = next()) {
        if (line->find(DataEndMark) != std::string::npos)
            break;
        const auto fields = fieldsOf(*line);
        if (fields.size() < 2)
            throw tooFew(fields.size(), 2);
        // The name stands between the first and the last comma; a head without a name is
        // the data end.
        if (zv::text::trimmed(fields[1]).empty())
            break;
        Group group;
        // The last field is the text after the trailing comma and is left out, so "0, A,B ," gives
        // the name "A,B". A head of only two fields has no trailing comma, and its name is field
        // 1.
        group.name = zv::text::trimmed(joined(fields, 1, fields.size() > 2 ? fields.size() - 2 : 1));
        group.closed = false;
        while (const std::string* record = next()) {
            if (record->find(DataEndMark) != std::string::npos) {
                // The group's end line was taken out by hand: the data end closes it.
                group.closed = true;
                // The line is handed back so that the outer loop meets the data end too and stops
                // there, instead of reading on for another group.
                rows.unread();
                break;
            }
            const auto f = fieldsOf(*record);
            if (f.size() < 6)
                throw tooFew(f.size(), 6);
            // The sides are counted from the end: "1,A,3,4,5," has n = 6, with the mark in field 1
            // and the sides in 2 to 4. For the mark "A,B" n is 7, the mark spans fields 1 to 2 and
            // the sides move to 3 to 5.
            const size_t n = f.size();
            // A mark holding commas leaves the sides as the last three fields before the
            // trailing one.
            Triangle t{zv::text::trimmed(joined(f, 1, n - 5)), zv::text::trimmed(f[n - 4]), zv::text::trimmed(f[n - 3]),
                       zv::text::trimmed(f[n - 2])};
            // All four must be empty to end the group. A record with sides but no mark is kept as
            // a triangle.
            if (t.mark.empty() && t.a.empty() && t.b.empty() && t.c.empty()) {
                group.closed = true;
                break;
            }
            // A side is empty (0) or a plain number: "3x" or "NaN" is refused on its line,
            // before any report is begun.
            for (size_t k = n - 4; k <= n - 2; ++k)
                if (!blank(f[k]))
                    zv::text::plainNumberItem(f[k], rows.fileName(), rows.line(), k);
            group.triangles.push_back(std::move(t));
        }
        // A file that ends inside a group has lost the group's end and whatever followed.
        if (!group.closed)
            throw rows.endsInside("ブロック「" + group.name + "」");
        groups.push_back(std::move(group));
    }
    // A file that stops between two groups is accepted without a data end line.
    return groups;
}

double SideValue(std::string_view text) { return geodesy::fieldNumber(text); }

std::string TriangleErrorText(const TriangleError& error)
{
    return " ブロック名 ： " + error.group + "\n\n対象符号 ： " + error.mark +
           "  のデータは三角形が存在しません。\nデータを再チェックして下さい。\n\n計算を中止します。";
}

Outcome Calculate(const std::vector<Group>& groups, int decimals, int16_t firstPage)
{
    using zv::calc::sub_Marume::Marume;
    Book book(decimals, firstPage);
    double total = 0;
    try {
        for (const Group& group : groups) {
            book.PrintGroupHead(group.name);
            double sum = 0;
            for (const Triangle& t : group.triangles) {
                // The sides are rounded before s is formed, so the area belongs to the sides as
                // printed.
                const double a = Marume(SideValue(t.a), decimals);
                const double b = Marume(SideValue(t.b), decimals);
                const double c = Marume(SideValue(t.c), decimals);
                const double s = (a + b + c) / 2;
                // Sides 1, 2, 3 give s = 3 and s - c = 0, which is refused. Three blank sides give
                // s = 0 and are caught by the first test.
                if (s < Limit || s - a < Limit || s - b < Limit || s - c < Limit) {
                    // The rows already printed stay in the report, but this group gets no total
                    // and `total` stays 0.
                    book.out.error = TriangleError{group.name, t.mark};
                    book.out.pageNo = book.page();
                    return std::move(book.out);
                }
                // Sides 3, 4, 5 give s = 6 and the root of 6 * 3 * 2 * 1 = 36, so the area is 6.
                // Rounding before adding makes the printed areas add up to the printed sum.
                const double area = Marume(zv::text::checkedSqrt(s * (s - a) * (s - b) * (s - c)), decimals);
                sum += area;
                book.PrintRow(group.name, t.mark, a, b, c, s, area);
            }
            // ReadDataFile refuses such a group itself, so this concerns groups passed in by
            // another caller.
            if (!group.closed)
                throw zv::text::RuntimeError::of(zv::text::err::InputPastEnd);
            book.PrintGroupTotal(group.name, sum);
            total += sum;
        }
        book.PrintClosing(total);
        book.out.total = total;
    } catch (const zv::text::RuntimeError& e) {
        // The exception ends here and is handed back as a value, so the lines computed before it
        // are not lost.
        book.out.fault = e;
    }
    book.out.pageNo = book.page();
    return std::move(book.out);
}

Outcome Run(const std::filesystem::path& folder, int decimals)
{
    const auto groups = ReadDataFile(zv::text::sitePath(folder, DataFileName));
    Outcome out = Calculate(groups, decimals);
    // Both reports are written even when `error` or `fault` is set, so the caller has to look at
    // the returned Outcome.
    writeReport(folder / ReportFileName, out.report);
    writeReport(folder / SummaryFileName, out.summary);
    return out;
}

}  // namespace zv::zorvatrine::plane::HeronKeisan
