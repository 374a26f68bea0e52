/*
 * Builds the panel's five step buttons from one table and runs the step behind each. A click
 * handler first calls MarkButton(), which colours the panels and makes the frame close the other
 * steps' windows, and only then opens its own; the other way round, the new window would be closed
 * at once.
 */
#include "frmAreaKeisan.h"

#include "forms/StepMenu.h"
#include "MDIArea.h"
#include "parcel/bas_ZArea_Keisan.h"
#include "parcel/ParcelFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

#include <QPushButton>

namespace zv::area {

namespace K = parcel::bas_ZArea_Keisan;

frmAreaKeisan::frmAreaKeisan(MDIArea* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmAreaKeisan");
    setCaption("座標面積計算");
    struct Step {
        QPushButton** button;
        const char* name;
        const char* caption;
        void (frmAreaKeisan::*click)();
    };
    // The order of the rows is the order of panels, which the click handlers index from 0 to 4.
    const Step steps[] = {
        {&cmdData, "cmdData", "データ 作成・修正", &frmAreaKeisan::cmdData_Click},
        {&cmdKeisan, "cmdKeisan", "座標面積計算", &frmAreaKeisan::cmdKeisan_Click},
        {&cmdKekka, "cmdKekka", "計算書の表示・出力", &frmAreaKeisan::cmdKekka_Click},
        {&cmdSyuukei, "cmdSyuukei", "集計表の表示・出力", &frmAreaKeisan::cmdSyuukei_Click},
        {&cmdEnd, "cmdEnd", "終了", &frmAreaKeisan::cmdEnd_Click},
    };
    const QFont font = ui::designFont("ＭＳ Ｐゴシック", 11.25);
    int index = 1;
    for (const Step& s : steps) {
        const forms::StepButton b = forms::makeStepButton(this, index, s.name, s.caption, 60 + (index - 1) * 660);
        *s.button = b.button;
        b.button->setFont(font);
        // The member pointer is copied into the lambda because the table is gone once the
        // constructor returns.
        connect(b.button, &QPushButton::clicked, this, [this, click = s.click] { (this->*click)(); });
        panels.push_back(b.panel);
        ++index;
    }
}

void frmAreaKeisan::Form_Load() { Move(30, 1100, 2955, 3990); }

void frmAreaKeisan::MarkButton(ui::Panel* panel)
{
    // Only the first four panels are reset; the fifth, for 終了, is just passed in as the one to
    // mark.
    forms::markPanel({panels.begin(), panels.begin() + 4}, panel, forms::StepGreen);
    frame_->closeStepWindows();
}

void frmAreaKeisan::cmdData_Click()
{
    MarkButton(panels[0]);
    frame_->showParcelMenu();
}

void frmAreaKeisan::cmdKeisan_Click()
{
    MarkButton(panels[1]);
    site::bas_GenbaKanri::CheckDataFile(parcel::ParcelFileName, K::Title);
    // CheckDataFile reports through the shared AbortFlag. If it is not 0, the step stays marked
    // but no settings window opens.
    if (site::gs().AbortFlag != 0)
        return;
    frame_->showSettings();
}

void frmAreaKeisan::showBook(const char* fileName)
{
    try {
        text::setReadOnly(text::sitePath(site::gs().GenbaFolder, fileName), true);
    } catch (const text::RuntimeError&) {
        // No book yet: the viewer is handed its name all the same.
    }
    site::bas_GenbaKanri::OpenInViewer(fileName);
}

void frmAreaKeisan::cmdKekka_Click()
{
    MarkButton(panels[2]);
    showBook(K::BookFileName);
}

void frmAreaKeisan::cmdSyuukei_Click()
{
    MarkButton(panels[3]);
    showBook(K::SummaryFileName);
}

void frmAreaKeisan::cmdEnd_Click()
{
    MarkButton(panels[4]);
    // The frame sets this panel to delete itself on unload, so frame_ must not be read after
    // unload(); the local copy remains valid.
    MDIArea* frame = frame_;
    unload();
    frame->unload();
}

}  // namespace zv::area
