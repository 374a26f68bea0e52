/*
 * Supplies the two views of the coordinate conversion to the base frame: a step panel working over
 * the data file, and a window for one point. The panel's calculation calls back into
 * runConversion, which lets ConvertDataFile write the report and result file and reports success
 * as a bool. The panel's extra step opens the result display, which resultDisplay later looks up
 * among the frame's child forms.
 */
#include "MDI_Zoneswitch.h"

#include "bas_Zoneswitch_keisan.h"
#include "frmZoneswitch_Keisan2.h"
#include "frmZoneswitch_Kekka.h"
#include "geodesy/forms/frmZoneswitch_Data.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"

namespace zv::zoneswitch {

namespace K = bas_Zoneswitch_keisan;

MDI_Zoneswitch::MDI_Zoneswitch(QWidget* parent)
    : forms::CalcModeFrame({"座標系座標変換", "座標系座標変換", "nasi", "ari"}, false, parent)
{
    setObjectName("MDI_Zoneswitch");
}

ui::Form* MDI_Zoneswitch::resultDisplay() const
{
    for (ui::Form* f : childForms())
        if (dynamic_cast<frmZoneswitch_Kekka*>(f) && f->isLoaded())
            return f;
    return nullptr;
}

forms::ReportStepPanel* MDI_Zoneswitch::makeStepPanel()
{
    auto* panel = new forms::ReportStepPanel(
        {"座標系座標変換", "座標系座標変換", "座標系座標変換", "座標系座標変換計算", K::DataFileName, K::ReportFileName},
        this, [](ui::MdiFrame* frame) -> ui::Form* { return new geodesy::forms::frmZoneswitch_Data(frame); },
        [this] { return runConversion(); },
        {{"cmdIthiran", "座標値コンバート",
          [this](forms::ReportStepPanel& p) { p.showStepWindow(new frmZoneswitch_Kekka(this, this)); }}},
        this);
    panel->setObjectName("frmZoneswitch_Keisan");
    return panel;
}

ui::Form* MDI_Zoneswitch::makeSinglePointWindow() { return new frmZoneswitch_Keisan2(this); }

// A RuntimeError is shown here and becomes false; other exceptions pass through to the caller.
// After a failure no earlier result file remains, because ConvertDataFile removes it before
// reading.
bool MDI_Zoneswitch::runConversion()
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        K::ConvertDataFile(g.GenbaFolder);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
    return true;
}

}  // namespace zv::zoneswitch
