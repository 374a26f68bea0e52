/*
 * Leads through the check observation with one button per step, from the import of raw data to the
 * results. A step handler starts with MarkStep, which marks its panel and closes the step windows
 * still held, and a window it then opens is kept in a QPointer for the next such call. The chosen
 * model is shared through the site's HTModel, and the calculation step needs the observation file
 * in the site folder. Closing this panel also closes the frame around it.
 */
#include "frmPointaudit.h"

#include "bas_KansokuNamaDataHyouzi.h"
#include "control/files/ObservationData.h"
#include "control/forms/frmT_Syubo.h"
#include "control/forms/ObservationMenus.h"
#include "fieldbook/forms/FieldBookMenus.h"
#include "fieldbook/forms/frmHT_Data.h"
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "frmKitiTrv_Keisan.h"
#include "frmKitiTrv_KekkaLis.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace zv::pointaudit {

namespace R = bas_KansokuNamaDataHyouzi;

namespace {
// Set-of-angles data of the known-point check.
constexpr int kKnownPointCheckKind = 1;

// Null covers both a window already destroyed, which empties the QPointer, and one that still
// exists but has been unloaded.
template <class W>
W* openOnly(const QPointer<W>& w)
{
    return w && w->isLoaded() ? w.data() : nullptr;
}
}  // namespace

frmPointaudit::frmPointaudit(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmPointaudit");
    setCaption("既設基準点 点検観測");
    setFont(ui::japaneseFont(9));
    Combo1 = fieldbook::forms::makeModelChooser(this, {120, 120, 2595, 255}, {120, 360, 2595, 300});
    // makeModelChooser returns the combo box alone, so the label is looked up by its object name.
    Label1 = findChild<QLabel*>("Label1");
    if (Label1)
        ui::setForeColor(Label1, 0xFF0000);
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdFcDatain, "cmdFcDatain", "観測生データ の取込", 780},
                          {&cmdDataMi, "cmdDataMi", "生データ の表示 ", 1500},
                          {&cmdSyubo, "cmdSyubo", "点検手簿の作成", 2220},
                          {&cmd_Keisan, "cmd_Keisan", "点検観測の計算", 2940},
                          {&cmdKekka, "cmdKekka", "各種結果表示 ・出力", 3660}},
                         120, 2595, 615, 60);
    SSPanel[6] = ui::makePanel(this, "SSPanel6", {840, 4440, 1155, 435});
    cmdEnd = ui::makeButton(SSPanel[6], "cmdEnd", "終了", {45, 45, 1065, 345});
    const QFont big = ui::designFont("ＭＳ Ｐゴシック", 11.25);
    for (QPushButton* b : {cmdFcDatain, cmdDataMi, cmdSyubo, cmd_Keisan, cmdKekka, cmdEnd})
        b->setFont(big);
    // activated fires on the user's choice and not when Form_Load fills the list, so HTModel stays
    // empty until a model is picked.
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    connect(cmdFcDatain, &QPushButton::clicked, this, [this] { cmdFcDatain_Click(); });
    connect(cmdDataMi, &QPushButton::clicked, this, [this] { cmdDataMi_Click(); });
    connect(cmdSyubo, &QPushButton::clicked, this, [this] { cmdSyubo_Click(); });
    connect(cmd_Keisan, &QPushButton::clicked, this, [this] { cmd_Keisan_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmPointaudit::~frmPointaudit() { closeSteps(); }

fieldbook::forms::frmHT_Tuusin* frmPointaudit::importWindow() const { return openOnly(tuusin_); }
control::forms::frmT_Syubo* frmPointaudit::handbookWindow() const { return openOnly(syubo_); }
frmKitiTrv_Keisan* frmPointaudit::settingsWindow() const { return openOnly(keisan_); }
frmKitiTrv_KekkaLis* frmPointaudit::resultsList() const { return openOnly(kekka_); }

void frmPointaudit::Form_Load()
{
    Move(50, 1100, 2955, 5370);
    site::gs().HTModel.clear();
    fieldbook::forms::fillModelChooser(Combo1);
}

// Closes the step windows, then asks for the frame to be unloaded through the event queue, so that
// it happens after this unload has returned. With frame_ as the context, Qt drops the request if
// the frame is destroyed first.
void frmPointaudit::Form_Unload(bool&)
{
    closeSteps();
    // Closing the step panel ends the program, as "終了" does.
    if (!ending_ && frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

void frmPointaudit::Combo1_Click() { site::gs().HTModel = Combo1->currentText().toStdString(); }

void frmPointaudit::closeSteps()
{
    // The import window closes its data window with it; the settings window its result list.
    for (ui::Form* w : std::initializer_list<ui::Form*>{tuusin_.data(), syubo_.data(), kekka_.data(), keisan_.data()})
        if (w) {
            // Unloading first lets the window's own Form_Unload close what depends on it. The
            // delete empties the QPointers, so a second call, as from the destructor, finds
            // nothing to do.
            if (w->isLoaded())
                w->unload();
            delete w;
        }
}

void frmPointaudit::MarkStep(int panel)
{
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4], SSPanel[5]}, SSPanel[panel]);
    closeSteps();
}

void frmPointaudit::cmdFcDatain_Click()
{
    // Marked before the model is checked, so a click without a model still closes the open step.
    MarkStep(1);
    if (!R::CheckModelChosen(Combo1))
        return;
    tuusin_ = fieldbook::forms::openFieldBookImport(frame_, this, kKnownPointCheckKind);
}

void frmPointaudit::cmdDataMi_Click()
{
    MarkStep(2);
    R::ShowRawData(Combo1);
    site::gs().AbortFlag = 0;
}

void frmPointaudit::cmdSyubo_Click()
{
    MarkStep(3);
    if (!R::CheckModelChosen(Combo1))
        return;
    site::gs().SyuboMode = 0;
    // Without a frame this panel becomes the parent and owner; with one the window starts without
    // a parent and is placed by showFixedChild.
    auto* w = new control::forms::frmT_Syubo(frame_ ? nullptr : this);
    syubo_ = w;
    w->setLeft(3050);
    w->setTop(1100);
    ui::showFixedChild(frame_, w);
}

void frmPointaudit::cmd_Keisan_Click()
{
    MarkStep(4);
    // The check field book step writes this file, so without it there is nothing to calculate, and
    // the message sends the user back there.
    if (!text::findFile(site::gs().GenbaFolder, control::kKnownPointCheckDataFile)) {
        ui::MsgBox("観測データファイルがありません。\n\n「点検手簿の作成」 からやり直してください。", ui::Icon::Critical,
                   ui::Buttons::OK, "点検比較表の作成");
        return;
    }
    auto* w = new frmKitiTrv_Keisan(frame_, frame_ ? nullptr : this);
    keisan_ = w;
    ui::showFixedChild(frame_, w);
}

void frmPointaudit::cmdKekka_Click()
{
    MarkStep(5);
    auto* w = new frmKitiTrv_KekkaLis(Combo1, frame_ ? nullptr : this);
    kekka_ = w;
    ui::showFixedChild(frame_, w);
}

void frmPointaudit::cmdEnd_Click()
{
    MarkStep(6);
    site::gs().SyuboMode = 0;
    // Set before unload, so that Form_Unload does not queue a second unload of the frame, which is
    // done directly below.
    ending_ = true;
    unload();
    if (frame_ && frame_->isLoaded())
        frame_->unload();
}

}  // namespace zv::pointaudit
