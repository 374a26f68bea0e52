/*
 * Drives the making of observation data, either from an instrument's raw file or by manual entry.
 * The button handlers start with MarkStep, which colours the panel and closes what an earlier
 * button opened, and the steps that depend on the instrument then stop unless CheckModel passes.
 * The chosen model and the append flag are kept in the shared site globals, where later steps find
 * them. Windows opened here are tracked in QPointers so that closeSteps can unload them; the
 * manual entry is modal and needs no tracking.
 */
#include "frmRadialobsData.h"

#include "fieldbook/FieldBookNames.h"
#include "fieldbook/forms/FieldBookMenus.h"
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "fieldbook/RadialobsData.h"
#include "frmRadialobsDataDa.h"
#include "frmRadialobsDataIn.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace zv::radialobs {

namespace {

// Shows a site file in the report viewer; a viewer that cannot start is not reported
// beyond the viewer check itself.
void showQuietly(const std::string& name)
{
    try {
        site::bas_GenbaKanri::OpenInViewer(name);
    } catch (const text::RuntimeError&) {
    }
}

}  // namespace

frmRadialobsData::frmRadialobsData(RadialobsState& state, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), state_(state), frame_(frame)
{
    setObjectName("frmRadialobsData");
    setCaption("放射観測点 データ作成");
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    Combo1 = fieldbook::forms::makeModelChooser(this, {120, 60, 2500, 300}, {120, 420, 2595, 360});
    // The label is created inside makeModelChooser and found by its object name, so the lookup has
    // to follow that call.
    Label1 = findChild<QLabel*>("Label1");
    Label1->setStyleSheet("color: blue;");
    Label2 = ui::makeLabel(this, "Label2", "（手入力）", {120, 4020, 2500, 300});
    Label2->setStyleSheet("color: blue;");
    struct B {
        QPushButton** button;
        const char* name;
        const char* caption;
        int top;
    };
    // The order of the rows fixes the panel numbers: row i becomes SSPanel[i + 1], the number the
    // click handler passes to MarkStep. cmdSyubo in row 2, for example, sits on SSPanel[3] and
    // calls MarkStep(3). The gap between tops 3300 and 4380 leaves room for Label2: the upper
    // panel ends at 3870, and the label runs from 4020 to 4320.
    const B buttons[] = {{&cmdFcDatain, "cmdFcDatain", "観測生データの取込", 900},
                         {&cmdDataMi, "cmdDataMi", "観測生データの表示 ", 1500},
                         {&cmdSyubo, "cmdSyubo", "観測手簿 の作成", 2100},
                         {&cmdSyuboMi, "cmdSyuboMi", "観測手簿の表示・出力", 2700},
                         {&cmdDataFileMi, "cmdDataFileMi", "観測 ﾃﾞｰﾀ ﾌｧｲﾙの表示", 3300},
                         {&cmdDataFileIn, "cmdDataFileIn", "観測 ﾃﾞｰﾀ ﾌｧｲﾙの作成", 4380},
                         {&cmdDataFileMi2, "cmdDataFileMi2", "観測 ﾃﾞｰﾀ ﾌｧｲﾙの表示", 4980},
                         {&cmdEnd, "cmdEnd", "終了", 5760}};
    // Index 0 is unused so that indexes and panel names both run from 1 to 8.
    SSPanel[0] = nullptr;
    for (int i = 0; i < 8; ++i) {
        SSPanel[i + 1] = ui::makePanel(this, "SSPanel" + std::to_string(i + 1), {60, buttons[i].top, 2730, 570});
        *buttons[i].button = ui::makeButton(SSPanel[i + 1], buttons[i].name, buttons[i].caption, {60, 60, 2610, 450});
    }
    // activated is emitted only when the user picks an entry, not when code changes the selection,
    // so filling the list does not reach Combo1_Click this way.
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    connect(cmdFcDatain, &QPushButton::clicked, this, [this] { cmdFcDatain_Click(); });
    connect(cmdDataMi, &QPushButton::clicked, this, [this] { cmdDataMi_Click(); });
    connect(cmdSyubo, &QPushButton::clicked, this, [this] { cmdSyubo_Click(); });
    connect(cmdSyuboMi, &QPushButton::clicked, this, [this] { cmdSyuboMi_Click(); });
    connect(cmdDataFileMi, &QPushButton::clicked, this, [this] { cmdDataFileMi_Click(); });
    connect(cmdDataFileIn, &QPushButton::clicked, this, [this] { cmdDataFileIn_Click(); });
    connect(cmdDataFileMi2, &QPushButton::clicked, this, [this] { cmdDataFileMi2_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    // Without a frame this form becomes the parent and owns the window; with one, the window is
    // made parentless and handed to showFixedChild. Storing it in syubo_ is what lets closeSteps
    // find it.
    openFieldBookSettings = [this] {
        auto* w = new frmRadialobs_Syubo(state_, frame_ ? nullptr : this);
        w->setDeleteOnUnload(true);
        syubo_ = w;
        ui::showFixedChild(frame_, w);
    };
    openFieldBookList = [this] {
        auto* w = new frmRadialobs_SyuboLis(frame_ ? nullptr : this);
        w->setDeleteOnUnload(true);
        syuboLis_ = w;
        ui::showFixedChild(frame_, w);
    };
}

// Covers a form destroyed without being unloaded. After Form_Unload a second pass is harmless,
// since windows already gone or unloaded are skipped.
frmRadialobsData::~frmRadialobsData() { closeSteps(); }

void frmRadialobsData::Form_Load()
{
    Move(3050, 1100, 2955, 7125);
    fieldbook::forms::fillModelChooser(Combo1);
    const uint32_t face = ui::buttonFace();
    for (int i = 1; i <= 8; ++i)
        ui::setBackColor(SSPanel[i], face);
}

void frmRadialobsData::Form_Unload(bool&) { closeSteps(); }

void frmRadialobsData::closeSteps()
{
    for (ui::Form* w : std::initializer_list<ui::Form*>{tuusin_.data(), choice_.data(), syubo_.data(), syuboLis_.data()})
        if (w && w->isLoaded())
            w->unload();
}

void frmRadialobsData::Combo1_Click()
{
    // With no entry selected the index is -1 and the model chosen before stays in force.
    if (Combo1->currentIndex() >= 0)
        site::gs().HTModel = Combo1->currentText().toStdString();
}

void frmRadialobsData::MarkStep(int panel)
{
    const uint32_t face = ui::buttonFace();
    // Panel 8 is left out because cmdEnd_Click closes the form without marking a step. The colour
    // value has blue in its high byte, so 0xFFFF00 shows as cyan.
    for (int i = 1; i <= 7; ++i)
        ui::setBackColor(SSPanel[i], i == panel ? 0xFFFF00u : face);
    closeSteps();
}

bool frmRadialobsData::CheckModel()
{
    return fieldbook::forms::checkModelChosen(Combo1, "観測データ作成");
}

void frmRadialobsData::cmdFcDatain_Click()
{
    MarkStep(1);
    // The check comes after MarkStep, so a refused click has still moved the mark and closed the
    // earlier windows.
    if (!CheckModel())
        return;
    auto* w = fieldbook::forms::openFieldBookImport(frame_, this, 4);
    w->setDeleteOnUnload(true);
    tuusin_ = w;
}

void frmRadialobsData::cmdDataMi_Click()
{
    MarkStep(2);
    if (!CheckModel())
        return;
    // The unpacked file for the Topcon models, as the conversion reads it.
    if (const auto name = fieldbook::recordFileName(4, site::gs().HTModel))
        showQuietly(*name);
}

void frmRadialobsData::cmdSyubo_Click()
{
    MarkStep(3);
    if (!CheckModel())
        return;
    if (openFieldBookSettings)
        openFieldBookSettings();
}

void frmRadialobsData::cmdSyuboMi_Click()
{
    MarkStep(4);
    if (openFieldBookList)
        openFieldBookList();
}

void frmRadialobsData::cmdDataFileMi_Click()
{
    MarkStep(5);
    site::bas_GenbaKanri::OpenInViewer(fieldbook::kRadialobsDataFile);
}

// An existing data file is never replaced without asking: the choice dialog sets DataAppendFlag to
// 0 or 1 and then calls openEntry through the callback. That callback holds this form's pointer,
// so the dialog must not outlive the form; closeSteps unloads it.
void frmRadialobsData::cmdDataFileIn_Click()
{
    MarkStep(6);
    if (text::findFile(site::gs().GenbaFolder, fieldbook::kRadialobsDataFile)) {
        auto* w = new frmRadialobsDataDa([this] { openEntry(); }, frame_ ? nullptr : this);
        w->setDeleteOnUnload(true);
        choice_ = w;
        ui::showFixedChild(frame_, w);
        return;
    }
    // The flag is shared and may still be 1 from an earlier choice to add, so it is reset for a
    // new file.
    site::gs().DataAppendFlag = 0;
    openEntry();
}

void frmRadialobsData::openEntry()
{
    // The entry lives on the stack, which works because showModal returns only once it is closed.
    frmRadialobsDataIn entry(state_);
    entry.showModal();
}

void frmRadialobsData::cmdDataFileMi2_Click()
{
    MarkStep(7);
    site::bas_GenbaKanri::OpenInViewer(fieldbook::kRadialobsDataFile);
}

void frmRadialobsData::cmdEnd_Click() { unload(); }

}  // namespace zv::radialobs
