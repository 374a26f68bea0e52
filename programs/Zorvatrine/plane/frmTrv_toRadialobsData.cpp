/*
 * Lets the user choose how observation data become radial observation data, then leaves the
 * conversion itself to TrvToRadialobs::Convert. The constructor builds and wires the controls, and
 * Form_Load fills them from the shared site state and from the head of an existing output file.
 * The two option handlers record the choice in DataAppendFlag, 0 for a new file and 1 for
 * appending, and switch the title box to match. cmdStart_Click reads that flag back, so the
 * handlers must have run before it.
 */
#include "frmTrv_toRadialobsData.h"

#include "control/files/ObservationData.h"
#include "fieldbook/RadialobsData.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "TrvToRadialobs.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::zorvatrine::plane {

using zv::ui::qs;

frmTrv_toRadialobsData::frmTrv_toRadialobsData(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmTrv_toRadialobsData");
    setCaption("対回データ→放射観測点データ変換");
    setFont(japaneseFont(9));

    auto* SSPanel2 = makePanel(this, "SSPanel2", {120, 60, 4020, 660});
    makeLabel(SSPanel2, "Label5", "作業名", {90, 195, 700, 255});
    txtSagyou = makeMultiLineTextBox(SSPanel2, "txtSagyou", {840, 75, 3090, 500});
    // The radial data are headed with the site's work name: the box shows it, it takes no typing.
    txtSagyou->setReadOnly(true);

    auto* Frame2 = makeFrame(this, "Frame2", "", {120, 780, 4020, 1920});
    cmdTuikaiData = makeButton(Frame2, "cmdTuikaiData", "対回データファイル", {120, 180, 1860, 390});
    Text1 = makeTextBox(Frame2, "Text1", {2040, 210, 1860, 315});
    makeLabel(Frame2, "Label2", "↓", {900, 690, 400, 255});
    makeLabel(Frame2, "Label7", "変換", {1320, 690, 700, 255});
    cmdRadialobsData = makeButton(Frame2, "cmdRadialobsData", "放射観測点ﾃﾞｰﾀﾌｧｲﾙ", {120, 1200, 1860, 390});
    Text2 = makeTextBox(Frame2, "Text2", {2040, 1230, 1860, 315});

    auto* Frame1 = makeFrame(this, "Frame1", "変換方法", {120, 2760, 4020, 1320});
    Option1 = makeOption(Frame1, "Option1", "新規作成", {180, 270, 1500, 285});
    Option2 = makeOption(Frame1, "Option2", "追加作成", {2040, 270, 1500, 285});
    auto* methods = new QButtonGroup(this);
    methods->addButton(Option1);
    methods->addButton(Option2);
    lblTitle = makeLabel(Frame1, "lblTitle", " 計算簿のタイトル名 ：", {120, 660, 2100, 255});
    Combo1 = makeCombo(Frame1, "Combo1", {1200, 900, 2640, 315}, false);
    Combo1->setFont(designFont("ＭＳ ゴシック", 9));
    // A new file's title is a head line of the CP932 radial data (a comma is stored full-width).
    textEntry(Combo1->lineEdit(), "計算簿のタイトル名");

    cmdStart = makeButton(this, "cmdStart", "変換開始", {120, 4200, 1260, 420});
    cmdList = makeButton(this, "cmdList", "変換結果の表示", {1440, 4200, 1560, 420});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {3060, 4200, 1080, 420});

    // Connected to clicked, which Qt does not emit for setChecked: checking an option from code
    // would leave DataAppendFlag and the title box unchanged.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdTuikaiData, &QPushButton::clicked, this,
            [] { zv::site::bas_GenbaKanri::OpenInViewer(zv::control::kObservationDataFile); });
    // Both buttons open the same output file, before or after a conversion.
    for (auto* b : {cmdRadialobsData, cmdList})
        connect(b, &QPushButton::clicked, this,
                [] { zv::site::bas_GenbaKanri::OpenInViewer(zv::fieldbook::kRadialobsDataFile); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { unload(); });
}

