#include "frmRadialobs_Syubo.h"

#include "bas_Radialobs_Syubo.h"
#include "fieldbook/RadialobsData.h"
#include "RadialobsState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::radialobs {

namespace {
namespace bs = bas_Radialobs_Syubo;
const char* const kSyuboTitle = "観測手簿作成";
}  // namespace

frmRadialobs_Syubo::frmRadialobs_Syubo(RadialobsState& state, QWidget* parent) : ui::Form(parent), state_(state)
{
    setObjectName("frmRadialobs_Syubo");
    setCaption(kSyuboTitle);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 9.75));
    auto* top = ui::makePanel(this, "SSPanel1", {60, 60, 7740, 600});
    ui::makeLabel(top, "Label2", "作業名", {120, 180, 700, 255});
    txtSagyou = ui::makeMultiLineTextBox(top, "txtSagyou", {900, 60, 6720, 480});
    ui::makeLabel(this, "Label3", "電子野帳機種 ：", {120, 780, 1500, 255});
    txtKisyu = ui::makeTextBox(this, "txtKisyu", {1680, 740, 2400, 315});
    ui::makeLabel(this, "Label4", "観測ﾃﾞｰﾀﾌｧｲﾙ名 ：", {120, 1170, 1560, 255});
    txtFileName = ui::makeTextBox(this, "txtFileName", {1680, 1130, 2400, 315});
    auto* frame = ui::makeFrame(this, "Frame1", "作成方法", {120, 1560, 3960, 600});
    Option1 = ui::makeOption(frame, "Option1", "新規作成", {240, 260, 1500, 255});
    Option2 = ui::makeOption(frame, "Option2", "追加作成", {2040, 260, 1500, 255});
    auto* titleFrame = ui::makeFrame(this, "Frame2", "手簿 ・ 計算簿のタイトル名", {120, 2280, 3960, 660});
    Combo1 = ui::makeCombo(titleFrame, "Combo1", {240, 260, 3480, 315}, false);
    // The title heads the CP932 books and data file: a character they cannot hold would be
    // printed and stored as "?".
    ui::textEntry(Combo1->lineEdit(), "計算簿のタイトル名");
    ui::makeLabel(this, "Label7", "手簿のページは、", {120, 3120, 1500, 255});
    txtPage = ui::makeTextBox(this, "txtPage", {1680, 3080, 700, 315});
    txtPage->setAlignment(Qt::AlignCenter);
    // The first page is a whole number of the 16 bits the books number their pages in:
    // "3,5" was page 3 and one beyond them page 0, each without a word.
    ui::NumberKind page;
    page.decimals = 0;
    page.min = -32768;
    page.max = 32767;
    ui::numberEntry(txtPage, "手簿のページ", page);
    ui::makeLabel(this, "Label8", "ページから付けます ", {2460, 3120, 1700, 255});
    Label6 = ui::makeLabel(this, "Label6", "電子野帳より取り込んだデータをもとに", {120, 3540, 3960, 255});
    Label6->setStyleSheet("color: blue;");
    Label1 = ui::makeLabel(this, "Label1", "観測手簿 と 観測データ File を作成します。", {120, 3840, 3960, 255});
    Label1->setStyleSheet("color: blue;");
    cmdKaisi = ui::makeButton(this, "cmdKaisi", "作成開始", {120, 4260, 1860, 420});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2220, 4260, 1860, 420});
    Label5 = ui::makeLabel(this, "Label5", "観測手簿作成", {4260, 780, 3540, 255});
    Label5->setStyleSheet("color: blue;");
    List1 = ui::makeList(this, "List1", {4260, 1080, 3540, 3600});
    // Its widest hint (" 新規作成：既存のﾃﾞｰﾀﾌｧｲﾙは削除されます。") is wider than the list in
    // the suite's 9-point face: the list's font is a point lower, so that every hint reads
    // whole.
    List1->setFont(ui::designFont("ＭＳ ゴシック", 8));
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    connect(cmdKaisi, &QPushButton::clicked, this, [this] { cmdKaisi_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    ui::onGotFocus(txtPage, [this] { ui::sub_TextSentaku::TextSentaku(txtPage); });
    connect(txtPage, &QLineEdit::returnPressed, this, [this] { cmdKaisi->setFocus(); });
}

void frmRadialobs_Syubo::setList(std::initializer_list<const char*> lines)
{
    List1->clear();
    for (const char* l : lines)
        List1->addItem(ui::qs(l));
}

void frmRadialobs_Syubo::unsetOptions()
{
    for (auto* o : {Option1, Option2}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void frmRadialobs_Syubo::Form_Load()
{
    Move(6070, 1100, 7980, 5190);
    auto& g = site::gs();
    Combo1->clear();
    for (const char* t : {"標　高　点", "現　況　点", "境　界　点", "条　件　点", "構　造　物", "コントロールポイント", ""})
        Combo1->addItem(ui::qs(t));
    Combo1->setCurrentIndex(0);
    txtSagyou->setPlainText(ui::qs(text::trimmed(g.WorkName)));
    txtKisyu->setText(ui::qs(g.HTModel));
    txtFileName->setText(ui::qs(fieldbook::kRadialobsDataFile));
    unsetOptions();
    g.PageNo = 1;
    txtKisyu->setEnabled(false);
    txtFileName->setEnabled(false);
    Label5->setText(ui::qs("観測手簿作成"));
    setList({"", "・作成方法を選択してください。", "", " 新規作成：既存のﾃﾞｰﾀﾌｧｲﾙは削除されます。",
             " 追加作成：既存のﾃﾞｰﾀﾌｧｲﾙに追加されます。", "", "・手簿・計算簿のタイトル名：を選定して",
             "                       ください。　入力可", "", "・作成開始ページ：を指定してください。"});
}

void frmRadialobs_Syubo::Option1_Click()
{
    site::gs().DataAppendFlag = 0;
    txtKisyu->setText(ui::qs(site::gs().HTModel));
    setList({"", "", "", "", "", "", "", "  　タイトル名を確認して", "", "  　「作成開始」をクリックしてください。", ""});
    Combo1->setEnabled(true);
    txtPage->setEnabled(true);
    txtPage->setText("1");
    Combo1->setFocus();
}

void frmRadialobs_Syubo::Option2_Click()
{
    site::gs().DataAppendFlag = 1;
    txtKisyu->setText(ui::qs(site::gs().HTModel));
    try {
        const auto counters = bs::readPageFile(site::gs().GenbaFolder);
        addTitle_ = counters.title;
        addPage1_ = counters.page1;
        addPage2_ = counters.page2;
    } catch (const text::RuntimeError&) {
        // No page file (or one that cannot be read): both books start at page 1 and the
        // title stays as the window holds it.
        addPage1_ = addPage2_ = 1;
    }
    Combo1->setEditText(ui::qs(addTitle_));
    txtPage->setText(QString::number(addPage1_));
    Combo1->setEnabled(false);
    txtPage->setEnabled(false);
    cmdKaisi->setEnabled(true);
    cmdKaisi->setFocus();
}

void frmRadialobs_Syubo::Combo1_Click()
{
    if (Option1->isChecked())
        txtPage->setFocus();
}

void frmRadialobs_Syubo::cmdKaisi_Click()
{
    if (!Option1->isChecked() && !Option2->isChecked()) {
        ui::MsgBox("作成方法を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, kSyuboTitle);
        return;
    }
    // The work name heads the data file, a line of its own: a line break would split it, a
    // comma would be written as a full-width one (the file is comma-separated), and a
    // line longer than its readers take would leave a file the calculation refuses.
    if (!ui::entriesAccepted(this) ||
        !ui::textAccepted(txtSagyou, txtSagyou->toPlainText().toStdString(), "作業名",
                          {.refuseComma = true, .maxChars = fieldbook::kRadialobsWorkNameMaxChars}))
        return;
    auto& g = site::gs();
    g.WorkName = txtSagyou->toPlainText().toStdString();
    g.HTModel = txtKisyu->text().toStdString();
    bs::ConversionOptions options;
    options.model = g.HTModel;
    options.workName = g.WorkName;
    options.append = Option2->isChecked();
    if (options.append) {
        options.title = addTitle_;
        options.page1 = addPage1_;
        options.page2 = addPage2_;
    } else {
        options.title = Combo1->currentText().toStdString();
        int page = 0;
        try {
            page = text::CInt(text::Val(txtPage->text().toStdString()));
        } catch (const text::RuntimeError&) {
        }
        options.page1 = options.page2 = page;
        addTitle_ = options.title;
    }
    g.AbortFlag = 0;
    // The conversion runs on a copy of the site: the books, the data file and the page
    // file, with the removal of the books before, reach the site together only when the
    // run went through. A data error in the raw data (the list shows the stations read
    // before it), a raw file that cannot be read or a full disk leaves every file as it
    // was: the data file the surveyor works on is never replaced by part of a book.
    bs::ConversionResult result;
    bool ran = false;
    const int lineNo = state_.DataLineNo;
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        ran = true;
        bs::DeleteBooks(g.GenbaFolder);
        options.siteFolder = g.GenbaFolder;
        result = bs::ConvertFieldBook(options, state_.DataLineNo);
        return result.ok;
    });
    if (!through)
        state_.DataLineNo = lineNo;
    // A copy that could not be made, or files that could not be replaced: its box is shown.
    if (!ran || (!through && result.ok)) {
        g.AbortFlag = 1;
        return;
    }
    if (result.clearList)
        List1->clear();
    for (const auto& l : result.listLines)
        List1->addItem(ui::qs(l));
    List1->scrollToBottom();
    Label5->setText(ui::qs("観　測　結　果"));
    unsetOptions();
    if (!result.ok) {
        g.AbortFlag = 1;
        if (result.fault)
            site::bas_GenbaKanri::ShowError(*result.fault);
        else
            ui::MsgBox(result.errorMessage, ui::Icon::Critical, ui::Buttons::OK, bs::kErrorTitle);
        return;
    }
    g.PageNo = static_cast<int16_t>(result.page2);
    // A further run in this window only adds to what this one wrote.
    Option1->setEnabled(false);
    Combo1->setEnabled(false);
    cmdKaisi->setEnabled(false);
}

void frmRadialobs_Syubo::cmdEnd_Click() { unload(); }

}  // namespace zv::radialobs
