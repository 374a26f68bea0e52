#include "frmRivsectionData.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "fieldbook/FieldBookNames.h"
#include "forms/FieldBookMenus.h"
#include "forms/FixedChild.h"
#include "forms/frmHT_Data.h"
#include "forms/frmHT_Tuusin.h"
#include "forms/frmRoadsectionDataIn.h"
#include "forms/frmRoadsectionDataMak.h"
#include "section/bas_RoadsectionDataFile.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "site/frmKaniGosa.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

namespace zv::rivsection {

namespace {

namespace datafile = section::bas_RoadsectionDataFile;

constexpr int kRiverKind = 2;
// The import keeps river cross-section field books as this kind of data.
constexpr int kRiverSectionData = 7;

// Shows a site file in the report viewer; a viewer that cannot start is not reported
// beyond the viewer check itself.
void showQuietly(const std::string& name)
{
    try {
        site::bas_GenbaKanri::OpenInViewer(name);
    } catch (const RuntimeError&) {
    }
}

// Deletes a site file the user agreed to lose; a failure passes without a message.
void removeQuietly(const std::string& name)
{
    try {
        text::removeFile(text::sitePath(site::gs().GenbaFolder, name));
    } catch (const RuntimeError&) {
    }
}

bool siteHas(const std::string& name) { return text::findFile(site::gs().GenbaFolder, name).has_value(); }

}  // namespace

frmRivsectionData::frmRivsectionData(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmRivsectionData");
    setCaption(Caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    Combo1 = forms::makeModelChooser(this, {120, 60, 2500, 300}, {120, 420, 2595, 360});
    Label1 = findChild<QLabel*>("Label1");
    Label1->setStyleSheet("color: blue;");
    Label2 = ui::makeLabel(this, "Label2", "（手入力）", {120, 3420, 2500, 300});
    Label2->setStyleSheet("color: blue;");
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdFcDatain, "cmdFcDatain", "観測生データの取込", 900},
                          {&cmdDataMi, "cmdDataMi", "観測生データの表示 ", 1500},
                          {&cmdSyubo, "cmdSyubo", "観測 ﾃﾞｰﾀ ﾌｧｲﾙの作成", 2100},
                          {&cmdDataFileMi, "cmdDataFileMi", "観測 ﾃﾞｰﾀ ﾌｧｲﾙの表示", 2700},
                          {&cmdDataFileIn, "cmdDataFileIn", "観測ﾃﾞｰﾀﾌｧｲﾙの新規作成", 3780},
                          {&cmdDataAppend, "cmdDataAppend", "観測ﾃﾞｰﾀﾌｧｲﾙの追加作成", 4380},
                          {&cmdDataFileMi2, "cmdDataFileMi2", "観測 ﾃﾞｰﾀ ﾌｧｲﾙの表示", 4980}},
                         60, 2730, 570, 60);
    // The end button sits smaller, centred under the steps.
    SSPanel[8] = ui::makePanel(this, "SSPanel8", {600, 5880, 1530, 570});
    cmdEnd = ui::makeButton(SSPanel[8], "cmdEnd", "終了", {60, 60, 1410, 450});
    cmdDataFileIn->setFont(ui::designFont("ＭＳ Ｐゴシック", 9.75));
    cmdDataAppend->setFont(ui::designFont("ＭＳ Ｐゴシック", 9.75));
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    connect(cmdFcDatain, &QPushButton::clicked, this, [this] { cmdFcDatain_Click(); });
    connect(cmdDataMi, &QPushButton::clicked, this, [this] { cmdDataMi_Click(); });
    connect(cmdSyubo, &QPushButton::clicked, this, [this] { cmdSyubo_Click(); });
    connect(cmdDataFileMi, &QPushButton::clicked, this, [this] { cmdDataFileMi_Click(); });
    connect(cmdDataFileIn, &QPushButton::clicked, this, [this] { cmdDataFileIn_Click(); });
    connect(cmdDataAppend, &QPushButton::clicked, this, [this] { cmdDataAppend_Click(); });
    connect(cmdDataFileMi2, &QPushButton::clicked, this, [this] { cmdDataFileMi2_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    openConversion = [this] { convertNow(); };
}

frmRivsectionData::~frmRivsectionData() = default;

forms::frmHT_Tuusin* frmRivsectionData::importWindow() const
{
    return tuusin_ && tuusin_->isLoaded() ? tuusin_.data() : nullptr;
}

forms::frmRoadsectionDataIn* frmRivsectionData::entryWindow() const
{
    return entry_ && entry_->isLoaded() ? entry_.data() : nullptr;
}

forms::frmRoadsectionDataMak* frmRivsectionData::conversionWindow() const
{
    return conversion_ && conversion_->isLoaded() ? qobject_cast<forms::frmRoadsectionDataMak*>(conversion_.data())
                                                  : nullptr;
}

site::frmKaniGosa* frmRivsectionData::resultList() const { return list_ && list_->isLoaded() ? list_.data() : nullptr; }

void frmRivsectionData::Form_Load()
{
    Move(3050, 1100, 2955, 7110);
    forms::fillModelChooser(Combo1);
    const uint32_t face = ui::fromQColor(QApplication::palette().color(QPalette::Button));
    for (int i = 1; i <= 8; ++i)
        ui::setBackColor(SSPanel[i], face);
}

void frmRivsectionData::Form_Unload(bool&) { closeSteps(); }

// The windows of the earlier step, in this order; the hand entry asks its close question.
void frmRivsectionData::closeSteps()
{
    forms::frmHT_Data* data = tuusin_ ? tuusin_->dataWindow() : nullptr;
    for (ui::Form* w : std::initializer_list<ui::Form*>{entry_.data(), conversion_.data(), list_.data(), tuusin_.data(),
                                                        data})
        if (w && w->isLoaded())
            w->unload();
}

void frmRivsectionData::SelectStep(int panel)
{
    const uint32_t face = ui::fromQColor(QApplication::palette().color(QPalette::Button));
    for (int i = 1; i <= 7; ++i)
        ui::setBackColor(SSPanel[i], i == panel ? 0xFFFF00u : face);
    closeSteps();
}

bool frmRivsectionData::CheckModel() { return forms::checkModelChosen(Combo1, Caption); }

void frmRivsectionData::Combo1_Click()
{
    if (Combo1->currentIndex() < 0)
        return;
    site::gs().HTModel = Combo1->currentText().toStdString();
    // The data window takes the model when it opens: an open one goes.
    if (forms::frmHT_Data* data = tuusin_ ? tuusin_->dataWindow() : nullptr; data && data->isLoaded())
        data->unload();
}

void frmRivsectionData::cmdFcDatain_Click()
{
    SelectStep(1);
    if (!CheckModel())
        return;
    auto* w = forms::openFieldBookImport(frame_, this, kRiverSectionData);
    w->setDeleteOnUnload(true);
    tuusin_ = w;
}

void frmRivsectionData::cmdDataMi_Click()
{
    SelectStep(2);
    if (!CheckModel())
        return;
    // The unpacked file for the Topcon models, as the conversion reads it.
    const std::string name = datafile::rawFileName(kRiverKind, site::gs().HTModel);
    if (!name.empty())
        showQuietly(name);
}

void frmRivsectionData::cmdSyubo_Click()
{
    SelectStep(3);
    // The model is checked before anything is deleted: a refused conversion loses nothing.
    if (!CheckModel())
        return;
    if (siteHas(datafile::kRiverFile)) {
        if (ui::MsgBox("今までの 「編集済み」 横断データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                       "横断データ作成") != ui::Answer::OK)
            return;
        removeQuietly(datafile::kRiverFile);
    }
    site::gs().SurveyKind = kRiverKind;
    if (openConversion)
        openConversion();
}

void frmRivsectionData::convertNow()
{
    // The creation dialog takes the river name and runs the conversion.
    auto* w = new forms::frmRoadsectionDataMak(list_, frame_, frame_ ? nullptr : this);
    w->setDeleteOnUnload(true);
    conversion_ = w;
    forms::showFixedChild(frame_, w);
}

void frmRivsectionData::cmdDataFileMi_Click()
{
    SelectStep(4);
    showQuietly(datafile::kRiverFile);
}

void frmRivsectionData::cmdDataFileIn_Click()
{
    SelectStep(5);
    auto& g = site::gs();
    g.SurveyKind = kRiverKind;
    g.HeaderWritten = 0;
    if (siteHas(datafile::kRiverHandFile)) {
        if (ui::MsgBox("今までの 「手入力」 横断データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                       "横断データ作成") != ui::Answer::OK)
            return;
        removeQuietly(datafile::kRiverHandFile);
    }
    openEntry();
}

void frmRivsectionData::cmdDataAppend_Click()
{
    SelectStep(6);
    auto& g = site::gs();
    const bool exists = siteHas(datafile::kRiverHandFile);
    try {
        datafile::CutAtEndLine(text::sitePath(g.GenbaFolder, datafile::kRiverHandFile));
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    g.SurveyKind = kRiverKind;
    // Adding to a file that is not there starts it with its header lines.
    g.HeaderWritten = exists ? 1 : 0;
    openEntry();
}

void frmRivsectionData::openEntry()
{
    auto* w = new forms::frmRoadsectionDataIn(frame_ ? nullptr : this);
    w->setDeleteOnUnload(true);
    entry_ = w;
    forms::showFixedChild(frame_, w);
}

void frmRivsectionData::cmdDataFileMi2_Click()
{
    SelectStep(7);
    showQuietly(datafile::kRiverHandFile);
}

void frmRivsectionData::cmdEnd_Click() { unload(); }

}  // namespace zv::rivsection