void frmTrv_toRadialobsData::Form_Load()
{
    Move(3000, 1100, 4365, 5550);
    auto& g = zv::site::gs();
    // Cleared first, so a missing or unreadable output file leaves the title empty.
    ExistingTitle.clear();
    try {
        if (zv::text::findFile(g.GenbaFolder, zv::fieldbook::kRadialobsDataFile))
            ExistingTitle = zv::fieldbook::readRadialobsDataHead(g.GenbaFolder).title;
    } catch (const zv::text::RuntimeError&) {
        // An unreadable file has no title to offer.
    }
    txtSagyou->setPlainText(qs(zv::text::trimmed(g.WorkName)));
    Text1->setText(qs(zv::control::kObservationDataFile));
    Text2->setText(qs(zv::fieldbook::kRadialobsDataFile));
    Combo1->clear();
    for (const auto& t : TrvToRadialobs::Titles())
        Combo1->addItem(qs(t));
    // front() needs at least one entry in Titles().
    NewTitle = TrvToRadialobs::Titles().front();
    Combo1->setCurrentText(qs(NewTitle));
    // Only Option1_Click enables the title controls; the two file name boxes stay disabled as
    // plain display.
    for (QWidget* w : std::initializer_list<QWidget*>{lblTitle, Combo1, Text1, Text2})
        w->setEnabled(false);
    // 0 also means a new file, so the flag alone cannot tell that no option has been picked yet;
    // cmdStart_Click looks at the buttons for that.
    g.DataAppendFlag = 0;
}

void frmTrv_toRadialobsData::Option1_Click()
{
    lblTitle->setEnabled(true);
    Combo1->setEnabled(true);
    Combo1->setFocus();
    // Option2_Click may have left the existing file's title in the box.
    Combo1->setCurrentText(qs(NewTitle));
    zv::site::gs().DataAppendFlag = 0;
}

void frmTrv_toRadialobsData::Option2_Click()
{
    lblTitle->setEnabled(false);
    Combo1->setEnabled(false);
    // The combo is editable, so a title that is not among its items still shows.
    Combo1->setCurrentText(qs(ExistingTitle));
    zv::site::gs().DataAppendFlag = 1;
}

void frmTrv_toRadialobsData::cmdStart_Click()
{
    using namespace zv::ui;
    if (!entriesAccepted(this))
        return;
    if (!Option1->isChecked() && !Option2->isChecked()) {
        MsgBox("変換方法を選択してください。", Icon::Critical, Buttons::OK, "エラー");
        return;
    }
    auto& g = zv::site::gs();
    NewTitle = Combo1->currentText().toStdString();
    g.AbortFlag = 0;
    // Tested before the overwrite question, so nobody is asked to confirm a conversion that has no
    // source.
    if (!zv::text::findFile(g.GenbaFolder, zv::control::kObservationDataFile)) {
        MsgBox("対回データファイル (T_KansokuData.dat) が有りません。", Icon::Exclamation, Buttons::OK, "エラー");
        return;
    }
    const bool newFile = g.DataAppendFlag == 0;
    // The order of the tests matters: with DataAppendFlag 1, newFile is false and the question is
    // never reached; with 0 it appears only if the output file already exists, and any answer but
    // OK ends here with nothing converted.
    if (newFile && zv::text::findFile(g.GenbaFolder, zv::fieldbook::kRadialobsDataFile) &&
        MsgBox("既存の 「 放射観測点データファイル 」 が書き換えられます。\n\nよろしいですか ？", Icon::Question,
               Buttons::OKCancel, "対回データ → 放射観測点データ 変換") != Answer::OK)
        return;
    try {
        TrvToRadialobs::Convert(g.GenbaFolder, newFile, g.WorkName, NewTitle);
    } catch (const zv::text::RuntimeError& e) {
        // Returning here skips the completion message and leaves cmdStart enabled for another try.
        zv::site::bas_GenbaKanri::ShowError(e);
        return;
    }
    MsgBox("対回データ → 放射観測点データ変換 終了", Icon::Information, Buttons::OK, "Zorvatrine");
    // Neither the option handlers nor Form_Load enables it again, so a second click cannot append
    // the same observations twice.
    cmdStart->setEnabled(false);
}

}  // namespace zv::zorvatrine::plane
