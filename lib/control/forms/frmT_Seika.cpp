#include "control/forms/frmT_Seika.h"

#include "control/books/bas_Kani_Seika_Keisen.h"
#include "control/books/bas_XYmou_Seika_34.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/bas_T_SeikaComment.h"
#include "control/forms/frmGenmituSeika.h"
#include "control/forms/frmT_SeikaComment.h"
#include "control/forms/frmTrv_SeikaSuuti.h"
#include "control/forms/frmTrv_ZokuseiData.h"
#include "control/forms/ObservationMenus.h"
#include "control/forms/RigorousResultTableRun.h"
#include "control/forms/SimpleResultTableRun.h"
#include "plot/frmGR_Kakuti.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QPushButton>

#include <functional>
#include <initializer_list>

namespace zv::control::forms {

namespace {

constexpr const char* kNumericDataFile = "基準点成果数値データ.txt";
const char* const kLineSpacing = "成果表「出力」上の注意\n\n行の間隔を「通常間隔」にしてください。";

bool sheetGrade(int grade) { return grade == 1 || grade == 2 || grade == 5 || grade == 20; }
bool ruledGrade(int grade) { return grade == 3 || grade == 4 || (grade >= 21 && grade <= 26); }

std::filesystem::path siteFile(const char* name) { return text::sitePath(site::gs().GenbaFolder, name); }

bool siteFileExists(const char* name) { return text::findFile(site::gs().GenbaFolder, name).has_value(); }

// Deletes the files (read-only ones too); false after the common error box.
bool removeSiteFiles(std::initializer_list<const char*> names)
{
    try {
        for (const char* n : names)
            text::removeFile(siteFile(n));
        return true;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
}

// Makes tables on a copy of the site: the removal of the `stale` files and what `make`
// writes reach the site together, only when it went through (AbortFlag 0). A run that
// stops, on a missing result file, a name the tables refuse or a full disk, leaves the
// tables of the run before as they were; AbortFlag is then 1.
bool makeOnStagedSite(std::initializer_list<const char*> stale, const std::function<void()>& make)
{
    auto& g = site::gs();
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        if (!removeSiteFiles(stale))
            return false;
        make();
        return g.AbortFlag == 0;
    });
    g.AbortFlag = through ? 0 : 1;
    return through;
}

void markReadOnlyQuietly(const char* name, bool readOnly)
{
    try {
        text::setReadOnly(siteFile(name), readOnly);
    } catch (const text::RuntimeError&) {
        // The table is shown all the same.
    }
}

void showRuled(const char* name)
{
    markReadOnlyQuietly(name, true);
    ui::MsgBox(kLineSpacing, ui::Icon::Exclamation, ui::Buttons::OK, "成果表");
    site::bas_GenbaKanri::OpenInViewer(name);
}

}  // namespace

namespace T_Seika {

std::string tableFileOf(int adjustKind, int gradeCode)
{
    if (adjustKind == 1 && sheetGrade(gradeCode))
        return control::kGradeTableFile;
    if (adjustKind == 1 && ruledGrade(gradeCode))
        return control::kRuledTableFile;
    if (adjustKind == 2 || adjustKind == 3)
        return control::bas_Kani_Seika_Keisen::kTableFile;
    return {};
}

void CheckTablesExist()
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    const std::string file = tableFileOf(g.AdjustKind, g.GradeCode);
    if (file.empty() || siteFileExists(file.c_str()))
        return;
    ui::MsgBox("成果表が作成されていません。\n\n「成果表の作成」 からやり直してください。", ui::Icon::Exclamation,
               ui::Buttons::OK, "成果表作成");
    g.AbortFlag = 1;
}

void ShowRigorousTable()
{
    const int grade = site::gs().GradeCode;
    if (sheetGrade(grade)) {
        markReadOnlyQuietly(control::kGradeTableFile, false);
        site::bas_GenbaKanri::OpenInViewer(control::kGradeTableFile);
    } else if (ruledGrade(grade)) {
        showRuled(control::kRuledTableFile);
    }
}

void ShowSimpleTable() { showRuled(control::bas_Kani_Seika_Keisen::kTableFile); }

}  // namespace T_Seika

