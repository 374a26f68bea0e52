/*
 * Turns the entry data into the printed earthwork calculation book. EarthworkKeisan reads the
 * stations, then goes item by item through computeItem, which works out each row from the station
 * and the row before it and hands it to a sink. With the centroid method the sink prints straight
 * into the book's pages. With the simple method it writes comma-separated work files, chosen by
 * the item's first letter, which MakeSimpleBook reads back, prints up to three items abreast and
 * deletes. The work files must be closed before that second pass opens them, and a data error
 * discards the output of the run.
 */
#include "bas_EarthvolumeKeisan.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "EarthvolumeData.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace zv::earthvolume::bas_EarthvolumeKeisan {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::sub_Marume::Marume;

// Magnitudes up to about this size count as zero, both when a row is classified and when a printed
// cell is left blank.
constexpr double kT = 0.0001;

// The category letter: the first character of the name, compared as written.
char letterOf(std::string_view name) { return name.empty() ? '\0' : name.front(); }
// These letters carry areas that give volumes; the other categories carry widths or slope lengths
// that give areas, which changes the titles, the column labels and the work file used.
bool isVolume(char c) { return c == 'C' || c == 'B'; }

// Zero has sign 0, so a radius worked out from A and L' stays 0 as long as no turning direction is
// known.
double signOf(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// The first `n` characters of a UTF-8 text and the rest.
std::pair<std::string, std::string> splitChars(std::string_view s, int n)
{
    // Steps by the UTF-8 lead byte, so a Japanese character counts as one and is never cut in the
    // middle.
    std::size_t at = 0;
    for (int i = 0; i < n && at < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[at]);
        at += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    // A sequence cut short at the end of the text would carry the index past it, and substr would
    // then throw.
    at = std::min(at, s.size());
    return {std::string(s.substr(0, at)), std::string(s.substr(at))};
}

// A number cell, or blanks of its width when `blank`.
std::string cell(double v, int width, int decimals, bool blank)
{
    return blank ? text::Space(width) : Dbl_Format2(v, width, decimals);
}

// The forms are fixed-width text. A full-width glyph takes two columns, so a 10-column cell
// matches five rule glyphs and an 8-column cell four. A change of a cell width in PrintBookRow has
// to be made in each rule, title and blank row as well.
const char* const kTitleVolume = "                                                                      土　　量　　計　　算　　書                                                  +R : 右回り";
const char* const kTitleArea = "                                                                      面　　積　　計　　算　　書                                                  +R : 右回り";
const char* const kItemTail = "                       　　　　　　　　　　　　　　　　　                      -R : 左回り";
const char* const kTopRule = "      ┏━━━━━┯━━━━┯━━━━━┯━━━━━┯━━━━━┯━━━━┯━━━━┯━━━━┯━━━━┯━━━━┯━━━━┯━━━━┯━━━━┯━━━━━┓";
const char* const kHeadRule = "      ┣━━━━━┿━━━━┿━━━━━┿━━━━━┿━━━━━┿━━━━┿━━━━┿━━━━┿━━━━┿━━━━┿━━━━┿━━━━┿━━━━┿━━━━━┫";
const char* const kRowRule = "      ┠─────┼────┼─────┼─────┼─────┼────┼────┼────┼────┼────┼────┼────┼────┼─────┨";
const char* const kBlankRow = "      ┃　　　　　│　　　　│　　　　　│　　　　　│　　　　　│　　　　│　　　　│　　　　│　　　　│　　　　│　　　　│　　　　│　　　　│　　　　　┃";
const char* const kBottomRule = "      ┗━━━━━┷━━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━┷━━━━┷━━━━┷━━━━┷━━━━┷━━━━┷━━━━┷━━━━┷━━━━━┛";
const std::array<const char*, 3> kTitlesVolume{"      ┃　　　　　│点間距離│KAからの L│　平均 L' │　　　　　│　 図心 │平均図心│ (R±e')│　図心間│　断面積│ 　平均 │　　土量│　　　　│　　　　　┃", "      ┃　測　点　│　　　　│　　　　　│　　　　　│　R=A^2/L'│　　　　│　　　　│ ─── │　　　　│　　　　│　断面積│　　　　│　　　A │　　摘　要┃", "      ┃　　　　　│　（m） │　 （m）  │　 （m）　│ 　　　　 │　　e 　│　　e'　│　　R　 │　 距離 │　　 ㎡ │　　 ㎡ │　　 m3 │　　　　│　　　　　┃"};
const std::array<const char*, 3> kTitlesWidth{"      ┃　　　　　│点間距離│KAからの L│　平均 L' │　　　　　│　 図心 │平均図心│ (R±e')│　図心間│　　 幅 │　平均幅│　　面積│　　　　│　　　　　┃", "      ┃　測　点　│　　　　│　　　　　│　　　　　│　R=A^2/L'│　　　　│　　　　│ ─── │　　　　│　　　　│　　　　│　　　　│　　　A │　　摘　要┃", "      ┃　　　　　│　（m） │　 （m）  │　 （m）　│ 　　　　 │　　e 　│　　e'　│　　R　 │　 距離 │　　　m │　　　m │　　 ㎡ │　　　　│　　　　　┃"};
const std::array<const char*, 3> kTitlesSlope{"      ┃　　　　　│点間距離│KAからの L│　平均 L' │　　　　　│　 図心 │平均図心│ (R±e')│　図心間│　　法長│　　平均│　　面積│　　　　│　　　　　┃", "      ┃　測　点　│　　　　│　　　　　│　　　　　│　R=A^2/L'│　　　　│　　　　│ ─── │　　　　│　　　　│　　法長│　　　　│　　　A │　　摘　要┃", "      ┃　　　　　│　（m） │　 （m）  │　 （m）　│ 　　　　 │　　e 　│　　e'　│　　R　 │　 距離 │　　　m │　　　m │　　 ㎡ │　　　　│　　　　　┃"};

}  // namespace

