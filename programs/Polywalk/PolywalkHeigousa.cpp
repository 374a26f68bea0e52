#include "PolywalkHeigousa.h"

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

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
    auto in = text::ItemReader::fromFile(*file);
    Tolerances t;
    for (int* v : {&t.T1, &t.T2, &t.Z1, &t.Z2, &t.Z3, &t.H1, &t.H2}) *v = in.integer();
    return t;
}

}  // namespace zv::polywalk
