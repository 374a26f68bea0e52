/*
 * Fits the shared volume step panel to the dam sediment program. One table gives the base its
 * texts and file names, and the two overrides create the step windows, which are deleted when they
 * unload.
 */
#include "frmDamsediment.h"

#include "frmDamsedimentData.h"
#include "frmDamsedimentKeisan.h"
#include "hydraulics/bas_DamsedimentKeisan.h"
#include "hydraulics/bas_ReservoirvolData.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"

namespace zv::damsediment {

namespace {

namespace dcalc = hydraulics::bas_DamsedimentKeisan;

// Filled by position, so the order must follow the struct: two strings swapped would still
// compile.
const hydraulics::forms::VolumeStepValues kValues{
    "砂防ダム貯砂量計算",
    "砂防ダム貯砂量計算",
    "貯砂効果量曲線",
    hydraulics::bas_ReservoirvolData::kDamList.file,
    "砂防ダム貯砂量水位データ作成",
    "砂防ダム貯砂量水位データがありません。\n\n「水位データ作成」 からやり直してください。",
    dcalc::kBookFile,
    dcalc::kSummaryFile,
    dcalc::kCurveFile,
    3,
    "貯砂量",
};

}  // namespace

frmDamsediment::frmDamsediment(ui::MdiFrame* frame, QWidget* parent)
    : hydraulics::forms::VolumeStepPanel(frame, "frmDamsediment", kValues, parent)
{
}

// The cast is unchecked and relies on openDataWindow creating this very type.
frmDamsedimentData* frmDamsediment::dataWindow() const { return static_cast<frmDamsedimentData*>(dataForm()); }

frmDamsedimentKeisan* frmDamsediment::calculationWindow() const
{
    return static_cast<frmDamsedimentKeisan*>(calculationForm());
}

ui::Form* frmDamsediment::openDataWindow()
{
    // This constructor ignores the frame it is given, so showFixedChild needs it again.
    auto* w = new frmDamsedimentData(frame());
    w->setDeleteOnUnload(true);
    ui::showFixedChild(frame(), w);
    return w;
}

ui::Form* frmDamsediment::openCalculationWindow()
{
    // The calculation window stands on its own beside the frame.
    auto* w = new frmDamsedimentKeisan(frame());
    w->setDeleteOnUnload(true);
    w->showModeless();
    return w;
}

}  // namespace zv::damsediment