// Ratio of the centroid's path to the centreline's on a curve, to 2 decimals. With R = 100 and a
// mean offset of 10 to the right it is (100 - 10) / 100 = 0.90; on a left curve, R = -100, the
// same offset gives 1.10.
double CentroidFactor(double R, double eMean)
{
    // A radius of zero stands for a straight, where both paths are equally long; returning here
    // also keeps the division from meeting zero.
    if (std::fabs(R) < kT)
        return 1;
    return Marume((R - eMean) / R, 2);
}

// Puts the descriptive part first and the code after it: "C1 切土" becomes "切土", a blank and the
// first three characters "C1 ".
std::string displayName(std::string_view workItem)
{
    auto [head, rest] = splitChars(workItem, 2);
    return text::trimmed(rest) + " " + splitChars(workItem, 3).first;
}

void CentroidBook::PrintBookHeader(std::string_view workItem)
{
    for (int i = 0; i < 4; ++i)
        out_.line();
    const char c = letterOf(workItem);
    out_.line(isVolume(c) ? kTitleVolume : kTitleArea);
    out_.line(text::Space(17) + text::fun_Str_Format::Str_Format(displayName(workItem), 50, 0) + kItemTail);
    out_.line(kTopRule);
    // The title rows name the unit of the quantity, so they follow the category letter. A name
    // with another letter gets the form without title rows.
    const std::array<const char*, 3>* titles = isVolume(c)           ? &kTitlesVolume
                                               : c == 'T' || c == 'W' ? &kTitlesWidth
                                               : c == 'L'             ? &kTitlesSlope
                                                                      : nullptr;
    if (titles)
        for (const char* t : *titles)
            out_.line(t);
    out_.line(kHeadRule);
    // The count is per page: PrintBookRow relies on it for page breaks, rules and the filling of
    // the last page.
    rows_ = 0;
}

