/*
 * Runs the steps of the check survey from one menu, where pressing a step first marks its panel
 * and closes the windows of the other steps. The instrument model chosen in Combo1 goes into the
 * shared site state, from which the name of the raw data file is derived. The import and handbook
 * windows are held by guarded pointers, so a window destroyed elsewhere is simply found as null.
 */
#include "frmT_TenkenData.h"

#include "control/files/ReducedObservations.h"
#include "control/forms/ObservationMenus.h"
#include "control/observations/bas_T_Syubo.h"
#include "fieldbook/FieldBookNames.h"
#include "fieldbook/forms/FieldBookMenus.h"
#include "fieldbook/forms/frmHT_Data.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"

#include <QComboBox>
#include <QPushButton>

namespace zv::cpsuite {

namespace bs = control::bas_T_Syubo;

namespace {
const char* const kTitle = "観測データ作成";
}

frmT_TenkenData::frmT_TenkenData(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmT_TenkenData");
    setCaption("点検測量観測データ作成");
    setFont(ui::japaneseFont(9));
    Combo1 = fieldbook::forms::makeModelChooser(this);
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdFcDatain, "cmdFcDatain", "観測生データ の取込", 840},
                          {&cmdDataMi, "cmdDataMi", "生データ の表示 ", 1380},
                          {&cmdSyubo, "cmdSyubo", "点検測量簿 の作成", 1920},
                          {&cmdSyuboMi, "cmdSyuboMi", "点検手簿の表示・出力", 2460},
                          {&cmdEnd, "cmdEnd", "終了", 3120}},
                         120, 3240, 480, 60);
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    connect(cmdFcDatain, &QPushButton::clicked, this, [this] { cmdFcDatain_Click(); });
    connect(cmdDataMi, &QPushButton::clicked, this, [this] { cmdDataMi_Click(); });
    connect(cmdSyubo, &QPushButton::clicked, this, [this] { cmdSyubo_Click(); });
    connect(cmdSyuboMi, &QPushButton::clicked, this, [this] { cmdSyuboMi_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmT_TenkenData::~frmT_TenkenData() { closeSteps(); }

void frmT_TenkenData::Form_Load()
{
    // Beside the workflow panel, as every step window of the panel.
    Move(3050, 1100, 3600, 4080);
    fieldbook::forms::fillModelChooser(Combo1);
}

void frmT_TenkenData::Combo1_Click()
{
    // The model is shared through the site state, so later steps use the new choice without asking
    // this window.
    site::gs().HTModel = Combo1->currentText().toStdString();
    // An import window of the old model must not go on.
    if (tuusin_)
        if (auto* data = tuusin_->dataWindow())
            data->unload();
}

void frmT_TenkenData::closeSteps()
{
    // Deleting a window also clears its QPointer, so a second call finds nothing to do. The step
    // buttons and the destructor can therefore both call this.
    for (ui::Form* w : std::initializer_list<ui::Form*>{tuusin_.data(), syubo_.data()})
        if (w) {
            w->unload();
            delete w;
        }
}

void frmT_TenkenData::HighlightPanel(int panel)
{
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4], SSPanel[5]}, SSPanel[panel]);
    // The windows close before the pressed step tests its conditions, so they are gone even if
    // that step then stops with a message.
    closeSteps();
}

void frmT_TenkenData::cmdFcDatain_Click()
{
    HighlightPanel(1);
    if (!fieldbook::forms::checkModelChosen(Combo1, kTitle))
        return;
    tuusin_ = fieldbook::forms::openFieldBookImport(frame_, this, 3);
}

void frmT_TenkenData::cmdDataMi_Click()
{
    HighlightPanel(2);
    if (!fieldbook::forms::checkModelChosen(Combo1, kTitle))
        return;
    // The file name depends on the model, which is why a model must be chosen before this line.
    control::forms::showSiteFileQuietly(bs::rawInputFileName(2, site::gs().HTModel));
}

void frmT_TenkenData::cmdSyubo_Click()
{
    HighlightPanel(3);
    // Tested before the model, so with both missing the user is told about the observations first.
    if (!text::findFile(site::gs().GenbaFolder, control::kReducedObservationFile)) {
        ui::MsgBox("本観測の観測データが整理されていません。\n\n「各種計算」 を正常終了してからやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "点検測量簿の作成");
        return;
    }
    if (!fieldbook::forms::checkModelChosen(Combo1, kTitle))
        return;
    // Set before the handbook window is built, so the mode is already in place when its
    // constructor runs.
    site::gs().SyuboMode = 2;
    // With a frame the window starts without a parent and is handed to the frame below; without
    // one this menu is its parent.
    auto* w = new control::forms::frmT_Syubo(frame_ ? nullptr : this);
    syubo_ = w;
    ui::showFixedChild(frame_, w);
}

void frmT_TenkenData::cmdSyuboMi_Click()
{
    HighlightPanel(4);
    control::forms::showHandbook(bs::kCheckHandbookFile);
}

void frmT_TenkenData::cmdEnd_Click()
{
    HighlightPanel(5);
    // The mode is shared state and would outlive this window, so ending the menu puts it back to
    // 0.
    site::gs().SyuboMode = 0;
    unload();
}

}  // namespace zv::cpsuite
