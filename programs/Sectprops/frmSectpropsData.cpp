/*
 * Collects the work name, river name and level pitch, and has CreateLevelData write the level data
 * from them. Form_Load fills the boxes and counts the sections, or raises AbortFlag so that the
 * opener unloads the window again. cmdWrite_Click checks the entries, corrects the pitch, runs the
 * creation and shows its lines in the result list. That list is shared with the panel and the
 * calculation window through a reference to the panel's pointer, so it is made here only when none
 * exists.
 */
#include "frmSectpropsData.h"

#include "corridor/bas_RD_RosenMei.h"
#include "hydraulics/bas_SectpropsData.h"
#include "river/bas_K_Danmensu.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"
#include "ui/sub_TextSentaku.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

namespace zv::sectprops {

namespace {

constexpr int kRiverKind = 2;
constexpr double kLeastPitch = 0.01;

// The leading number of a text; 0 for a text that is none.
double numberIn(const QString& text)
{
    try {
        return text::Val(text.toStdString());
    } catch (const text::RuntimeError&) {
        // This 0 is below kLeastPitch, so txtPitch_LostFocus turns an unreadable text into 0.01.
        return 0;
    }
}

}  // namespace

frmSectpropsData::frmSectpropsData(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), list_(resultList), frame_(frame)
{
    setObjectName("frmSectpropsData");
    setCaption("河川断面特性データ作成");
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    SSPanel1 = ui::makePanel(this, "SSPanel1", {120, 120, 4980, 1380});
    int top = 120;
    for (const char* caption : {"作業名 ：", "河川名 ：", "作成ファイル名 ："}) {
        // The number in the name comes from the row's position by integer division: 120 / 420 + 1
        // = 1, 540 / 420 + 1 = 2 and 960 / 420 + 1 = 3.
        QLabel* l = ui::makeLabel(SSPanel1, std::string("Label") + std::to_string(top / 420 + 1), caption,
                                  {120, top, 1500, 300});
        ui::setBackColor(l, 0xC0FFC0);
        top += 420;
    }
    txtSagyou = ui::makeTextBox(SSPanel1, "txtSagyou", {1680, 105, 3180, 330});
    txtKasenMei = ui::makeRichTextBox(SSPanel1, "txtKasenMei", {1680, 525, 3180, 330}, false);
    txtKasenMei->setLineWrapMode(QTextEdit::NoWrap);
    txtKasenMei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtKasenMei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtKasenMei->setAcceptRichText(false);
    txtFileName = ui::makeTextBox(SSPanel1, "txtFileName", {1680, 945, 3180, 330});

    Frame1 = ui::makeFrame(this, "Frame1", "", {120, 1620, 4980, 2040});
    ui::makeLabel(Frame1, "Label4", "作成水位のピッチ ：", {240, 300, 1800, 255});
    txtPitch = ui::makeTextBox(Frame1, "txtPitch", {2100, 255, 900, 330});
    txtPitch->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::makeLabel(Frame1, "Label5", "ﾋﾟｯﾁ ≧ 0.01m", {3120, 300, 1560, 255});
    struct Note {
        const char* name;
        const char* text;
        int top, height;
    };
    for (const Note& n : {Note{"Label6", "＊ 水位は、河床高から H.W.L + 3m まで作成します。\n　 （H.W.L が未入力の時は、河床データの最高標高まで）", 720, 510},
                          Note{"Label7", "＊ 指定の水位は、データを修正して追加してください。", 1320, 255},
                          Note{"Label8", "＊ 摘要欄は、コメント（H.W.L等）に利用してください。", 1650, 255}}) {
        QLabel* l = ui::makeLabel(Frame1, n.name, n.text, {240, n.top, 4620, n.height});
        ui::setForeColor(l, ui::RGB(0, 0, 255));
        ui::shrinkFontToFit(l);
    }

    cmdWrite = ui::makeButton(this, "cmdWrite", "作成開始", {360, 3840, 1500, 450});
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {1980, 3930, 1560, 255});
    cmdEnd = ui::makeButton(this, "cmdEnd", "ＣＡＮ", {3720, 3840, 1380, 450});

    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    ui::enterMovesTo(txtSagyou, txtKasenMei);
    ui::onKeyPress(txtKasenMei, [this](int& key) {
        // A QTextEdit takes Enter as a line break. Here the key is set to 0 and the handler tidies
        // the name and moves on to the pitch instead.
        if (key == 13) {
            key = 0;
            txtKasenMei_Enter();
        }
    });
    ui::onGotFocus(txtPitch, [this] { ui::sub_TextSentaku::TextSentaku(txtPitch); });
    ui::onLostFocus(txtPitch, [this] { txtPitch_LostFocus(); });
    ui::enterMovesTo(txtPitch, cmdWrite);
    // "0,5" is no pitch: read by its leading digit it became the least pitch unseen.
    ui::textEntry(txtSagyou, "作業名");
    ui::numberEntry(txtPitch, "作成水位のピッチ");
}