void CentroidBook::PrintRowRule() { out_.line(kRowRule); }
void CentroidBook::PrintBlankRow() { out_.line(kBlankRow); }

void CentroidBook::PrintPageEnd()
{
    out_.line(kBottomRule);
    // The form feed goes out as a line of its own after the bottom rule, so the next header starts
    // on a new sheet.
    out_.line("\f");
}

void CentroidBook::PrintBookRow(const BookRow& r, std::string_view workItem)
{
    // Joins the 13 cells with the column bars and adds the empty remarks column that closes each
    // row.
    auto line = [this](const std::vector<std::string>& cells) {
        std::string s = "      ┃";
        for (std::size_t i = 0; i < cells.size(); ++i)
            s += (i ? "│" : "") + cells[i];
        out_.line(s + "│　　　　　┃");
    };
    // Kind 6 is the item's total: it fills only the volume column, pads the page and ends it, so
    // the next item has to begin with PrintBookHeader.
    if (r.kind == 6) {
        // The 21st row is printed without a rule below it, so a total that follows it on the same
        // page needs one first.
        if (rows_ > 20)
            PrintRowRule();
        std::vector<std::string> cells{text::fun_Str_Format::Str_Format("    合  計", 10, 0), text::Space(8)};
        for (int w : {10, 10, 10, 8, 8, 8, 8, 8, 8})
            cells.push_back(text::Space(w));
        cells.push_back(Dbl_Format2(r.vol, 8, 1));
        cells.push_back(text::Space(8));
        line(cells);
        // Fills the form up to 21 rows. After 5 station rows the total is the 6th, and 15 blank
        // rows follow; with 20 or 21 station rows there is nothing to fill.
        for (int i = 0; i < 20 - rows_; ++i) {
            PrintRowRule();
            PrintBlankRow();
        }
        PrintPageEnd();
        return;
    }
    // The break waits until a further station row really comes. A total arriving after 21 rows
    // therefore stays on the page instead of opening a new one.
    if (rows_ >= 21) {
        PrintPageEnd();
        PrintBookHeader(workItem);
    }
    const bool straightish = r.kind == 1 || r.kind == 2 || r.kind == 3;
    // A near-zero figure is mostly left blank. L is the exception: where A is given, an L of 0 is
    // printed, as at the start of a spiral. The mean offset and factor are blank for kinds 1 to 3,
    // whose distance is never corrected, and L' is blank for kind 5, whose radius does not come
    // from it.
    line({text::fun_Str_Format::Str_Format(r.station, 10, 0), Dbl_Format2(r.dist, 8, 2),
          cell(r.L, 10, 2, std::fabs(r.L) <= kT && r.A <= kT), cell(r.Lm, 10, 2, std::fabs(r.Lm) <= kT || r.kind == 5),
          cell(r.R, 10, 2, std::fabs(r.R) <= kT), cell(r.e, 8, 1, std::fabs(r.e) <= kT || r.kind == 1),
          cell(r.eMean, 8, 2, std::fabs(r.eMean) <= kT || straightish),
          cell(r.f, 8, 2, std::fabs(r.f) <= kT || std::fabs(r.eMean) < kT || straightish),
          cell(r.cdist, 8, 1, std::fabs(r.cdist) <= kT), cell(r.value, 8, 1, std::fabs(r.value) <= kT),
          cell(r.avg, 8, 2, std::fabs(r.avg) <= kT), cell(r.vol, 8, 1, std::fabs(r.vol) <= kT),
          cell(r.A, 8, 2, r.A <= kT)});
    // No rule after the 21st row, because either the bottom rule or the total's own rule comes
    // next.
    if (rows_ < 20)
        PrintRowRule();
    ++rows_;
}

