/*
 * Drives the program's work from six buttons, each with its own step. A click first goes through
 * HighlightPanel(), which unloads the open step windows, and then showStep() or openGraphics fills
 * the QPointer slot of the new one. The slots turn null by themselves when a window is destroyed,
 * so the accessors and closing loops need no notice of it. SurveyKind and ViewKind in site::gs()
 * are shared state that holds only while the panel is loaded.
 */
#include "frmIndiprofile.h"

#include "corridor/forms/frmGR_Oudan.h"
#include "corridor/forms/SectionGraphics.h"
#include "frmIndiprofileData.h"
#include "frmTS_JyuKekkaLis.h"
#include "frmTS_JyuKititen.h"
#include "route/forms/frmRoadprofileKeisan.h"
#include "route/ProfileFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPushButton>

namespace zv::indiprofile {

namespace {

constexpr const char* kKeisanTitle = "間接縦断計算";

}  // namespace

frmIndiprofile::frmIndiprofile(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmIndiprofile");
    setCaption(Caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    // The position in this list must agree with the number each click handler passes to
    // HighlightPanel(): cmdKeisan stands third and passes 3.
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdData, "cmdData", "観測データ 作成", 60},
                          {&cmdKititenData, "cmdKititenData", "既知点データ 作成", 720},
                          {&cmdKeisan, "cmdKeisan", "間 接 縦 断 計 算", 1380},
                          {&cmdGKS, "cmdGKS", "縦断面グラフィックス", 2040},
                          {&cmdKekka, "cmdKekka", "各種結果表示 ・出力", 2700},
                          {&cmdEnd, "cmdEnd", "終了", 3360}},
                         60, 2730, 600, 60);
    connect(cmdData, &QPushButton::clicked, this, [this] { cmdData_Click(); });
    connect(cmdKititenData, &QPushButton::clicked, this, [this] { cmdKititenData_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdGKS, &QPushButton::clicked, this, [this] { cmdGKS_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    // The indirect longitudinal profile; an opening that fails has said why.
    openGraphics = [this] { graphics_ = corridor::forms::showSectionGraphics(frame_, 1, 3); };
}

frmIndiprofile::~frmIndiprofile()
{
    // Only windows without an MDI subwindow are deleted here; one that sits in a subwindow is left
    // to it.
    for (ui::Form* w : {static_cast<ui::Form*>(data_.data()), static_cast<ui::Form*>(kititen_.data()),
                        static_cast<ui::Form*>(keisan_.data()), static_cast<ui::Form*>(list_.data()),
                        static_cast<ui::Form*>(kekka_.data()), static_cast<ui::Form*>(graphics_.data())})
        if (w && !w->subWindow())
            delete w;
}

// A window can exist without being loaded, so the accessors test both before handing it out.
frmIndiprofileData* frmIndiprofile::dataMenu() const { return data_ && data_->isLoaded() ? data_.data() : nullptr; }
frmTS_JyuKititen* frmIndiprofile::knownPointMenu() const
{
    return kititen_ && kititen_->isLoaded() ? kititen_.data() : nullptr;
}
route::forms::frmRoadprofileKeisan* frmIndiprofile::computation() const
{
    return keisan_ && keisan_->isLoaded() ? keisan_.data() : nullptr;
}
site::forms::frmKaniGosa* frmIndiprofile::resultList() const { return list_ && list_->isLoaded() ? list_.data() : nullptr; }
frmTS_JyuKekkaLis* frmIndiprofile::resultsList() const { return kekka_ && kekka_->isLoaded() ? kekka_.data() : nullptr; }
corridor::forms::frmGR_Oudan* frmIndiprofile::graphics() const { return graphics_ && graphics_->isLoaded() ? graphics_.data() : nullptr; }

void frmIndiprofile::Form_Load()
{
    Move(30, 1100, 2955, 4725);
    for (int i = 1; i <= 6; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
    auto& g = site::gs();
    g.SurveyKind = 1;
    g.ViewKind = 3;
}

void frmIndiprofile::Form_Unload(bool&)
{
    // The steps unload while SurveyKind and ViewKind still hold 1 and 3; the reset to 0 comes
    // after. The frame's unload is queued so that it runs once this one has returned, and the
    // lambda copies frame_ because the panel may be gone by then.
    closeSteps();
    auto& g = site::gs();
    g.SurveyKind = 0;
    g.ViewKind = 0;
    // Closing the panel ends the program.
    if (!ending_ && frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

// The data menu closes its import windows and result list, the results list its raw-data
// list.
void frmIndiprofile::closeSteps()
{
    for (ui::Form* w : {static_cast<ui::Form*>(data_.data()), static_cast<ui::Form*>(kititen_.data()),
                        static_cast<ui::Form*>(keisan_.data()), static_cast<ui::Form*>(list_.data()),
                        static_cast<ui::Form*>(kekka_.data()), static_cast<ui::Form*>(graphics_.data())})
        if (w && w->isLoaded())
            w->unload();
}

void frmIndiprofile::HighlightPanel(int panel)
{
    for (int i = 1; i <= 6; ++i)
        ui::setBackColor(SSPanel[i], i == panel ? 0x00FF00u : ui::buttonFace());
    closeSteps();
}

template <class W>
void frmIndiprofile::showStep(QPointer<W>& slot, W* made)
{
    // The slot may still hold a window that was unloaded but not yet destroyed; it goes now,
    // before the slot is overwritten and loses track of it. Deleting a null pointer does nothing.
    delete slot.data();
    slot = made;
    made->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, made);
}

void frmIndiprofile::cmdData_Click()
{
    HighlightPanel(1);
    // With a frame the window gets no parent here, since showFixedChild() places it in the frame;
    // without one the panel is its parent.
    showStep(data_, new frmIndiprofileData(frame_, frame_ ? nullptr : this));
}

void frmIndiprofile::cmdKititenData_Click()
{
    HighlightPanel(2);
    showStep(kititen_, new frmTS_JyuKititen(frame_ ? nullptr : this));
}

void frmIndiprofile::cmdKeisan_Click()
{
    HighlightPanel(3);
    auto& g = site::gs();
    for (const char* file : {route::kIndiprofileDataFile, route::kKnownPointFile}) {
        site::bas_GenbaKanri::CheckDataFile(file, kKeisanTitle);
        // The flag is shared, so it is put back to 0 before leaving. The first file that raises it
        // ends the step: the second is not checked, no window opens, and panel 3 stays green.
        if (g.AbortFlag == 1) {
            g.AbortFlag = 0;
            return;
        }
    }
    showStep(keisan_, new route::forms::frmRoadprofileKeisan(list_, frame_, frame_ ? nullptr : this));
}

void frmIndiprofile::cmdGKS_Click()
{
    HighlightPanel(4);
    if (openGraphics)
        openGraphics();
}

void frmIndiprofile::cmdKekka_Click()
{
    HighlightPanel(5);
    showStep(kekka_, new frmTS_JyuKekkaLis(frame_, frame_ ? nullptr : this));
}

void frmIndiprofile::cmdEnd_Click()
{
    HighlightPanel(6);
    // Set before unload(), so that Form_Unload() does not also queue the frame's unload, which
    // follows directly below.
    ending_ = true;
    unload();
    if (frame_ && frame_->isLoaded())
        frame_->unload();
}

}  // namespace zv::indiprofile
