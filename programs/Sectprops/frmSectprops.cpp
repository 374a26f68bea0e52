/*
 * Supplies the shared step panel with this program's texts, file names and two windows through the
 * values table and the overrides. Both windows get list_ by reference, so a result list made by
 * one is the list the panel closes and the other can reuse. The panel must therefore outlive the
 * windows it opens.
 */
#include "frmSectprops.h"

#include "frmSectpropsData.h"
#include "frmSectpropsKeisan.h"
#include "hydraulics/bas_SectpropsData.h"
#include "hydraulics/bas_SectpropsKeisan.h"
#include "hydraulics/HeightCurve.h"
#include "river/bas_K_DataSeiri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"

namespace zv::sectprops {

namespace {

constexpr const char* kTitle = "河川断面特性計算";

const hydraulics::forms::VolumeStepValues kValues{
    .title = kTitle,
    .calcCaption = "断面特性計算",
    .curveCaption = "Ｈ－Ａ 曲線",
    .levelFile = hydraulics::bas_SectpropsData::kLevelDataFile,
    .replaceTitle = kTitle,
    .missingLevels = "水位データファイルがありません。\n\n「水位データ 作成」 からやり直してください。",
    .bookFile = hydraulics::bas_SectpropsKeisan::kBookFile,
    .summaryFile = nullptr,
    .curveFile = hydraulics::curve::kSectionCurveFile,
    .curveKind = 1,
    .resultName = "断面特性",
    .missingLevelsTitle = "断面特性計算",
    .bookNotice = nullptr,
    .curveButton = "cmdHA",
    .endClosesFrame = false,
};

}  // namespace

frmSectprops::frmSectprops(ui::MdiFrame* frame, QWidget* parent)
    : hydraulics::forms::VolumeStepPanel(frame, "frmSectprops", kValues, parent)
{
}

// The cast is unchecked: it relies on the base holding the form that openDataWindow returned.
frmSectpropsData* frmSectprops::dataWindow() const { return static_cast<frmSectpropsData*>(dataForm()); }

frmSectpropsKeisan* frmSectprops::calculationWindow() const
{
    return static_cast<frmSectpropsKeisan*>(calculationForm());
}

site::forms::frmKaniGosa* frmSectprops::resultList() const { return list_ && list_->isLoaded() ? list_.data() : nullptr; }

bool frmSectprops::prepareDataStep()
{
    // The station file is refreshed from the current results and marker table even when
    // the user then keeps the old level data.
    if (const auto stop = river::bas_K_DataSeiri::K_DataSeiri(site::gs().GenbaFolder)) {
        ui::MsgBox(stop->text, ui::Icon::Critical, ui::Buttons::OK, stop->title);
        return false;
    }
    return true;
}

void frmSectprops::closeOwnWindows()
{
    // The list can exist without being loaded, so the pointer alone is not enough of a test.
    if (list_ && list_->isLoaded())
        list_->unload();
}

ui::Form* frmSectprops::openDataWindow()
{
    auto& g = site::gs();
    // Form_Load sets the flag to 1 when there are no section results; clearing it first keeps a
    // value left by an earlier step from closing the new window.
    g.AbortFlag = 0;
    // The window is set to delete itself on unload, and a QPointer reads as null once that has
    // happened, both in the test below and in the return value.
    QPointer<frmSectpropsData> w = new frmSectpropsData(list_, frame());
    w->setDeleteOnUnload(true);
    ui::showFixedChild(frame(), w);
    if (g.AbortFlag != 0 && w)
        w->unload();
    return w.data();
}

ui::Form* frmSectprops::openCalculationWindow()
{
    auto* w = new frmSectpropsKeisan(list_, frame());
    w->setDeleteOnUnload(true);
    ui::showFixedChild(frame(), w);
    return w;
}

}  // namespace zv::sectprops
