/*
 * Runs the program's steps from a column of buttons, each of which colours its panel and closes
 * the earlier step before doing its own work. The step windows are held in QPointers, so one that
 * has been destroyed reads as null here. Loading the panel sets SurveyKind and ViewKind in the
 * shared site state and unloading resets them, so the steps have to run in between.
 */
#include "frmRoadprofile.h"

#include "corridor/forms/frmGR_Oudan.h"
#include "corridor/forms/SectionGraphics.h"
#include "frmJyudanKekkaLis.h"
#include "frmRoadprofileData.h"
#include "route/forms/frmRoadprofileKeisan.h"
#include "route/ProfileFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPushButton>

namespace zv::roadprofile {

frmRoadprofile::frmRoadprofile(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmRoadprofile");
    setCaption(Caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdData, "cmdData", "データ 作成", 60},
                          {&cmdKeisan, "cmdKeisan", "縦 断 計 算", 750},
                          {&cmdGKS, "cmdGKS", "縦断面グラフィックス", 1440},
                          {&cmdSyubo, "cmdSyubo", "各種結果表示 ・出力", 2130},
                          {&cmdEnd, "cmdEnd", "終了", 2820}},
                         60, 2730, 600, 60);
    connect(cmdData, &QPushButton::clicked, this, [this] { cmdData_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdGKS, &QPushButton::clicked, this, [this] { cmdGKS_Click(); });
    connect(cmdSyubo, &QPushButton::clicked, this, [this] { cmdSyubo_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmRoadprofile::~frmRoadprofile()
{
    // A window destroyed earlier has left its QPointer null and is passed over, so none is deleted
    // twice. One that still has a subWindow() is not deleted here.
    for (ui::Form* w : {static_cast<ui::Form*>(data_.data()), static_cast<ui::Form*>(keisan_.data()),
                        static_cast<ui::Form*>(list_.data()), static_cast<ui::Form*>(kekka_.data()),
                        static_cast<ui::Form*>(graphics_.data())})
        if (w && !w->subWindow())
            delete w;
}

// Both tests are needed, here and in the getters below: the pointer is null once the window is
// gone, while isLoaded() turns down one that exists but is not loaded.
frmRoadprofileData* frmRoadprofile::dataMenu() const { return data_ && data_->isLoaded() ? data_.data() : nullptr; }
route::forms::frmRoadprofileKeisan* frmRoadprofile::computation() const
{
    return keisan_ && keisan_->isLoaded() ? keisan_.data() : nullptr;
}
site::forms::frmKaniGosa* frmRoadprofile::resultList() const { return list_ && list_->isLoaded() ? list_.data() : nullptr; }
frmJyudanKekkaLis* frmRoadprofile::resultsList() const { return kekka_ && kekka_->isLoaded() ? kekka_.data() : nullptr; }
corridor::forms::frmGR_Oudan* frmRoadprofile::graphics() const
{
    return graphics_ && graphics_->isLoaded() ? graphics_.data() : nullptr;
}

void frmRoadprofile::Form_Load()
{
    Move(30, 1100, 2955, 3990);
    for (int i = 1; i <= 5; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
    auto& g = site::gs();
    g.SurveyKind = 1;
    g.ViewKind = 1;
}

// The frame's unload is queued so that it starts only after this handler has returned, and Qt
// drops the call if the frame is destroyed first. ending_ suppresses it when cmdEnd_Click unloads
// the frame itself.
void frmRoadprofile::Form_Unload(bool&)
{
    // closeSteps() leaves the results list open, so that window needs its own unload here.
    closeSteps();
    if (kekka_ && kekka_->isLoaded())
        kekka_->unload();
    auto& g = site::gs();
    g.SurveyKind = 0;
    g.ViewKind = 0;
    // Closing the panel ends the program.
    if (!ending_ && frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

void frmRoadprofile::closeSteps()
{
    for (ui::Form* w : {static_cast<ui::Form*>(data_.data()), static_cast<ui::Form*>(keisan_.data()),
                        static_cast<ui::Form*>(list_.data()), static_cast<ui::Form*>(graphics_.data())})
        if (w && w->isLoaded())
            w->unload();
}

void frmRoadprofile::MarkPanel(int panel)
{
    for (int i = 1; i <= 5; ++i)
        ui::setBackColor(SSPanel[i], i == panel ? 0x00FF00u : ui::buttonFace());
    closeSteps();
}

template <class W>
void frmRoadprofile::showStep(QPointer<W>& slot, W* made)
{
    // Removes a previous window that still exists, loaded or not; on the first opening the pointer
    // is null and delete does nothing.
    delete slot.data();
    slot = made;
    made->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, made);
}

void frmRoadprofile::cmdData_Click()
{
    MarkPanel(1);
    // With a frame the window is made without a parent and showFixedChild gets the frame to show
    // it in; without one this panel is its Qt parent.
    showStep(data_, new frmRoadprofileData(frame_ ? nullptr : this));
}

void frmRoadprofile::cmdKeisan_Click()
{
    MarkPanel(2);
    auto& g = site::gs();
    // The check answers through AbortFlag, not by a return value. The flag is reset before leaving
    // so that this stop does not carry over into a later step. By then the panel is already green
    // and the earlier step closed.
    site::bas_GenbaKanri::CheckDataFile(route::kRoadprofileDataFile, "縦断計算");
    if (g.AbortFlag != 0) {
        g.AbortFlag = 0;
        return;
    }
    // list_ is handed to the computation window; this class never assigns it itself, it only
    // reads, closes and deletes what it points to.
    showStep(keisan_, new route::forms::frmRoadprofileKeisan(list_, frame_, frame_ ? nullptr : this));
}

void frmRoadprofile::cmdGKS_Click()
{
    // The route longitudinal profile of "RoadprofileKekka.sav", drawn as the route
    // programs draw it. The window reports a missing results file itself and closes; a
    // fault while it opens leaves the panel as it is.
    try {
        MarkPanel(3);
        corridor::forms::SectionGraphicsOptions options;
        options.RouteVariant = true;
        // showSectionGraphics shows the window itself, so showStep is not used. If the call
        // throws, graphics_ keeps its former value.
        graphics_ = corridor::forms::showSectionGraphics(frame_, 1, 1, options);
    } catch (const text::RuntimeError&) {
    }
    site::gs().AbortFlag = 0;
}

void frmRoadprofile::cmdSyubo_Click()
{
    MarkPanel(4);
    // MarkPanel does not close the results list, so a second click shows the open window again
    // instead of making another.
    if (resultsList()) {
        ui::showFixedChild(frame_, kekka_);
        return;
    }
    showStep(kekka_, new frmJyudanKekkaLis(frame_ ? nullptr : this));
}

void frmRoadprofile::cmdEnd_Click()
{
    MarkPanel(5);
    // Has to be set before unload(): Form_Unload tests it and would otherwise queue a second
    // unload of the frame.
    ending_ = true;
    auto& g = site::gs();
    g.SurveyKind = 0;
    g.ViewKind = 0;
    if (kekka_ && kekka_->isLoaded())
        kekka_->unload();
    unload();
    if (frame_ && frame_->isLoaded())
        frame_->unload();
}

}  // namespace zv::roadprofile
