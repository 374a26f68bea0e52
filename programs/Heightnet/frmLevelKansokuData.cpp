/*
 * Runs the three-button panel that leads to the levelling observation data. Creating data goes one
 * of two ways: an existing file with enough lines brings up the frmLevelDataDa choice, which opens
 * the editor itself, and otherwise the editor is opened here directly. The choice window is
 * tracked through a QPointer, which turns null by itself once the window is destroyed, so it is
 * tested before use. Unloading the panel also unloads an open choice.
 */
#include "frmLevelKansokuData.h"

#include "control/files/LevelDataFile.h"
#include "frmLevelData.h"
#include "frmLevelDataDa.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/FixedChild.h"

#include <QApplication>
#include <QPushButton>

namespace zv::heightnet {

frmLevelKansokuData::frmLevelKansokuData(HeightnetState& state, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), state_(state), frame_(frame)
{
    setObjectName("frmLevelKansokuData");
    setCaption("水準網 観測データ作成");
    for (int i = 0; i < 3; ++i)
        SSPanel[i] = ui::makePanel(this, ui::arrayName("SSPanel", i), {60, 60 + i * 630, 2730, 570});
    cmdDataIn = ui::makeButton(SSPanel[0], "cmdDataIn", "観測データ作成", {60, 60, 2610, 450});
    cmdSyusei = ui::makeButton(SSPanel[1], "cmdSyusei", "データ修正・出力", {60, 60, 2610, 450});
    cmdEnd = ui::makeButton(SSPanel[2], "cmdEnd", "終了", {60, 60, 2610, 450});
    connect(cmdDataIn, &QPushButton::clicked, this, [this] { cmdDataIn_Click(); });
    connect(cmdSyusei, &QPushButton::clicked, this, [this] { cmdSyusei_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmLevelKansokuData::~frmLevelKansokuData()
{
    // A choice window is created without a parent, so one that sits in no MDI subwindow has no
    // other owner and is deleted here. One inside a subwindow is left to it.
    if (choice_ && !choice_->subWindow())
        delete choice_.data();
}

void frmLevelKansokuData::Form_Load() { Move(3050, 1100, 2955, 2430); }

void frmLevelKansokuData::Form_Unload(bool&)
{
    if (choice_ && choice_->isLoaded())
        choice_->unload();
}

// A window that still exists but has been unloaded counts as closed, hence the test of both
// pointer and load state.
frmLevelDataDa* frmLevelKansokuData::choice() const { return choice_ && choice_->isLoaded() ? choice_.data() : nullptr; }

void frmLevelKansokuData::mark(int index)
{
    const uint32_t face = ui::buttonFace();
    // Repaints all three panels, which clears the earlier mark and leaves one cyan panel at most.
    for (int i = 0; i < 3; ++i)
        ui::setBackColor(SSPanel[i], i == index ? ui::RGB(0, 255, 255) : face);
}

void frmLevelKansokuData::cmdDataIn_Click()
{
    mark(0);
    const std::filesystem::path site = site::gs().GenbaFolder;
    try {
        if (text::findFile(site, control::kLevelDataFile)) {
            // Three counted lines are the threshold: a file counted at 2 is removed and the editor
            // opens at once, one counted at 3 brings up the choice and is kept until the user
            // decides.
            if (control::countLevelDataLines(site, 5) >= 3) {
                // Deleting a null pointer does nothing, so the first click needs no special case.
                // A choice left from an earlier click is replaced, not doubled.
                delete choice_.data();
                choice_ = new frmLevelDataDa(state_);
                choice_->setDeleteOnUnload(true);
                ui::showFixedChild(frame_, choice_);
                return;
            }
            // A file of fewer lines holds no data yet: the editor starts afresh.
            text::removeFile(site / control::kLevelDataFile);
        }
        frmLevelData editor(state_);
        editor.showModal();
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
}

void frmLevelKansokuData::cmdSyusei_Click()
{
    mark(1);
    site::bas_GenbaKanri::OpenInViewer(control::kLevelDataFile);
}

void frmLevelKansokuData::cmdEnd_Click()
{
    mark(2);
    unload();
}

}  // namespace zv::heightnet
