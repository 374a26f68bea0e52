/*
 * Turns the observed sounding blocks of a site into three sets of text lines and the list of the
 * outcome. K_SinsenKeisan drives one Run: start, then river, then block for each block the reader
 * gives, then finish when there are no more. A block is levelled, printed to the book, closed on
 * its known piles, entered in the check table and written to the results. The lines gather in
 * memory, and the files are written after the loop, also when a DataError or RuntimeError has
 * ended it early. Page counters and the block number live in Run, while the book's page number is
 * shared through the site globals.
 */
#include "river/bas_K_SinsenKeisan.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "river/HizukeHenkan.h"
#include "river/SoundingDataFile.h"
#include "route/bas_RD_Kigou.h"
#include "site/Globals.h"
#include "site/PageHeader.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace zv::river::bas_K_SinsenKeisan {

namespace {

using text::Space;

// Readings below this count as not observed: the book leaves them blank and the closure sums skip
// such backsights.
constexpr double kAbsent = 0.0001;
// A book page holds this many lines before the next row goes onto a new page.
constexpr int kBookLines = 45;
// Tested with ">" before a row is added, so a page takes 44 rows: the counter runs from 0 and the
// 45th row finds it at 44.
constexpr int kCheckLines = 43;

std::string num(double v) { return calc::fun_Dbl_Format2::Dbl_Format2(v, 8, 3); }
std::string grouped(double v, int width) { return calc::fun_Dbl_Format::Dbl_Format(v, width, 3); }
std::string col10(const std::string& s) { return text::fun_Str_Format::Str_Format(s, 10, 0); }

// One row of the block with its computed values. The observed row is a copy, because the codes of
// the two end points are overwritten before anything is computed.
struct Point {
    SoundingObservedRow in;
    double corrected = 0;       // measured distance reduced to the known pile distance
    double correctedDepth = 0;  // "W" rows inside a water surface
    // Counted up from the left pile's distance, or down from the right pile's when the block
    // starts on the right bank.
    double section = 0;         // distance in the section's frame
    double elevation = 0;
};

// Measured distances and foresights of the two code-16 points, A the first observed and B the
// second. B stays zero until its point is read; the check for an even count ensures that no
// half-filled surface is used.
struct WaterSurface {
    double dA = 0, fA = 0, dB = 0, fB = 0;
};

// A stop for a block the user must correct: the list lines and the critical box.
struct DataError {
    std::vector<std::string> list;
};

bool startsWith(const std::string& s, char c) { return !s.empty() && s.front() == c; }

// Keeps a reference to the outcome, which must outlive it. The river name has to be set before the
// first block, since each book page prints it.
class Run {
public:
    explicit Run(route::ProfileOutcome& out) : out_(out) {}

    std::vector<std::string> book, result, check;

    void start()
    {
        book.emplace_back();
        check.emplace_back();
        SeidoPagePrint();
        for (const std::string& l : {std::string(), std::string(" 深浅測量 計算"), Space(18) + "水 際     距離    標高",
                                     std::string(" [ 測点名     ] 杭間距離   閉合差  閉合差"),
                                     Space(20) + "m" + Space(8) + "m" + Space(7) + "m"})
            out_.list.push_back(l);
    }

    // The name becomes the first line of the results, which the merge into the section results
    // skips before it looks for blocks.
    void river(const std::string& name)
    {
        river_ = name;
        result.push_back(name);
    }

    // The end line starts with a comma, so its first item is empty; that is how the merge
    // recognises the end of the blocks.
    void finish()
    {
        result.emplace_back(",,,,,,,,,** END **");
        out_.list.emplace_back();
        out_.list.emplace_back(" 深浅測量計算が正常終了しました。");
        out_.list.emplace_back();
    }