namespace {

// The quantities carried from one row of an item to the next.
struct Previous {
    // R is the radius worked out for the previous row, not the one typed there, and e and value
    // are the rounded figures.
    double TD = 0, L = 0, R = 0, A = 0, e = 0, value = 0;
};

// Distance, mean spiral length, radius and segment kind of a row at station `s`.
BookRow stationQuantities(const Station& s, const Previous& p)
{
    BookRow r;
    r.station = s.name;
    r.dist = s.TD - p.TD;
    r.L = s.L;
    r.A = s.A;
    r.R = s.R;
    const double m = (s.L + p.L) / 2;
    r.Lm = m;
    // On a spiral the radius is A^2/L'. With L going from 0 to 20 and A = 60, L' is 10 and R is
    // 360. The sign comes from the station's own R, or from the previous row when the station has
    // none, so the turning direction carries along the spiral.
    if (m > kT && s.A > kT)
        r.R = text::checked(s.A * s.A / m * (s.R != 0 ? signOf(s.R) : signOf(p.R)));
    // The tests below run from general to special and a later match overrides an earlier one, so
    // their order decides the kind. Kinds 1 to 3 keep the plain distance; 4 and 5 may have it
    // corrected for the centroid.
    r.kind = 1;
    if (std::fabs(p.R) < kT && std::fabs(r.R) < kT && std::fabs(p.A) < kT && std::fabs(s.A) > kT)
        r.kind = 2;
    if (std::fabs(p.R) < kT && std::fabs(r.R) > kT)
        r.kind = 3;
    // Overrides kind 3 when L starts from zero here: a straight running into a spiral is treated
    // as curved at once.
    if (std::fabs(p.L) < kT && std::fabs(s.L) > kT)
        r.kind = 4;
    if (std::fabs(p.R) > kT && std::fabs(r.R) > kT)
        r.kind = 4;
    // L starts from zero although the previous row already had a radius. This has to come last,
    // since such a row also meets both tests for kind 4.
    if (std::fabs(p.L) < kT && std::fabs(s.L) > kT && std::fabs(p.R) > kT)
        r.kind = 5;
    // Here the radius is taken at the station's own L instead of the mean: L from 0 to 20 with A =
    // 60 gives 3600 / 20 = 180, not 360.
    if (r.kind == 5)
        r.R = text::checked(s.A * s.A / s.L * signOf(r.R));
    return r;
}

// Where the rows of one item go: the centroid book or the item's work file.
class RowSink {
public:
    // The sinks are destroyed through a pointer to this base, which needs the virtual destructor.
    virtual ~RowSink() = default;
    virtual void row(const BookRow& r, bool first) = 0;
};

// Keeps the item's name beside the book because a page break in the middle of an item prints the
// header again. The book is held by reference and must outlive the sink.
class BookSink : public RowSink {
public:
    BookSink(CentroidBook& book, std::string item) : book_(book), item_(std::move(item)) {}
    void row(const BookRow& r, bool) override { book_.PrintBookRow(r, item_); }

private:
    CentroidBook& book_;
    std::string item_;
};

class WorkFileSink : public RowSink {
public:
    explicit WorkFileSink(text::TextWriter* out) : out_(out) {}
    void row(const BookRow& r, bool first) override
    {
        // An item whose letter belongs to no work file comes with a null writer, and its rows are
        // dropped.
        if (!out_)
            return;
        const std::string name = text::fun_Str_Format::Str_Format(r.station, 10, 0);
        // Each row has six values: kind, station, distance, value, mean, result. readWorkFile
        // depends on this order and on kind 6 marking the item's total.
        if (r.kind == 6)
            out_->line(text::writeItems({6, name, 0, 0, 0, r.vol}));
        else if (first)
            out_->line(text::writeItems({r.kind, name, r.dist, r.value, 0, 0}));
        else
            out_->line(text::writeItems({r.kind, name, r.cdist, r.value, r.avg, r.vol}));
    }

private:
    text::TextWriter* out_;
};

// Runs from a destructor in MakeSimpleBook, so a RuntimeError must not leave it. Each file is
// tried separately, so one that cannot be removed does not keep the others.
void removeWorkFiles(const std::string& siteFolder)
{
    for (const char* f : kWorkFiles) {
        try {
            text::removeFile(siteFolder + f);
        } catch (const text::RuntimeError&) {
            // A work file that will not go is rewritten whole by the next run.
        }
    }
}

// The rows of one work item over the stations read, up to a data error.
void computeItem(const EntryData& data, const std::string& item, int method, RowSink& sink)
{
    Previous p;
    bool first = true;
    double total = 0;
    std::string lastStation;
    // Every figure is rounded before the next step uses it, so the printed rows can be
    // recalculated by hand. Values 12.3 and 14.6 give a mean of 13.45; over 20 m that is 269.0,
    // and with a factor of 0.90 the distance becomes 18.0 and the result 242.1.
    auto makeRow = [&](const Station& s, double value, double e) {
        // The first row is compared with itself, which makes its distance 0 and keeps it from
        // looking like the start of a curve.
        if (first) {
            p.TD = s.TD;
            p.L = s.L;
            p.R = s.R;
            p.A = s.A;
        }
        BookRow r = stationQuantities(s, p);
        r.e = Marume(e, 1);
        r.value = Marume(value, 1);
        if (first) {
            p.e = r.e;
            p.value = r.value;
            r.eMean = r.f = r.cdist = r.avg = r.vol = 0;
        } else {
            // Without A there is no spiral, so L' is cleared and its cell stays blank.
            r.Lm = s.A > kT ? Marume(r.Lm, 2) : 0;
            r.eMean = Marume((r.e + p.e) / 2, 2);
            r.f = CentroidFactor(r.R, r.eMean);
            // A factor strictly between 0.95 and 1.05 is still kept in the row but not applied: R
            // = 100 with a mean offset of 4 gives 0.96, and the distance remains as measured.
            const bool plain = (r.f > 0.95 && r.f < 1.05) || r.kind <= 3 || method == SimpleMethod;
            r.cdist = Marume(r.dist * (plain ? 1 : r.f), 1);
            r.avg = Marume((r.value + p.value) / 2, 2);
            r.vol = Marume(r.avg * r.cdist, 1);
            // Sums the rounded results, so the total agrees with the rows above it.
            total += r.vol;
        }
        sink.row(r, first);
        first = false;
        // Has to follow the row's own calculation, which still needs the old values. A second
        // block of the same item at one station then finds distance 0 and adds nothing to the
        // total, but its value is the one the next interval starts from.
        p = {s.TD, s.L, r.R, s.A, r.e, r.value};
    };
    for (const Station& s : data.stations) {
        lastStation = s.name;
        bool made = false;
        for (const Block& b : s.blocks) {
            // An absent polygon is passed over like a missing block, so it does not count as a row
            // made.
            if (b.absent || b.name != item)
                continue;
            makeRow(s, b.value, b.e);
            made = true;
        }
        // A complete station without the item gets a zero row, so the quantity runs out towards
        // it: 10.0 here and nothing 20 m further gives a mean of 5.00 and 100.0. A station cut off
        // by a data error gets no such row.
        if (s.closed && !made)
            makeRow(s, 0, 0);
    }
    // After a data error the stations are incomplete, so no total is given.
    if (data.dataError)
        return;
    // The total carries the last station's name; the work file stores it, while the books print
    // their own caption instead.
    BookRow t;
    t.kind = 6;
    t.station = lastStation;
    t.vol = total;
    sink.row(t, false);
}

}  // namespace