frmT_Seika::frmT_Seika(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmT_Seika");
    setCaption("基準点測量 成果表");
    setFont(ui::japaneseFont(9));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdZokuseiData, "cmdZokuseiData", "基準点属性データ作成", 120},
                          {&cmdZokuseiSyusei, "cmdZokuseiSyusei", "属性データ修正・出力", 780},
                          {&cmdComment, "cmdComment", "成果表コメント文作成", 1440},
                          {&cmdSeika, "cmdSeika", "成果表の作成", 2100},
                          {&cmdSeikaMi, "cmdSeikaMi", "成果表の表示・出力", 2760},
                          {&cmdSeikaSuuti, "cmdSeikaSuuti", "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成", 3420},
                          {&cmdEnd, "cmdEnd", "終了", 4080}},
                         120, 2595, 540, 60);
    connect(cmdZokuseiData, &QPushButton::clicked, this, [this] { cmdZokuseiData_Click(); });
    connect(cmdZokuseiSyusei, &QPushButton::clicked, this, [this] { cmdZokuseiSyusei_Click(); });
    connect(cmdComment, &QPushButton::clicked, this, [this] { cmdComment_Click(); });
    connect(cmdSeika, &QPushButton::clicked, this, [this] { cmdSeika_Click(); });
    connect(cmdSeikaMi, &QPushButton::clicked, this, [this] { cmdSeikaMi_Click(); });
    connect(cmdSeikaSuuti, &QPushButton::clicked, this, [this] { cmdSeikaSuuti_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmT_Seika::~frmT_Seika() { closeWindows(); }

frmGenmituSeika* frmT_Seika::stMenu() const { return stMenu_.data(); }
frmT_SeikaComment* frmT_Seika::commentWindow() const { return comment_.data(); }
frmTrv_成果数値* frmT_Seika::numericWindow() const { return numeric_.data(); }

void frmT_Seika::Form_Load()
{
    Move(3050, 1100, 2955, 5445);
    auto& g = site::gs();
    try {
        // Without the file no table fits: every table button then does nothing.
        const auto kind = control::readAdjustmentKind(g.GenbaFolder);
        g.AdjustKind = static_cast<int16_t>(kind ? kind->kind : 0);
        g.GradeCode = static_cast<int16_t>(kind ? kind->grade : 0);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AdjustKind = 0;
    }
}

void frmT_Seika::Form_Unload(bool&) { closeWindows(); }

void frmT_Seika::closeWindows()
{
    // The S・T menu closes its entry window and the plot with it.
    for (ui::Form* w : std::initializer_list<ui::Form*>{stMenu_.data(), comment_.data(), numeric_.data()})
        if (w && w->isLoaded())
            w->unload();
    if (plot::frmGR_Kakuti* plot = plot::frmGR_Kakuti::current(); plot && plot->isLoaded())
        plot->unload();
}

void frmT_Seika::HighlightPanel(int panel)
{
    markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4], SSPanel[5], SSPanel[6], SSPanel[7]}, SSPanel[panel]);
    closeWindows();
}

