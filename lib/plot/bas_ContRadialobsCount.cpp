/*
 * Gathers the registered points whose numbers lie in the contour ranges and reports trouble
 * through message boxes and AbortFlag. CountSpotHeights runs first: it clears AbortFlag and gives
 * the total that scales the progress bar. LoadSpotHeights then reads the ranges again and leaves
 * the collecting to collectSpotHeights, which shows no window itself.
 */
#include "plot/bas_ContRadialobsCount.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"
#include "ui/ProgressWindow.h"

#include <algorithm>
#include <memory>

namespace zv::plot::bas_ContRadialobsCount {

SpotHeights collectSpotHeights(const std::vector<contour::SpotHeightRange>& ranges, site::TrvFile& file,
                               const PlotProgress& progress) {
    SpotHeights out;
    int32_t counter = 1;
    // The range grid takes numbers up to 999999: a range is cut at the last registered
    // point, as the contour runs cut it, instead of reading past the point file.
    const int32_t lastNo = file.lastNo();
    for (const auto& range : ranges) {
        // With a last number of 1000, a range of 990 to 1200 reads the 11 records 990 to 1000, and
        // a range starting at 1001 reads none.
        for (int32_t no = range.first; no <= std::min(range.last, lastNo); ++no) {
            const site::TrvRecord r = file.read(no);
            if (progress.step) progress.step(counter);
            ++counter;
            if (r.Code == site::TrvEmptyCode) continue;
            // Tested before adding, so exactly 30,000 points are no overflow; the next registered
            // one is.
            if (out.entries.size() >= static_cast<size_t>(kPlotCapacity)) {
                out.overflow = true;
                return out;
            }
            out.entries.push_back(pointFileEntry(no, r));
        }
    }
    return out;
}

int32_t CountSpotHeights() {
    auto& g = site::gs();
    // LoadSpotHeights does not clear the flag, so a value left from an earlier run would otherwise
    // survive.
    g.AbortFlag = 0;
    try {
        return contour::countSpotHeights(contour::readSpotHeightRanges(g.GenbaFolder));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return 0;
    }
}

int16_t LoadSpotHeights(std::vector<PlotEntry>& entries, int32_t count) {
    auto& g = site::gs();
    entries.clear();
    std::unique_ptr<ui::ProgressWindow> bar;
    try {
        if (count > 1) {
            bar = std::make_unique<ui::ProgressWindow>();
            bar->load();
            bar->Move(2000, 1060);
            bar->setCaption("座標データ読み込み中");
            bar->setBarVisible(true);
            bar->setMin(1);
            bar->setMax(count);
            bar->showModeless();
        }
        site::TrvFile file(site::trvFilePath(g.GenbaFolder), g.Trvmax, false);
        const auto ranges = contour::readSpotHeightRanges(g.GenbaFolder);
        PlotProgress progress;
        if (bar) progress.step = [&bar](int32_t n) { bar->setValue(n); };
        SpotHeights spots = collectSpotHeights(ranges, file, progress);
        // Reached only when the reading succeeded; after a run-time error in it the list stays
        // empty.
        entries = std::move(spots.entries);
        if (bar) bar->unload();
        if (spots.overflow) {
            ui::MsgBox("標高点データの点数が多すぎます。　処理できるのは　Max = 30000 点までです。\n\n"
                       "標高点の表示を中止します。",
                       ui::Icon::Critical, ui::Buttons::OK, "座標点の展開");
            g.AbortFlag = 1;
        }
    } catch (const text::RuntimeError& e) {
        if (bar) bar->unload();
        site::bas_GenbaKanri::ShowError(e);
    }
    // The cap of 30,000 keeps the size within the 32,767 an int16_t can hold.
    return static_cast<int16_t>(entries.size());
}

}  // namespace zv::plot::bas_ContRadialobsCount