RunResult EarthworkKeisan(const std::string& siteFolder, int method, const std::function<void(int, int)>& progress)
{
    RunResult result;
    // Read before any output is opened, so an exception from reading leaves no writer behind.
    const EntryData data = readEntryData(text::sitePath(siteFolder, kDataFile));
    const int n = static_cast<int>(data.itemNames.size());
    std::optional<text::TextWriter> book;
    // Holds a reference to the writer in `book`, so it is declared after it and destroyed before
    // it.
    std::optional<CentroidBook> pages;
    std::array<std::optional<text::TextWriter>, 3> work;
    if (method == CentroidMethod) {
        book.emplace(siteFolder + kBook);
        book->line();
        pages.emplace(*book);
    } else {
        for (int i = 0; i < 3; ++i)
            work[static_cast<std::size_t>(i)].emplace(siteFolder + kWorkFiles[i]);
    }
    for (int c = 1; c <= n; ++c) {
        // With a single item there are no steps to report; the callback may also be empty.
        if (n > 1 && progress)
            progress(c, n);
        const std::string& item = data.itemNames[static_cast<std::size_t>(c - 1)];
        const char letter = letterOf(item);
        std::unique_ptr<RowSink> sink;
        if (method == CentroidMethod) {
            pages->PrintBookHeader(item);
            sink = std::make_unique<BookSink>(*pages, item);
        } else {
            // Volume items, slope and T items, and W items go to separate files, so an area never
            // shares a page of the simple book with a volume.
            text::TextWriter* out = isVolume(letter)                ? &*work[0]
                                    : letter == 'L' || letter == 'T' ? &*work[1]
                                    : letter == 'W'                  ? &*work[2]
                                                                     : nullptr;
            if (out)
                out->line(text::writeItems({item}));
            sink = std::make_unique<WorkFileSink>(out);
        }
        computeItem(data, item, method, *sink);
        // The error lies in the file and not in the item, so the remaining items would meet the
        // same cut-off stations; the loop ends after the first.
        if (data.dataError) {
            result.dataError = true;
            break;
        }
        result.listLines.push_back(" " + text::fun_Str_Format::Str_Format(displayName(item), 30, 0) + " 処理終了");
    }
    if (result.dataError) {
        // A run that stops on a data error replaces no book: the earlier one stays.
        if (book)
            book->discard();
        for (auto& w : work)
            if (w)
                w->discard();
    } else {
        if (book)
            book->close();
        if (method == SimpleMethod) {
            try {
                // Closed explicitly, ahead of MakeSimpleBook, so that the rows are in the files
                // when it reads them and a failure to write is raised here.
                for (auto& w : work)
                    w->close();
            } catch (const text::RuntimeError&) {
                // The files written before the fault are of no use without the others.
                removeWorkFiles(siteFolder);
                throw;
            }
            MakeSimpleBook(siteFolder);
        }
    }
    // A data error is reported through the result and its list lines, naming the station last
    // read, not by an exception.
    if (result.dataError) {
        for (const char* l : {"", "", "      ** データエラー **", ""})
            result.listLines.emplace_back(l);
        result.listLines.push_back(" 測点 [ " + data.errorStation + " ]　のデータの並びがおかしい");
        result.listLines.emplace_back(" 計算を中止します。");
    } else {
        result.listLines.emplace_back("");
        result.listLines.emplace_back(" 土量計算が正常終了しました。");
        result.listLines.emplace_back("");
    }
    return result;
}