    // The block's first page; then its rows, closure, check-table row and results.
    void block(const SoundingObservedBlock& b)
    {
        // Set before anything can fail, so that the errors below and the caller's notice name this
        // block.
        station_ = b.station;
        // The distance has no sign, but the height difference is right minus left and is turned
        // round further down for a block observed from the right.
        const double pileDistance = std::fabs(b.leftDistance - b.rightDistance);
        double heightDifference = b.rightElevation - b.leftElevation;
        KeisanPagePrint();
        MizugiwaPrint(b, pileDistance, heightDifference);
        KansokuPrint(b);
        KoumokuPrint();

        std::vector<Point> rows;
        rows.reserve(b.rows.size());
        for (const SoundingObservedRow& r : b.rows) {
            Point p;
            p.in = r;
            rows.push_back(p);
        }
        const size_t n = rows.size();
        if (n > 0) {
            // The order of the tests matters: "LP" also starts with "L", gets 12 first and is then
            // set to 1, and "RP" goes from 52 to 18 in the same way. Other labels keep their
            // observed code. This comes before the code-16 count, so an end point relabelled here
            // no longer counts as a water surface point.
            for (Point* end : {&rows.front(), &rows.back()}) {
                const std::string& label = end->in.label;
                if (startsWith(label, 'L'))
                    end->in.code = 12;
                else if (startsWith(label, 'R'))
                    end->in.code = 52;
                if (label == "LP")
                    end->in.code = 1;
                else if (label == "RP")
                    end->in.code = 18;
            }
        }

        // The water surfaces, each a pair of code-16 points in the order observed.
        std::vector<WaterSurface> surfaces;
        // An even count opens a surface and an odd one closes it: four code-16 points give the
        // pairs first-second and third-fourth.
        int code16 = 0;
        for (const Point& p : rows) {
            if (p.in.code != 16)
                continue;
            if (code16 % 2 == 0) {
                if (static_cast<int>(surfaces.size()) >= kMaxWaterSurfaces)
                    throw text::RuntimeError(text::err::Subscript, "測点 [ " + station_ + " ] の水面（ｺｰﾄﾞ:16）が " +
                                                           std::to_string(kMaxWaterSurfaces) + " 面を超えています。");
                surfaces.push_back({p.in.distance, p.in.foreSight, 0, 0});
            } else {
                surfaces.back().dB = p.in.distance;
                surfaces.back().fB = p.in.foreSight;
            }
            ++code16;
        }
        // A count of zero is refused too. This also stops a block without rows, so rows.front()
        // and rows.back() exist from here on.
        if (code16 == 0 || code16 % 2 != 0)
            throw DataError{{"", " [ " + col10(station_) + " ] 水面(ｺｰﾄﾞ:16)の数が", Space(21) + "合わない「偶数個必要」",
                             "", " データを、再チェックしてください。"}};
        // The direction comes from the first point; a first point of neither bank cannot
        // be placed in the section.
        const std::string& first = rows.front().in.label;
        if (!startsWith(first, 'L') && !startsWith(first, 'R'))
            throw DataError{{"", " [ " + col10(station_) + " ] 最初の地点名が", Space(21) + "「L」「R」で始まらない",
                             "", " データを、再チェックしてください。"}};
        const bool fromLeft = startsWith(first, 'L');

        const double d1 = rows.front().in.distance;
        const double span = rows.back().in.distance - d1;
        if (span == 0)
            throw text::RuntimeError(text::err::DivisionByZero, "測点 [ " + station_ + " ] の測定距離の幅が 0 です。");
        // Scale from measured to known distance. With piles at 10 and 59.5 and measured ends at 2
        // and 52, it is 49.5 / 50 = 0.99; a point measured at 27 gets 25 * 0.99 = 24.75. From the
        // left it lies at 10 + 24.75 = 34.75, and the last point falls on the right pile at 59.5.
        const double ratio = pileDistance / span;
        const double startElevation = fromLeft ? b.leftElevation : b.rightElevation;
        const double endElevation = fromLeft ? b.rightElevation : b.leftElevation;
        // Height of the instrument's line of sight: the known pile elevation plus the backsight on
        // it. The first point therefore comes out at its known elevation.
        double hi = startElevation + rows.front().in.backSight;
        // 0 outside a water surface, 1 between its two points, 2 on the closing point, after which
        // it returns to 0. The index "current" moves on at each closing point and so follows the
        // pairs in the order they were collected.
        int state = 0;
        size_t current = 0;
        double waterLevel = 0;
        for (size_t i = 0; i < n; ++i) {
            Point& p = rows[i];
            p.corrected = (p.in.distance - d1) * ratio;
            p.section = fromLeft ? b.leftDistance + p.corrected : b.rightDistance - p.corrected;
            p.elevation = i == 0 ? hi - p.in.backSight : hi - p.in.foreSight;
            // The point's own elevation must be taken before the line of sight moves. With a sight
            // line at 12.000, foresight 1.500 and backsight 0.800, the turning point is at 10.500
            // and the new line at 11.300.
            if (p.in.label == "H")
                hi += p.in.backSight - p.in.foreSight;
            if (p.in.code == 16) {
                ++state;
                waterLevel = p.elevation;
            }
            if (state == 1 && p.in.label == "W") {
                const WaterSurface& w = surfaces[current];
                if (w.dB == w.dA)
                    throw text::RuntimeError(text::err::DivisionByZero, "測点 [ " + station_ +
                                                                " ] の水面（ｺｰﾄﾞ:16）の２点が同じ測定距離にあります。");
                // A larger foresight means a lower point, so fA - fB is the rise of the water from
                // A to B. With distances 10 and 30 and foresights 1.50 and 1.48, the slope is
                // 0.001.
                const double slope = (w.fA - w.fB) / (w.dB - w.dA);
                // The rise since A is added to the reading, so the depth then refers to the level
                // at A. A depth has to be negative to lie below the water: with slope 0.001, A at
                // 10 and a reading of -2.000 at 20, the result is -1.990, and the bed is 1.990
                // under the level at A.
                p.correctedDepth = (p.in.distance - w.dA) * slope + p.in.foreSight;
                p.elevation = waterLevel + p.correctedDepth;
            }
            if (state == 2) {
                state = 0;
                ++current;
            }
        }

        // Values too large for the formulas (a damaged file) stop the run rather than
        // print as nonsense.
        for (const Point& p : rows)
            for (double v : {p.corrected, p.correctedDepth, p.section, p.elevation})
                if (!std::isfinite(v))
                    throw text::RuntimeError(text::err::Overflow, "測点 [ " + station_ + " ] の計算値が大きすぎます。");

        // Only sights that carry the height forward enter the sums: rows with a backsight, and the
        // foresight on the last point. A start backsight of 1.2, a turning point with foresight
        // 1.5 and backsight 0.8, and a last foresight of 0.9 give 2.0 - 2.4 = -0.4.
        double sumBack = 0, sumFore = 0;
        for (size_t i = 0; i < n; ++i) {
            // Tested before a row, so no empty page follows the last one. The first page's
            // headings bring the counter to 11 and leave room for 35 rows; a continuation page
            // starts at 5 and takes 41.
            if (bookLines_ > kBookLines) {
                book.emplace_back("\f");
                KeisanPagePrint();
                SokutenPrint();
                KoumokuPrint();
            }
            TenGyouPrint(rows[i]);
            if (rows[i].in.backSight > kAbsent) {
                sumBack += rows[i].in.backSight;
                sumFore += rows[i].in.foreSight;
            }
            if (i == n - 1)
                sumFore += rows[i].in.foreSight;
        }
        // Done after the book rows are printed: the book shows the levelled end elevation with its
        // error, and the results get the known ones.
        rows.front().elevation = startElevation;
        rows.back().elevation = endElevation;

        // The known difference must run the same way as the levelling. Piles at 10.0 left and 9.6
        // right give -0.4 from the left but 0.4 from the right.
        if (startsWith(first, 'R'))
            heightDifference = -heightDifference;
        const double observed = sumBack - sumFore;
        const double heightClosure = observed - heightDifference;
        // Positive when the measured span is longer than the known pile distance.
        const double distanceClosure = span - pileDistance;
        for (double v : {observed, heightClosure, distanceClosure})
            if (!std::isfinite(v))
                throw text::RuntimeError(text::err::Overflow, "測点 [ " + station_ + " ] の計算値が大きすぎます。");
        const std::string pileText = grouped(pileDistance, 8);
        const std::string knownText = grouped(heightDifference, 6);
        const std::string observedText = grouped(observed, 7);
        const std::string closureText = grouped(heightClosure, 6);
        const std::string distanceText = grouped(distanceClosure, 7);

        book.emplace_back();
        book.push_back(Space(35) + "観測高低差 = " + observedText);
        book.push_back(Space(11) + "閉合差 = (" + distanceText + ")" + Space(19) + "(" + closureText + ")");
        SeidoGyouPrint(pileText, knownText, observedText, closureText);
        out_.list.push_back(" [ " + col10(station_) + " ] " + pileText + "  " + distanceText + "  " + closureText);

        // Turning points only carry the height and have no place in the section, so they are left
        // out.
        auto pointLine = [this](const Point& p) {
            if (p.in.label == "H")
                return;
            // Read back by the section reader: a number its 8 columns would cut is refused.
            const std::string who = "測点「" + text::trimmed(station_) + "」の点（コード " + std::to_string(p.in.code) + "）";
            result.push_back(route::rightNumber(p.in.code, 2) + ", " + calc::numberInField(p.section, 8, 3, who, "横断距離") +
                             "," + calc::numberInField(p.elevation, 8, 3, who, "標高"));
        };
        // A block observed from the right is written backwards, which makes its first result point
        // the left pile in either case. The merge searches the section for that point.
        if (fromLeft)
            for (const Point& p : rows)
                pointLine(p);
        else
            for (auto it = rows.rbegin(); it != rows.rend(); ++it)
                pointLine(*it);
        // Closes the block for the readers of the results, which take points up to a line with
        // code 99.
        result.emplace_back("99,         ,");
        book.emplace_back("\f");
        ++sequence_;
    }

