/*
 * Runs the dialog that turns a raw field book into a cross-section observation file, for a route
 * or a river as the global SurveyKind says. Loading fills the boxes from the site globals and the
 * saved name, and of these boxes the name alone stays open to typing. The start button checks the
 * name, readies the result list window, calls ConvertFieldBook and closes the dialog before the
 * list is placed and shown. A RuntimeError ends in the common error box, while a result that is
 * not ok still has its lines listed and then sets AbortFlag.
 */
#include "route/forms/frmRoadsectionDataMak.h"

#include "corridor/bas_RD_RosenMei.h"
#include "route/bas_RoadsectionDataFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace zv::route::forms {

namespace datafile = route::bas_RoadsectionDataFile;

namespace {

QLabel* tinted(QWidget* parent, const char* name, const char* caption, const ui::Twips& at)
{
    QLabel* l = ui::makeLabel(parent, name, caption, at);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // This value reads the same in red-green-blue and blue-green-red order, so the byte order
    // cannot change the tint.
    ui::setBackColor(l, 0xC0FFC0);
    return l;
}

}  // namespace

// list_ is a reference to the caller's own pointer: a list window made here is seen by the caller
// too, and that pointer must outlive the dialog.
frmRoadsectionDataMak::frmRoadsectionDataMak(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame,
                                             QWidget* parent)
    : ui::Form(parent), list_(resultList), frame_(frame)
{
    setObjectName("frmRoadsectionDataMak");
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    SSPanel1 = ui::makePanel(this, "SSPanel1", {120, 120, 4845, 1260});
    tinted(SSPanel1, "Label1", "作業名 ：", {120, 120, 1560, 300});
    txtSagyou = ui::makeTextBox(SSPanel1, "txtSagyou", {1740, 105, 2985, 330});
    tinted(SSPanel1, "Label2", "電子野帳名 ：", {120, 480, 1560, 300});
    txtDensiKisyu = ui::makeTextBox(SSPanel1, "txtDensiKisyu", {1740, 465, 2985, 330});
    tinted(SSPanel1, "Label3", "作成ファイル名 ：", {120, 840, 1560, 300});
    txtFileName = ui::makeTextBox(SSPanel1, "txtFileName", {1740, 825, 2985, 330});
    lblRosen = tinted(this, "lblRosen", "河川名 ：", {120, 1560, 1080, 300});
    txtRosenMei = ui::makeRichTextBox(this, "txtRosenMei", {1260, 1545, 3705, 330}, false);
    // Plain text, no wrapping and no scroll bars make the multi-line edit look and act like a
    // one-line box.
    txtRosenMei->setAcceptRichText(false);
    txtRosenMei->setLineWrapMode(QTextEdit::NoWrap);
    txtRosenMei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtRosenMei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cmdStart = ui::makeButton(this, "cmdStart", "作成開始", {480, 2100, 1800, 480});
    cmdCAN = ui::makeButton(this, "cmdCAN", "キャンセル", {2760, 2100, 1800, 480});

    ui::onKeyPress(txtRosenMei, [this](int& key) {
        if (key != 13)
            return;
        // Zeroing the key swallows Enter, so no line break gets into the name.
        key = 0;
        txtRosenMei_Enter();
    });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmRoadsectionDataMak::Form_Load()
{
    Move(6070, 1100, 5205, 3030);
    const auto& g = site::gs();
    const bool route = datafile::isRoute(g.SurveyKind);
    setCaption(route ? "横断測量 観測データ作成" : "河川横断測量 観測データ作成");
    lblRosen->setText(route ? "路線名 ：" : "河川名 ：");
    txtSagyou->setText(ui::qs(g.WorkName));
    txtDensiKisyu->setText(ui::qs(g.HTModel));
    txtFileName->setText(ui::qs(route ? datafile::kRouteFile : datafile::kRiverFile));
    txtRosenMei->setPlainText(ui::qs(text::trimmed(corridor::bas_RD_RosenMei::ReadRouteName(route ? 1 : 2))));
    for (QLineEdit* box : {txtSagyou, txtDensiKisyu, txtFileName})
        box->setEnabled(false);
}

// Reached by Enter alone. A name typed and followed by a click on the start button skips the fit
// to 34 columns and is just trimmed.
void frmRoadsectionDataMak::txtRosenMei_Enter()
{
    const std::string name = text::fun_Str_Format::Str_Format(txtRosenMei->toPlainText().toStdString(), 34, 0);
    txtRosenMei->setPlainText(ui::qs(text::trimmed(name)));
    cmdStart->setFocus();
}

void frmRoadsectionDataMak::cmdStart_Click()
{
    auto& g = site::gs();
    const std::string name = text::trimmed(txtRosenMei->toPlainText().toStdString());
    // The name heads the converted file's name line; the file is CP932.
    if (!ui::textAccepted(txtRosenMei, name, datafile::isRoute(g.SurveyKind) ? "路線名" : "河川名"))
        return;
    // The QPointer turns null when the window is deleted, so a closed and destroyed list is made
    // anew here. With a frame it starts without a parent, and showFixedChild gets the frame later.
    if (!list_)
        list_ = new site::forms::frmKaniGosa(frame_ ? nullptr : parentWidget());
    list_->load();
    list_->setCaption(g.SurveyKind == 1 ? "横断データ作成" : "河川横断データ作成");
    list_->Label1->setText("観測データファイル");
    list_->clearList();
    datafile::ConversionResult result;
    try {
        result = datafile::ConvertFieldBook(g.GenbaFolder, g.SurveyKind, g.HTModel, g.WorkName, name);
    } catch (const text::RuntimeError& e) {
        // The observation file could not be replaced (a full disk): it stays as it was,
        // and the common error box is the one thing told.
        unload();
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    list_->addLines(result.listLines);
    // list_ and frame_ are still read below, so the dialog object has to survive its own unload.
    unload();
    list_->setLeft(6080);
    list_->setTop(2100);
    showFixedChild(frame_, list_);
    // The list is already on screen with the lines gathered so far when the message comes up.
    // AbortFlag is set after the box returns; the exception path above leaves it untouched.
    if (!result.ok) {
        ui::MsgBox(result.errorMessage, ui::Icon::Critical, ui::Buttons::OK, datafile::kErrorTitle);
        g.AbortFlag = 1;
    }
}

void frmRoadsectionDataMak::cmdCAN_Click() { unload(); }

}  // namespace zv::route::forms