// Rebuilds the items from a work file: a row with a single value opens an item, the six-value rows
// after it are its records, and a row of kind 6 closes it. A file that does not exist gives an
// empty list.
std::vector<SimpleItem> readWorkFile(const std::filesystem::path& file)
{
    std::vector<SimpleItem> items;
    if (!std::filesystem::exists(file))
        return items;
    auto in = text::RowReader::fromFile(file);
    while (!in.atEnd()) {
        // Counted as `Input #` counts them: a row cut after its first comma ("1,") is
        // a row, not an item's name.
        const std::size_t count = text::inputItemCount(in.peek());
        const text::LineItems row = in.row();
        if (count <= 1) {
            if (row.size() == 1 && !text::trimmed(row.name(0)).empty())
                items.push_back({row.raw(0), {}, false});
            continue;
        }
        // Rows after an item's total, or before its name, belong to no item.
        if (items.empty() || items.back().hasTotal)
            continue;
        // Checked only after the stray rows have been skipped, so their length does not matter.
        row.require(6);
        SimpleRecord r;
        r.kind = row.integer(0);
        (void)row.name(1);
        r.station = row.raw(1);
        r.dist = row.plainNumber(2);
        r.value = row.plainNumber(3);
        r.avg = row.plainNumber(4);
        r.result = row.plainNumber(5);
        items.back().rows.push_back(r);
        if (r.kind == 6)
            items.back().hasTotal = true;
    }
    return items;
}

