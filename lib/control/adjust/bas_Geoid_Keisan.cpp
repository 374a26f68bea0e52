/*
 * Computes geoid heights for a list of points and their mean, by two routes. GeoidCalculation
 * reads a point file, converts plane coordinates to packed latitude and longitude when the mode is
 * not 0, looks up two models per point and passes the points to Run, which owns the report writers
 * and paging. MeanOfTypedGeoidHeights does no lookup: it averages heights already held in the
 * known-point table. Both reset the shared page number in site::gs() before printing their first
 * page head. The mean file is dealt with last, once the reports are closed.
 */
#include "control/adjust/bas_Geoid_Keisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Hr.h"
#include "calc/sub_XY_BL.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/PointNames.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>
#include <memory>
#include <optional>

namespace zv::control::bas_Geoid_Keisan {

namespace {

std::string plain(double v, int width, int decimals) { return calc::fun_Dbl_Format2::Dbl_Format2(v, width, decimals); }
std::string grouped(double v, int width, int decimals) { return calc::fun_Dbl_Format::Dbl_Format(v, width, decimals); }
bool isNoData(double v) { return std::fabs(v - geoid::NoData) <= 0.0001; }

// Decimal degrees packed d.mmss with the seconds rounded to 4 decimals and carried.
double packed4(double degrees) {
    const auto h = calc::sub_HmsCut::HmsCut(degrees, 4);
    // Packs the magnitude first and puts the sign back from the input, since a degree part of 0
    // cannot carry one: -0.5 degrees gives D 0, M 30, packed 0.30, returned as -0.30. Likewise 35°
    // 30′ 15.5″ becomes 35 + 0.30 + 0.00155 = 35.30155.
    const double p = std::abs(h.D) + h.M / 100.0 + h.S / 10000.0;
    return degrees < 0 ? -p : p;
}

// Degrees (in `degreeWidth`), minutes (3) and seconds (8, 4 decimals) of a packed angle.
std::string angleText(double packed, int degreeWidth) {
    // The result is degreeWidth + 11 columns wide, so a caller lines up under its column heads by
    // choosing degreeWidth alone.
    const auto h = calc::sub_Hr::Hr(packed);
    return text::padLeft(std::to_string(h.D), degreeWidth) + text::padLeft(std::to_string(h.M), 3) +
           grouped(h.S, 8, 4);
}

std::string modelLine(const std::string& version) {
    const std::string t = "ジオイド・モデル：" + version;
    // Pads on the left so that the title ends at column 108 as Str_Length measures it; a longer
    // title gets no padding, as Space must not be given a negative count.
    return text::Space(std::max(0, 108 - text::fun_Str_Length::Str_Length(t))) + t;
}

// A point given by plane coordinates as latitude and longitude, packed d.mmss as the
// report prints them and the model lookup takes them.
struct PackedPosition {
    double lat = 0, lon = 0;
};
// The rounding to 4 decimals of a second happens here, before the lookup, so the geoid height
// belongs to exactly the position that is printed.
PackedPosition packedPosition(int system, double X, double Y) {
    const auto bl = calc::sub_XY_BL::XY_BL(system, X, Y);
    return {packed4(bl.B), packed4(bl.L)};
}

const char* const kPlaneHead[] = {
    "                                                                                         基準面 ジオイド高＋",
    "            測点名            Ｘ           Ｙ         緯　度         経　度   ジオイド高 補正量 基準面補正量",
    "                               m            m       ° ′ ″        ° ′ ″       m        m         m"};

// A point starts as outside the models and becomes inside only when both lookups return a value.
// With either one missing, sum() returns the NoData marker itself, so callers test inside() before
// adding it to a total.
struct Point {
    std::string name;
    double X = 0, Y = 0, lat = 0, lon = 0;  // lat, lon packed d.mmss
    double N = geoid::NoData, correction = geoid::NoData;
    bool inside() const { return !isNoData(N) && !isNoData(correction); }
    double sum() const { return inside() ? N + correction : geoid::NoData; }
};

// Holds the open outputs of one calculation and the paging of its reports. A null writer means
// that output was not asked for, so each use tests its pointer first. The models are kept by
// reference and must outlive the Run.
class Run {
public:
    // Opens the files and prints the first page heads at once, so the page number must be set
    // before a Run is built. The mean report is opened only for plane coordinates (mode not 0),
    // and any decimals value other than 4 prints with 3.
    Run(const Outputs& o, const Models& m, int mode, int decimals) : models_(m), mode_(mode), four_(decimals == 4) {
        if (!o.report.empty()) report_ = std::make_unique<text::TextWriter>(o.report);
        if (!o.pointGeoids.empty()) kekka_ = std::make_unique<text::TextWriter>(o.pointGeoids);
        if (mode_ != 0 && !o.meanReport.empty()) mean_ = std::make_unique<text::TextWriter>(o.meanReport);
        for (auto* w : {report_.get(), mean_.get()})
            if (w) w->line();
        reportHead();
        meanHead();
    }

