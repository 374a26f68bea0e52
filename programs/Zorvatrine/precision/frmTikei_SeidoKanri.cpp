/*
 * One window class serves three spreadsheet tables, and a constant design record supplies the
 * names, texts, position and sheet of each. The create button copies the template into the site,
 * the show button opens that copy through the virtual openSheet. The quality window overrides
 * loading and opening, because it reads the spreadsheet program's path itself and may refuse to
 * open.
 */
#include "frmTikei_SeidoKanri.h"

#include "forms/StepPanels.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/bas_ExcelFile_Open.h"
#include "site/forms/frmExcel_Path.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/OutsideProgramOpen.h"
#include "site/ProgramSettings.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QPushButton>

#include <filesystem>

namespace zv::zorvatrine::precision {

using zv::forms::markStep;
using zv::forms::StepGreen;

namespace {

namespace zs = zv::site;

// The windows keep a reference to their design, not a copy, so these records must outlive them; a
// temporary passed to the constructor would dangle.
const SheetWindowDesign kTikei{"frmTikei_SeidoKanri", "地形測量精度管理表", 30, "cmdSeido", "精度管理表作成",
                               "表示・出力", "既存の精度管理表が書き換えられます。", "地形測量精度管理表",
                               TikeiSheet};
const SheetWindowDesign kYoutiZu{"frmYoutiZu_SeidoKanri", "用地図精度管理表", 30, "cmdSeido", "精度管理表作成",
                                 "編集・出力", "既存の精度管理表が書き換えられます。", "用地図精度管理表作成",
                                 YoutiZuSheet};
// The left edge clears the table list: that starts at 30 and is 4590 wide, so it ends at 4620, and
// 4680 leaves a gap of 60 twips.
const SheetWindowDesign kHinsitu{"frmHinsituHyoukaHyo", "品質評価表作成", 4680, "cmdHinsituHyouka",
                                 "品質評価表作成", "編集・出力", "既存の品質評価表が書き換えられます。", "品質評価表",
                                 HinsituSheet};

}  // namespace

SheetTableWindow::SheetTableWindow(const SheetWindowDesign& design, QWidget* parent)
    : zv::ui::Form(parent), design_(design)
{
    setObjectName(design.name);
    setCaption(design.caption);
    // Filled from index 1, to match the panel numbers, which is why three buttons need four
    // places.
    zv::ui::Panel* panels[4];
    zv::ui::makePanelButtons(this, panels,
                             {{&cmdCreate, design.createName, design.createCaption, 60},
                              {&cmdHyouzi, "cmdHyouzi", design.showCaption, 660},
                              {&cmdEnd, "cmdEnd", "終了", 1260}},
                             60, 2700, 555, 75);
    SSPanel1 = panels[1];
    SSPanel2 = panels[2];
    SSPanel3 = panels[3];
    connect(cmdCreate, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
    connect(cmdHyouzi, &QPushButton::clicked, this, [this] { cmdHyouzi_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void SheetTableWindow::Form_Load() { Move(design_.left, 1100, 2955, 2565); }

// The panel of the end button is left out, as that button closes the window.
void SheetTableWindow::HighlightStep(zv::ui::Panel* panel) { markStep({SSPanel1, SSPanel2}, panel, StepGreen); }

void SheetTableWindow::cmdCreate_Click()
{
    HighlightStep(SSPanel1);
    // The question comes only if a copy exists, because the second test is not reached otherwise.
    // Cancel leaves the copy untouched, though the step is already marked.
    if (siteHasSheet(design_.sheet) &&
        zv::ui::MsgBox(std::string(design_.question) + "\n\nよろしいですか ？", zv::ui::Icon::Question,
                       zv::ui::Buttons::OKCancel, design_.questionTitle) != zv::ui::Answer::OK)
        return;
    CopyTemplate();
}

void SheetTableWindow::CopyTemplate()
{
    try {
        copySheet(design_.sheet);
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
        zs::gs().AbortFlag = 0;
        // Leaves before the end box, so that box appears only after a copy that succeeded.
        return;
    }
    zv::ui::MsgBox("**  作成 終了  **", zv::ui::Icon::Information, zv::ui::Buttons::OK, design_.questionTitle);
}

// Failures stop here with the error box, so the window stays open and the user can try again.
void SheetTableWindow::openSheet()
{
    try {
        site::forms::bas_ExcelFile_Open::OpenInSpreadsheet(design_.sheet.siteCopy);
    } catch (...) {
        zs::bas_GenbaKanri::ShowError();
        zs::gs().AbortFlag = 0;
    }
}

void SheetTableWindow::cmdHyouzi_Click()
{
    HighlightStep(SSPanel2);
    openSheet();
}

void SheetTableWindow::cmdEnd_Click() { unload(); }

frmTikei_SeidoKanri::frmTikei_SeidoKanri(QWidget* parent) : SheetTableWindow(kTikei, parent) {}

frmYoutiZu_SeidoKanri::frmYoutiZu_SeidoKanri(QWidget* parent) : SheetTableWindow(kYoutiZu, parent) {}

frmHinsituHyoukaHyo::frmHinsituHyoukaHyo(QWidget* parent) : SheetTableWindow(kHinsitu, parent) {}

void frmHinsituHyoukaHyo::Form_Load()
{
    // The base call places the window; without it the design's position would not be applied.
    SheetTableWindow::Form_Load();
    auto& g = zs::gs();
    if (!std::filesystem::exists(zs::programFile(zs::ExcelPathFileName))) {
        zv::ui::MsgBox(std::string("「") + zs::detail::folderOfProgram() + "」の中に「ExcelPath.sav」が存在しません。",
                       zv::ui::Icon::Critical, zv::ui::Buttons::OK, "エラー");
        ready_ = false;
        return;
    }
    // A path file that exists but yields no path gives an empty ExcelPath, and the window still
    // counts as ready. Only a missing file keeps it from opening.
    g.ExcelPath = zs::readExcelPath().value_or("");
    ready_ = true;
}

void frmHinsituHyoukaHyo::openSheet()
{
    try {
        // The document path is plain string joining, so GenbaFolder has to end with a separator.
        zs::detail::openDocument<zv::site::forms::frmExcel_Path>(zs::ExcelPathFileName, &zs::readExcelPath,
                                                    &zs::ProgramState::ExcelPath,
                                                    zs::gs().GenbaFolder + design_.sheet.siteCopy);
    } catch (...) {
        zs::bas_GenbaKanri::ShowError();
        zs::gs().AbortFlag = 0;
    }
}

}  // namespace zv::zorvatrine::precision
