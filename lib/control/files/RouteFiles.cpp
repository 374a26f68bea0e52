/*
 * Builds the rows of the check-route files, appends them to disk and reads the routes back. The
 * row functions return plain strings and touch no file; routeRows joins them into one route and
 * moves the caller's row number on, so the next route or the end line carries on from there, and
 * appendRouteLines then writes the strings. readRouteFile goes the other way, closing a route at a
 * row without a name and the file at a route number of 0 or none. The grade and route type tables
 * are fixed lists that the name and code lookups walk through.
 */
#include "control/files/RouteFiles.h"

#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::control {

namespace {

// A longer text is cut, not widened, so the columns after it stay in place: 12 gives three blanks
// and "12", 123456 gives "12345".
std::string r5(int n) {
    const std::string t = std::to_string(n);
    return t.size() > 5 ? t.substr(0, 5) : text::padLeft(t, 5);
}

}  // namespace

std::vector<std::string> routeFileHeader(RouteFileKind kind, std::string_view workName, int gradeCode) {
    return {kind == RouteFileKind::Height ? "      ※※  標高の点検計算 データ作成  ※※   [ T_KouteiData.dat ]"
                                          : "      ※※  水平位置の点検計算 データ作成  ※※   [ T_SuiheiData.dat ]",
            "作業名 ： " + std::string(workName), "  等級 =, " + std::to_string(gradeCode)};
}

std::string routeRow(int lineNo, int routeNo, std::string_view typeText) {
    // A route number of more than 5 characters (below -9999) would be cut to another one.
    const std::string number = std::to_string(routeNo);
    // 99999 and -9999 just fill the 5 characters and pass; 100000 and -10000 have 6 and throw
    // here, before r5 could turn them into 10000 and -1000.
    if (number.size() > 5)
        throw text::RuntimeError(text::err::Overflow,
                                 "点検路線「" + number + "」の路線番号が大きすぎて 5 桁の欄に書けません。");
    return r5(lineNo) + "," + r5(routeNo) + ",点検路線 , " + std::string(typeText);
}

// Trimming comes before the fit, so leading blanks do not use up part of the 10 columns.
std::string routePointRow(int lineNo, std::string_view name) {
    return r5(lineNo) + ", " + text::fun_Str_Format::Str_Format(text::trimmed(name), 10, 0) + ",";
}

// The blank name is what stops the point loop of readRouteFile, so it must stay blank.
std::string routeEndRow(int lineNo) { return r5(lineNo) + ",           ,"; }

// The second item is empty, which readRouteFile takes as route number 0, the end of the file.
std::string routeFileEndLine(int lineNo) { return r5(lineNo) + ",,,,** DATA END **"; }

const std::vector<RouteGrade>& routeGrades() {
    static const std::vector<RouteGrade> grades{
        {1, "１級 基準点測量", false},   {2, "２級 基準点測量", false},   {3, "３級 基準点測量", false},
        {4, "４級 基準点測量", false},   {20, "地籍 図根三角測量", true}, {21, "甲１ 図根多角測量", true},
        {22, "甲２ 図根多角測量", true}, {23, "甲３ 図根多角測量", true}, {24, "乙１ 図根多角測量", true},
        {25, "乙２ 図根多角測量", true}, {26, "乙３ 図根多角測量", true}};
    return grades;
}

std::string routeGradeName(int code) {
    for (const auto& g : routeGrades())
        if (g.code == code) return g.name;
    return {};
}

int routeGradeOf(std::string_view publicText, std::string_view cadastralText) {
    int code = 0;
    // The loop does not stop at a match. The cadastral rows follow the public ones in the table,
    // so with "１級 基準点測量" and "甲１ 図根多角測量" the code is first 1, then 21. Reordering the table would
    // change which text wins.
    for (const auto& g : routeGrades())
        if (g.name == (g.cadastral ? cadastralText : publicText)) code = g.code;
    return code;
}

