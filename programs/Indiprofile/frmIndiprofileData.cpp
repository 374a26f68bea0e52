#include "frmIndiprofileData.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "forms/FieldBookMenus.h"
#include "forms/FixedChild.h"
#include "forms/frmHT_Data.h"
#include "forms/frmHT_Tuusin.h"
#include "frmIndiprofileDataIn.h"
#include "section/ProfileFiles.h"
#include "section/bas_IndiprofileDataFile.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "site/frmKaniGosa.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

namespace zv::indiprofile {

namespace {

namespace datafile = section::bas_IndiprofileDataFile;

// Shows a site file in the report viewer; a viewer that cannot start is not reported
// beyond the viewer check itself.
void showQuietly(const std::string& name)
{
    try {
        site::bas_GenbaKanri::OpenInViewer(name);
    } catch (const RuntimeError&) {
    }
}

bool siteHas(const std::string& name) { return text::findFile(site::gs().GenbaFolder, name).has_value(); }

// Deletes the observation file the user agreed to lose; false, after the error box,
// when it stays.
bool removeObservationFile()
{
    try {
        if (const auto f = text::findFile(site::gs().GenbaFolder, section::kIndiprofileDataFile))
            text::removeFile(*f);
        return true;
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
}

uint32_t buttonFace() { return ui::fromQColor(QApplication::palette().color(QPalette::Button)); }

}  // namespace

frmIndiprofileData::frmIndiprofileData(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmIndiprofileData");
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
}

frmIndiprofileData::~frmIndiprofileData() { closeSteps(); }

forms::frmHT_Tuusin* frmIndiprofileData::importWindow() const
{
    return tuusin_ && tuusin_->isLoaded() ? tuusin_.data() : nullptr;
}

frmIndiprofileDataIn* frmIndiprofileData::entryWindow() const
{
    return entry_ && entry_->isLoaded() ? entry_.data() : nullptr;
}

site::frmKaniGosa* frmIndiprofileData::resultList() const { return list_ && list_->isLoaded() ? list_.data() : nullptr; }

void frmIndiprofileData::Form_Load()
{
    Move(3050, 1100, 2955, 7110);
    forms::fillModelChooser(Combo1);
    for (int i = 1; i <= 8; ++i)
        ui::setBackColor(SSPanel[i], buttonFace());
}

void frmIndiprofileData::Form_Unload(bool&) { closeSteps(); }

// The import windows and the result list of an earlier step; the import unpacks a Topcon
// block file as its data window closes, so a conversion after it reads the new records.
void frmIndiprofileData::closeSteps()
{
    forms::frmHT_Data* data = tuusin_ ? tuusin_->dataWindow() : nullptr;
    for (ui::Form* w : std::initializer_list<ui::Form*>{tuusin_.data(), data, list_.data()})
        if (w && w->isLoaded())
            w->unload();
}

void frmIndiprofileData::HighlightPanel(int panel)
{
    for (int i = 1; i <= 7; ++i)
        ui::setBackColor(SSPanel[i], i == panel ? 0xFFFF00u : buttonFace());
    closeSteps();
}

bool frmIndiprofileData::CheckModel() { return forms::checkModelChosen(Combo1, Caption); }

void frmIndiprofileData::Combo1_Click()
{
    if (Combo1->currentIndex() < 0)
        return;
    site::gs().HTModel = Combo1->currentText().toStdString();
    // The data window takes the model when it opens: an open one goes.
    if (forms::frmHT_Data* data = tuusin_ ? tuusin_->dataWindow() : nullptr; data && data->isLoaded())
        data->unload();
}

void frmIndiprofileData::cmdFcDatain_Click()
{
    HighlightPanel(1);
    if (!CheckModel())
        return;
    auto* w = forms::openFieldBookImport(frame_, this, datafile::kDataKind);
    w->setDeleteOnUnload(true);
    tuusin_ = w;
}

void frmIndiprofileData::cmdDataMi_Click()
{
    HighlightPanel(2);
    if (!CheckModel())
        return;
    // The unpacked file for the Topcon models, as the conversion reads it.
    const std::string name = datafile::rawFileName(site::gs().HTModel);
    if (!name.empty())
        showQuietly(name);
}

void frmIndiprofileData::cmdSyubo_Click()
{
    HighlightPanel(3);
    auto& g = site::gs();
    // The model is checked before anything is deleted: a refused conversion loses nothing.
    if (!CheckModel())
        return;
    if (!datafile::canConvert(g.HTModel)) {
        ui::MsgBox(datafile::unsupportedMessage(g.HTModel), ui::Icon::Exclamation, ui::Buttons::OK, Caption);
        return;
    }
    if (siteHas(section::kIndiprofileDataFile)) {
        if (ui::MsgBox("今までの 間接縦断データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel, Caption) !=
            ui::Answer::OK)
            return;
        if (!removeObservationFile())
            return;
    }
    datafile::ConversionResult result;
    try {
        result = datafile::ConvertFieldBook(g.GenbaFolder, g.HTModel, g.WorkName);
    } catch (const RuntimeError& e) {
        // The observation file could not be written.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    auto* list = new site::frmKaniGosa(frame_ ? nullptr : this);
    list->setDeleteOnUnload(true);
    list_ = list;
    list->load();
    list->setCaption(Caption);
    list->Label1->setText("観測データファイル");
    list->clearList();
    list->addLines(result.listLines);
    forms::showFixedChild(frame_, list);
    list->Move(6070, 2100);
    if (!result.ok)
        ui::MsgBox(result.errorMessage, ui::Icon::Critical, ui::Buttons::OK, datafile::kErrorTitle);
}

void frmIndiprofileData::cmdDataFileMi_Click()
{
    HighlightPanel(4);
    showQuietly(section::kIndiprofileDataFile);
}

void frmIndiprofileData::cmdDataFileIn_Click()
{
    HighlightPanel(5);
    auto& g = site::gs();
    g.HeaderWritten = 0;
    if (siteHas(section::kIndiprofileDataFile)) {
        if (ui::MsgBox("今までの 「編集済み」 間接縦断データが失われます。", ui::Icon::Exclamation,
                       ui::Buttons::OKCancel, Caption) != ui::Answer::OK)
            return;
        if (!removeObservationFile())
            return;
    }
    frmIndiprofileDataIn entry;
    entry_ = &entry;
    entry.showModal();
}

void frmIndiprofileData::cmdDataAppend_Click()
{
    HighlightPanel(6);
    auto& g = site::gs();
    bool exists = siteHas(section::kIndiprofileDataFile);
    if (exists) {
        try {
            section::removeIndiprofileEndLine(g.GenbaFolder);
        } catch (const RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    // Adding to a file that is not there starts it with its banner and work-name lines.
    g.HeaderWritten = exists ? 1 : 0;
    if (entryWindow())
        return;   // the open entry window goes on adding to the file
    auto* w = new frmIndiprofileDataIn(frame_ ? nullptr : this);
    w->setDeleteOnUnload(true);
    entry_ = w;
    forms::showFixedChild(frame_, w);
}

void frmIndiprofileData::cmdDataFileMi2_Click()
{
    HighlightPanel(7);
    showQuietly(section::kIndiprofileDataFile);
}

void frmIndiprofileData::cmdEnd_Click() { unload(); }

}  // namespace zv::indiprofile