namespace {

class SimpleBook {
public:
    explicit SimpleBook(text::TextWriter& out) : out_(out) {}

    // Needs at least one item, as the first one decides the page title. Columns without an item
    // keep their frame but have blank names and labels.
    void PrintSimpleHeader(const std::vector<const SimpleItem*>& group)
    {
        for (int i = 0; i < 4; ++i)
            out_.line();
        out_.line(isVolume(letterOf(group[0]->name)) ? "                                                                      土　　量　　計　　算　　書" : "                                                                      面　　積　　計　　算　　書");
        out_.line();
        out_.line("            ┏━━━━━━━┯━━━━━━┯━━━━━━━━━━━━━━━━━┯━━━━━━━━━━━━━━━━━┯━━━━━━━━━━━━━━━━━┓");
        std::string names = "            ┃　　　　　　　│　　　　　　│　";
        for (std::size_t k = 0; k < 3; ++k) {
            if (k)
                names += "│　";
            names += k < group.size() ? text::fun_Str_Format::Str_Format(displayName(group[k]->name), 32, 0) : text::Space(32);
        }
        out_.line(names + "┃");
        out_.line("            ┃　測　　　点　│　点間距離　├─────┬─────┬─────┼─────┬─────┬─────┼─────┬─────┬─────┨");
        std::string labels = "            ┃　　　　　　　│　　　　　　│　 ";
        // Three separators for each item, taken as 3k to 3k + 2; their padding differs so that the
        // labels line up with the columns.
        const char* seps[9] = {"", " │　 ", " │ 　", " │　　", "│　　", "│　　", "│　　", "│　　", "│　　"};
        for (std::size_t k = 0; k < 3; ++k) {
            const char c = k < group.size() ? letterOf(group[k]->name) : '\0';
            const bool none = k >= group.size();
            const char* a = none ? "　　　" : isVolume(c) ? "断面積" : (c == 'T' || c == 'W') ? "　幅　" : "法　長";
            const char* b = none ? "　　　" : "平　均";
            const char* r = none ? "　　　" : isVolume(c) ? "体　積" : "面　積";
            labels += seps[3 * k] + std::string(a) + seps[3 * k + 1] + b + seps[3 * k + 2] + r;
        }
        out_.line(labels + "┃");
        out_.line("            ┣━━━━━━━┿━━━━━━┿━━━━━┿━━━━━┿━━━━━┿━━━━━┿━━━━━┿━━━━━┿━━━━━┿━━━━━┿━━━━━┫");
        rows_ = 0;
    }
    void PrintSimpleRule() { out_.line("            ┠───────┼──────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┼─────┨"); }
    void PrintSimpleBlankRow() { out_.line("            ┃　　　　　　　│　　　　　　│　　　　　│　　　　　│　　　　　│　　　　　│　　　　　│　　　　　│　　　　　│　　　　　│　　　　　┃"); }
    void PrintSimplePageEnd()
    {
        out_.line("            ┗━━━━━━━┷━━━━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━┛");
        out_.line("\f");
    }

