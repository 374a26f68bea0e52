#include "section/ProfileRun.h"

#include <cmath>

#include "calc/fun_Dbl_Format2.h"
#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::section {

int closureMillimetres(double closure)
{
    const double mm = std::floor(std::fabs(closure) * 1000 + 0.000000001);
    return static_cast<int>(closure < 0 ? -mm : mm);
}

std::vector<int> setupCorrections(int closureMm, int setups)
{
    std::vector<int> corrections;
    if (setups <= 0)
        return corrections;
    const double p = -static_cast<double>(closureMm) / setups;
    const double a = std::fabs(p);
    const int sign = p < 0 ? -1 : (p > 0 ? 1 : 0);
    for (int j = 1; j <= setups; ++j)
        corrections.push_back(static_cast<int>(std::floor(a * j + 0.5) - std::floor(a * (j - 1) + 0.5)) * sign);
    return corrections;
}

std::string differenceText(double forward, double back, int tolerance)
{
    if (back < 0.0001 && back > -0.0001)
        return text::Space(8) + text::Space(5) + text::Space(2);
    const double d = forward - back;
    const int mm = std::abs(static_cast<int>(text::CLng(d * 1000)));
    return calc::fun_Dbl_Format2::Dbl_Format2(d, 10, 3) + text::Space(5) + (mm > tolerance ? "×" : "○");
}

ProfileWriters::ProfileWriters(const std::filesystem::path& siteFolder, const std::vector<std::string>& names)
{
    for (const auto& name : names)
        files_.push_back(std::make_unique<text::TextWriter>(text::sitePath(siteFolder, name)));
}

ProfileWriters::~ProfileWriters()
{
    try {
        close();
    } catch (...) {
    }
}

text::TextWriter& ProfileWriters::operator[](size_t i) { return *files_.at(i); }

void ProfileWriters::close()
{
    std::optional<RuntimeError> first;
    for (auto& f : files_) {
        if (!f)
            continue;
        try {
            f->close();
        } catch (const RuntimeError& e) {
            if (!first)
                first = e;
        }
        f.reset();
    }
    if (first)
        throw *first;
}

}  // namespace zv::section
