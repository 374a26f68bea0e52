/*
 * Leads the user through a datum conversion whose arithmetic is done by an outside program, with
 * one button for each step and the panel of the current step in green. The steps pass file names
 * on through bas_CoordCnge::paths(): the editing step reads the input path, and the result step
 * stores the path that the registration window reads. Two steps open child windows, held in
 * QPointers that turn null when a window is destroyed. Starting any step first closes the child
 * windows still open.
 */
#include "frmCoordCnge.h"

#include "bas_CoordCnge.h"
#include "frmCoord_Data.h"
#include "frmCoordCnge_toTrv.h"
#include "site/Globals.h"
#include "site/ViewerOpen.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/Launcher.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>

#include <filesystem>

namespace zv::zorvatrine::geodesy {

namespace C = bas_CoordCnge;

namespace {
constexpr const char* kTitle = "測地系 座標変換";
}  // namespace

frmCoordCnge::frmCoordCnge(zv::ui::MdiFrame* frame, QWidget* parent) : zv::ui::Form(parent), frame_(frame)
{
    using namespace zv::ui;
    setObjectName("frmCoordCnge");
    setCaption("日本測地系→世界測地系 座標変換");
    setFont(japaneseFont(9));
    Panel* panels[7];
    makePanelButtons(this, panels,
                     {{&cmdDataSinki, "cmdDataSinki", "データ 作成", 60},
                      {&cmdDataSyuusei, "cmdDataSyuusei", "データ 修正・出力", 720},
                      {&cmdKeisan, "cmdKeisan", "測地系 座標変換", 1380},
                      {&cmdKekka, "cmdKekka", "変換結果表示・出力", 2040},
                      {&cmdZahyou, "cmdZahyou", "座標ファイルへ登録", 2700}},
                     60, 2700, 615, 75);
    // Indexes 1 to 5 are used so that they match the member names. SSPanel6 is not part of this
    // row of steps and is made on its own below.
    SSPanel1 = panels[1];
    SSPanel2 = panels[2];
    SSPanel3 = panels[3];
    SSPanel4 = panels[4];
    SSPanel5 = panels[5];
    SSPanel6 = makePanel(this, "SSPanel6", {660, 3480, 1500, 540});
    cmdEnd = makeButton(SSPanel6, "cmdEnd", "終了", {75, 75, 1350, 390});
    const QFont font = designFont("ＭＳ Ｐゴシック", 11.25);
    for (QPushButton* b : {cmdDataSinki, cmdDataSyuusei, cmdKeisan, cmdKekka, cmdZahyou, cmdEnd})
        b->setFont(font);
    connect(cmdDataSinki, &QPushButton::clicked, this, [this] { cmdDataSinki_Click(); });
    connect(cmdDataSyuusei, &QPushButton::clicked, this, [this] { cmdDataSyuusei_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdZahyou, &QPushButton::clicked, this, [this] { cmdZahyou_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// Only a child without a sub-window is deleted here. A child already destroyed has turned its
// QPointer null and is skipped, so none is deleted twice.
frmCoordCnge::~frmCoordCnge()
{
    for (zv::ui::Form* f : {chooser_.data(), registration_.data()})
        if (f && !f->subWindow())
            delete f;
}

// A little wider than the design, so that the caption reads whole beside the close button.
void frmCoordCnge::Form_Load() { Move(30, 1100, 3480, 4710); }

// Besides colouring the end panel, this call unloads the chooser and the registration window, so
// neither stays open after its driver has closed.
void frmCoordCnge::Form_Unload(bool&) { HighlightStep(SSPanel6); }

// Null in two cases: the form has been destroyed, or it still exists but is no longer loaded.
// Callers must test the result before using it.
zv::ui::Form* frmCoordCnge::chooser() const { return chooser_ && chooser_->isLoaded() ? chooser_.data() : nullptr; }
zv::ui::Form* frmCoordCnge::registration() const
{
    return registration_ && registration_->isLoaded() ? registration_.data() : nullptr;
}

// Does more than colour a panel: it also unloads both child windows. A handler must therefore call
// it before it opens a window of its own; called afterwards, it would close the window just shown.
void frmCoordCnge::HighlightStep(zv::ui::Panel* panel)
{
    const uint32_t face = zv::ui::buttonFace();
    for (zv::ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5})
        zv::ui::setBackColor(p, face);
    zv::ui::setBackColor(panel, zv::ui::vbGreen);
    // Closing the chooser closes the entry windows it opened.
    for (const QPointer<zv::ui::Form>& w : {chooser_, registration_})
        if (w && w->isLoaded())
            w->unload();
}

void frmCoordCnge::cmdDataSinki_Click()
{
    HighlightStep(SSPanel1);
    chooser_ = new frmCoord_Data(frame_);
    // Once unloaded, the form is deleted and chooser_ turns null by itself. The next click can
    // thus make a new one without cleaning up here.
    chooser_->setDeleteOnUnload(true);
    zv::ui::showFixedChild(frame_, chooser_);
}

void frmCoordCnge::cmdDataSyuusei_Click()
{
    HighlightStep(SSPanel2);
    // A known input file opens at once, without a question. A file picked in the dialog is only
    // viewed: it is not stored in paths(), so picking it does not make it the input file of the
    // later steps.
    const std::string input = C::paths().input;
    if (!input.empty()) {
        zv::site::OpenPathInViewer(input);
        return;
    }
    const std::string chosen = zv::ui::DialogService::instance().openFile(
        "変換入力ファイルを選択してください。", zv::site::gs().GenbaFolder,
        {{"変換入力ファイル (*.in)", "*.in"}, {"全てのファイル (*.*)", "*"}}, this);
    if (!chosen.empty())
        zv::site::OpenPathInViewer(chosen);
}

void frmCoordCnge::cmdKeisan_Click()
{
    HighlightStep(SSPanel3);
    // Note 3 of the text matters to the next step: cmdKekka_Click opens its dialog in GenbaFolder
    // and lists *.out first, so a result saved elsewhere or under another ending has to be
    // searched for by hand.
    zv::ui::MsgBox("日本測地系 → 世界測地系 座標変換を行います。\n\n"
                   "変換ソフトは、「 Tky2jgd.exe 」 国土地理院発行を使用しています。\n"
                   "「 Tky2jgd.exe 」を参照して変換計算を進めてください。\n\n"
                   "変換ソフト及び変換パラメータ(TKY2JGD.par)は、国土地理院ホームページ\n"
                   "      https://www.gsi.go.jp/\n"
                   "より入手できます。\n\n"
                   "注１．変換形式は「一括変換」を選択してください。\n"
                   "注２．処理の選択は「X・Y→」を選択してください。\n"
                   "注３．「出力ファイル」の指定は「入力ファイル」と同じフォルダ\n"
                   "　　　　「" +
                       zv::site::gs().GenbaFolder +
                       "*.out」にしてください。\n"
                       "注４．「入力値の出力」にチェックを入れてください。",
                   zv::ui::Icon::Exclamation, zv::ui::Buttons::OK, kTitle);
    const std::string program = zv::ui::DialogService::instance().openFile(
        "実行ファイルを選択してください。", zv::site::gs().ProgramFolder,
        {{"実行ファイル (*.exe)", "*.exe"}, {"全てのファイル (*.*)", "*"}}, this);
    if (program.empty())
        return;
    try {
        // The chosen file itself is the program: no shell, no arguments.
        zv::ui::startProgram(program, {});
    } catch (...) {
        // A file that cannot be started is passed over: the user picks again.
    }
}

// Shows a result file and remembers it for the registration. Cancelling the dialog returns early,
// so a result chosen before stays in force.
void frmCoordCnge::cmdKekka_Click()
{
    HighlightStep(SSPanel4);
    const std::string chosen = zv::ui::DialogService::instance().openFile(
        "変換出力ファイルを選択してください。", zv::site::gs().GenbaFolder,
        {{"変換出力ファイル (*.out)", "*.out"}, {"全てのファイル (*.*)", "*"}}, this);
    if (chosen.empty())
        return;
    zv::ui::MsgBox("座標変換結果の「出力」上の注意\n\n・印刷設定で、左側余白を「15mm」にしてください。",
                   zv::ui::Icon::Exclamation, zv::ui::Buttons::OK, kTitle);
    try {
        // Done before the file is opened, so that the viewer already meets it as read-only. A
        // failure here stops neither the viewing nor the registration.
        zv::text::setReadOnly(chosen, true);
    } catch (...) {
        // A link or device in the file's place keeps its mode; the viewer shows it all the same.
    }
    zv::site::OpenPathInViewer(chosen);
    // frmCoordCnge_toTrv takes its points from this path. While it is empty, that window shows an
    // error and closes as it loads.
    C::paths().result = chosen;
}

void frmCoordCnge::cmdZahyou_Click()
{
    HighlightStep(SSPanel5);
    registration_ = new frmCoordCnge_toTrv(frame_);
    // Set before the window is shown, because its Form_Load may unload it at once when there is no
    // usable result; that early end then frees the form too.
    registration_->setDeleteOnUnload(true);
    zv::ui::showFixedChild(frame_, registration_);
}

void frmCoordCnge::cmdEnd_Click() { unload(); }

}  // namespace zv::zorvatrine::geodesy