    const std::string& station() const { return station_; }

private:
    // Prints the shared page number before advancing it, so the next user of PageNo carries on
    // from there. The line counter restarts at 1, and each heading method adds its own lines to
    // it.
    void KeisanPagePrint()
    {
        book.push_back(site::pageNumberLine(site::gs().PageNo));
        book.emplace_back();
        site::advancePage();
        book.push_back(Space(38) + "　" + Space(8) + "深  浅  測  量  計  算  簿");
        book.push_back(Space(10) + "河川名：" + river_);
        bookLines_ = 1;
    }

    void MizugiwaPrint(const SoundingObservedBlock& b, double pileDistance, double heightDifference)
    {
        book.push_back(Space(56) + "m" + Space(30) + "m");
        book.push_back(Space(10) + "測点名 [ " + col10(b.station) + " ]    左岸水際杭距離 = " + num(b.leftDistance) +
                       "      左岸水際杭標高 = " + num(b.leftElevation));
        book.push_back(Space(35) + "右岸水際杭距離 = " + num(b.rightDistance) + "      右岸水際杭標高 = " +
                       num(b.rightElevation));
        book.push_back(Space(41) + "杭間距離 = " + num(pileDistance) + Space(14) + "高低差 = " + num(heightDifference));
        // Has to agree with the lines pushed above, since the page break in block relies on this
        // counter.
        bookLines_ += 4;
    }

