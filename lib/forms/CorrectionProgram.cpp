/*
 * Runs a correction program as a column of step buttons inside an MDI frame. The frame creates the
 * step panel once its start-up succeeds; each step button first calls MarkStep, which colours the
 * step and closes the other windows, and then opens an entry window, a calculation window or the
 * viewer. The two windows come from callables passed in through the frame, and guarded pointers
 * track them because they may delete themselves on unload. AbortFlag in the program-wide state
 * carries the outcome of checks. Two free functions show a result list and read a parameter file
 * into a list box.
 */
#include "forms/CorrectionProgram.h"

#include "site/bas_GenbaKanri.h"
#include "site/bas_RunEXE.h"
#include "site/forms/frmKaniGosa.h"
#include "site/forms/ProgramFrameStart.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

#include <filesystem>

namespace zv::forms {
CorrectionStepPanel::CorrectionStepPanel(const CorrectionProgramTexts& texts, ui::MdiFrame* frame,
                                         WindowMaker entryWindow, WindowMaker calcWindow, QWidget* parent)
    : ui::Form(parent), texts_(texts), frame_(frame), makeEntry_(std::move(entryWindow)),
      makeCalc_(std::move(calcWindow))
{
    setCaption(texts.caption);
    // One row per step: where to store the panel and button, and which handler to call. The order
    // of the rows is the order on screen, from top to bottom.
    struct Step {
        ui::Panel** panel;
        QPushButton** button;
        const char* name;
        const char* caption;
        void (CorrectionStepPanel::*click)();
    };
    const Step steps[] = {
        {&SSPanel1, &cmdDataSinki, "cmdDataSinki", "データ 作成", &CorrectionStepPanel::cmdDataSinki_Click},
        {&SSPanel2, &cmdDataSyuusei, "cmdDataSyuusei", "データ 修正・出力", &CorrectionStepPanel::cmdDataSyuusei_Click},
        {&SSPanel3, &cmdKeisan, "cmdKeisan", "補 正 計 算", &CorrectionStepPanel::cmdKeisan_Click},
        {&SSPanel4, &cmdKekka, "cmdKekka", "計算結果表示・出力", &CorrectionStepPanel::cmdKekka_Click},
        {&SSPanel5, &cmdEnd, "cmdEnd", "終了", &CorrectionStepPanel::cmdEnd_Click},
    };
    int index = 1;
    for (const Step& s : steps) {
        // Steps sit 660 apart: the first panel starts at 60, the second at 720 and the fifth at
        // 2700. With a height of 615 this leaves a gap of 45.
        const int top = 60 + (index - 1) * 660;
        *s.panel = ui::makePanel(this, "SSPanel" + std::to_string(index), {60, top, 2700, 615});
        *s.button = ui::makeButton(*s.panel, s.name, s.caption, {75, 75, 2550, 465});
        // The handler pointer is copied into the lambda because the steps table is gone when the
        // constructor returns.
        connect(*s.button, &QPushButton::clicked, this, [this, click = s.click] { (this->*click)(); });
        ++index;
    }
    Move(30, 1100, 2955, 3990);
}

CorrectionStepPanel::~CorrectionStepPanel()
{
    // A window that sits in a sub-window is left to it; only one without a sub-window is deleted
    // here. The guarded pointers are null for windows already destroyed.
    for (ui::Form* f : {entry_.data(), calc_.data()})
        if (f && !f->subWindow())
            delete f;
}

// Gives nullptr before the first window is opened and also after an unload, even if the object
// still exists.
ui::Form* CorrectionStepPanel::entryWindow() const { return entry_ && entry_->isLoaded() ? entry_.data() : nullptr; }
ui::Form* CorrectionStepPanel::calcWindow() const { return calc_ && calc_->isLoaded() ? calc_.data() : nullptr; }

// A null panel clears every mark but still closes the other windows, which is what ending the
// program relies on. SSPanel5, the end button's panel, is never coloured.
void CorrectionStepPanel::MarkStep(ui::Panel* panel)
{
    const uint32_t face = ui::buttonFace();
    for (ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4})
        ui::setBackColor(p, face);
    if (panel)
        ui::setBackColor(panel, ui::vbGreen);
    if (frame_) {
        // Closing one window may close (and delete) others: hold them by guarded pointers.
        std::vector<QPointer<ui::Form>> rest;
        for (ui::Form* f : frame_->childForms())
            if (f != this)
                rest.emplace_back(f);
        // These two may also be among the frame's child forms. The duplicate does no harm: once
        // unloaded, the second entry is null or no longer loaded and is skipped.
        rest.emplace_back(entry_.data());
        rest.emplace_back(calc_.data());
        // The test is made at each turn, not while collecting, since an earlier unload may have
        // taken this window with it.
        for (const auto& f : rest)
            if (f && f->isLoaded())
                f->unload();
    }
}

void CorrectionStepPanel::show(QPointer<ui::Form>& slot, ui::Form* made)
{
    // The step handlers run MarkStep beforehand, so the window previously held by the slot has
    // been told to unload before its pointer is replaced. Because the new window deletes itself on
    // unload, the slot must be a guarded pointer.
    slot = made;
    made->setDeleteOnUnload(true);
    showFixedChild(frame_, made);
}

