/*
 * Runs the step panel: a click on a step marks its panel, closes the windows of the other steps,
 * then creates a fresh window for that step and shows it. Every step handler goes through MarkStep
 * before it makes its window, and through showFixed after storing it. The stored pointers are read
 * through lookups that treat an unloaded window as absent. The program ends in two ways, by
 * closing the panel or by 終了, and ending_ keeps them from both unloading the frame.
 */
#include "frmK_JACIC.h"

#include "frmBedexchange_Henkan.h"
#include "frmJ_KekkaLis.h"
#include "frmJ_Kouzoubutu.h"
#include "frmJ_KouzoubutuData.h"
#include "frmJ_Seirihyo.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPushButton>

namespace zv::bedexchange {

namespace {

template <class W>
W* loadedOrNull(const QPointer<W>& w)
{
    // An unloaded window is only waiting to be deleted.
    return w && w->isLoaded() ? w.data() : nullptr;
}

}  // namespace

frmK_JACIC::frmK_JACIC(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmK_JACIC");
    setCaption("JACIC_Format変換");
    setFont(ui::designFont("ＭＳ Ｐゴシック", 9));
    // One slot more than there are buttons: the panels are read from index 1 to 5, so that the
    // index matches the number in the SSPanel name.
    ui::Panel* panels[6];
    ui::makePanelButtons(this, panels,
                         {{&cmdKouzoubutuData, "cmdKouzoubutuData", "構造物属性データ作成", 60},
                          {&cmdHenkan, "cmdHenkan", "河床ﾃﾞｰﾀ←→JACIC_Format変換", 750},
                          {&cmdSeirihyou, "cmdSeirihyou", "縦・横断成果整理表作成", 1440},
                          {&cmdKekka, "cmdKekka", "各種結果表示・出力", 2130},
                          {&cmdEnd, "cmdEnd", "終了", 2820}},
                         30, 2790, 630, 45);
    SSPanel1 = panels[1];
    SSPanel2 = panels[2];
    SSPanel3 = panels[3];
    SSPanel4 = panels[4];
    SSPanel5 = panels[5];
    connect(cmdKouzoubutuData, &QPushButton::clicked, this, [this] { cmdKouzoubutuData_Click(); });
    connect(cmdHenkan, &QPushButton::clicked, this, [this] { cmdHenkan_Click(); });
    connect(cmdSeirihyou, &QPushButton::clicked, this, [this] { cmdSeirihyou_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmK_JACIC::~frmK_JACIC()
{
    // Only windows without a subwindow are deleted here. Those shown inside the frame have one and
    // are left alone.
    for (ui::Form* w : std::initializer_list<ui::Form*>{structure_.data(), entry_.data(), henkan_.data(), seirihyo_.data(), list_.data()})
        if (w && !w->subWindow())
            delete w;
}

void frmK_JACIC::Form_Load()
{
    Move(30, 1100, 2955, 3990);
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5})
        ui::setBackColor(p, ui::buttonFace());
}

void frmK_JACIC::Form_Unload(bool&)
{
    // Closing the panel ends the program; the frame goes once this unload is over.
    if (!ending_ && frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

frmJ_Kouzoubutu* frmK_JACIC::structureSteps() const { return loadedOrNull(structure_); }

frmJ_KouzoubutuData* frmK_JACIC::structureEntry() const
{
    // The live step window is asked first. entry_ is only filled by closeStepWindows, so it
    // matters once an entry window has outlived the step window that opened it.
    if (frmJ_Kouzoubutu* s = structureSteps())
        if (frmJ_KouzoubutuData* e = s->entryWindow())
            return e;
    return loadedOrNull(entry_);
}

frmBedexchange_Henkan* frmK_JACIC::conversion() const { return loadedOrNull(henkan_); }

frmJ_KekkaLis* frmK_JACIC::resultList() const { return loadedOrNull(list_); }

frmJ_Seirihyo* frmK_JACIC::summaryTables() const { return loadedOrNull(seirihyo_); }

void frmK_JACIC::showFixed(ui::Form* form)
{
    form->setDeleteOnUnload(true);
    if (frame_)
        frame_->showFixedChild(form);
    else
        form->showModeless();
}

void frmK_JACIC::closeStepWindows()
{
    // The entry window first: its question may keep it (and what is typed in it) open.
    if (frmJ_KouzoubutuData* e = structureEntry()) {
        // Stored before the unload, because the window may refuse to go. The step window is
        // unloaded next, and after that entry_ is the only way left to find the entry window.
        entry_ = e;
        e->unload();
    }
    if (frmJ_Kouzoubutu* s = structureSteps())
        s->unload();
    if (frmBedexchange_Henkan* h = conversion()) {
        // The result chooser is reached through the conversion window, so it has to be fetched and
        // closed while that window is still there.
        if (ui::Form* chooser = h->resultChooser())
            chooser->unload();
        h->unload();
    }
    // The summary-table window takes its chooser with it.
    if (frmJ_Seirihyo* t = summaryTables())
        t->unload();
    if (frmJ_KekkaLis* l = resultList())
        l->unload();
}

void frmK_JACIC::MarkStep(ui::Panel* panel)
{
    // SSPanel5 is left out because it is never turned green. From step 1 to step 3, SSPanel1 goes
    // back to the button colour and SSPanel3 becomes green.
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4})
        ui::setBackColor(p, ui::buttonFace());
    if (panel != SSPanel5)
        ui::setBackColor(panel, ui::vbGreen);
    // The outcome of the closing is not looked at: if the entry window stays open, the new step
    // opens all the same. Clicking the current step again also closes its window and starts a new
    // one.
    closeStepWindows();
}

void frmK_JACIC::cmdKouzoubutuData_Click()
{
    MarkStep(SSPanel1);
    auto* s = new frmJ_Kouzoubutu();
    // The callback captures the frame pointer by value and not this, so it does not read the panel
    // when the step window calls it later. The two handlers below do the same.
    ui::MdiFrame* frame = frame_;
    s->showChild = [frame](ui::Form* f) {
        if (frame)
            frame->showFixedChild(f);
        else
            f->showModeless();
    };
    structure_ = s;
    showFixed(s);
}

void frmK_JACIC::cmdHenkan_Click()
{
    MarkStep(SSPanel2);
    auto* h = new frmBedexchange_Henkan();
    ui::MdiFrame* frame = frame_;
    h->showChild = [frame](ui::Form* f) {
        if (frame)
            frame->showFixedChild(f);
        else
            f->showModeless();
    };
    henkan_ = h;
    showFixed(h);
}

void frmK_JACIC::cmdSeirihyou_Click()
{
    MarkStep(SSPanel3);
    auto* t = new frmJ_Seirihyo();
    ui::MdiFrame* frame = frame_;
    t->showChild = [frame](ui::Form* f) {
        if (frame)
            frame->showFixedChild(f);
        else
            f->showModeless();
    };
    seirihyo_ = t;
    showFixed(t);
}

void frmK_JACIC::cmdKekka_Click()
{
    MarkStep(SSPanel4);
    list_ = new frmJ_KekkaLis();
    showFixed(list_);
}

void frmK_JACIC::cmdEnd_Click()
{
    MarkStep(SSPanel5);
    auto& g = site::gs();
    g.SurveyKind = 0;
    g.ViewKind = 0;
    // Must be set before unload(), since Form_Unload reads it there.
    ending_ = true;
    // Copied because unload() may be the end of this panel; nothing after it reads a member.
    ui::MdiFrame* frame = frame_;
    unload();
    if (frame && frame->isLoaded())
        frame->unload();
}

}  // namespace zv::bedexchange
