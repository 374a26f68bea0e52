/*
 * Drives the river cross-section job from a column of step buttons. Each click handler first calls
 * SelectStep, which moves the green mark and closes the windows of the other steps, and then opens
 * its own window or runs a callback from steps_. Callbacks take no arguments, so the graphics
 * steps pass their choice through the global SurveyKind and ViewKind, which must be set before the
 * call. Three step windows are held here in QPointers, which become null when a window is
 * destroyed. Closing this panel also unloads the main frame.
 */
#include "frmRivsection.h"

#include "forms/StepPanels.h"
#include "frmK_Kyorihyo.h"
#include "frmRivsectionData.h"
#include "frmRivsectionKekkaLis.h"
#include "river/KyorihyoFile.h"
#include "route/bas_RoadsectionDataFile.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPushButton>

namespace zv::rivsection {

namespace {

bool siteHas(const char* name) { return text::findFile(site::gs().GenbaFolder, name).has_value(); }

}  // namespace

// The parameter is moved into steps_, so the body must test steps_: the parameter itself may be
// empty by then.
frmRivsection::frmRivsection(ui::MdiFrame* frame, RivsectionSteps steps, QWidget* parent)
    : ui::Form(parent), frame_(frame), steps_(std::move(steps))
{
    setObjectName("frmRivsection");
    setCaption("河川横断測量");
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    // Panel indexes equal the step numbers passed to SelectStep, so slot 0 has no panel and is set
    // to null rather than left undefined.
    SSPanel[0] = nullptr;
    // The column builder receives the addresses of the panel and button members and fills them in,
    // so no member button may be used before this call. It returns the position at which the end
    // step continues.
    const int top = forms::makeStepColumn(
        this, {
                  {&SSPanel[1], &cmdData, "cmdData", "観測データ 作成", [this] { cmdData_Click(); }},
                  {&SSPanel[2], &cmdKyorihyoData, "cmdKyorihyoData", "距離標データ 作成",
                   [this] { cmdKyorihyoData_Click(); }},
                  {&SSPanel[3], &cmdKeisan, "cmdKeisan", "河川横断計算", [this] { cmdKeisan_Click(); }},
                  {&SSPanel[4], &cmdOudanGR, "cmdOudanGR", "横断面グラフィックス", [this] { cmdOudanGR_Click(); }},
                  {&SSPanel[5], &cmdSeido, "cmdSeido", "深 浅 測 量", [this] { cmdSeido_Click(); }},
                  {&SSPanel[6], &cmdOudanPitch, "cmdOudanPitch", "横断面ピッチ割", [this] { cmdOudanPitch_Click(); }},
                  {&SSPanel[7], &cmdJyudan, "cmdJyudan", "河川縦断データ 作成", [this] { cmdJyudan_Click(); }},
                  {&SSPanel[8], &cmdJyudanGR, "cmdJyudanGR", "縦断面グラフィックス", [this] { cmdJyudanGR_Click(); }},
                  {&SSPanel[9], &cmdKekka, "cmdKekka", "各種結果表示・出力", [this] { cmdKekka_Click(); }},
              });
    forms::makeEndStep(this, 10, top, &SSPanel[10], &cmdEnd, [this] { cmdEnd_Click(); });

    // The steps whose windows come later stay disabled until they are given.
    cmdKeisan->setEnabled(bool(steps_.calculation));
    cmdOudanGR->setEnabled(bool(steps_.sectionGraphics));
    cmdSeido->setEnabled(bool(steps_.soundings));
    cmdOudanPitch->setEnabled(bool(steps_.pitch));
    cmdJyudan->setEnabled(bool(steps_.longitudinal));
    // Tied to the section graphics callback because both graphics steps share it; the extra line
    // drawing of the longitudinal step is optional and tested at the click.
    cmdJyudanGR->setEnabled(bool(steps_.sectionGraphics));
}

frmRivsection::~frmRivsection()
{
    // A window that sits in an MDI subwindow is left to that subwindow. One that was never placed
    // in one, or is no longer in one, has no other owner here and is deleted.
    for (ui::Form* w : {static_cast<ui::Form*>(data_.data()), static_cast<ui::Form*>(kyorihyo_.data()),
                        static_cast<ui::Form*>(kekka_.data())})
        if (w && !w->subWindow())
            delete w;
}

void frmRivsection::Form_Load()
{
    Move(30, 1100, 2955, 7605);
    for (int i = 1; i <= 10; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
}

void frmRivsection::Form_Unload(bool&)
{
    // Closing the panel ends the program.
    if (!ending_ && frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

frmRivsectionData* frmRivsection::dataMenu() const { return forms::openOrNull(data_); }

frmK_Kyorihyo* frmRivsection::markerMenu() const
{
    return forms::openOrNull(kyorihyo_);
}

frmRivsectionKekkaLis* frmRivsection::resultsList() const
{
    return forms::openOrNull(kekka_);
}

void frmRivsection::SelectStep(int panel)
{
    for (int i = 1; i <= 9; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
    // The end step passes 10, which the loop above leaves out, so its panel is painted here as
    // well.
    ui::setBackColor(SSPanel[panel], 0x00FF00);
    // The observation-data menu closes its hand entry, conversion, list and field-book
    // windows with it; the results list its dialog and accuracy-control windows.
    forms::closeIfOpen(data_);
    forms::closeIfOpen(kyorihyo_);
    // Windows opened by the callbacks are unknown to this class, so they are closed through
    // closeAll where one was given.
    if (steps_.closeAll)
        steps_.closeAll();
    forms::closeIfOpen(kekka_);
}

void frmRivsection::cmdData_Click()
{
    SelectStep(1);
    forms::replaceSubWindow(frame_, data_, new frmRivsectionData(frame_));
}

void frmRivsection::cmdKyorihyoData_Click()
{
    SelectStep(2);
    forms::replaceSubWindow(frame_, kyorihyo_, new frmK_Kyorihyo());
}

void frmRivsection::cmdKeisan_Click()
{
    SelectStep(3);
    namespace datafile = route::bas_RoadsectionDataFile;
    // The checks come after SelectStep, so a refused calculation has still marked its panel and
    // closed the other windows. The marker table is required.
    if (!siteHas(river::kMarkerTableFile)) {
        ui::MsgBox("距離標のデータファイルがありません。\n\n「距離標データ作成」からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "河川横断計算");
        return;
    }
    // One observation file is enough: with just the hand-typed file present the calculation
    // starts, and it is refused when both are absent.
    if (!siteHas(datafile::kRiverFile) && !siteHas(datafile::kRiverHandFile)) {
        ui::MsgBox("観測データファイルがありません。\n\n「観測データ作成」からやり直してください。", ui::Icon::Exclamation,
                   ui::Buttons::OK, "河川横断計算");
        return;
    }
    if (steps_.calculation)
        steps_.calculation();
}

void frmRivsection::cmdOudanGR_Click()
{
    SelectStep(4);
    // The shared graphics callback reads no argument, so the view is chosen here: ViewKind is 2
    // for cross sections and 1 in the longitudinal step.
    site::gs().SurveyKind = 2;
    site::gs().ViewKind = 2;
    if (steps_.sectionGraphics)
        steps_.sectionGraphics();
}

void frmRivsection::cmdSeido_Click()
{
    SelectStep(5);
    if (steps_.soundings)
        steps_.soundings();
}

void frmRivsection::cmdOudanPitch_Click()
{
    SelectStep(6);
    if (steps_.pitch)
        steps_.pitch();
}

void frmRivsection::cmdJyudan_Click()
{
    SelectStep(7);
    if (steps_.longitudinal)
        steps_.longitudinal();
}

void frmRivsection::cmdJyudanGR_Click()
{
    SelectStep(8);
    site::gs().SurveyKind = 2;
    site::gs().ViewKind = 1;
    if (!steps_.sectionGraphics)
        return;
    steps_.sectionGraphics();
    // The lines are added only if the graphics step left AbortFlag at 0; after a stop there is no
    // view to add them to.
    if (site::gs().AbortFlag == 0 && steps_.longitudinalLines)
        steps_.longitudinalLines();
}

void frmRivsection::cmdKekka_Click()
{
    SelectStep(9);
    forms::replaceSubWindow(frame_, kekka_, new frmRivsectionKekkaLis(frame_, steps_));
}

void frmRivsection::cmdEnd_Click()
{
    SelectStep(10);
    site::gs().SurveyKind = 0;
    site::gs().ViewKind = 0;
    // Must be set before unload, because Form_Unload tests it.
    ending_ = true;
    unload();
    if (frame_ && frame_->isLoaded())
        frame_->unload();
}

}  // namespace zv::rivsection
