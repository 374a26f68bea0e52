/*
 * Formats the rows of a check-route file one at a time and reads a finished file back field by
 * field. The reader depends on the comma counts of the writers: five fields for a route row and
 * the end line, three for a point row and an end row. The caller supplies the running row numbers,
 * which the reader skips.
 */
#include "control/RouteFiles.h"

#include "calc/fun_Str_Format.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

namespace zv::control {

namespace {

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

// The type text has to bring a comma of its own ("1, 結合路線"), which makes the fifth field.
std::string routeRow(int lineNo, int routeNo, std::string_view typeText) {
    return r5(lineNo) + "," + r5(routeNo) + ",点検路線 , " + std::string(typeText);
}

std::string routePointRow(int lineNo, std::string_view name) {
    return r5(lineNo) + ", " + calc::fun_Str_Format::Str_Format(text::trimmed(name), 10, 0) + ",";
}

std::string routeEndRow(int lineNo) { return r5(lineNo) + ",           ,"; }

std::string routeFileEndLine(int lineNo) { return r5(lineNo) + ",,,,** DATA END **"; }

int routeNumberOf(std::string_view t) { return text::CInt(text::Val(t)); }

RouteFile readRouteFile(const std::filesystem::path& file, int maxRoutes) {
    auto in = text::ItemReader::fromFile(file);
    in.lineInput();
    in.lineInput();
    in.item();
    RouteFile f;
    f.grade = in.integer();
    for (;;) {
        CheckRoute r;
        in.item();
        r.number = in.integer();
        in.item();
        r.type = in.integer();
        in.item();
        // A route number of 0 ends the file; the end line leaves that field empty.
        if (r.number == 0) break;
        // Tested after a further route row was read, so exactly maxRoutes routes do not set
        // overflow.
        if (static_cast<int>(f.routes.size()) >= maxRoutes) {
            f.overflow = true;
            break;
        }
        for (;;) {
            in.item();
            std::string name = text::trimmed(in.item());
            in.item();
            if (name.empty()) break;
            r.points.push_back(std::move(name));
        }
        f.routes.push_back(std::move(r));
    }
    return f;
}

}  // namespace zv::control
