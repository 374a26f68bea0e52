/*
 * Opens a raw field-book file in the viewer from a small model list, one class serving five
 * programs that differ by kind_. The constructor and Form_Load fit the layout and the list to the
 * kind. For Traverse, choosing a model only stores it and an observation button opens the file;
 * for the other kinds the choice of a model opens it at once. The chosen model lives in a global,
 * reached through chosenModel, and a refusal by CheckModel is passed on through AbortFlag.
 */
#include "fieldbook/forms/frmT_NamaDataLis.h"

#include "fieldbook/forms/FieldBookRaw.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace zv::fieldbook::forms {

namespace {

// The traverse program's one kind of raw data: the traverse observation.
constexpr int kTraverseObservation = 2;
// The indirect longitudinal data.
constexpr int kIndiprofileData = 5;
// The indirect levelling data.
constexpr int kIndiheightData = 8;

}  // namespace

// Built once and returned by reference, so callers may keep it. ShowRawFile compares the stored
// model with these texts exactly, so a changed spelling affects the check as well as the list.
const std::vector<std::string>& frmT_NamaDataLis::traverseModels()
{
    static const std::vector<std::string> models{
        "ﾄﾌﾟｺﾝ Fc-5",      "ﾄﾌﾟｺﾝ Fc-7",                "ﾄﾌﾟｺﾝ GTS-6", "ﾄﾌﾟｺﾝ GTS-700",
        "ｿｷｱ SDR7(SDR3P)", "ｿｷｱ POWER SET(SD_format)", "ﾆｺﾝ GF-300",  "標準ﾌｫｰﾏｯﾄ(APA)"};
    return models;
}

frmT_NamaDataLis::frmT_NamaDataLis(QWidget* parent) : frmT_NamaDataLis(Kind::Traverse, parent) {}

