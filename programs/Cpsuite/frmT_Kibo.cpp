/*
 * Takes the user from the choice of an order to the finished record book in the viewer. The
 * handbook order is started in this window; the specified order goes through a menu window, which
 * calls the same RunRecordBook and then switches on the display button here. The site folder and
 * AbortFlag come from the shared site state. The start and display buttons stay off until the step
 * before them is done.
 */
#include "frmT_Kibo.h"

#include "control/books/bas_T_Kibo.h"
#include "frmT_KiboData.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::cpsuite {

namespace {

// Qt stacks override cursors, so each set needs one restore; tying the pair to a scope keeps them
// matched even when an exception leaves the block.
struct WaitPointer {
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// Both callers switch on the display button only when this returns true. An order of 2 takes the
// specified order; any other value falls to the handbook order.
bool RunRecordBook(int order) {
    const std::filesystem::path folder = site::gs().GenbaFolder;
    {
        // The pointer goes back at the end of this block, before the closing message waits for its
        // click.
        WaitPointer wait;
        // The book of the run before stays until the new one replaces it whole, read-only
        // or not: a missing input or a full disk leaves it and its page list as they were.
        try {
            control::bas_T_Kibo::WriteRecordBook(folder, order == 2 ? control::bas_T_Kibo::SpecifiedOrder
                                                                    : control::bas_T_Kibo::HandbookOrder);
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
        }
    }
    if (site::gs().AbortFlag != 0) return false;
    ui::MsgBox("**  作成 終了  **", ui::Icon::Information, ui::Buttons::OK, control::bas_T_Kibo::kTitle);
    return true;
}

frmT_Kibo::frmT_Kibo(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame) {
    setObjectName("frmT_Kibo");
    setCaption("観測記簿の作成");
    setFont(ui::japaneseFont(9));
    SSPanel1 = ui::makePanel(this, "SSPanel1", {120, 120, 3285, 420});
    Label1 = ui::makeLabel(SSPanel1, "Label1", "作業名", {90, 90, 720, 240});
    txtSagyou = ui::makeTextBox(SSPanel1, "txtSagyou", {840, 60, 2355, 300});
    // It shows the site's work name; the book takes that name, not what is typed here.
    ui::freeEntry(txtSagyou);
    Frame1 = ui::makeFrame(this, "Frame1", "作成順序", {120, 630, 3285, 960});
    Option1 = ui::makeOption(Frame1, "Option1", "指定（高次等級）順で作成", {180, 270, 3000, 285});
    Option2 = ui::makeOption(Frame1, "Option2", "観測手簿の出力順で作成", {180, 600, 3000, 285});
    cmdKaisi = ui::makeButton(this, "cmdKaisi", "作成開始", {120, 1710, 3285, 420});
    cmdKekka = ui::makeButton(this, "cmdKekka", "表示・出力", {120, 2220, 3285, 420});
    cmdCAN = ui::makeButton(this, "cmdCAN", "終了", {1800, 2760, 1605, 420});
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdKaisi, &QPushButton::clicked, this, [this] { cmdKaisi_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

frmT_Kibo::~frmT_Kibo() { closeMenu(); }

void frmT_Kibo::Form_Load() {
    Move(3050, 1100, 3645, 3760);
    txtSagyou->setText(ui::qs(text::trimmed(site::gs().WorkName)));
    cmdKaisi->setEnabled(false);
    cmdKekka->setEnabled(false);
}

// The QPointer turns null when the window is destroyed, so this may be called with no menu open or
// twice in a row.
void frmT_Kibo::closeMenu() {
    if (menu_) {
        menu_->unload();
        delete menu_.data();
    }
}

// The start button stays off because the specified order is started from the menu's own button. An
// earlier menu is closed first, so one at most is open. With a frame the menu gets no parent here,
// hence the closeMenu() in the destructor.
void frmT_Kibo::Option1_Click() {
    cmdKaisi->setEnabled(false);
    cmdKekka->setEnabled(false);
    closeMenu();
    auto* w = new frmT_KiboData(frame_, this, frame_ ? nullptr : this);
    menu_ = w;
    ui::showFixedChild(frame_, w);
}

void frmT_Kibo::Option2_Click() {
    closeMenu();
    cmdKaisi->setText(ui::qs("作成開始"));
    cmdKekka->setEnabled(false);
    cmdKaisi->setEnabled(true);
}

// Passes 1 because in this window only Option2_Click enables the button. A failed run leaves the
// display button as it was.
void frmT_Kibo::cmdKaisi_Click() {
    if (RunRecordBook(1)) cmdKekka->setEnabled(true);
}

void frmT_Kibo::cmdKekka_Click() {
    try {
        if (const auto book = text::findFile(site::gs().GenbaFolder, control::bas_T_Kibo::kBookFile))
            text::setReadOnly(*book, true);
    } catch (const text::RuntimeError&) {
        // Shown all the same: the mark only guards the finished book.
    }
    closeMenu();
    site::bas_GenbaKanri::OpenInViewer(control::bas_T_Kibo::kBookFile);
}

void frmT_Kibo::cmdCAN_Click() {
    closeMenu();
    unload();
}

}  // namespace zv::cpsuite