void CorrectionStepPanel::cmdDataSinki_Click()
{
    MarkStep(SSPanel1);
    const std::string folder = site::gs().GenbaFolder;
    // The entry window only appends, so an old file has to be removed for the new data to start
    // from nothing. Without an old file no question is asked. On any answer but OK the file stays
    // and no entry window opens.
    if (const auto found = text::findFile(folder, texts_.dataFile)) {
        if (ui::MsgBox("今までのデータが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel, texts_.title) !=
            ui::Answer::OK)
            return;
        std::error_code ec;
        std::filesystem::remove(*found, ec);
    }
    show(entry_, makeEntry_(frame_));
}

void CorrectionStepPanel::cmdDataSyuusei_Click()
{
    MarkStep(SSPanel2);
    site::bas_GenbaKanri::OpenInViewer(texts_.dataFile);
}

void CorrectionStepPanel::cmdKeisan_Click()
{
    MarkStep(SSPanel3);
    site::bas_GenbaKanri::CheckDataFile(texts_.dataFile, texts_.title);
    // The check reports through AbortFlag; any nonzero value keeps the calculation window from
    // opening.
    if (site::gs().AbortFlag != 0)
        return;
    show(calc_, makeCalc_(frame_));
}

void CorrectionStepPanel::cmdKekka_Click()
{
    MarkStep(SSPanel4);
    try {
        // The folder and name are joined without a separator, so GenbaFolder has to end with one.
        text::setReadOnly(site::gs().GenbaFolder + texts_.reportFile, true);
    } catch (...) {
        // No report yet: the viewer is started with its name all the same.
    }
    site::bas_GenbaKanri::OpenInViewer(texts_.reportFile);
}

void CorrectionStepPanel::cmdEnd_Click()
{
    MarkStep(nullptr);
    // The panel is set to delete itself on unload, so frame_ is copied first and no member is read
    // after unload().
    ui::MdiFrame* frame = frame_;
    unload();
    if (frame)
        frame->unload();
}

CorrectionFrame::CorrectionFrame(const char* frameTitle, const CorrectionProgramTexts& texts, const char* panelName,
                                 CorrectionStepPanel::WindowMaker entryWindow,
                                 CorrectionStepPanel::WindowMaker calcWindow, QWidget* parent)
    : ui::MdiFrame(parent), frameTitle_(frameTitle), texts_(texts), panelName_(panelName),
      entry_(std::move(entryWindow)), calc_(std::move(calcWindow))
{
    setCaption(texts.caption);
    QToolBar* bar = addToolbar("Toolbar1");
    Toolbar1 = addToolButton(bar, "Toolbar1", "座標ファイル",
                             QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

CorrectionFrame::~CorrectionFrame()
{
    if (panel_ && !panel_->subWindow())
        delete panel_.data();
}

CorrectionStepPanel* CorrectionFrame::stepPanel() const
{
    return panel_ && panel_->isLoaded() ? panel_.data() : nullptr;
}

void CorrectionFrame::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    // When start-up fails no panel is created, and stepPanel() goes on returning nullptr.
    if (!site::forms::StartProgramFrame(*this, frameTitle_))
        return;
    panel_ = new CorrectionStepPanel(texts_, this, entry_, calc_, this);
    panel_->setObjectName(panelName_);
    panel_->setDeleteOnUnload(true);
    ui::showFixedChild(this, panel_);
}

void CorrectionFrame::MDIForm_Unload(bool&)
{
    // Closes the step windows before the frame goes. After the end button the panel has been
    // unloaded first, so the pointer may already be null here.
    if (panel_)
        panel_->MarkStep(nullptr);
}

void CorrectionFrame::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

void showResultList(QPointer<site::forms::frmKaniGosa>& slot, ui::MdiFrame* frame, const std::vector<std::string>& lines,
                    int left, int top)
{
    // An existing window is reused and its list replaced; a new one is made only when none was
    // created yet or the last was destroyed.
    if (!slot)
        slot = new site::forms::frmKaniGosa(frame);
    // Loading comes first, so that the list and position set below are applied after whatever the
    // window sets up while loading.
    slot->load();
    slot->clearList();
    slot->addLines(lines);
    slot->setLeft(left);
    slot->setTop(top);
    slot->showModeless();
}

std::optional<geodesy::mesh_parameters::ParameterFile> readParameterFileShown(const std::string& file,
                                                                     geodesy::mesh_parameters::Columns columns,
                                                                     std::size_t maxEntries, QListWidget* list,
                                                                     const std::string& kindName,
                                                                     const std::string& title)
{
    auto& g = site::gs();
    // Reset here so that a flag left by an earlier step is not taken for a failure of this read.
    // On return it is 0 with a value, or 1 with nullopt.
    g.AbortFlag = 0;
    // Declared outside the try block so that the handler can still list the items read before the
    // error.
    geodesy::mesh_parameters::ParameterFile read;
    auto showItems = [&] {
        for (const auto& item : read.listItems)
            list->addItem(QString::fromStdString(item));
    };
    auto refuse = [&](const std::string& why) {
        ui::MsgBox(why + "\n\nファイルの読み込みを中止します。", ui::Icon::Critical, ui::Buttons::OK, title);
        g.AbortFlag = 1;
        return std::nullopt;
    };
    try {
        const auto status = geodesy::mesh_parameters::Read(file, columns, maxEntries, read);
        // The items are listed before the status is judged, so the user sees what was read even
        // when the file is refused.
        showItems();
        if (status == geodesy::mesh_parameters::ReadStatus::NotParameterFile)
            return refuse("このファイルは、" + kindName + "パラメータファイルではないか、\nファイルの内容が変わっています。");
        if (status == geodesy::mesh_parameters::ReadStatus::Overflow)
            return refuse("補正データ数 Over Flow !!  Max= " + std::to_string(maxEntries) +
                          "個\nProgram開発管理者と相談してください。");
    } catch (const text::RuntimeError& e) {
        showItems();
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
        return std::nullopt;
    }
    return read;
}

}  // namespace zv::forms
