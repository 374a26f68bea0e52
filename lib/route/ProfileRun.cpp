/*
 * Turns a levelling closure into whole-millimetre corrections, formats the number, height and
 * difference fields of the result pages, and holds the output files of one computation. A closure
 * passes through closureMillimetres first, and its integer result is what setupCorrections spreads
 * over the setups. Text for the files gathers in the writers until close hands it over in one
 * atomic write, or discard drops it. After either call the writers are gone and must not be
 * indexed again.
 */
#include "route/ProfileRun.h"

#include "calc/fun_Dbl_Format2.h"
#include "site/PageHeader.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <cstdio>

namespace zv::route {

std::string rightNumber(int n, int width)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%*d", width, n);
    return buf;
}

std::optional<double> presentValue(double v)
{
    return v >= 0.0001 || v <= -0.0001 ? std::optional<double>(v) : std::nullopt;
}

std::string heightColumn(std::optional<double> v)
{
    return v ? calc::fun_Dbl_Format2::Dbl_Format2(*v, 11, 3) : text::Space(11);
}

std::string nextPageLine(int& page)
{
    const std::string line = site::pageNumberLine(static_cast<int16_t>(page));
    page = page >= 9999 ? 0 : page + 1;
    return line;
}

void resultsTableHead(text::TextWriter& f, int& page, const std::string& title, const std::string& route)
{
    f.line(nextPageLine(page));
    f.line();
    f.line(title);
    f.line();
    f.line("                   路線名 ： " + route);
    f.line("                                                                   杭     頭     高");
    f.line("                   測   点            追加距離     地盤高     往 路      復 路      平 均    備  考");
    f.line("                                          m           m         m          m          m");
}

int closureMillimetres(double closure)
{
    // The hair is added to the magnitude, so both signs are cut alike: -0.0057 m gives -5.
    const double mm = std::floor(std::fabs(closure) * 1000 + 0.000000001);
    // Written as a negated "less than" so that NaN, which fails every comparison, also raises.
    if (!(mm < 2147483647.0))
        throw text::RuntimeError::of(text::err::Overflow);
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
    // Each correction is the step between two rounded running totals, so the steps sum to the last
    // total, the closure itself. For 5 mm over 3 setups the totals are 2, 3 and 5.
    for (int j = 1; j <= setups; ++j)
        corrections.push_back(static_cast<int>(std::floor(a * j + 0.5) - std::floor(a * (j - 1) + 0.5)) * sign);
    return corrections;
}

std::string differenceText(double forward, double back, int tolerance)
{
    if (back < 0.0001 && back > -0.0001)
        return text::Space(8) + text::Space(5) + text::Space(2);
    const double d = forward - back;
    // A difference beyond the millimetre count (heights far beyond any survey's) fails any
    // tolerance: marked so, never converted.
    const bool fails = !(std::fabs(d * 1000) < 2147483647.0) || std::abs(static_cast<int>(text::CLng(d * 1000))) > tolerance;
    return calc::fun_Dbl_Format2::Dbl_Format2(d, 10, 3) + text::Space(5) + (fails ? "×" : "○");
}

ProfileWriters::ProfileWriters(const std::filesystem::path& siteFolder, const std::vector<std::string>& names)
{
    for (const auto& name : names) {
        // Both vectors grow together; close pairs path and writer by index.
        paths_.push_back(text::sitePath(siteFolder, name));
        files_.push_back(std::make_unique<text::TextWriter>(paths_.back()));
    }
}

ProfileWriters::~ProfileWriters()
{
    // Reached without close or discard, this still writes the files; a failure here is swallowed,
    // since a destructor must not throw.
    try {
        close();
    } catch (...) {
    }
}

void ProfileWriters::discard()
{
    for (auto& f : files_) {
        if (f)
            f->discard();
        // The emptied slot keeps the destructor's close from writing the file after all.
        f.reset();
    }
}

text::TextWriter& ProfileWriters::operator[](size_t i) { return *files_.at(i); }

void ProfileWriters::close(std::vector<text::FileBytes> companions)
{
    std::vector<text::FileBytes> news;
    for (size_t i = 0; i < files_.size(); ++i) {
        if (!files_[i])
            continue;
        news.push_back({paths_[i], files_[i]->release()});
        // Emptied before the write, so a failed write is not tried again by the destructor.
        files_[i].reset();
    }
    for (text::FileBytes& f : companions)
        news.push_back(std::move(f));
    if (!news.empty())
        text::atomicWriteAll(news);
}

}  // namespace zv::route
