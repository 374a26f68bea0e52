/*
 * Gives the shared VolumeStepPanel what is particular to the reservoir program: the titles,
 * messages and file names in kValues, and the two functions that create its step windows. Each
 * window is set to delete itself on unload, so callers ask the panel for it again instead of
 * keeping the pointer.
 */
#include "frmReservoirvol.h"

#include "frmReservoirvolData.h"
#include "frmReservoirvolKeisan.h"
#include "hydraulics/bas_ReservoirvolData.h"
#include "hydraulics/bas_ReservoirvolKeisan.h"
#include "ui/FixedChild.h"

namespace zv::reservoirvol {

namespace {

namespace rcalc = hydraulics::bas_ReservoirvolKeisan;

const hydraulics::forms::VolumeStepValues kValues{
    "貯水容量計算",
    "貯水容量計算",
    "貯水容量曲線",
    hydraulics::bas_ReservoirvolData::kLevelDataFile,
    "貯水容量水位データ作成",
    "貯水容量水位データがありません。\n\n「水位データ作成」からやり直してください。",
    rcalc::kBookFile,
    rcalc::kSummaryFile,
    rcalc::kCurveFile,
    2,
    "貯水容量",
};

}  // namespace

frmReservoirvol::frmReservoirvol(ui::MdiFrame* frame, QWidget* parent)
    : hydraulics::forms::VolumeStepPanel(frame, "frmReservoirvol", kValues, parent)
{
}

// The cast is unchecked and relies on openDataWindow() returning a frmReservoirvolData; change
// both together. A null pointer stays null through static_cast.
frmReservoirvolData* frmReservoirvol::dataWindow() const { return static_cast<frmReservoirvolData*>(dataForm()); }

frmReservoirvolKeisan* frmReservoirvol::calculationWindow() const
{
    return static_cast<frmReservoirvolKeisan*>(calculationForm());
}

ui::Form* frmReservoirvol::openDataWindow()
{
    auto* w = new frmReservoirvolData(frame());
    w->setDeleteOnUnload(true);
    ui::showFixedChild(frame(), w);
    return w;
}

ui::Form* frmReservoirvol::openCalculationWindow()
{
    auto* w = new frmReservoirvolKeisan(frame());
    w->setDeleteOnUnload(true);
    ui::showFixedChild(frame(), w);
    return w;
}

}  // namespace zv::reservoirvol
