/*
 * Keeps the table of accuracy classes and moves a set of seven tolerances to and from its
 * three-row file. A class gives its values by name, while a set of values finds its class by the
 * key sum alone. The reader takes the rows in the order in which the writer lays them, so both
 * must change together.
 */
#include "PolywalkHeigousa.h"

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::polywalk {

const std::array<ToleranceClass, 6>& toleranceClasses() {
    static const std::array<ToleranceClass, 6> classes{{
        {"地積図根多角測量 甲一", {10, 15, 20, 4, 3000, 200, 50}},
        {"地積図根多角測量 甲二", {15, 20, 50, 6, 3000, 200, 50}},
        {"地積図根多角測量 甲三", {20, 30, 50, 10, 3000, 200, 50}},
        {"地積図根多角測量 乙一", {20, 45, 60, 15, 2000, 250, 50}},
        {"地積図根多角測量 乙二", {40, 55, 100, 20, 2000, 250, 50}},
        {"地積図根多角測量 乙三", {40, 65, 120, 25, 2000, 250, 50}},
    }};
    return classes;
}

std::string classNameOf(const Tolerances& t) {
    // The six keys are 49, 91, 110, 140, 215 and 250: 10 + 15 + 20 + 4 gives 49, the first class.
    // Z3, H1 and H2 play no part. The first match wins, so an added class needs a key of its own.
    for (const auto& c : toleranceClasses())
        if (c.values.classKey() == t.classKey()) return c.name;
    return kOtherClass;
}

std::optional<Tolerances> classValues(std::string_view name) {
    for (const auto& c : toleranceClasses())
        if (name == c.name) return c.values;
    return std::nullopt;
}

int toleranceValue(std::string_view text) { return text::CInt(text::Val(text)); }

void writeTolerances(const std::filesystem::path& siteFolder, const Tolerances& t) {
    auto n = [](int v) { return std::to_string(v); };
    text::atomicWriteLines(text::sitePath(siteFolder, kToleranceFile),
                           {n(t.T1) + "," + n(t.T2), n(t.Z1) + "," + n(t.Z2) + "," + n(t.Z3), n(t.H1) + "," + n(t.H2)});
}

std::optional<Tolerances> readTolerances(const std::filesystem::path& siteFolder) {
    const auto file = text::findFile(siteFolder, kToleranceFile);
    if (!file) return std::nullopt;
    // Three rows as writeTolerances lays them: T1, T2 / Z1, Z2, Z3 / H1, H2.
    auto in = text::RowReader::fromFile(*file);
    // A missing file is a normal none, but one that exists without content is an error.
    if (in.empty()) throw in.emptyFile();
    constexpr std::string_view kWhat = "許容範囲";
    Tolerances t;
    const text::LineItems angles = in.row(2, kWhat);
    t.T1 = angles.integer(0);
    t.T2 = angles.integer(1);
    const text::LineItems closures = in.row(3, kWhat);
    t.Z1 = closures.integer(0);
    t.Z2 = closures.integer(1);
    t.Z3 = closures.integer(2);
    const text::LineItems heights = in.row(2, kWhat);
    t.H1 = heights.integer(0);
    t.H2 = heights.integer(1);
    // The file holds these three rows only: a row more is a file of another layout (or
    // one edited out of shape), never three rows picked from it.
    while (!in.atEnd())
        if (!text::trimmed(in.wholeLine()).empty()) throw in.error("許容範囲の後に余分な行があります");
    return t;
}

}  // namespace zv::polywalk
