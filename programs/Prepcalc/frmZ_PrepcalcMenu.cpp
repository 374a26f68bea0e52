#include "frmZ_PrepcalcMenu.h"

#include "Bas_Z_Prepcalc.h"
#include "CalcWindow.h"
#include "frmZ_ZahyoList.h"
#include "PrepcalcState.h"
#include "PrepcalcWindows.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"
#include "ui/OpeningFocus.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zv::prepcalc {

namespace {

constexpr uint32_t Green = 0x00FF00;

}  // namespace

frmZ_PrepcalcMenu::frmZ_PrepcalcMenu(PrepcalcState& state, ui::MdiFrame* frame, WindowMaker maker, QWidget* parent)
    : ui::Form(parent), state_(state), frame_(frame), maker_(maker ? std::move(maker) : WindowMaker(makeCalcWindow))
{
    setObjectName("frmZ_PrepcalcMenu");
    setCaption("準備計算 ");

    Frame1 = ui::makeFrame(this, "Frame1", "計算の種類", {60, 0, 2670, 4455});
    List1 = ui::makeList(Frame1, "List1", {60, 240, 2550, 4125});
    SSPanel1 = ui::makePanel(this, "SSPanel1", {60, 4530, 2670, 435});
    SSPanel2 = ui::makePanel(this, "SSPanel2", {60, 5010, 2670, 435});
    SSPanel3 = ui::makePanel(this, "SSPanel3", {60, 5490, 2670, 435});
    cmdKeisan = ui::makeButton(SSPanel1, "cmdKeisan", "計算", {60, 60, 2550, 315});
    cmdPrint = ui::makeButton(SSPanel2, "cmdPrint", "計算書の出力", {60, 60, 2550, 315});
    cmdClear = ui::makeButton(SSPanel3, "cmdClear", "計算書のクリア", {60, 60, 2550, 315});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {60, 5985, 2670, 315});

    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
}

frmZ_PrepcalcMenu::~frmZ_PrepcalcMenu()
{
    // Windows shown inside the frame belong to it; windows of their own go with the menu.
    if (calc_ && !calc_->subWindow())
        delete calc_.data();
    if (list_ && !list_->subWindow())
        delete list_.data();
}

CalcWindow* frmZ_PrepcalcMenu::calcWindow() const { return calc_ && calc_->isLoaded() ? calc_.data() : nullptr; }

frmZ_ZahyoList* frmZ_PrepcalcMenu::pointList() const { return list_ && list_->isLoaded() ? list_.data() : nullptr; }

void frmZ_PrepcalcMenu::Form_Load()
{
    Move(50, 1100, 2920, 6750);
    state_.CalcDecimals = 3;
    state_.NextPointName.clear();
    FillKindList();
    markMode(ModeCompute);
    countersRefused_ = false;
    try {
        Bas_Z_Prepcalc::LoadReportPages(state_);
    } catch (...) {
        countersRefused_ = true;
        site::bas_GenbaKanri::ShowError();
    }
}

void frmZ_PrepcalcMenu::Form_Unload(bool&)
{
    // Written on every close, not only by "終了": the reports already hold this run's
    // entries, and old counters would repeat their page numbers. A refused file whose
    // counters this run left at their start is kept as it is: writing the starts over it
    // would lose the pages of every other kind.
    if (countersRefused_) {
        const PrepcalcState fresh;
        if (state_.ReportPage == fresh.ReportPage && state_.ReportEntries == fresh.ReportEntries)
            return;
    }
    try {
        Bas_Z_Prepcalc::SaveReportPages(state_);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
}

void frmZ_PrepcalcMenu::FillKindList()
{
    List1->clear();
    for (int k = 1; k <= KindCount; ++k)
        List1->addItem(ui::qs(kindInfo(k).menuText));
}

void frmZ_PrepcalcMenu::markMode(int mode)
{
    state_.MenuMode = static_cast<int16_t>(mode);
    ui::Panel* panels[] = {SSPanel1, SSPanel2, SSPanel3};
    for (int m = 1; m <= 3; ++m)
        ui::setBackColor(panels[m - 1], m == mode ? Green : ui::buttonFace());
}

void frmZ_PrepcalcMenu::UnloadCalcForms()
{
    // The window goes with its unloading (it was made to be deleted then).
    if (calc_)
        calc_->unload();
    calc_ = nullptr;
}

void frmZ_PrepcalcMenu::unloadPointList()
{
    if (list_)
        list_->unload();
}

void frmZ_PrepcalcMenu::showPointList()
{
    if (!list_)
        list_ = new frmZ_ZahyoList(state_, [this]() -> CalcFields* { return calcWindow(); });
    if (list_->isLoaded())
        return;
    list_->load();
    // A point list that could not open on the point file has said why; the kind's window
    // cannot take a pick without it and goes too.
    if (!list_->isLoaded()) {
        UnloadCalcForms();
        return;
    }
    ui::showFixedChild(frame_, list_);
}

void frmZ_PrepcalcMenu::showInFront(CalcWindow* window)
{
    // The first box of the kind's values that takes typing (the decimals options before
    // it take none of the digits typed, the registration's number and name wait for the
    // result); a window whose every value is a pick opens on its first tab stop.
    QWidget* first = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        const QString name = w->objectName();
        if (qobject_cast<QLineEdit*>(w) && ui::isTabStop(window, w) && !name.startsWith(QLatin1String("txtPNo")) &&
            !name.startsWith(QLatin1String("txtPName"))) {
            first = w;
            break;
        }
    }
    ui::setOpeningFocus(window, first);
    ui::showFixedChild(frame_, window);
}

