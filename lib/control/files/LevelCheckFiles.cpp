/*
 * Formats, appends and reads back the check routes chosen for a levelling network, and stores
 * their results as fixed-size binary records. The line builders only return text; the caller
 * numbers the lines and appends them in file order: head, then for each check route its header,
 * route names and blank-name line, and last the end line. The reader finds values by their place
 * between commas, so builders and reader must change together. Results are instead replaced whole
 * on each write.
 */
#include "control/files/LevelCheckFiles.h"

#include "text/BinaryRecord.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::control {


namespace {

std::string number5(int lineNo) { return text::fun_Str_Format::Str_Format(std::to_string(lineNo), 5, 1); }

}  // namespace

std::vector<std::string> levelCheckHeadLines(std::string_view workName, int grade)
{
    // The reader takes the grade as the second item of the third line, so the comma after the
    // equals sign must stay.
    return {"      ※※  水準網の点検計算 データ作成  ※※   [ Level_TenkenData.dat ]",
            "作業名 ： " + std::string(workName), "  等級 =, " + std::to_string(grade)};
}

std::string levelCheckHeaderLine(int lineNo, int checkRouteNo, int kind)
{
    // The reader uses items 1 and 3, counted from 0: the route number and the kind. Any kind other
    // than 1 is written as 2.
    return number5(lineNo) + "," + text::fun_Str_Format::Str_Format(std::to_string(checkRouteNo), 6, 1) + ",点検路線 , " +
           (kind == 1 ? "1, 結合路線" : "2, 環閉合路線");
}

std::string levelCheckRouteLine(int lineNo, std::string_view routeName)
{
    // A blank name here would read back as the end of the check route.
    return number5(lineNo) + ", " + text::fun_Str_Format::Str_Format(routeName, 10, 0) + ",";
}

std::string levelCheckRouteEndLine(int lineNo) { return number5(lineNo) + ",           ,"; }

// Splits into five items with a blank second one, which is how the reader tells it from a route
// header.
std::string levelCheckDataEndLine(int lineNo) { return number5(lineNo) + ",,,,** DATA END **"; }

void appendLevelCheckData(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines)
{
    text::TextWriter out(siteFolder / kLevelCheckDataFile, text::TextWriter::Mode::Append);
    for (const auto& l : lines)
        out.line(l);
    out.close();
}

LevelCheckData readLevelCheckData(const std::filesystem::path& siteFolder)
{
    auto rows = text::RowReader::fromFile(text::sitePath(siteFolder, kLevelCheckDataFile));
    rows.wholeLine("見出し");
    rows.wholeLine("見出し");
    LevelCheckData data;
    data.grade = rows.row(2, "見出し").integer(1);
    // Check routes up to the data end, whose head holds no route number; a file that
    // ends before it has lost its last routes.
    for (;;) {
        const text::LineItems head = rows.row(2, "点検路線");
        // Only the end line holds no route number: a header cut short there is no end,
        // and would leave its check routes unchecked as though there were none.
        if (text::trimmed(head.raw(1)).empty()) {
            head.require(5);
            break;
        }
        LevelCheckRoute route;
        route.number = head.integer(1);
        // A header numbered 0 also ends the data; nothing after it is read.
        if (route.number == 0)
            break;
        route.kind = head.require(4).integer(3);
        for (;;) {
            const std::string name = rows.row(2, "点検路線").name(1);
            if (name.empty())
                break;
            // Tested before the push, so the 1000th name is kept and the 1001st throws.
            if (route.routes.size() >= static_cast<size_t>(kMaxCheckRouteRoutes))
                throw text::limitReachedAt(rows.fileName(), rows.line(),
                                           "点検路線の点は " + std::to_string(kMaxCheckRouteRoutes) + " 点まで");
            route.routes.push_back(name);
        }
        data.checkRoutes.push_back(std::move(route));
    }
    return data;
}

std::string encodeLevelCheckRecord(int16_t grade, const LevelCheckResult& r)
{
    text::RecordWriter w;
    w.i16(grade);
    w.i16(r.checkRouteNo);
    w.f64(r.distance);
    w.f64(r.closureMm);
    w.f64(r.limitMm);
    // Fills the record: 2 + 2 + 3 × 8 = 28 bytes, plus these 4 makes 32.
    w.i32(0);
    return w.bytes();
}

void writeLevelCheckResults(const std::filesystem::path& siteFolder, const LevelCheckResults& results)
{
    const auto grade = static_cast<int16_t>(results.grade);
    // The default result leaves all but the grade zero, so the grade is kept even with no check
    // routes.
    std::string bytes = encodeLevelCheckRecord(grade, {});
    for (const auto& r : results.routes)
        bytes += encodeLevelCheckRecord(grade, r);
    text::atomicWrite(siteFolder / kLevelCheckResultFile, bytes);
}

LevelCheckResults readLevelCheckResults(const std::filesystem::path& siteFolder)
{
    const std::string bytes = text::readBytes(text::sitePath(siteFolder, kLevelCheckResultFile));
    if (bytes.size() < static_cast<size_t>(kLevelCheckRecordBytes))
        throw text::badRecord(kLevelCheckResultFile, 1, "（ファイルがこのレコードの途中で終わっています）");
    LevelCheckResults out;
    out.grade = text::RecordReader(bytes).i16();
    // Starts past record 1. With 100 bytes, the records at 32 and 64 are read and the 4 left over
    // are ignored.
    for (size_t at = kLevelCheckRecordBytes; at + kLevelCheckRecordBytes <= bytes.size(); at += kLevelCheckRecordBytes) {
        text::RecordReader in(std::string_view(bytes).substr(at, kLevelCheckRecordBytes));
        // Steps over the grade repeated in each record to reach the route number.
        in.i16();
        LevelCheckResult r;
        r.checkRouteNo = in.i16();
        r.distance = in.f64();
        r.closureMm = in.f64();
        r.limitMm = in.f64();
        out.routes.push_back(r);
    }
    return out;
}

}  // namespace zv::control
