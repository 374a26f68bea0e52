/*
 * Runs the step panel: each button click marks its own panel and closes the step windows still
 * open, then builds the window of that step and shows it through showStep. The step windows are
 * held in QPointers, which turn null when a window is destroyed, so the accessors, closeSteps and
 * the destructor can test them at any time. The computation starts only when both the observation
 * file and the known-point file are in the site folder. Closing the panel also unloads the frame,
 * with ending_ telling the end button's path from the window's own close.
 */
#include "frmIndiheight.h"

#include "frmIndiheightData.h"
#include "frmIndiheightKeisan.h"
#include "frmIndiheightKekkaLis.h"
#include "frmIndiheightKititen.h"
#include "IndiheightDataFile.h"
#include "IndiheightKititenFile.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPushButton>

namespace zv::indiheight {

namespace {

constexpr const char* kKeisanTitle = "間接水準計算";

bool siteHas(const char* name) { return text::findFile(site::gs().GenbaFolder, name).has_value(); }

}  // namespace

frmIndiheight::frmIndiheight(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmIndiheight");
    setCaption(Caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdData, "cmdData", "観測データ 作成", 60},
                          {&cmdKititenData, "cmdKititenData", "既知点データ 作成", 720},
                          {&cmdKeisan, "cmdKeisan", "間接水準計算", 1380},
                          {&cmdKekka, "cmdKekka", "各種結果表示 ・出力", 2040},
                          {&cmdEnd, "cmdEnd", "終了", 2700}},
                         60, 2730, 600, 60);
    connect(cmdData, &QPushButton::clicked, this, [this] { cmdData_Click(); });
    connect(cmdKititenData, &QPushButton::clicked, this, [this] { cmdKititenData_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// A window that has a sub-window is left to it; one without is deleted here. The casts give the
// five pointer types the one base type the list needs.
frmIndiheight::~frmIndiheight()
{
    for (ui::Form* w : {static_cast<ui::Form*>(data_.data()), static_cast<ui::Form*>(kititen_.data()),
                        static_cast<ui::Form*>(keisan_.data()), static_cast<ui::Form*>(list_.data()),
                        static_cast<ui::Form*>(kekka_.data())})
        if (w && !w->subWindow())
            delete w;
}

// A window can be unloaded and still exist for a while, so a pointer that is not null is not
// enough: the accessors also ask isLoaded.
frmIndiheightData* frmIndiheight::dataMenu() const { return data_ && data_->isLoaded() ? data_.data() : nullptr; }
frmIndiheightKititen* frmIndiheight::knownPointMenu() const
{
    return kititen_ && kititen_->isLoaded() ? kititen_.data() : nullptr;
}
frmIndiheightKeisan* frmIndiheight::computation() const
{
    return keisan_ && keisan_->isLoaded() ? keisan_.data() : nullptr;
}
site::forms::frmKaniGosa* frmIndiheight::resultList() const { return list_ && list_->isLoaded() ? list_.data() : nullptr; }
frmIndiheightKekkaLis* frmIndiheight::resultsList() const
{
    return kekka_ && kekka_->isLoaded() ? kekka_.data() : nullptr;
}

void frmIndiheight::Form_Load()
{
    Move(30, 1100, 2955, 4050);
    for (int i = 1; i <= 5; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
}

void frmIndiheight::Form_Unload(bool&)
{
    closeSteps();
    // Closing the panel ends the program.
    if (!ending_ && frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

// The data menu closes its import windows and result list, the results list its raw-data
// list.
void frmIndiheight::closeSteps()
{
    for (ui::Form* w : {static_cast<ui::Form*>(data_.data()), static_cast<ui::Form*>(kititen_.data()),
                        static_cast<ui::Form*>(keisan_.data()), static_cast<ui::Form*>(list_.data()),
                        static_cast<ui::Form*>(kekka_.data())})
        if (w && w->isLoaded())
            w->unload();
}

void frmIndiheight::MarkPanel(int panel)
{
    // Panels count from 1, as the buttons do: MarkPanel(3) turns SSPanel[3] green and gives the
    // other four the button face.
    for (int i = 1; i <= 5; ++i)
        ui::setBackColor(SSPanel[i], i == panel ? 0x00FF00u : ui::buttonFace());
    closeSteps();
}

template <class W>
void frmIndiheight::showStep(QPointer<W>& slot, W* made)
{
    // The caller has already built `made` when the former window is deleted here; deleting null
    // does nothing on the first opening.
    delete slot.data();
    slot = made;
    // Set before the window is shown, so that however it is closed it deletes itself and the slot
    // turns null.
    made->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, made);
}

void frmIndiheight::cmdData_Click()
{
    MarkPanel(1);
    // With a frame the window gets no parent here; without one the panel itself becomes the
    // parent.
    showStep(data_, new frmIndiheightData(frame_, frame_ ? nullptr : this));
}

void frmIndiheight::cmdKititenData_Click()
{
    MarkPanel(2);
    showStep(kititen_, new frmIndiheightKititen(frame_ ? nullptr : this));
}

void frmIndiheight::cmdKeisan_Click()
{
    // Marking comes before the file checks, so a click refused for a missing file still leaves
    // panel 3 green and the other steps closed.
    MarkPanel(3);
    if (!siteHas(kDataFile)) {
        ui::MsgBox("観測データファイルが有りません。\n\n「観測データ作成」からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, kKeisanTitle);
        return;
    }
    if (!siteHas(kKititenFile)) {
        ui::MsgBox("既知点データファイルが有りません。\n\n「既知点データ作成」からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, kKeisanTitle);
        return;
    }
    // list_ goes in by reference, as the result list is opened by the computation window but
    // closed by closeSteps here.
    showStep(keisan_, new frmIndiheightKeisan(frame_, list_, frame_ ? nullptr : this));
}

void frmIndiheight::cmdKekka_Click()
{
    MarkPanel(4);
    showStep(kekka_, new frmIndiheightKekkaLis(frame_, frame_ ? nullptr : this));
}

void frmIndiheight::cmdEnd_Click()
{
    MarkPanel(5);
    // Must be set before unload(): Form_Unload reads it and would otherwise queue a second unload
    // of the frame, which this method unloads itself.
    ending_ = true;
    unload();
    if (frame_ && frame_->isLoaded())
        frame_->unload();
}

}  // namespace zv::indiheight
