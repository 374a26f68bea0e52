/*
 * Measures the part of a site's sections that lies below a height, and turns the lines gathered
 * during a run into files. Sections are read, measured and handed to the callback one at a time,
 * so the sweep itself keeps nothing between them. A Stop or RuntimeError raised in the sweep
 * passes through to its caller, whereas the finishing step catches a RuntimeError and puts it in
 * the outcome.
 */
#include "hydraulics/LevelSweep.h"

#include "river/bas_K_DataRead.h"
#include "river/bas_K_Hata.h"
#include "river/RivsectionKekkaFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::hydraulics::level_sweep {

namespace {

// The area routine closes the section with a wall at either end, so a station holds
// at most this many points.
constexpr int kMaxSectionPoints = 998;

}  // namespace

void Sweep(const std::filesystem::path& siteFolder, const std::function<double(double TD)>& height,
           const std::function<void(const SweptSection&)>& each)
{
    river::SectionResultReader results(siteFolder);
    while (const std::optional<river::SectionStationHeader> h = results.nextHeader()) {
        if (h->name.empty())
            break;
        SweptSection s;
        s.name = h->name;
        s.TD = h->addedDistance;
        s.H = height(s.TD);
        // Reads from the same reader as nextHeader, so it must follow the call that returned this
        // station's header.
        const river::bas_K_DataRead::StationPoints st = river::bas_K_DataRead::K_DataRead(h->name, results);
        const std::string hata = river::bas_K_Hata::K_Hata(h->name, st.nHata1, st.nHata2);
        if (!hata.empty())
            throw Stop{{river::bas_K_Hata::kTitle, hata}};
        if (st.nTen > kMaxSectionPoints)
            throw text::limitReached("測点 " + h->name + " の断面の点は " + std::to_string(kMaxSectionPoints) + " 点まで",
                                     std::to_string(st.nTen) + " 点あります");
        s.z = st.dsaisin;
        // A height equal to the lowest bed counts as dry: `wet` keeps its zeros, and the section
        // is still handed on.
        if (s.H > s.z)
            s.wet = river::sub_K_Area::K_Area(st.dXY, st.nHata1, st.nHata2, s.H, s.z);
        each(s);
    }
}

std::optional<double> StepBelow(const std::vector<double>& levels)
{
    const size_t n = levels.size();
    if (n < 2)
        return std::nullopt;
    // Levels 12.0 then 11.5 have a step of 0.5, which gives 11.0.
    return levels[n - 1] - (levels[n - 2] - levels[n - 1]);
}

void Finish(const std::filesystem::path& siteFolder, bool refused, const char* curveFile,
            const std::vector<std::pair<const char*, const PendingFile*>>& files, Outcome& out)
{
    try {
        if (refused) {
            // An older curve that does not exist is no fault.
            if (const auto old = text::findFile(siteFolder, curveFile))
                text::removeFile(*old);
            return;
        }
        for (const auto& [name, file] : files) {
            text::TextWriter w(text::sitePath(siteFolder, name));
            for (const std::string& l : file->lines())
                w.line(l);
            w.close();
        }
    } catch (const text::RuntimeError& e) {
        if (!out.error)
            out.error = e;
    }
}

}  // namespace zv::hydraulics::level_sweep