    void reportHead() {
        if (!report_) return;
        site::sub_PageSokutiPrint::PageSokutiPrint(*report_);
        report_->line("                                             ジ　オ　イ　ド　高　の　計　算");
        report_->line();
        report_->line();
        report_->line(modelLine(models_.version));
        if (mode_ != 0) {
            report_->line("            座標系 ：" + text::padLeft(std::to_string(mode_), 3));
            for (const char* l : kPlaneHead) report_->line(l);
        } else {
            report_->line();
            report_->line("                                                                                              ジオイド高＋");
            report_->line("               測点名            緯　度             経　度       ジオイド高   基準面補正量    基準面補正量");
            report_->line("                               ° ′ ″            ° ′ ″          m             m                m");
        }
    }
    // Counts its pages in meanPage_, apart from the page number in site::gs(), so the two reports
    // number their pages independently.
    void meanHead() {
        if (!mean_) return;
        mean_->line(text::Space(100) + "Page" + text::padLeft(std::to_string(meanPage_++), 4));
        mean_->line(text::Space(98) + "世界測地系");
        mean_->line("                                         平　均　ジ　オ　イ　ド　高　の　計　算");
        mean_->line();
        mean_->line(modelLine(models_.version));
        mean_->line("            座標系 ：" + text::padLeft(std::to_string(mode_), 3));
        for (const char* l : kPlaneHead) mean_->line(l);
    }

    void print(const Point& p, std::vector<std::string>& list) {
        const double sum = p.sum();
        if (mode_ != 0) {
            // The test comes before the row is written, so a page that is exactly full is not
            // followed by an empty one. lines_ starts at 1 and grows by one a point: after 38
            // points it is 39, and the 39th point opens the next page. Both reports break together
            // because they share this counter.
            if (lines_ > 38) {
                for (auto* w : {report_.get(), mean_.get()})
                    if (w) w->line("\f");
                reportHead();
                meanHead();
                lines_ = 1;
            }
            const std::string line = text::Space(12) + Name10(p.name) + grouped(p.X, 13, 3) + grouped(p.Y, 13, 3) +
                                     angleText(p.lat, 4) + angleText(p.lon, 5) +
                                     (four_ ? plain(p.N, 9, 4) : plain(p.N, 8, 3)) +
                                     (four_ ? plain(p.correction, 9, 4) : plain(p.correction, 9, 3)) +
                                     (four_ ? plain(sum, 10, 4) : plain(sum, 10, 3));
            if (report_) report_->line(line);
            if (mean_) mean_->line(line);
        } else {
            // Latitude and longitude pages hold 40 points, and only the main report exists in this
            // mode.
            if (lines_ > 40 && report_) {
                report_->line("\f");
                reportHead();
                lines_ = 1;
            }
            if (report_)
                report_->line(text::Space(15) + Name10(p.name) + text::Space(1) + angleText(p.lat, 5) + text::Space(4) + angleText(p.lon, 5) +
                              (four_ ? plain(p.N, 12, 4) : plain(p.N, 11, 3)) + plain(p.correction, 14, four_ ? 4 : 3) +
                              text::Space(3) + plain(sum, 14, four_ ? 4 : 3));
        }
        ++lines_;
        // The result list gets a row for every point; one outside the models shows the NoData
        // marker as its value, and the text after it says so.
        list.push_back(text::Space(3) + Name10(p.name) + (four_ ? plain(sum, 11, 4) : plain(sum, 10, 3)) +
                       (p.inside() ? "" : "     無効領域"));
    }