frmT_NamaDataLis::frmT_NamaDataLis(Kind kind, QWidget* parent) : ui::Form(parent), kind_(kind)
{
    const bool choiceOfObservation = kind == Kind::Traverse;
    setObjectName(kind == Kind::Radial            ? "frmRadialobsNamaDataLis"
                  : kind == Kind::TraverseProgram ? "frmI_NamaDataLis"
                  : kind == Kind::Indiprofile     ? "frmIndiprofileNamaDataLis"
                  : kind == Kind::Indiheight      ? "frmIndiheightNamaDataLis"
                                                  : "frmT_NamaDataLis");
    setCaption(kind == Kind::TraverseProgram ? "観測生データリスト" : "生データリスト");
    Combo1 = ui::makeCombo(this, "Combo1", {180, 180, 2715, 300});
    Combo1->setPlaceholderText(ui::qs(fieldbook::kNoFieldBookModel));
    Frame1 = ui::makeFrame(this, "Frame1", "表示 ・ 出力データの種類", {180, 720, 2595, 1095});
    Option1 = ui::makeOption(Frame1, "Option1", "対回データ （本観測）", {180, 360, 2295, 255});
    Option2 = ui::makeOption(Frame1, "Option2", "対回データ （点検測量）", {180, 720, 2295, 255});
    // Without the observation frame the button moves up from 2040 to 720, into the space the frame
    // would take.
    cmdCAN = ui::makeButton(this, "cmdCAN", "ＣＡＮ", {1980, choiceOfObservation ? 2040 : 720, 855, 315});
    // Hidden, not left out: clearOptions uses both buttons for every kind and relies on them being
    // there.
    if (!choiceOfObservation)
        Frame1->hide();

    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmT_NamaDataLis::Form_Load()
{
    Move(7680, 1100, 3075, kind_ == Kind::Traverse ? 2880 : kind_ == Kind::Radial ? 1710 : 1530);
    // Empties the global itself, so a model chosen earlier in the import is dropped when this
    // window loads, and a new choice is needed. For TraverseProgram only NamaModel is emptied and
    // HTModel stays.
    chosenModel().clear();
    Combo1->clear();
    const bool eightModels = kind_ == Kind::TraverseProgram || kind_ == Kind::Indiprofile;
    // Two kinds take the short list and the others the import's full list; Indiheight then leaves
    // out one model by its exact text.
    for (const auto& model : eightModels ? traverseModels() : fieldbook::fieldBookModels())
        if (kind_ != Kind::Indiheight || model != "ｼﾞｵｼﾞﾒｰﾀｰ 600")
            Combo1->addItem(ui::qs(model));
    // Qt selects the first item added to an empty list. Without this line that model would look
    // chosen while the stored model is blank.
    Combo1->setCurrentIndex(-1);
    // The longest model name reads whole once chosen only a little below the window's font.
    ui::shrinkFontToFit(Combo1);
    clearOptions();
}

void frmT_NamaDataLis::clearOptions()
{
    // Exclusivity is lifted during the change, since Qt keeps the checked button of an exclusive
    // group checked.
    for (QRadioButton* option : {Option1, Option2}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void frmT_NamaDataLis::Combo1_Click()
{
    if (Combo1->currentIndex() < 0)
        return;
    chosenModel() = Combo1->currentText().toStdString();
    // These kinds have one sort of data each, so the model alone settles which file to open.
    // Traverse falls through and waits for an observation button.
    if (kind_ == Kind::TraverseProgram || kind_ == Kind::Indiprofile || kind_ == Kind::Indiheight) {
        ShowRawFile();
        return;
    }
    // Does not go through ShowRawFile: the model has just been stored and the kind of data is
    // fixed at 4. A model that yields no file name opens nothing.
    if (kind_ == Kind::Radial) {
        // The radial data of the model as received (the block file of a Topcon model).
        if (const auto name = fieldbook::rawDataFileName(4, site::gs().HTModel))
            site::bas_GenbaKanri::OpenInViewer(*name);
    }
}

void frmT_NamaDataLis::Option1_Click()
{
    ListKind_ = 1;
    ShowRawFile();
}

void frmT_NamaDataLis::Option2_Click()
{
    ListKind_ = 2;
    ShowRawFile();
}

std::string& frmT_NamaDataLis::chosenModel() const
{
    // Returns a reference to the global, so Form_Load and Combo1_Click can write through it
    // although the method is const.
    return kind_ == Kind::TraverseProgram ? site::gs().NamaModel : site::gs().HTModel;
}

void frmT_NamaDataLis::CheckModel()
{
    auto& g = site::gs();
    const std::string& model = chosenModel();
    // True for an empty text as well as for one made of spaces only.
    if (model.find_first_not_of(' ') == std::string::npos) {
        ui::MsgBox("電子野帳の機種を選択してください。",
                   kind_ == Kind::TraverseProgram || kind_ == Kind::Indiprofile ? ui::Icon::Critical : ui::Icon::Exclamation, ui::Buttons::OK, "エラー");
        g.AbortFlag = 1;
        // The observation click that led here is undone, so no button looks chosen while no file
        // was opened.
        clearOptions();
    }
}

void frmT_NamaDataLis::ShowRawFile()
{
    auto& g = site::gs();
    CheckModel();
    // The flag is put back to 0 here, so that this refusal is not taken for a later one by other
    // code that reads the same global.
    if (g.AbortFlag == 1) {
        g.AbortFlag = 0;
        return;
    }
    if (kind_ == Kind::TraverseProgram) {
        // Only the eight models of the list: another text opens nothing.
        const auto& models = traverseModels();
        if (std::find(models.begin(), models.end(), g.NamaModel) == models.end())
            return;
        if (const auto name = fieldbook::rawDataFileName(kTraverseObservation, g.NamaModel))
            site::bas_GenbaKanri::OpenInViewer(*name);
        return;
    }
    if (kind_ == Kind::Indiprofile || kind_ == Kind::Indiheight) {
        // The raw longitudinal or levelling data as received (the block file of a Topcon
        // model).
        if (const auto name = fieldbook::rawDataFileName(kind_ == Kind::Indiprofile ? kIndiprofileData : kIndiheightData, g.HTModel))
            site::bas_GenbaKanri::OpenInViewer(*name);
        return;
    }
    // The main observation and the check survey are the import's kinds 2 and 3.
    const auto name = fieldbook::rawDataFileName(ListKind_ + 1, g.HTModel);
    // ListKind_ is 1 or 2 after a click, giving the import's kinds 2 and 3. Before any click it is
    // 0, which would give kind 1, a different observation; the range test stops that case.
    if (!name || (ListKind_ != 1 && ListKind_ != 2))
        return;
    site::bas_GenbaKanri::OpenInViewer(*name);
}

void frmT_NamaDataLis::cmdCAN_Click() { unload(); }

}  // namespace zv::fieldbook::forms
