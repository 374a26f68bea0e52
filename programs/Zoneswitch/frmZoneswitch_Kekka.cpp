/*
 * Runs the result window, where a button first marks its panel through MarkStep and then acts. The
 * SIMA button writes its file from the result file in the site folder and opens it if that
 * succeeded; the CSV button opens the result file as it stands. The end button closes this window
 * and then the frame, which may be null.
 */
#include "frmZoneswitch_Kekka.h"

#include "bas_Zoneswitch_keisan.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>

namespace zv::zoneswitch {

namespace K = bas_Zoneswitch_keisan;

namespace {
// Written blue-green-red: full blue and full green without red.
constexpr uint32_t kCyan = 0xFFFF00;
}

frmZoneswitch_Kekka::frmZoneswitch_Kekka(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmZoneswitch_Kekka");
    setCaption("座標変換 結果表示");
    setFont(ui::japaneseFont(9));
    ui::Panel* panels[4];
    ui::makePanelButtons(this, panels,
                         {{&cmdItiran, "cmdItiran", "Sima_Format 表示・出力", 60},
                          {&cmdCSV, "cmdCSV", "ＣＳＶデータ 表示・出力", 720},
                          {&cmdEnd, "cmdEnd", "終了", 1380}},
                         60, 2700, 615, 75);
    // The panels are taken from index 1, so the array has four places for three buttons.
    SSPanel1 = panels[1];
    SSPanel2 = panels[2];
    SSPanel3 = panels[3];
    const QFont font = ui::designFont("ＭＳ Ｐゴシック", 11.25);
    for (QPushButton* b : {cmdItiran, cmdCSV, cmdEnd})
        b->setFont(font);
    connect(cmdItiran, &QPushButton::clicked, this, [this] { cmdItiran_Click(); });
    connect(cmdCSV, &QPushButton::clicked, this, [this] { cmdCSV_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmZoneswitch_Kekka::Form_Load() { Move(3050, 1100, 2955, 2610); }

// Resets the first two panels, then colours the given one; the other way round, its own mark would
// be wiped. SSPanel3 is not reset, as it is marked only on the way out.
void frmZoneswitch_Kekka::MarkStep(ui::Panel* panel)
{
    const uint32_t face = ui::buttonFace();
    ui::setBackColor(SSPanel1, face);
    ui::setBackColor(SSPanel2, face);
    ui::setBackColor(panel, kCyan);
}

void frmZoneswitch_Kekka::cmdItiran_Click()
{
    MarkStep(SSPanel1);
    auto& g = site::gs();
    try {
        K::WriteSima(g.GenbaFolder, g.WorkName);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    site::bas_GenbaKanri::OpenInViewer(K::SimaFileName);
}

void frmZoneswitch_Kekka::cmdCSV_Click()
{
    MarkStep(SSPanel2);
    site::bas_GenbaKanri::OpenInViewer(K::ResultFileName);
}

void frmZoneswitch_Kekka::cmdEnd_Click()
{
    MarkStep(SSPanel3);
    // The frame is copied to a local first, so that nothing after unload() needs a member of this
    // window.
    ui::MdiFrame* frame = frame_;
    unload();
    if (frame)
        frame->unload();
}

}  // namespace zv::zoneswitch
