#include "control/forms/frmGenmituSeika.h"

#include "control/books/bas_XYmou_Seika_34.h"
#include "control/files/StDataFile.h"
#include "control/forms/ObservationMenus.h"
#include "control/forms/RigorousResultTableRun.h"
#include "plot/frmGR_Kakuti.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QPushButton>

namespace zv::control::forms {

frmGenmituSeika::frmGenmituSeika(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmGenmituSeika");
    setCaption("３・４級成果データ作成");
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "Label1", "Ｓ・Ｔ 計算データ作成", {120, 120, 2595, 255});
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdDataIn, "cmdDataIn", "データ作成", 480},
                          {&cmdSyusei, "cmdSyusei", "データ修正・出力", 1140},
                          {&cmdEnd, "cmdEnd", "成果表 作成開始", 1800}},
                         120, 2595, 540, 60);
    cmdCAN = ui::makeButton(this, "cmdCAN", "キャンセル", {120, 2520, 2595, 375});
    connect(cmdDataIn, &QPushButton::clicked, this, [this] { cmdDataIn_Click(); });
    connect(cmdSyusei, &QPushButton::clicked, this, [this] { cmdSyusei_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

frmGenmituSeika::~frmGenmituSeika() { closeEntry(); }

void frmGenmituSeika::Form_Load() { Move(6070, 1100, 2955, 3480); }

void frmGenmituSeika::Form_Unload(bool&) { closeEntry(); }

void frmGenmituSeika::closeEntry()
{
    if (entry_ && entry_->isLoaded())
        entry_->unload();
    if (plot::frmGR_Kakuti* plot = plot::frmGR_Kakuti::current(); plot && plot->isLoaded())
        plot->unload();
}

void frmGenmituSeika::HighlightPanel(int panel)
{
    markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3]}, SSPanel[panel], 0xFF80FFu);
}

void frmGenmituSeika::cmdDataIn_Click()
{
    HighlightPanel(1);
    const auto& g = site::gs();
    try {
        if (const auto old = text::findFile(g.GenbaFolder, control::kStDataFile)) {
            if (ui::MsgBox("今までのデータが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                           "成果表Ｓ・Ｔデータ作成") != ui::Answer::OK)
                return;
            text::removeFile(*old);
        }
    } catch (const text::RuntimeError&) {
        // The old data stays; the entry appends to it, as the entry would after a write.
    }
    closeEntry();
    auto* w = new frmGenmituSeika_Data(frame_, frame_ ? nullptr : this);
    w->setDeleteOnUnload(true);
    w->setPlotOpener(plotOpener_);
    entry_ = w;
    ui::showFixedChild(frame_, w);
}

void frmGenmituSeika::cmdSyusei_Click()
{
    HighlightPanel(2);
    site::bas_GenbaKanri::OpenInViewer(control::kStDataFile);
}

void frmGenmituSeika::cmdEnd_Click()
{
    HighlightPanel(3);
    auto& g = site::gs();
    if (!text::findFile(g.GenbaFolder, control::kStDataFile)) {
        ui::MsgBox("Ｓ・Ｔ 計算データが作成されていません。\n\n「Ｓ・Ｔ 計算データ作成」 からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "成果表作成");
        return;
    }
    QApplication::processEvents();
    // The tables and the result formats are made on a copy of the site and, with the
    // removal of the tables before, reach the site together only when all were made: a
    // name the tables refuse, a missing result file or a full disk leaves those of the
    // run before, never new tables beside old formats.
    const bool made = site::bas_GenbaKanri::RunOnStagedSite([&] {
        try {
            for (const char* name : {control::kGradeTableFile, control::kRuledTableFile, control::kStPageFile})
                text::removeFile(text::sitePath(g.GenbaFolder, name));
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return false;
        }
        RigorousResultTableRun::WriteStTables();
        if (g.AbortFlag != 0)
            return false;
        if (formats_)
            formats_();
        return g.AbortFlag == 0;
    });
    if (!made) {
        g.AbortFlag = 1;
        return;   // the data can be corrected and the tables made again
    }
    ui::MsgBox("**  成果表作成 終了  **", ui::Icon::Information, ui::Buttons::OK, "成果表の作成");
    unload();
}

void frmGenmituSeika::cmdCAN_Click()
{
    site::gs().AbortFlag = 1;
    closeEntry();
    unload();
}

}  // namespace zv::control::forms