void frmZ_PrepcalcMenu::cmdKeisan_Click()
{
    markMode(ModeCompute);
    FillKindList();
}

void frmZ_PrepcalcMenu::cmdPrint_Click()
{
    markMode(ModeShowReport);
    FillKindList();
    UnloadCalcForms();
    unloadPointList();
}

void frmZ_PrepcalcMenu::cmdClear_Click()
{
    markMode(ModeClearReport);
    FillKindList();
    UnloadCalcForms();
    unloadPointList();
}

void frmZ_PrepcalcMenu::List1_Click()
{
    const int row = List1->currentRow();
    if (row < 0)
        return;
    UnloadCalcForms();
    const int kind = row + 1;
    state_.CalcKind = static_cast<int16_t>(kind);
    const KindInfo& info = kindInfo(kind);
    switch (state_.MenuMode) {
    case ModeCompute:
        if (CalcWindow* window = maker_(kind, state_)) {
            calc_ = window;
            window->setDeleteOnUnload(true);
            // A registration shows the new last number in the point list (when it is
            // still open; one closed by hand shows it when it is opened again).
            connect(window, &CalcWindow::registered, this, [this] {
                if (frmZ_ZahyoList* list = pointList())
                    list->ShowLastNo();
            });
            window->load();
            ui::showFixedChild(frame_, window);
        }
        state_.PickIndex = 1;
        showPointList();
        // The point list opens beside the kind's window, which is then brought in front
        // again: the surveyor's first key goes into the kind's first field.
        if (CalcWindow* window = calcWindow())
            showInFront(window);
        break;
    case ModeShowReport:
        if (info.hasReport) {
            site::bas_GenbaKanri::OpenInViewer(info.reportFile);
        } else if (kind == 2) {
            ui::MsgBox("計算書はありません。\n\n「一般測量」 「逆座標（Ｓ・Ｔ）計算」 を使用してください。",
                       ui::Icon::Exclamation, ui::Buttons::OK, info.clearTitle);
        } else if (kind == 22) {
            ui::MsgBox("計算書はありません。\n\n「用地測量」 「座標面積計算」 を使用してください。",
                       ui::Icon::Exclamation, ui::Buttons::OK, info.clearTitle);
        } else {
            ui::MsgBox("計算書はありません。", ui::Icon::Exclamation, ui::Buttons::OK, info.clearTitle);
        }
        break;
    case ModeClearReport:
        ClearReportOfKind();
        break;
    default: break;
    }
}

void frmZ_PrepcalcMenu::ClearReportOfKind()
{
    const KindInfo& info = kindInfo(state_.CalcKind);
    ClearReport(info.clearTitle, info.reportFile);
}

void frmZ_PrepcalcMenu::ClearReport(const std::string& title, const std::string& fileName)
{
    const auto file = text::findFile(site::gs().GenbaFolder, fileName);
    if (!file || std::filesystem::is_directory(*file)) {
        ui::MsgBox("計算書はありません。", ui::Icon::Exclamation, ui::Buttons::OK, title);
        return;
    }
    if (ui::MsgBox("今までの計算書が失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel, title) != ui::Answer::OK)
        return;
    try {
        text::removeFile(*file);
    } catch (const text::RuntimeError&) {
        // A report that cannot be deleted stays; its counters start over all the same.
    }
    const auto k = static_cast<std::size_t>(state_.CalcKind);
    state_.ReportPage[k] = 1;
    state_.ReportEntries[k] = 0;
}

void frmZ_PrepcalcMenu::cmdEnd_Click()
{
    UnloadCalcForms();
    unloadPointList();
    if (frame_)
        frame_->unload();
    else
        unload();
}

}  // namespace zv::prepcalc