void frmSectpropsData::Form_Load()
{
    Move(3050, 1100, 5320, 4950);
    auto& g = site::gs();
    txtSagyou->setText(ui::qs(text::trimmed(g.WorkName)));
    txtFileName->setText(ui::qs(hydraulics::bas_SectpropsData::kLevelDataFile));
    txtFileName->setEnabled(false);
    txtPitch->setText("1.0");
    ProgressBar1->setVisible(false);
    try {
        txtKasenMei->setPlainText(ui::qs(text::trimmed(corridor::bas_RD_RosenMei::ReadRouteName(kRiverKind))));
        const std::optional<int> count = river::bas_K_Danmensu::CountSections(g.GenbaFolder);
        if (!count) {
            site::bas_K_ErrMsg::K_ErrMsg("河川横断");
            // openDataWindow tests this flag once the window has been shown, and unloads the
            // window when it is set.
            g.AbortFlag = 1;
            return;
        }
        SectionCount = *count;
    } catch (const text::RuntimeError& e) {
        // A failed read leaves SectionCount at 0, so a later creation runs without the progress
        // bar.
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmSectpropsData::txtKasenMei_Enter()
{
    const std::string name = txtKasenMei->toPlainText().toStdString();
    txtKasenMei->setPlainText(ui::qs(text::trimmed(text::fun_Str_Format::Str_Format(name, 34, 0))));
    txtPitch->setFocus();
}

void frmSectpropsData::txtPitch_LostFocus()
{
    // 0.004 and "abc" (read as 0) become 0.01; 0.01 itself and 0.5 stay as typed.
    if (numberIn(txtPitch->text()) < kLeastPitch)
        txtPitch->setText("0.01");
}

void frmSectpropsData::cmdWrite_Click()
{
    // The river name sits in a QTextEdit that was not registered as an entry in the constructor,
    // as the two line edits were, so it is checked by a call of its own.
    if (!ui::entriesAccepted(this) ||
        !ui::textAccepted(txtKasenMei, txtKasenMei->toPlainText().toStdString(), "河川名"))
        return;
    auto& g = site::gs();
    // A pitch below the least one would never reach the top level.
    txtPitch_LostFocus();
    // Read only after the correction above, so the pitch used is the one the box now shows.
    const double pitch = numberIn(txtPitch->text());
    if (!list_)
        list_ = new site::forms::frmKaniGosa(frame_ ? nullptr : parentWidget());
    list_->load();
    // Emptied before the run, so a creation that ends in an error leaves no lines of an earlier
    // one in the list.
    list_->clearList();
    g.WorkName = txtSagyou->text().toStdString();
    const std::string river = txtKasenMei->toPlainText().toStdString();
    // With one section the range would be 1 to 1 and have no progress to show, so the bar stays
    // hidden and the callback below does nothing.
    if (SectionCount > 1) {
        ProgressBar1->setRange(1, SectionCount);
        ProgressBar1->setValue(1);
        ProgressBar1->setVisible(true);
    }
    const hydraulics::bas_SectpropsData::CreationOutcome out = hydraulics::bas_SectpropsData::CreateLevelData(
        g.GenbaFolder, g.WorkName, river, pitch, [this](int k) {
            // SectionCount dates from the loading of the window, so k may pass the maximum if the
            // results have changed since. QProgressBar ignores a value outside its range, hence
            // the limit.
            if (ProgressBar1->isVisible())
                ProgressBar1->setValue(std::min(k, ProgressBar1->maximum()));
        });
    ProgressBar1->setVisible(false);
    if (out.error) {
        site::bas_GenbaKanri::ShowError(*out.error);
        return;
    }
    list_->addLines(out.list);
    list_->setCaption("断面特性水位データ作成");
    list_->Label1->setText(ui::qs("作　成　結　果"));
    list_->setLeft(8480);
    list_->setTop(2100);
    ui::showFixedChild(frame_, list_);
}

void frmSectpropsData::cmdEnd_Click()
{
    if (list_ && list_->isLoaded())
        list_->unload();
    // This comes last: the panel opens the window with delete on unload, so no member may be used
    // after it.
    unload();
}

}  // namespace zv::sectprops
