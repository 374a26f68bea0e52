/*
 * Step panel of the point-to-point surveys, from the blank field sheet through data entry and
 * calculation to the printed lists. The menu's kind is read from the globals on each click and
 * picks the files, so one panel serves the five surveys. A click first goes through HighlightStep,
 * which marks the step and closes the windows of the one before, and then opens its own window or
 * hands a file to the viewer. The calculation window gets its result list through callbacks into
 * this panel.
 */
#include "frmKyoukaiTenkan.h"

#include "forms/StepPanels.h"
#include "frmKyoukaiTenkanDa.h"
#include "frmKyoukaiTenkanKeisan.h"
#include "geodesy/forms/frmKyoukaiTenkanData.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/bas_AcrobatFile_Open.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "TenkanKinds.h"
#include "text/Files.h"
#include "ui/Controls.h"

#include <QPushButton>

namespace zv::zorvatrine::precision {

using zv::forms::closeSubWindow;
using zv::forms::markStep;
using zv::forms::showSubWindow;
using zv::forms::StepGreen;

namespace {

namespace zs = zv::site;

// The kind the menu set (1 to 5); a panel shown without one does nothing.
const TenkanKindInfo* currentKind() { return tenkanKind(zs::gs().TenkanKind); }

}  // namespace

frmKyoukaiTenkan::frmKyoukaiTenkan(zv::ui::MdiFrame* frame, QWidget* parent) : zv::ui::Form(parent), frame_(frame)
{
    setObjectName("frmKyoukaiTenkan");
    setCaption("境界点間測量");
    zv::ui::Panel* panels[9];
    // The order of the entries ties each button to its panel: cmdKeisan is the fourth, and its
    // handler marks SSPanel4. Moving an entry means changing the handlers too. The last number of
    // an entry is its vertical position, in steps of 665.
    zv::ui::makePanelButtons(this, panels,
                             {{&TenkanYousi, "TenkanYousi", "点間測量用紙 出力", 60},
                              {&cmdData, "cmdData", "点間 データ 作成", 725},
                              {&cmdDataSyuusei, "cmdDataSyuusei", "データ 修正・出力", 1390},
                              {&cmdKeisan, "cmdKeisan", "点間測量 計算", 2055},
                              {&cmdST, "cmdST", "Ｓ・Ｔ計算簿表示・出力", 2720},
                              {&cmdKyori, "cmdKyori", "距離計算簿表示・出力", 3385},
                              {&cmdSeido, "cmdSeido", "精度管理表表示・出力", 4050},
                              {&cmdEnd, "cmdEnd", "終了", 4715}},
                             60, 2700, 615, 75);
    SSPanel1 = panels[1];
    SSPanel2 = panels[2];
    SSPanel3 = panels[3];
    SSPanel4 = panels[4];
    SSPanel5 = panels[5];
    SSPanel6 = panels[6];
    SSPanel7 = panels[7];
    SSPanel8 = panels[8];
    connect(TenkanYousi, &QPushButton::clicked, this, [this] { TenkanYousi_Click(); });
    connect(cmdData, &QPushButton::clicked, this, [this] { cmdData_Click(); });
    connect(cmdDataSyuusei, &QPushButton::clicked, this, [this] { cmdDataSyuusei_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdST, &QPushButton::clicked, this, [this] { cmdST_Click(); });
    connect(cmdKyori, &QPushButton::clicked, this, [this] { cmdKyori_Click(); });
    connect(cmdSeido, &QPushButton::clicked, this, [this] { cmdSeido_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// Deletes only windows that sit in no MDI sub-window, such as a result list that was created for
// the calculation but never shown.
frmKyoukaiTenkan::~frmKyoukaiTenkan()
{
    for (zv::ui::Form* w : {static_cast<zv::ui::Form*>(choice_.data()), entry_.data(), keisan_.data(),
                            static_cast<zv::ui::Form*>(result_.data())})
        if (w && !w->subWindow())
            delete w;
}

void frmKyoukaiTenkan::Form_Load()
{
    Move(30, 1100, 2955, 6150);
    // Cleared here and again in cmdEnd_Click, so a value left by an earlier panel does not carry
    // over.
    zs::gs().DataAppendFlag = 0;
    if (const TenkanKindInfo* kind = currentKind()) {
        setCaption(kind->caption);
        dataFile_ = kind->dataFile;
    }
}

void frmKyoukaiTenkan::Form_Unload(bool& cancel)
{
    (void)cancel;
    // The choice, calculation and result windows work for the panel: they go with it. An
    // entry window keeps its own kind and file and ends with its own question.
    for (zv::ui::Form* w : {static_cast<zv::ui::Form*>(choice_.data()), keisan_.data(),
                            static_cast<zv::ui::Form*>(result_.data())})
        closeSubWindow(w);
}

// These accessors return null both for a window never opened and for one that exists but is no
// longer loaded, so a caller needs just one test.
zv::ui::Form* frmKyoukaiTenkan::choiceWindow() const { return choice_ && choice_->isLoaded() ? choice_.data() : nullptr; }
zv::ui::Form* frmKyoukaiTenkan::entryWindow() const { return entry_ && entry_->isLoaded() ? entry_.data() : nullptr; }
zv::ui::Form* frmKyoukaiTenkan::keisanWindow() const { return keisan_ && keisan_->isLoaded() ? keisan_.data() : nullptr; }
zv::site::forms::frmKaniGosa* frmKyoukaiTenkan::resultList() const
{
    return result_ && result_->isLoaded() ? result_.data() : nullptr;
}

// Each click handler calls this before anything else, even when no kind is set. The closing has to
// come before the handler opens its own window, or that window would be closed with the others.
void frmKyoukaiTenkan::HighlightStep(zv::ui::Panel* panel)
{
    markStep({SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5, SSPanel6, SSPanel7}, panel, StepGreen);
    closeSubWindow(choice_);
    // The entry window asks its own end question; declined, it stays and the step goes on.
    closeSubWindow(entry_);
    closeSubWindow(keisan_);
    closeSubWindow(result_);
}

// Reached directly when the kind has no data file yet, and otherwise through the callback of the
// choice window.
void frmKyoukaiTenkan::showEntry()
{
    auto* entry = new zv::geodesy::forms::frmKyoukaiTenkanData();
    entry_ = entry;
    showSubWindow(frame_, entry);
}

void frmKyoukaiTenkan::TenkanYousi_Click()
{
    HighlightStep(SSPanel1);
    const TenkanKindInfo* kind = currentKind();
    if (!kind)
        return;
    try {
        // Any exception is caught here and shown to the user, so a field sheet that cannot be
        // opened does not end the program. AbortFlag is then cleared so that it does not affect a
        // later step.
        site::forms::bas_AcrobatFile_Open::AcrobatFile_Open(kind->fieldSheet);
    } catch (...) {
        zs::bas_GenbaKanri::ShowError();
        zs::gs().AbortFlag = 0;
    }
}

void frmKyoukaiTenkan::cmdData_Click()
{
    HighlightStep(SSPanel2);
    const TenkanKindInfo* kind = currentKind();
    if (!kind)
        return;
    // Without existing data there is nothing to choose, so entry starts at once. Otherwise the
    // user decides first in the choice window what happens to the data.
    if (!zv::text::findFile(zs::gs().GenbaFolder, kind->dataFile)) {
        showEntry();
        return;
    }
    auto* choice = new frmKyoukaiTenkanDa();
    // The callback holds a pointer to this panel; Form_Unload closes the choice window so that it
    // does not stay behind with it.
    choice->showEntry = [this] { showEntry(); };
    choice_ = choice;
    showSubWindow(frame_, choice);
}

void frmKyoukaiTenkan::cmdDataSyuusei_Click()
{
    HighlightStep(SSPanel3);
    // Opened without the read-only mark that showList sets, since this step is there to correct
    // the data.
    if (const TenkanKindInfo* kind = currentKind())
        zs::bas_GenbaKanri::OpenInViewer(kind->dataFile);
}

void frmKyoukaiTenkan::cmdKeisan_Click()
{
    HighlightStep(SSPanel4);
    if (!currentKind())
        return;
    auto* keisan = new frmKyoukaiTenkanKeisan();
    // Creates the result list on first request and hands it over without showing it, so the
    // calculation can fill it beforehand. Later requests get the same window as long as it exists.
    keisan->resultWindow = [this] {
        if (!result_)
            result_ = new site::forms::frmKaniGosa();
        return result_.data();
    };
    // Does nothing unless resultWindow was called earlier, because only that callback creates the
    // list.
    keisan->showResultList = [this] {
        if (result_)
            showSubWindow(frame_, result_);
    };
    keisan_ = keisan;
    showSubWindow(frame_, keisan);
}

// Takes null for "no kind set" and then does nothing, which lets the callers pass the file name
// without a check of their own.
void frmKyoukaiTenkan::showList(const char* file)
{
    if (!file)
        return;
    try {
        // Marked before the viewer opens the file, so that the computed list is shown as read-only
        // and not edited by accident.
        zv::text::setReadOnly(zs::siteFolder() / file, true);
    } catch (...) {
        // A list that is missing or cannot be marked is still handed to the viewer.
    }
    zs::gs().AbortFlag = 0;
    zs::bas_GenbaKanri::OpenInViewer(file);
}

void frmKyoukaiTenkan::cmdST_Click()
{
    HighlightStep(SSPanel5);
    showList(currentKind() ? currentKind()->stList : nullptr);
}

void frmKyoukaiTenkan::cmdKyori_Click()
{
    HighlightStep(SSPanel6);
    showList(currentKind() ? currentKind()->distanceList : nullptr);
}

void frmKyoukaiTenkan::cmdSeido_Click()
{
    HighlightStep(SSPanel7);
    // Tested before the print hints, so that they do not appear when there is no table to open.
    if (!currentKind())
        return;
    zs::bas_GenbaKanri::ShowPrintHints();
    showList(currentKind()->seidoTable);
}

void frmKyoukaiTenkan::cmdEnd_Click()
{
    // Closes the windows of the current step before the panel itself unloads. An entry window
    // whose end question is declined stays open.
    HighlightStep(SSPanel8);
    zs::gs().DataAppendFlag = 0;
    unload();
}

}  // namespace zv::zorvatrine::precision