    // Leaves out points outside the models, so that the NoData marker never reaches this file as
    // if it were a height.
    void kekka(const Point& p) {
        if (kekka_ && p.inside()) kekka_->line(text::writeItems({text::trimmed(p.name), p.sum()}));
    }

    // Writes the closing rule and the mean, with 8 blanks in place of the number when no point
    // could be averaged. The mean has 3 decimals even when the rows above have 4. The writer stays
    // open until close().
    void closeMean(std::optional<double> mean) {
        if (mean_) {
            mean_->line(text::Space(91) + "----------------");
            mean_->line(text::Space(92) + "平均値" + (mean ? grouped(*mean, 8, 3) : std::string(8, ' ')));
        }
    }

    void close() {
        for (auto* w : {report_.get(), kekka_.get(), mean_.get()})
            if (w) w->close();
    }

private:
    const Models& models_;
    int mode_;
    bool four_;
    // Number of the next row on the current page, starting at 1; print() alone advances and resets
    // it.
    int lines_ = 1;
    int meanPage_ = 1;
    std::unique_ptr<text::TextWriter> report_, kekka_, mean_;
};

}  // namespace

// The mode line, a head, then a point row a point (number, name, X, Y) up to a row
// without a name (the end line); a file that ends before it is refused. Latitudes and
// longitudes are checked where they are read, so that one the angle conversion cannot
// hold is refused naming its line rather than raising the overflow in the model lookup.
// Plane coordinates are converted where they are read for the same reason: a position
// the projection or the angle conversion of its latitude and longitude cannot take (a
// hand-edited Y of 1e8 m) is no point of its system, refused at its line.
GeoidPointFile readGeoidPointFile(const std::filesystem::path& file) {
    constexpr std::string_view kWhat = "ジオイド計算データ";
    auto in = text::RowReader::fromFile(file);
    if (in.empty()) throw in.emptyFile();
    // The two lines passed over are the title and the work name, as knownPointGeoidDataLines
    // writes them. The mode is the first item of the third line, and the column heads follow it on
    // that same line.
    in.wholeLine(kWhat);
    in.wholeLine(kWhat);
    GeoidPointFile f;
    f.mode = in.row(1, kWhat).integer(0);
    // Reading ends at the row without a name or once kMaxPoints points are held, whichever comes
    // first; later rows are not looked at.
    while (static_cast<int>(f.points.size()) < kMaxPoints) {
        const text::LineItems items = in.row(4, kWhat);
        GeoidPoint p;
        p.name = items.name(1);
        // Leaves before the coordinates are parsed, because the end line has blanks in their
        // place.
        if (p.name.empty()) break;
        p.a = items.plainNumber(2);
        p.b = items.plainNumber(3);
        if (f.mode == 0) {
            // In mode 0 the two values are already packed latitude and longitude, so they are
            // checked as angles and kept as read.
            text::packedAngleItem(p.a, items.raw(2), items.fileName(), items.lineNumber(), 2);
            text::packedAngleItem(p.b, items.raw(3), items.fileName(), items.lineNumber(), 3);
        } else {
            // A trial conversion whose results are dropped: only whether it throws matters.
            // GeoidCalculation converts the stored X and Y again when it builds its points.
            try {
                const auto at = packedPosition(f.mode, p.a, p.b);
                calc::sub_Hr::Hr(at.lat);
                calc::sub_Hr::Hr(at.lon);
            } catch (const text::RuntimeError& e) {
                // Only the three arithmetic faults that unusable coordinates can cause are turned
                // into a bad-line error; any other error passes on unchanged.
                if (e.number() != text::err::Overflow && e.number() != text::err::DivisionByZero &&
                    e.number() != text::err::InvalidCall)
                    throw;
                throw text::badLine(items.fileName(), items.lineNumber(),
                                    "（Ｘ「" + text::trimmed(items.raw(2)) + "」、Ｙ「" + text::trimmed(items.raw(3)) +
                                        "」が座標の範囲を超えています）");
            }
        }
        f.points.push_back(std::move(p));
    }
    return f;
}

// Builds the text that readGeoidPointFile reads back. The area number stands where the reader
// takes its mode, so it must not be 0, or X and Y would be read as latitude and longitude.
std::vector<std::string> knownPointGeoidDataLines(const std::string& workName, int areaNo,
                                                  const std::vector<KnownPointRow>& picks) {
    std::vector<std::string> lines = {"      ※※  既知点ジオイド計算 データ作成  ※※   [ T_KititenGeoid_Data.dat ]",
                                      "作業名 ： " + workName,
                                      text::padLeft(std::to_string(areaNo), 3) +
                                          ", 測点名    ,       Ｘ      ,       Ｙ      ,"};
    int k = 1;
    for (const auto& p : picks)
        lines.push_back(text::padLeft(std::to_string(k++), 3) + ", " + Name10(p.name) + "," + plain(p.X, 15, 3) + "," +
                        plain(p.Y, 15, 3) + ",");
    lines.push_back(text::padLeft(std::to_string(k), 3) + ",           ,               , ** DATA END **,");
    return lines;
}

// Reads the whole file and finishes every lookup before Run opens an output, so a refused line or
// a failed lookup leaves the earlier result files as they were. Points outside the models are
// still printed, but are named in result.outside and kept out of the mean.
Result GeoidCalculation(const std::filesystem::path& pointFile, const Outputs& outputs, const Models& models,
                        int coordDecimals, std::vector<std::string>& list) {
    if (!models.geoid || !models.correction) throw text::RuntimeError::of(text::err::InvalidCall);
    site::gs().PageNo = 1;
    const GeoidPointFile in = readGeoidPointFile(pointFile);

    std::vector<Point> points;
    for (const auto& g : in.points) {
        Point p;
        p.name = g.name;
        if (in.mode != 0) {
            p.X = g.a;
            p.Y = g.b;
            const auto at = packedPosition(in.mode, g.a, g.b);
            p.lat = at.lat;
            p.lon = at.lon;
        } else {
            p.lat = g.a;
            p.lon = g.b;
        }
        // The lookup takes longitude first, then latitude, both packed d.mmss.
        p.N = geoid::GeoidHeight(*models.geoid, p.lon, p.lat);
        p.correction = geoid::GeoidHeight(*models.correction, p.lon, p.lat);
        points.push_back(std::move(p));
    }

    Run run(outputs, models, in.mode, coordDecimals);
    list.push_back("");
    list.push_back(" ジオイド高 計算結果");
    list.push_back("");
    list.push_back("              ジオイド高＋");
    list.push_back(" 測点名       基準面補正量");
    list.push_back("                   m");

    Result result;
    result.points = static_cast<int>(points.size());
    double total = 0;
    int inside = 0;
    for (const auto& p : points) run.kekka(p);
    for (const auto& p : points) {
        run.print(p, list);
        if (p.inside()) {
            total += p.sum();
            ++inside;
        } else {
            result.outside.push_back(text::trimmed(p.name));
        }
    }
    std::optional<double> mean;
    // Stays unset when no point is inside, which avoids a division by zero and lets the later
    // steps tell "no mean" from a mean of 0.
    if (inside > 0) mean = total / inside;
    if (in.mode != 0) run.closeMean(mean);
    run.close();

    // Only plane-coordinate runs touch the mean file; in mode 0 an existing one is left alone. The
    // second item is 2 here and 1 when MeanOfTypedGeoidHeights writes the file.
    if (in.mode != 0 && mean && !outputs.meanGeoid.empty()) {
        text::atomicWriteLines(outputs.meanGeoid, {grouped(*mean, 8, 3) + ",2"});
        result.meanWritten = true;
    } else if (in.mode != 0 && !outputs.meanGeoid.empty()) {
        // An old mean must not outlive a run that could form none.
        text::removeFile(outputs.meanGeoid);
    }
    // Set in mode 0 as well, although no file is written then; meanWritten tells the caller
    // whether the file holds this value.
    if (mean) result.mean = *mean;
    if (!result.outside.empty()) {
        list.push_back("");
        list.push_back(" ジオイド・モデルの範囲外の点があります。");
        list.push_back(" その点はジオイド高を求めず、平均から除きました。");
    }
    list.push_back("");
    list.push_back(" ジオイド高の計算が正常終了しました。");
    list.push_back("");
    return result;
}

namespace {

void PrintTypedPageHead(text::TextWriter& report) {
    site::sub_PageSokutiPrint::PageSokutiPrint(report);
    report.line("                                             平 均 ジ オ イ ド 高 の 計 算");
    report.line();
    report.line();
    report.line("                       No        測点名                                         ジオイド高");
    report.line(text::Space(52) + "　" + text::Space(31) + "m");
}

}  // namespace

// Averages the heights stored in the table for the picked points, without weights; a point picked
// twice is printed and counted twice. The collected pointers refer into the table, which must stay
// unchanged during the call.
double MeanOfTypedGeoidHeights(const std::filesystem::path& siteFolder, const std::vector<KnownPointRow>& table,
                               const std::vector<std::string>& picks) {
    // Every pick is resolved before a file is touched, so a bad pick changes nothing.
    std::vector<const KnownPointRow*> points;
    for (const auto& pick : picks) {
        const KnownPointRow* p = findKnownPoint(table, pick);
        if (!p) throw text::RuntimeError::of(text::err::Subscript);
        points.push_back(p);
    }
    // An empty selection is refused here, before the writers are opened, rather than at the
    // division further down.
    if (points.empty()) throw text::RuntimeError::of(text::err::DivisionByZero);

    site::gs().PageNo = 1;
    text::TextWriter kekka(siteFolder / kPointGeoidFile);
    text::TextWriter report(siteFolder / kMeanReportFile);
    report.line();
    PrintTypedPageHead(report);
    double sum = 0;
    int lineCount = 1;
    for (size_t i = 0; i < points.size(); ++i) {
        // Gives 40 rows a page: the count is 41 when the 41st point arrives, so a new head is
        // printed first and the count starts again at 1. The row number comes from i and runs on
        // across pages.
        if (lineCount > 40) {
            report.line("\f");
            PrintTypedPageHead(report);
            lineCount = 1;
        }
        const KnownPointRow& p = *points[i];
        report.line(text::Space(22) + text::padLeft(std::to_string(i + 1), 3) + text::Space(8) + Name10(p.name) + text::Space(31) +
                    grouped(p.geoidHeight, 15, 3));
        // Adds the height as stored, not the 3-decimal text, so rounding takes place only once,
        // when the mean is printed.
        sum += p.geoidHeight;
        kekka.line(text::writeItems({Name10(p.name), p.geoidHeight}));
        ++lineCount;
    }
    const double mean = text::checkedDiv(sum, static_cast<double>(points.size()));
    report.line(text::Space(73) + std::string(18, '-'));
    report.line(text::Space(74) + "平均値" + grouped(mean, 9, 3));
    kekka.close();
    report.close();
    // Written last, after both reports are closed, so an error thrown earlier leaves the previous
    // mean file in place. The caller gets the unrounded mean, while the file holds 3 decimals.
    text::atomicWriteLines(siteFolder / kMeanGeoidFile, {grouped(mean, 9, 3) + ",1"});
    return mean;
}

}  // namespace zv::control::bas_Geoid_Keisan
