/*
 * Fills the table of a contour run from the selected ranges, with a progress window and message
 * boxes around the plain loader. ReadSpotHeights clears AbortFlag and the table, then calls
 * LoadPointRange per range until the flag is set.
 */
#include "contour/bas_ContRadialobsDataRead.h"

#include "contour/SpotHeightRanges.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"
#include "ui/ProgressWindow.h"

#include <memory>

namespace zv::contour::bas_ContRadialobsDataRead {

namespace {

// The progress window of one range, placed as the contour runs place it.
class RangeProgress {
public:
    void begin(int32_t records)
    {
        // For a single record bar_ stays null, which step and the destructor allow for.
        if (records <= 1)
            return;
        bar_ = std::make_unique<ui::ProgressWindow>();
        bar_->load();
        bar_->Move(3050, 1060);
        bar_->setCaption("座標データ読み込み中");
        bar_->setBarVisible(true);
        bar_->setMin(1);
        bar_->setMax(records);
        bar_->showModeless();
    }
    void step(int32_t record)
    {
        if (bar_)
            bar_->setValue(record);
    }
    ~RangeProgress()
    {
        if (bar_)
            bar_->unload();
    }

private:
    std::unique_ptr<ui::ProgressWindow> bar_;
};

}  // namespace

void LoadPointRange(std::vector<contour::SpotHeight>& table, int32_t first, int32_t last, bool heightsOnly)
{
    auto& g = site::gs();
    contour::RangeLoad result;
    {
        // The inner block ends the progress window before a message box opens below, and also when
        // opening or reading the file throws.
        RangeProgress progress;
        site::TrvFile file = site::TrvFile::openCurrent(false);
        result = contour::loadPointRange(
            file, first, last, heightsOnly, table, [&progress](int32_t n) { progress.begin(n); },
            [&progress](int32_t n) { progress.step(n); });
    }
    if (result == contour::RangeLoad::NoPoints) {
        // AbortFlag is left alone, so ReadSpotHeights goes on and this box comes again for the
        // next range.
        ui::MsgBox("座標が登録されていません。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
    } else if (result == contour::RangeLoad::Overflow) {
        ui::MsgBox("座標データの点数が多すぎます。　１度に処理できるのは　Max = 30000 点までです。\n\n"
                   "座標点の読み込みを中止します。",
                   ui::Icon::Critical, ui::Buttons::OK, "座標ファイル");
        // Set but not cleared here: a direct caller must zero AbortFlag beforehand to tell this
        // failure from an older one.
        g.AbortFlag = 1;
    }
}

int32_t ReadSpotHeights(std::vector<contour::SpotHeight>& table)
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    table.clear();
    try {
        for (const auto& range : contour::readSpotHeightRanges(g.GenbaFolder)) {
            LoadPointRange(table, range.first, range.last, true);
            if (g.AbortFlag != 0)
                break;
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // After a failure this counts the points loaded up to then, so a caller must check AbortFlag
    // and not just a count above 0.
    return static_cast<int32_t>(table.size());
}

}  // namespace zv::contour::bas_ContRadialobsDataRead
