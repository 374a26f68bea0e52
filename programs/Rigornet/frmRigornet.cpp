#include "frmRigornet.h"

#include "control/files/bas_T_GenmituData.h"
#include "control/files/RigorousResultFiles.h"
#include "control/forms/frmGenmitu_toTrv.h"
#include "control/forms/frmGenmituKeisan.h"
#include "control/forms/frmT_Seika.h"
#include "control/forms/ObservationMenus.h"
#include "control/forms/RigorousAdjustmentRun.h"
#include "frmGenmituData.h"
#include "frmGenmituKekkaLis.h"
#include "plot/bas_Kakuti.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPushButton>

namespace zv::rigornet {

namespace {

std::filesystem::path panelSite() { return site::gs().GenbaFolder; }

template <class W>
W* openOrNull(const QPointer<W>& w)
{
    return w && w->isLoaded() ? w.data() : nullptr;
}

}  // namespace

frmRigornet::frmRigornet(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmRigornet");
    setCaption(Title);
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdDataSinki, "cmdDataSinki", "平均データ 作成", 120},
                          {&cmdDataSyuusei, "cmdDataSyuusei", "データ 修正・出力", 840},
                          {&cmdKeisan, "cmdKeisan", "平 均 計 算", 1560},
                          {&cmdSeika, "cmdSeika", "成果表の作成", 2280},
                          {&cmdSeikaToTrv, "cmdSeikaToTrv", "座標ﾌｧｲﾙへ登録", 3000},
                          {&cmdKekka, "cmdKekka", "各種結果表示 ・出力", 3720}},
                         120, 2595, 615, 60);
    SSPanel[7] = ui::makePanel(this, "SSPanel7", {840, 4440, 1155, 435});
    cmdEnd = ui::makeButton(SSPanel[7], "cmdEnd", "終了", {60, 60, 1035, 315});
    for (QPushButton* b : {cmdDataSinki, cmdDataSyuusei, cmdKeisan, cmdSeika, cmdSeikaToTrv, cmdKekka, cmdEnd})
        b->setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    connect(cmdDataSinki, &QPushButton::clicked, this, [this] { cmdDataSinki_Click(); });
    connect(cmdDataSyuusei, &QPushButton::clicked, this, [this] { cmdDataSyuusei_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdSeika, &QPushButton::clicked, this, [this] { cmdSeika_Click(); });
    connect(cmdSeikaToTrv, &QPushButton::clicked, this, [this] { cmdSeikaToTrv_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmRigornet::~frmRigornet()
{
    // The windows of their own go with the panel; the frame's children go with the frame.
    for (ui::Form* w : std::initializer_list<ui::Form*>{editor_.data(), keisan_.data(), seika_.data(), toTrv_.data(),
                                                         kekka_.data(), gosa_.data()})
        if (w && !w->subWindow())
            delete w;
}

void frmRigornet::Form_Load() { Move(30, 1100, 2955, 5445); }

void frmRigornet::Form_Unload(bool&)
{
    // Closing the panel ends the program.
    if (frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

frmGenmituData* frmRigornet::dataEditor() const { return openOrNull(editor_); }
control::forms::frmGenmituKeisan* frmRigornet::adjustmentWindow() const { return openOrNull(keisan_); }
control::forms::frmT_Seika* frmRigornet::resultMenu() const { return openOrNull(seika_); }
control::forms::frmGenmitu_toTrv* frmRigornet::registrationWindow() const { return openOrNull(toTrv_); }
frmGenmituKekkaLis* frmRigornet::resultList() const { return openOrNull(kekka_); }
site::forms::frmKaniGosa* frmRigornet::calculationList() const { return openOrNull(gosa_); }

void frmRigornet::SelectStep(int panel)
{
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4], SSPanel[5], SSPanel[6]}, SSPanel[panel],
                                ui::RGB(0, 255, 0));
    if (panel == 7)
        ui::setBackColor(SSPanel[7], ui::RGB(0, 255, 0));
    closeStepWindows();
}

void frmRigornet::closeStepWindows()
{
    // The result-table menu closes the windows it opened with it (comments, attributes,
    // numeric data, the S・T menu and its entry, the plot and its tools).
    for (ui::Form* w : std::initializer_list<ui::Form*>{toTrv_.data(), editor_.data(), keisan_.data(), kekka_.data(),
                                                         seika_.data(), gosa_.data()})
        if (w && w->isLoaded())
            w->unload();
    plot::bas_Kakuti::UnloadPlotWindows();
    if (frame_)
        for (ui::Form* w : frame_->childForms())
            if (w != this && w->isLoaded())
                w->unload();
}

template <class W>
void frmRigornet::showStepWindow(QPointer<W>& window, W* made)
{
    delete window.data();
    window = made;
    window->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, window);
}

void frmRigornet::cmdDataSinki_Click()
{
    SelectStep(1);
    try {
        if (const auto file = text::findFile(panelSite(), control::bas_T_GenmituData::kDataFile)) {
            if (ui::MsgBox("今までの平均データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                           "厳密網データ作成") != ui::Answer::OK)
                return;
            text::removeFile(*file);
        }
    } catch (const text::RuntimeError& e) {
        // The old data could not go: the editor would append a second network to them.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    delete editor_.data();
    editor_ = new frmGenmituData();
    editor_->setDeleteOnUnload(true);
    editor_->showModal();
}

void frmRigornet::cmdDataSyuusei_Click()
{
    SelectStep(2);
    site::bas_GenbaKanri::OpenInViewer(control::bas_T_GenmituData::kDataFile);
}

void frmRigornet::cmdKeisan_Click()
{
    SelectStep(3);
    auto& g = site::gs();
    site::bas_GenbaKanri::CheckDataFile(control::bas_T_GenmituData::kDataFile, Title);
    if (g.AbortFlag != 0)
        return;
    // Stand-alone, known points held fixed: the result tables then offer no network diagram.
    g.SolutionMode = 1;
    delete keisan_.data();
    keisan_ = new control::forms::frmGenmituKeisan(gosa_, frame_);
    keisan_->setDeleteOnUnload(true);
    keisan_->showModeless();
}

void frmRigornet::cmdSeika_Click()
{
    SelectStep(4);
    // The date is the one of an adjustment run since the program started: result files
    // left from an earlier run carry no date to print.
    if (text::Val(site::gs().CalcDate) < 0.000001) {
        ui::MsgBox("計算日 確認のため 「平均計算」 からやり直してください。", ui::Icon::Exclamation, ui::Buttons::OK,
                   "成果表の作成");
        return;
    }
    auto* menu = new control::forms::frmT_Seika(frame_);
    menu->setRigorousFormatWriter([] { control::forms::RunRigorousResultFormats(); });
    showStepWindow(seika_, menu);
}

void frmRigornet::cmdSeikaToTrv_Click()
{
    SelectStep(5);
    showStepWindow(toTrv_, new control::forms::frmGenmitu_toTrv());
}

void frmRigornet::cmdKekka_Click()
{
    SelectStep(6);
    showStepWindow(kekka_, new frmGenmituKekkaLis());
}

void frmRigornet::cmdEnd_Click()
{
    SelectStep(7);
    // The adjusted points go with the program: a later run could otherwise register the
    // results of an adjustment whose date it does not know.
    // A result file that cannot go stays; the program ends all the same.
    site::bas_GenbaKanri::RemoveSiteFile(control::kAdjustedPointFile);
    unload();
}

}  // namespace zv::rigornet
