#include "route/forms/ObservationDataMenu.h"

#include "fieldbook/forms/FieldBookMenus.h"
#include "fieldbook/forms/frmHT_Data.h"
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "route/forms/frmRoadsectionDataIn.h"
#include "route/forms/frmRoadsectionDataMak.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/FreeArea.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace zv::route::forms {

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

bool siteHas(const std::string& name) { return text::findFile(site::gs().GenbaFolder, name).has_value(); }

}  // namespace

ObservationDataMenu::ObservationDataMenu(MenuSettings settings, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), frame_(frame), settings_(std::move(settings))
{
    setObjectName(settings_.objectName);
    setCaption(settings_.caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    Combo1 = fieldbook::forms::makeModelChooser(this, {120, 60, 2500, 300}, {120, 420, 2595, 360});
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
}

// The windows left open when the menu goes without unloading; a hand entry keeps its rows.
ObservationDataMenu::~ObservationDataMenu() { closeSteps(false); }

fieldbook::forms::frmHT_Tuusin* ObservationDataMenu::importWindow() const
{
    return tuusin_ && tuusin_->isLoaded() ? tuusin_.data() : nullptr;
}

site::forms::frmKaniGosa* ObservationDataMenu::resultList() const
{
    return list_ && list_->isLoaded() ? list_.data() : nullptr;
}

ui::Form* ObservationDataMenu::handEntry() const { return entry_ && entry_->isLoaded() ? entry_.data() : nullptr; }

void ObservationDataMenu::Form_Load()
{
    Move(3050, 1100, 2955, 7110);
    fieldbook::forms::fillModelChooser(Combo1);
    for (const std::string& model : settings_.excludedModels)
        if (const int at = Combo1->findText(QString::fromStdString(model)); at >= 0)
            Combo1->removeItem(at);
    for (int i = 1; i <= 8; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
}

void ObservationDataMenu::Form_Unload(bool&) { closeSteps(settings_.stepsCloseEntry); }

// The windows of the earlier step, in this order; the hand entry asks its close question.
// The import unpacks a Topcon block file as its data window closes, so a conversion after
// it reads the new records.
void ObservationDataMenu::closeSteps(bool withEntry)
{
    fieldbook::forms::frmHT_Data* data = tuusin_ ? tuusin_->dataWindow() : nullptr;
    for (ui::Form* w : std::initializer_list<ui::Form*>{withEntry ? entry_.data() : nullptr, conversion_.data(),
                                                        list_.data(), tuusin_.data(), data})
        if (w && w->isLoaded())
            w->unload();
}

void ObservationDataMenu::MarkPanel(int panel)
{
    for (int i = 1; i <= 7; ++i)
        ui::setBackColor(SSPanel[i], i == panel ? 0xFFFF00u : ui::buttonFace());
    closeSteps(settings_.stepsCloseEntry);
}

bool ObservationDataMenu::CheckModel() { return fieldbook::forms::checkModelChosen(Combo1, settings_.caption); }

void ObservationDataMenu::Combo1_Click()
{
    if (Combo1->currentIndex() < 0)
        return;
    site::gs().HTModel = Combo1->currentText().toStdString();
    // The data window takes the model when it opens: an open one goes.
    if (fieldbook::forms::frmHT_Data* data = tuusin_ ? tuusin_->dataWindow() : nullptr; data && data->isLoaded())
        data->unload();
}

void ObservationDataMenu::cmdFcDatain_Click()
{
    MarkPanel(1);
    if (!CheckModel())
        return;
    auto* w = fieldbook::forms::openFieldBookImport(frame_, this, settings_.importKind);
    w->setDeleteOnUnload(true);
    tuusin_ = w;
}

void ObservationDataMenu::cmdDataMi_Click()
{
    MarkPanel(2);
    if (!CheckModel())
        return;
    // The unpacked file for the Topcon models, as the conversion reads it.
    const std::string name = settings_.rawFile ? settings_.rawFile(site::gs().HTModel) : std::string();
    if (!name.empty())
        showQuietly(name);
}

// Deletes a site file the user agreed to lose; false, after the error box, when it stays.
bool ObservationDataMenu::removeSiteFile(const std::string& name)
{
    try {
        if (const auto f = text::findFile(site::gs().GenbaFolder, name))
            text::removeFile(*f);
        return true;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
}

void ObservationDataMenu::cmdSyubo_Click()
{
    MarkPanel(3);
    // The model is checked before anything is deleted: a refused conversion loses nothing.
    if (!CheckModel() || !conversionAllowed())
        return;
    // The conversion replaces the observation file whole once it has read the raw data
    // to its end: a raw file that cannot be read, a book that stops on a data error, a
    // full disk or a creation dialog cancelled leaves the file before as it was.
    if (siteHas(settings_.convertedFile) &&
        ui::MsgBox(settings_.convertQuestion, ui::Icon::Exclamation, ui::Buttons::OKCancel, settings_.questionTitle) !=
            ui::Answer::OK)
        return;
    if (settings_.surveyKind != 0)
        site::gs().SurveyKind = static_cast<int16_t>(settings_.surveyKind);
    convert();
}

void ObservationDataMenu::showConversionList(const std::vector<std::string>& lines, bool ok,
                                             const std::string& errorMessage, const std::string& errorTitle)
{
    auto* list = new site::forms::frmKaniGosa(frame_ ? nullptr : this);
    list->setDeleteOnUnload(true);
    list_ = list;
    list->load();
    list->setCaption(settings_.caption);
    list->Label1->setText("観測データファイル");
    list->clearList();
    list->addLines(lines);
    showFixedChild(frame_, list);
    list->Move(6070, 2100);
    if (!ok)
        ui::MsgBox(errorMessage, ui::Icon::Critical, ui::Buttons::OK, errorTitle);
}

void ObservationDataMenu::cmdDataFileMi_Click()
{
    MarkPanel(4);
    showQuietly(settings_.convertedFile);
}

void ObservationDataMenu::cmdDataFileIn_Click()
{
    MarkPanel(5);
    // A hand entry kept open at its close question goes on with its own file.
    if (settings_.stepsCloseEntry && handEntry())
        return;
    auto& g = site::gs();
    if (settings_.surveyKind != 0)
        g.SurveyKind = static_cast<int16_t>(settings_.surveyKind);
    g.HeaderWritten = 0;
    if (siteHas(settings_.handFile)) {
        if (ui::MsgBox(settings_.handQuestion, ui::Icon::Exclamation, ui::Buttons::OKCancel,
                       settings_.questionTitle) != ui::Answer::OK)
            return;
        if (!settings_.entryReplacesFile && !removeSiteFile(settings_.handFile))
            return;
    }
    if (settings_.modalNewEntry) {
        std::unique_ptr<ui::Form> entry(makeEntryWindow(nullptr));
        entry_ = entry.get();
        entry->showModal();
        return;
    }
    openEntry();
}

void ObservationDataMenu::cmdDataAppend_Click()
{
    MarkPanel(6);
    auto& g = site::gs();
    const bool exists = siteHas(settings_.handFile);
    if (exists && settings_.checkHandFile) {
        try {
            settings_.checkHandFile(text::sitePath(g.GenbaFolder, settings_.handFile));
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    if (exists && settings_.cutEndLine) {
        try {
            settings_.cutEndLine(text::sitePath(g.GenbaFolder, settings_.handFile));
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    if (settings_.surveyKind != 0)
        g.SurveyKind = static_cast<int16_t>(settings_.surveyKind);
    // Adding to a file that is not there starts it with its header lines.
    g.HeaderWritten = exists ? 1 : 0;
    if (handEntry())
        return;   // the open entry window goes on adding to the file
    openEntry();
}

void ObservationDataMenu::openEntry()
{
    ui::Form* w = makeEntryWindow(frame_ ? nullptr : this);
    w->setDeleteOnUnload(true);
    entry_ = w;
    showFixedChild(frame_, w);
    // Its place would put part of it under this menu.
    openBeside(w, this);
}

void ObservationDataMenu::cmdDataFileMi2_Click()
{
    MarkPanel(7);
    showQuietly(settings_.handFile);
}

void ObservationDataMenu::cmdEnd_Click() { unload(); }

frmRoadsectionDataIn* SectionObservationMenu::entryWindow() const
{
    return qobject_cast<frmRoadsectionDataIn*>(handEntry());
}

frmRoadsectionDataMak* SectionObservationMenu::conversionWindow() const
{
    return conversion_ && conversion_->isLoaded() ? qobject_cast<frmRoadsectionDataMak*>(conversion_.data())
                                                  : nullptr;
}

void SectionObservationMenu::convert()
{
    // The creation dialog takes the river or route name and runs the conversion.
    auto* w = new frmRoadsectionDataMak(list_, frame_, frame_ ? nullptr : this);
    w->setDeleteOnUnload(true);
    conversion_ = w;
    showFixedChild(frame_, w);
}

ui::Form* SectionObservationMenu::makeEntryWindow(QWidget* parent) { return new frmRoadsectionDataIn(parent); }

}  // namespace zv::route::forms