    void KansokuPrint(const SoundingObservedBlock& b)
    {
        const std::string date = river::HizukeHenkan(b.date);
        book.emplace_back();
        book.push_back(Space(10) + "観測日 " + col10(date) + "   器械名 " + col10(b.model) + "   器械番号 " +
                       col10(b.instrument) + " 観 測 者 " + col10(b.observer) + "  天  候 " + col10(b.weather));
        book.push_back(Space(91) + "風  力 " + col10(b.wind));
        bookLines_ += 3;
        // Opens the block in the results. The merge reads the station name from the first item and
        // the date from the sixth, so the empty items between them must stay.
        result.push_back(col10(b.station) + "  ,        ," + std::to_string(sequence_) + ",,," + date);
    }

    void KoumokuPrint()
    {
        book.emplace_back();
        book.emplace_back(
            "          地  点    測定距離   補正距離  後  視  前視or水深  補正水深  横断距離   地 盤 高   摘    要");
        book.push_back(Space(24) + "m" + Space(9) + "m" + Space(8) + "m" + Space(7) + "m" + Space(12) + "m" + Space(10) +
                       "m" + Space(10) + "m");
        bookLines_ += 3;
    }

    void SokutenPrint()
    {
        book.push_back(Space(10) + "測点名 [ " + col10(station_) + " ]");
        bookLines_ += 1;
    }