// The file text holds a comma of its own: "1, 結合路線" fills two items of the route row, and
// readRouteFile takes the code from the first of them, item 3. Each file text must therefore begin
// with the code of its row.
const std::vector<RouteType>& routeTypes(RouteFileKind kind) {
    static const std::vector<RouteType> height{
        {1, "１．結合路線", "1, 結合路線", "＊ 起点、節点 ・ ・ ・ 、終点の順に入力してください。"},
        {2, "２．閉合路線", "2, 閉合路線", "＊ 起点、節点 ・ ・ ・ 、起点の順に入力してください。"},
        {0, "０．開放路線", "0, 開放路線", "＊ 起点、節点 ・ ・ ・ 、節点の順に入力してください。"}};
    static const std::vector<RouteType> horizontal{
        {1, "１．結合路線", "1, 結合路線", "＊ 後視点、起点、節点 ・ ・ ・ 、終点、前視点の順に入力してください。"},
        {2, "２．閉合路線", "2, 閉合路線", "＊ 後視点、起点、節点 ・ ・ ・ 、起点、後視点の順に入力してください。"},
        {3, "３．結合方向取付（片方）", "3, 方向角取付（片方）", "＊ 後視点、起点、節点 ・ ・ ・ 、終点の順に入力してください。"},
        {4, "４．結合方向取付（無し）", "4, 方向角取付（無し）", "＊ 起点、節点 ・ ・ ・ 、終点の順に入力してください。"},
        {0, "０．開放路線", "0, 開放路線", "＊ 後視点、起点、節点 ・ ・ ・ 、節点の順に入力してください。"}};
    return kind == RouteFileKind::Height ? height : horizontal;
}

std::vector<std::string> routeRows(int& lineNo, int routeNo, std::string_view typeText,
                                   const std::vector<std::string>& names) {
    // With lineNo 1 and the names K1, K2 and a blank, the rows are numbered 1 (route), 2, 3
    // (points) and 4 (end), and lineNo comes back as 5.
    std::vector<std::string> rows{routeRow(lineNo++, routeNo, typeText)};
    for (const auto& name : names) {
        // A blank name ends the list even when names follow it. Written as a row, it would close
        // the route for the reader, and the names after it would be read as route rows.
        if (text::trimmed(name).empty()) break;
        rows.push_back(routePointRow(lineNo++, name));
    }
    rows.push_back(routeEndRow(lineNo++));
    return rows;
}

void appendRouteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    bool newLineFirst = false;
    if (const auto found = text::findFile(file.parent_path(), file.filename().string())) {
        const std::string bytes = text::readBytes(*found);
        // Either half of a line end counts as one. An empty or missing file needs none, and a line
        // end there would put a blank line before the banner.
        newLineFirst = !bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r';
    }
    text::TextWriter writer(file, text::TextWriter::Mode::Append);
    if (newLineFirst) writer.line();
    for (const auto& l : lines) writer.line(l);
    writer.close();
}

int routeNumberOf(std::string_view t) { return text::CInt(text::Val(t)); }

// The grade line, then the routes, each a route row (line, route number, its tag, the
// type and its name) and a point row a point (line, name) up to a row without a name; a
// route row of route number 0 or none (the end line) ends the file. A file that ends
// before its end line, inside a route, is refused.
RouteFile readRouteFile(const std::filesystem::path& file, int maxRoutes) {
    auto in = text::RowReader::fromFile(file);
    if (in.empty()) throw in.emptyFile();
    // The banner and the work name are passed over as whole lines, so a comma in a work name does
    // no harm.
    in.wholeLine("見出し");
    in.wholeLine("見出し");
    RouteFile f;
    // The grade line is split at its comma: "  等級 =, 3" has the caption as item 0 and the grade 3
    // as item 1.
    f.grade = in.row(2, "見出し").integer(1);
    for (;;) {
        const text::LineItems head = in.row(4, "路線");
        CheckRoute r;
        // The end line has an empty item here, so emptiness is tested before the text is read as a
        // number.
        r.number = head.text(1).empty() ? 0 : head.integer(1);
        if (r.number == 0) break;
        r.type = head.integer(3);
        // Tested after the end line check, so a file with exactly maxRoutes routes does not
        // overflow. With maxRoutes 2, the third route row sets the flag, and its points stay
        // unread.
        if (static_cast<int>(f.routes.size()) >= maxRoutes) {
            f.overflow = true;
            break;
        }
        // An end row straight after the route row gives a route without points, which is kept. The
        // row numbers in item 0 are not looked at.
        for (;;) {
            const text::LineItems point = in.row(2, "路線");
            std::string name = point.name(1);
            if (name.empty()) break;
            r.points.push_back(std::move(name));
        }
        f.routes.push_back(std::move(r));
    }
    return f;
}

}  // namespace zv::control
