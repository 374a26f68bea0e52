/*
 * Leads through the cross-section job from one column of buttons. A button's handler first calls
 * MarkPanel, which closes the windows of the steps, and then opens its own window; the calculation
 * also checks its input files in between. The windows are held in QPointers, which turn null by
 * themselves when a window is deleted elsewhere. The survey and view kinds are program-wide state:
 * loading the panel sets them, drawing sets them again and the end step clears them.
 */
#include "frmRoadsection.h"

#include "corridor/forms/frmGR_Oudan.h"
#include "corridor/forms/SectionGraphics.h"
#include "forms/StepPanels.h"
#include "frmRoadsectionData.h"
#include "frmRoadsectionKeisan.h"
#include "frmRoadsectionKekkaLis.h"
#include "route/bas_RoadsectionDataFile.h"
#include "route/ProfileFiles.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPushButton>

namespace zv::roadsection {

namespace {

bool siteHas(const char* name) { return text::findFile(site::gs().GenbaFolder, name).has_value(); }

// The route kinds of the section windows: a route survey, seen in cross-section.
void setRouteSectionKinds()
{
    site::gs().SurveyKind = 1;
    site::gs().ViewKind = 2;
}

}  // namespace

frmRoadsection::frmRoadsection(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmRoadsection");
    setCaption(Caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    SSPanel[0] = nullptr;
    const int top = forms::makeStepColumn(
        this, {
                  {&SSPanel[1], &cmdData, "cmdData", "観測データ 作成", [this] { cmdData_Click(); }},
                  {&SSPanel[2], &cmdKeisan, "cmdKeisan", "横 断 計 算", [this] { cmdKeisan_Click(); }},
                  {&SSPanel[3], &cmdGKS, "cmdGKS", "横断面グラフィックス", [this] { cmdGKS_Click(); }},
                  {&SSPanel[4], &cmdKekka, "cmdKekka", "各種結果表示・出力", [this] { cmdKekka_Click(); }},
              });
    forms::makeEndStep(this, 5, top, &SSPanel[5], &cmdEnd, [this] { cmdEnd_Click(); });
}

frmRoadsection::~frmRoadsection()
{
    // A window placed in a sub window is left to that sub window; only one that never got there is
    // deleted here.
    for (ui::Form* w : {static_cast<ui::Form*>(data_.data()), static_cast<ui::Form*>(keisan_.data()),
                        static_cast<ui::Form*>(kekka_.data()), static_cast<ui::Form*>(graphics_.data())})
        if (w && !w->subWindow())
            delete w;
}

void frmRoadsection::Form_Load()
{
    Move(30, 1100, 2955, 3990);
    for (int i = 1; i <= 5; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
    setRouteSectionKinds();
}

// The frame's unload is queued because this panel is still in the middle of its own. Qt drops the
// queued call if the frame is destroyed before it is delivered.
void frmRoadsection::Form_Unload(bool&)
{
    // Closing the panel ends the program.
    if (!ending_ && frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

frmRoadsectionData* frmRoadsection::dataMenu() const { return forms::openOrNull(data_); }

frmRoadsectionKeisan* frmRoadsection::computeDialog() const
{
    return forms::openOrNull(keisan_);
}

frmRoadsectionKekkaLis* frmRoadsection::resultsList() const
{
    return forms::openOrNull(kekka_);
}

site::forms::frmKaniGosa* frmRoadsection::resultList() const { return forms::openOrNull(list_); }

corridor::forms::frmGR_Oudan* frmRoadsection::graphicsWindow() const
{
    return forms::openOrNull(graphics_);
}

// Must run before a step opens its window, since it closes the windows of the chosen step as well.
// Panel 5 is never set back, as it is marked only when the program ends.
void frmRoadsection::MarkPanel(int panel)
{
    for (int i = 1; i <= 4; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
    ui::setBackColor(SSPanel[panel], 0x00FF00);
    // The data menu closes its hand entry, conversion, list and field-book windows with
    // it; the results list its results-table dialog.
    forms::closeIfOpen(data_);
    forms::closeIfOpen(list_);
    forms::closeIfOpen(keisan_);
    forms::closeIfOpen(graphics_);
    forms::closeIfOpen(kekka_);
}

void frmRoadsection::cmdData_Click()
{
    MarkPanel(1);
    forms::replaceSubWindow(frame_, data_, new frmRoadsectionData(frame_));
}

void frmRoadsection::cmdKeisan_Click()
{
    // Marking comes before the file checks, so a refused calculation still leaves its panel green
    // and the earlier windows closed.
    MarkPanel(2);
    namespace datafile = route::bas_RoadsectionDataFile;
    // The sections hang on the stations of the longitudinal results.
    if (!siteHas(route::kRoadprofileKekkaFile)) {
        ui::MsgBox("縦断測量の結果ファイルがありません。\n\n縦断測量の「縦断計算」からやり直してください。",
                   ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }
    // Either the converted or the hand-typed field book is enough; the step is refused only when
    // both are missing.
    if (!siteHas(datafile::kRouteFile) && !siteHas(datafile::kRouteHandFile)) {
        ui::MsgBox("観測データファイルがありません。\n\n「観測データ作成」からやり直してください。", ui::Icon::Critical,
                   ui::Buttons::OK, "エラー");
        return;
    }
    // list_ goes in by reference, so the calculation dialog and MarkPanel share one pointer to the
    // result list.
    forms::replaceSubWindow(frame_, keisan_, new frmRoadsectionKeisan(list_, frame_));
}

void frmRoadsection::cmdGKS_Click()
{
    MarkPanel(3);
    // Set again so that the drawing does not depend on what has changed the kinds since the panel
    // was loaded.
    setRouteSectionKinds();
    // The standard drawing of the route cross-sections; without results the window says
    // so itself and closes.
    try {
        graphics_ = corridor::forms::showSectionGraphics(frame_, 1, 2);
    } catch (const text::RuntimeError&) {
    }
}

void frmRoadsection::cmdKekka_Click()
{
    MarkPanel(4);
    forms::replaceSubWindow(frame_, kekka_, new frmRoadsectionKekkaLis(frame_));
}

void frmRoadsection::cmdEnd_Click()
{
    MarkPanel(5);
    site::gs().SurveyKind = 0;
    site::gs().ViewKind = 0;
    // Must be set before unload(), which runs Form_Unload: that would otherwise queue a second
    // unload of the frame, which is closed directly below.
    ending_ = true;
    unload();
    if (frame_ && frame_->isLoaded())
        frame_->unload();
}

}  // namespace zv::roadsection