    // Turning points get blanks in place of distances. A "W" row prints its reading even when
    // negative and adds the corrected depth; its 8 + 3 + 8 columns equal the 8 + 11 of other rows,
    // which keeps the later columns in line.
    void TenGyouPrint(const Point& p)
    {
        const bool turning = p.in.label == "H";
        const std::string blank8 = Space(8);
        std::string code = std::to_string(p.in.code), label;
        route::bas_RD_Kigou::CodeLabel(code, label, 3);
        std::string fore, depth;
        if (p.in.label == "W") {
            fore = num(p.in.foreSight) + Space(3);
            depth = num(p.correctedDepth);
        } else {
            fore = p.in.foreSight < kAbsent ? blank8 : num(p.in.foreSight);
            depth = Space(11);
        }
        book.push_back(Space(10) + col10(turning ? std::string("Htp") : p.in.label) +
                       (turning ? blank8 : num(p.in.distance)) + Space(2) + (turning ? blank8 : num(p.corrected)) +
                       Space(1) + (p.in.backSight >= kAbsent ? num(p.in.backSight) : blank8) + fore + Space(2) + depth +
                       Space(3) + (turning ? blank8 : num(p.section)) + Space(3) + num(p.elevation) + Space(3) + label);
        bookLines_ += 1;
    }

    // The check table counts its pages from 1 by itself, apart from the book's shared number.
    void SeidoPagePrint()
    {
        check.push_back(Space(100) + "Page" + route::rightNumber(checkPage_, 4));
        ++checkPage_;
        check.emplace_back();
        check.push_back(Space(43) + "深 浅 測 量 水 際 杭 精 度 管 理 表");
        check.emplace_back();
        check.push_back(Space(28) + "測点名      水際杭間距離   水際杭高低差   観測高低差    閉合差");
        check.push_back(Space(46) + "m" + Space(13) + "m" + Space(13) + "m" + Space(11) + "m");
        checkLines_ = 0;
    }

    void SeidoGyouPrint(const std::string& pile, const std::string& known, const std::string& observed,
                        const std::string& closure)
    {
        if (checkLines_ > kCheckLines) {
            check.emplace_back("\f");
            SeidoPagePrint();
        }
        check.push_back(Space(28) + col10(station_) + Space(4) + pile + Space(8) + known + Space(7) + observed +
                        Space(6) + closure);
        ++checkLines_;
    }

    route::ProfileOutcome& out_;
    std::string river_, station_;
    int bookLines_ = 0, checkLines_ = 0;
    int checkPage_ = 1;
    // Number of the block in its results header; it moves on only after a block is complete.
    int sequence_ = 1;
};

}  // namespace

route::ProfileOutcome K_SinsenKeisan(const std::filesystem::path& siteFolder)
{
    route::ProfileOutcome out;
    auto& g = site::gs();
    g.AbortFlag = 0;
    if (!text::findFile(siteFolder, kSoundingDataFile)) {
        out.abort = 10;
        out.notice = route::ProfileNotice{"エラー", "深浅測量の観測データがありません。\n\n「観測データ作成」からやり直してください。"};
        // Set here as well, because this return bypasses the assignment at the end.
        g.AbortFlag = out.abort;
        return out;
    }
    Run run(out);
    run.start();
    // The reader is created inside the try, so a failure while opening the file or reading the
    // river name is reported like one in a block.
    try {
        SoundingDataReader data(siteFolder);
        run.river(data.riverName());
        for (;;) {
            const std::optional<SoundingObservedBlock> b = data.next();
            if (!b) {
                run.finish();
                break;
            }
            run.block(*b);
        }
    } catch (const DataError& e) {
        // A data error goes to the user through the list and a notice, while a RuntimeError is
        // handed on in out.error.
        out.list.insert(out.list.end(), e.list.begin(), e.list.end());
        out.notice = route::ProfileNotice{"エラー", "測点名：[ " + run.station() + " ] データエラー  計算結果を参照してください。"};
        out.abort = 1;
    } catch (const text::RuntimeError& e) {
        out.error = e;
        out.abort = 1;
    }
    // What was written up to a stop stays, as far as it went.
    const std::pair<const char*, const std::vector<std::string>*> files[] = {
        {kBookFile, &run.book}, {kResultFile, &run.result}, {kCheckFile, &run.check}};
    // Each file has its own try, so one that cannot be written does not keep the others from being
    // written. The first error is kept, and one from the calculation goes before any from writing.
    for (const auto& [name, lines] : files) {
        try {
            text::atomicWriteLines(text::sitePath(siteFolder, name), *lines);
        } catch (const text::RuntimeError& e) {
            if (!out.error)
                out.error = e;
            out.abort = 1;
        }
    }
    g.AbortFlag = out.abort;
    return out;
}

}  // namespace zv::river::bas_K_SinsenKeisan
