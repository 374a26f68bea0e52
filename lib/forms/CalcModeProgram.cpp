#include "forms/CalcModeProgram.h"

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
#include "ui/Fonts.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

#include <filesystem>

namespace zv::forms {
namespace {

constexpr int kStepPitch = 660;

}  // namespace

ReportStepPanel::ReportStepPanel(const ReportStepTexts& texts, ui::MdiFrame* frame, WindowMaker entryWindow,
                                 Calculation calculation, std::vector<ExtraStep> extraSteps, QWidget* parent)
    : ui::Form(parent), texts_(texts), frame_(frame), makeEntry_(std::move(entryWindow)),
      calculation_(std::move(calculation)), extra_(std::move(extraSteps))
{
    setCaption(texts.caption);
    struct Step {
        QPushButton** button;
        const char* name;
        const char* caption;
        std::function<void()> click;
    };
    std::vector<Step> steps{
        {&cmdDataSinki, "cmdDataSinki", "データ 作成", [this] { cmdDataSinki_Click(); }},
        {&cmdDataSyuusei, "cmdDataSyuusei", "データ 修正・出力", [this] { cmdDataSyuusei_Click(); }},
        {&cmdKeisan, "cmdKeisan", texts.calcCaption, [this] { cmdKeisan_Click(); }},
        {&cmdKekka, "cmdKekka", "計算結果表示・出力", [this] { cmdKekka_Click(); }},
    };
    extraButtons.resize(extra_.size());
    for (size_t i = 0; i < extra_.size(); ++i)
        steps.push_back({&extraButtons[i], extra_[i].name, extra_[i].caption,
                         [this, i] { extraStep_Click(static_cast<int>(i)); }});
    steps.push_back({&cmdEnd, "cmdEnd", "終了", [this] { cmdEnd_Click(); }});
    const QFont font = ui::designFont("ＭＳ Ｐゴシック", 11.25);
    int index = 1;
    for (const Step& s : steps) {
        const int top = 60 + (index - 1) * kStepPitch;
        ui::Panel* panel = ui::makePanel(this, "SSPanel" + std::to_string(index), {60, top, 2700, 615});
        *s.button = ui::makeButton(panel, s.name, s.caption, {75, 75, 2550, 465});
        (*s.button)->setFont(font);
        connect(*s.button, &QPushButton::clicked, this, s.click);
        panels.push_back(panel);
        ++index;
    }
    // The design's heights: 4020 twips for five steps, 690 more for each further step.
    Move(30, 1100, 2955, 4020 + 690 * static_cast<int>(extra_.size()));
}

ReportStepPanel::~ReportStepPanel()
{
    if (entry_ && !entry_->subWindow())
        delete entry_.data();
    for (auto& w : stepWindows_)
        if (w && !w->subWindow())
            delete w.data();
}

ui::Form* ReportStepPanel::entryWindow() const { return entry_ && entry_->isLoaded() ? entry_.data() : nullptr; }

void ReportStepPanel::MarkStep(ui::Panel* panel)
{
    const uint32_t face = ui::buttonFace();
    for (size_t i = 0; i + 1 < panels.size(); ++i)
        ui::setBackColor(panels[i], face);
    if (panel)
        ui::setBackColor(panel, ui::vbGreen);
    if (!frame_)
        return;
    // Closing one window may close (and delete) others: hold them by guarded pointers.
    std::vector<QPointer<ui::Form>> rest;
    for (ui::Form* f : frame_->childForms())
        if (f != this)
            rest.emplace_back(f);
    rest.emplace_back(entry_.data());
    for (const auto& w : stepWindows_)
        rest.emplace_back(w.data());
    for (const auto& f : rest)
        if (f && f->isLoaded())
            f->unload();
}

void ReportStepPanel::showStepWindow(ui::Form* made)
{
    made->setDeleteOnUnload(true);
    stepWindows_.emplace_back(made);
    showFixedChild(frame_, made);
}

site::forms::frmKaniGosa* ReportStepPanel::showResultList(const std::string& caption, const std::vector<std::string>& lines)
{
    auto* list = new site::forms::frmKaniGosa();
    showStepWindow(list);
    resultList_ = list;
    list->setCaption(caption);
    list->clearList();
    list->addLines(lines);
    list->Move(3050, 2100);
    return list;
}

site::forms::frmKaniGosa* ReportStepPanel::resultList() const
{
    return resultList_ && resultList_->isLoaded() ? resultList_.data() : nullptr;
}

void ReportStepPanel::cmdDataSinki_Click()
{
    MarkStep(panels[0]);
    if (const auto found = text::findFile(site::gs().GenbaFolder, texts_.dataFile)) {
        if (ui::MsgBox("今までのデータが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel, texts_.dataTitle) !=
            ui::Answer::OK)
            return;
        std::error_code ec;
        std::filesystem::remove(*found, ec);
    }
    entry_ = makeEntry_(frame_);
    entry_->setDeleteOnUnload(true);
    // Once the data is written the next piece of work is the calculation: the focus waits
    // on its button, never on データ 作成, whose Enter and OK would throw the data away.
    connect(entry_, &ui::Form::unloaded, this, [this] {
        if (text::findFile(site::gs().GenbaFolder, texts_.dataFile))
            cmdKeisan->setFocus();
    });
    showFixedChild(frame_, entry_);
}

void ReportStepPanel::cmdDataSyuusei_Click()
{
    MarkStep(panels[1]);
    site::bas_GenbaKanri::OpenInViewer(texts_.dataFile);
}

void ReportStepPanel::cmdKeisan_Click()
{
    MarkStep(panels[2]);
    site::bas_GenbaKanri::CheckDataFile(texts_.dataFile, texts_.calcTitle);
    if (site::gs().AbortFlag != 0)
        return;
    // The former report is not removed first: the calculation replaces it whole when it
    // goes through, and one that stops leaves it as it was.
    if (calculation_() && finishedBox)
        ui::MsgBox("**  計算 終了  **", ui::Icon::Information, ui::Buttons::OK, texts_.calcTitle);
}

void ReportStepPanel::cmdKekka_Click()
{
    MarkStep(panels[3]);
    if (resultsStep) {
        resultsStep(*this);
        return;
    }
    try {
        text::setReadOnly(site::gs().GenbaFolder + texts_.reportFile, true);
    } catch (...) {
        // No report yet: the viewer is started with its name all the same.
    }
    site::bas_GenbaKanri::OpenInViewer(texts_.reportFile);
}

void ReportStepPanel::extraStep_Click(int index)
{
    MarkStep(panels[4 + static_cast<size_t>(index)]);
    extra_[static_cast<size_t>(index)].click(*this);
}

void ReportStepPanel::cmdEnd_Click()
{
    MarkStep(nullptr);
    ui::MdiFrame* frame = frame_;
    unload();
    if (frame)
        frame->unload();
}

CalcModeFrame::CalcModeFrame(const CalcModeTexts& texts, bool closeAllForSinglePoint, QWidget* parent)
    : ui::MdiFrame(parent), texts_(texts), closeAll_(closeAllForSinglePoint)
{
    setCaption(texts.designCaption);
    QMenu* kind = addMenu("計算の種類");
    Nasi = addItem(kind, "計算書無し", [this] { Nasi_Click(); });
    Ari = addItem(kind, "計算書有り", [this] { Ari_Click(); });
    Nasi->setObjectName(texts.withoutName);
    Ari->setObjectName(texts.withName);
    for (QAction* item : {Nasi, Ari})
        item->setCheckable(true);
    // "終了" sits in the menu bar itself: one click ends the program.
    QAction* end = menuBar()->addAction(ui::qs("終了"));
    end->setObjectName("end");
    connect(end, &QAction::triggered, this, [this] { end_Click(); });
    QToolBar* bar = addToolbar("Toolbar1");
    Toolbar1 = addToolButton(bar, "Toolbar1", "座標ファイル",
                             QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

CalcModeFrame::~CalcModeFrame()
{
    for (ui::Form* f : {static_cast<ui::Form*>(panel_.data()), single_.data()})
        if (f && !f->subWindow())
            delete f;
}

ReportStepPanel* CalcModeFrame::stepPanel() const { return panel_ && panel_->isLoaded() ? panel_.data() : nullptr; }

site::forms::frmKaniGosa* CalcModeFrame::resultList() const { return stepPanel() ? stepPanel()->resultList() : nullptr; }

ui::Form* CalcModeFrame::singlePointWindow() const
{
    return single_ && single_->isLoaded() ? single_.data() : nullptr;
}

void CalcModeFrame::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, texts_.frameTitle))
        return;
    siteRead();
    Nasi->setChecked(false);
    Ari->setChecked(true);
    showStepPanel();
}

void CalcModeFrame::showStepPanel()
{
    if (stepPanel())
        return;
    panel_ = makeStepPanel();
    panel_->setDeleteOnUnload(true);
    ui::showFixedChild(this, panel_);
}

void CalcModeFrame::Nasi_Click()
{
    if (closeAll_ && panel_)
        panel_->MarkStep(nullptr);
    if (panel_ && panel_->isLoaded())
        panel_->unload();
    Nasi->setChecked(true);
    Ari->setChecked(false);
    if (singlePointWindow())
        return;
    single_ = makeSinglePointWindow();
    single_->setDeleteOnUnload(true);
    ui::showFixedChild(this, single_);
}

void CalcModeFrame::Ari_Click()
{
    if (single_ && single_->isLoaded())
        single_->unload();
    Nasi->setChecked(false);
    Ari->setChecked(true);
    showStepPanel();
}

void CalcModeFrame::end_Click() { unload(); }

void CalcModeFrame::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

}  // namespace zv::forms