    // The pages of up to three items; the stations are those of the item read last.
    void PrintSimpleGroup(const std::vector<const SimpleItem*>& group)
    {
        // Rows are matched across the items by position, not by station name, so the items of a
        // group need the same run of rows. The last item sets the number of rows and the station
        // names.
        const SimpleItem& last = *group.back();
        const std::size_t n = last.rows.size();
        auto at = [](const SimpleItem* item, std::size_t i) -> const SimpleRecord* {
            return i < item->rows.size() ? &item->rows[i] : nullptr;
        };
        // A missing record and a near-zero figure both give a blank cell of the full width, which
        // keeps the bars in line.
        auto num = [](const SimpleRecord* r, double SimpleRecord::*field, int decimals) {
            return r && std::fabs(r->*field) > kT ? Dbl_Format2(r->*field, 10, decimals) : text::Space(10);
        };
        PrintSimpleHeader(group);
        for (std::size_t i = 0; i < n; ++i) {
            // In the total row only the result columns are filled; the distance, value and mean
            // stay blank.
            const bool totals = last.hasTotal && i + 1 == n;
            std::string station = totals ? "        合　計" : text::fun_Str_Format::Str_Format(last.rows[i].station, 14, 0);
            const SimpleRecord* firstRow = at(group[0], i);
            // The distance column is shared by the three items and taken from the first.
            std::string dist = totals ? text::Space(10) : Dbl_Format2(firstRow ? firstRow->dist : 0, 10, 1);
            // Unlike in the centroid book, the total counts as an ordinary row here: as the 22nd
            // it opens a new page.
            if (rows_ >= 21) {
                PrintSimplePageEnd();
                PrintSimpleHeader(group);
            }
            std::string line = "            ┃" + station + "│" + dist + "  ";
            for (std::size_t k = 0; k < 3; ++k) {
                const SimpleRecord* r = k < group.size() ? at(group[k], i) : nullptr;
                line += "│" + (totals ? text::Space(10) : num(r, &SimpleRecord::value, 1));
                line += "│" + (totals ? text::Space(10) : num(r, &SimpleRecord::avg, 2));
                line += "│" + num(r, &SimpleRecord::result, 1);
            }
            out_.line(line + "┃");
            // Leaves before the rule and the count, so rows_ is the number of rows above the last
            // one. With 6 rows it is 5, and the loop below adds 15 blank ones to make 21.
            if (i + 1 == n)
                break;
            if (rows_ < 20)
                PrintSimpleRule();
            ++rows_;
        }
        for (int i = 0; i < 20 - rows_; ++i) {
            PrintSimpleRule();
            PrintSimpleBlankRow();
        }
        PrintSimplePageEnd();
    }

private:
    text::TextWriter& out_;
    int rows_ = 0;
};

}  // namespace

void MakeSimpleBook(const std::string& siteFolder)
{
    // The work files go in every case, also when the book cannot be made.
    struct Cleanup {
        // Declared before the writer, so on an exception the writer is destroyed first and the
        // work files are removed after it.
        const std::string& folder;
        ~Cleanup() { removeWorkFiles(folder); }
    } cleanup{siteFolder};
    text::TextWriter out(siteFolder + kBook);
    out.line();
    SimpleBook book(out);
    for (const char* f : kWorkFiles) {
        const auto items = readWorkFile(siteFolder + f);
        // Seven items make groups of 3, 3 and 1. Groups do not run across work files, so each file
        // starts on a new page.
        for (std::size_t i = 0; i < items.size(); i += 3) {
            std::vector<const SimpleItem*> group;
            for (std::size_t k = i; k < items.size() && k < i + 3; ++k)
                group.push_back(&items[k]);
            // The group holds pointers into `items`, which stays unchanged until its pages are
            // printed.
            book.PrintSimpleGroup(group);
        }
    }
    out.close();
}

}  // namespace zv::earthvolume::bas_EarthvolumeKeisan