void frmT_Seika::cmdZokuseiData_Click()
{
    HighlightPanel(1);
    if (!removeSiteFiles({kNumericDataFile}))
        return;
    // The attribute data the surveyor edited stay until the window writes their replacement
    // whole: a window closed without writing, or a write that stops, keeps them.
    if (siteFileExists(control::kAttributeFile) &&
        ui::MsgBox("編集済みの 「 基準点属性データ 」 が失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                   "基準点属性ﾃﾞｰﾀ作成") != ui::Answer::OK)
        return;
    frmTrv_属性Data window;
    window.showModal();
}

void frmT_Seika::cmdZokuseiSyusei_Click()
{
    HighlightPanel(2);
    site::bas_GenbaKanri::OpenInViewer(control::kAttributeFile);
}

void frmT_Seika::cmdComment_Click()
{
    HighlightPanel(3);
    auto* w = new frmT_SeikaComment(frame_ ? nullptr : this);
    w->setDeleteOnUnload(true);
    comment_ = w;
    ui::showFixedChild(frame_, w);
}

void frmT_Seika::cmdSeika_Click()
{
    HighlightPanel(4);
    auto& g = site::gs();
    if (!siteFileExists(control::kAttributeFile)) {
        ui::MsgBox("基準点属性データが作成されていません。\n\n「基準点属性データ作成」 からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "成果表作成");
        return;
    }
    if (!siteFileExists(control::bas_T_SeikaComment::kCommentFile)) {
        ui::MsgBox("成果表コメント文が作成されていません。\n\n「成果表コメント文作成」 からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "成果表作成");
        return;
    }
    QApplication::processEvents();
    if (g.AdjustKind == 1) {
        CreateRigorousTables();
    } else if (g.AdjustKind == 2 || g.AdjustKind == 3) {
        ui::WaitCursor wait;
        CreateSimpleTables();
    }
}

void frmT_Seika::CreateRigorousTables()
{
    auto& g = site::gs();
    const int grade = g.GradeCode;
    if (sheetGrade(grade)) {
        if (siteFileExists(control::kGradeTableFile)) {
            if (ui::MsgBox("今までの 「編集済み」 成果表が失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                           "成果表の作成") != ui::Answer::OK)
                return;
        }
        if (makeOnStagedSite({control::kGradeTableFile}, RigorousResultTableRun::WriteGradeTable))
            ui::MsgBox("**  成果表作成 終了  **", ui::Icon::Information, ui::Buttons::OK, "成果表の作成");
        return;
    }
    if (!ruledGrade(grade))
        return;
    if (ui::MsgBox("成果表はＳ・Ｔ計算付きにする。？", ui::Icon::Question, ui::Buttons::YesNo, "成果表の作成") ==
        ui::Answer::Yes) {
        auto* w = new frmGenmituSeika(frame_, frame_ ? nullptr : this);
        w->setDeleteOnUnload(true);
        w->setResultFormatWriter(rigorousFormats_);
        w->setPlotOpener(stPlotOpener_);
        stMenu_ = w;
        ui::showFixedChild(frame_, w);
        return;
    }
    if (makeOnStagedSite({control::kRuledTableFile, control::kStPageFile}, RigorousResultTableRun::WriteRuledTable))
        ui::MsgBox("**  成果表作成 終了  **", ui::Icon::Information, ui::Buttons::OK, "成果表の作成");
}

void frmT_Seika::CreateSimpleTables()
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    // The table, its S・T page and the result formats made from the same results go
    // together: never new tables beside the formats of another run.
    const bool made = makeOnStagedSite({control::bas_Kani_Seika_Keisen::kTableFile, control::kStPageFile}, [&] {
        SimpleResultTableRun::MakeResultTable();
        if (g.AbortFlag == 0)
            RigorousResultTableRun::WriteSimpleStPage();
        if (g.AbortFlag == 0)
            SimpleResultTableRun::WriteResultFormats();
    });
    if (made)
        ui::MsgBox("**  成果表作成 終了  **", ui::Icon::Information, ui::Buttons::OK, "簡易網 成果表作成");
}

void frmT_Seika::cmdSeikaMi_Click()
{
    HighlightPanel(5);
    const auto& g = site::gs();
    T_Seika::CheckTablesExist();
    if (g.AbortFlag != 0)
        return;
    if (g.AdjustKind == 1)
        T_Seika::ShowRigorousTable();
    else if (g.AdjustKind == 2 || g.AdjustKind == 3)
        T_Seika::ShowSimpleTable();
}

void frmT_Seika::cmdSeikaSuuti_Click()
{
    HighlightPanel(6);
    auto& g = site::gs();
    T_Seika::CheckTablesExist();
    if (g.AbortFlag != 0)
        return;
    if (g.AdjustKind == 3)
        return;   // a traverse has no control-point numeric data
    if (g.AdjustKind != 1 && g.AdjustKind != 2) {
        // Without an adjustment the window's mode would be whatever another window left.
        ui::MsgBox("網平均計算が行われていません。\n\n成果数値データは作成できません。", ui::Icon::Exclamation,
                   ui::Buttons::OK, "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成");
        return;
    }
    g.PlotPickForm = g.AdjustKind;
    if (g.AreaNo == 0) {
        ui::MsgBox("座標系が任意座標系です。\n\n任意座標系の成果数値データは作成できません。", ui::Icon::Exclamation,
                   ui::Buttons::OK, "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成");
        return;
    }
    if (!siteFileExists(control::kAttributeFile)) {
        ui::MsgBox("基準点属性データが作成されていません。\n\n「基準点属性データ作成」 からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "成果数値データ作成");
        return;
    }
    auto* w = new frmTrv_成果数値(frame_ ? nullptr : this);
    w->setDeleteOnUnload(true);
    numeric_ = w;
    ui::showFixedChild(frame_, w);
}

void frmT_Seika::cmdEnd_Click()
{
    HighlightPanel(7);
    unload();
}

}  // namespace zv::control::forms
