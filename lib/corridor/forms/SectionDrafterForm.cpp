/*
 * Builds the shared controls of the drawing windows, fills them at loading and wraps a conversion
 * in its progress display and closing message. The make functions create the controls that
 * loadNames, fillScales and runConversion use without a null check, so they have to run first. The
 * start button is created here but not connected; a derived window links it to its own work and
 * passes the drawing step to runConversion. The file names given at construction serve the header,
 * the view button and the message alike.
 */
#include "corridor/forms/SectionDrafterForm.h"

#include "dxf/forms/DxfBarProgress.h"
#include "dxf/forms/frmRD_WakuSyousai.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/bas_AutoCADFile_Open.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/WaitCursor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace zv::corridor::forms {

// The struct is copied but its members are bare pointers, so the texts must outlive the window;
// string literals do.
SectionDrafterForm::SectionDrafterForm(const SectionDrafterFiles& files, QWidget* parent)
    : ui::Form(parent), files_(files)
{
}

void SectionDrafterForm::makeHeader(bool centredFileName)
{
    auto* top = ui::makePanel(this, "SSPanel2", {60, 60, 5040, 1200});
    auto* l1 = ui::makeLabel(top, "Label1", "作業名 ：", {120, 120, 1500, 255});
    txtSagyou = ui::makeMultiLineTextBox(top, "txtSagyou", {1680, 90, 3240, 480});
    auto* l2 = ui::makeLabel(top, "Label2", "作成ファイル名 ：", {120, 720, 1560, 255});
    txtFileMei = ui::makeTextBox(top, "txtFileMei", {1680, 690, 3240, 315});
    if (centredFileName)
        txtFileMei->setAlignment(Qt::AlignCenter);
    for (auto* l : {l1, l2})
        ui::setBackColor(l, ui::RGB(192, 255, 192));
}

void SectionDrafterForm::makeScaleRow(QWidget* items)
{
    ui::makeLabel(items, "Label3", "縮  尺", {120, 780, 800, 255});
    ui::makeLabel(items, "Label4", "縦 ：", {960, 780, 500, 255});
    Combo1[0] = ui::makeCombo(items, "Combo1(0)", {1440, 735, 1200, 330}, false);
    ui::makeLabel(items, "Label5", "横 ：", {2760, 780, 500, 255});
    Combo1[1] = ui::makeCombo(items, "Combo1(1)", {3240, 735, 1200, 330}, false);
    // The drawing reads a scale by the digits after its "1/": "1/5a0" would be drawn at 1/5,
    // so a typed scale is refused unless it is one whole.
    ui::numberEntry(Combo1[0]->lineEdit(), "縮尺（縦）", ui::drawingScale());
    ui::numberEntry(Combo1[1]->lineEdit(), "縮尺（横）", ui::drawingScale());
}

void SectionDrafterForm::makeFooter(int top)
{
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {60, top, 5040, 200});
    cmdStart = ui::makeButton(this, "cmdStart", "変換開始", {60, top + 270, 1560, 420});
    cmdAutoCAD = ui::makeButton(this, "cmdAutoCAD", "変換ﾌｧｲﾙ表示", {1800, top + 270, 1560, 420});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3540, top + 270, 1560, 420});
    connect(cmdAutoCAD, &QPushButton::clicked, this, [this] { cmdAutoCAD_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

void SectionDrafterForm::loadNames(int height, std::initializer_list<QWidget*> shownOnly)
{
    Move(500, 1100, 5260, height);
    auto& g = site::gs();
    txtSagyou->setPlainText(ui::qs(g.WorkName));
    txtFileMei->setText(ui::qs(files_.outputFile));
    for (QWidget* w : shownOnly)
        w->setEnabled(false);
    ProgressBar1->hide();
    // A drawing left by an earlier run can be viewed without converting again.
    cmdAutoCAD->setEnabled(text::findFile(g.GenbaFolder, files_.outputFile).has_value());
    g.AbortFlag = 0;
}

void SectionDrafterForm::fillScales(const std::vector<std::string>& entries, int16_t vertical, int16_t horizontal)
{
    for (auto* c : Combo1) {
        c->clear();
        for (const auto& e : entries)
            c->addItem(ui::qs(e));
    }
    // Adding the first entry to an empty combo box also sets its edit text, so the current scale
    // is written after the lists are filled. It need not be among the entries: 250 shows as "
    // 1/250".
    Combo1[0]->setEditText(ui::qs(" 1/" + std::to_string(vertical)));
    Combo1[1]->setEditText(ui::qs(" 1/" + std::to_string(horizontal)));
}

void SectionDrafterForm::placeDetail(ui::Form& detail, int down)
{
    detail.load();
    // The window is 5260 twips wide, so an offset of 5330 leaves a gap of 70: with Left at 500 it
    // ends at 5760 and the detail starts at 5830.
    detail.Move(Left() + 5330, Top() + down);
}

void SectionDrafterForm::showSheetDetail(const char* name, const char* caption, QLineEdit* summary)
{
    dxf::forms::frmRD_WakuSyousai w(name, caption, [summary](const std::string& text) { summary->setText(ui::qs(text)); }, this);
    placeDetail(w);
    w.showModal();
}

void SectionDrafterForm::openSimaFile() { site::bas_GenbaKanri::OpenInViewer(files_.simaFile); }

void SectionDrafterForm::runConversion(const std::function<bool(dxf::bas_DXFmk1::Progress&)>& convert)
{
    bool drawn = false;
    cmdAutoCAD->hide();
    // The inner block ends the wait cursor and the progress object before the message box opens,
    // and also when convert throws.
    cmdAutoCAD->setEnabled(false);
    {
        ui::WaitCursor wait;
        dxf::forms::DxfBarProgress progress(ProgressBar1);
        drawn = convert(progress);
    }
    // Without a drawing the view button stays hidden and disabled, and no message appears.
    if (!drawn)
        return;
    cmdAutoCAD->show();
    ui::MsgBox(std::string("**  変換 終了  **\r\n\r\n「 ") + files_.outputFile + " 」 が作成されました。",
               ui::Icon::Information, ui::Buttons::OK, files_.doneTitle);
    // The button is visible behind the message but can be pressed only once the message is closed.
    cmdAutoCAD->setEnabled(true);
}

void SectionDrafterForm::cmdAutoCAD_Click()
{
    try {
        site::forms::bas_AutoCADFile_Open::OpenInCad(this, files_.outputFile);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void SectionDrafterForm::cmdEND_Click()
{
    // The enclosing window is looked up while the form is still inside it. A form standing alone
    // is its own window, which the comparison below keeps from being closed a second time.
    QWidget* frame = window();
    unload();
    if (frame && frame != this)
        frame->close();
}

}  // namespace zv::corridor::forms
