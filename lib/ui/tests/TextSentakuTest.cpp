// Select-all on focus: the whole entry is selected and the box has the focus, so that
// typing replaces what was there.
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/sub_TextSentaku.h"
#include "ui/testing/Keyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace zv::ui;
namespace keyboard = zv::ui::testing::keyboard;

namespace {

class EntryForm : public Form {
public:
    EntryForm() {
        setObjectName("frmEntry");
        txtFirst = makeTextBox(this, "txtFirst", {120, 120, 2000, 315});
        txtX = makeTextBox(this, "txtX", {120, 600, 2000, 315});
        txtMemo = new QPlainTextEdit(this);
    }
    QLineEdit* txtFirst;
    QLineEdit* txtX;
    QPlainTextEdit* txtMemo;
};

TEST(TextSentaku, SelectsTheWholeEntryAndGivesItTheFocus) {
    EntryForm form;
    form.showModeless();
    QApplication::setActiveWindow(&form);
    form.txtFirst->setFocus();
    form.txtX->setText("-1234.567");
    form.txtX->setCursorPosition(3);

    sub_TextSentaku::TextSentaku(form.txtX);
    EXPECT_TRUE(form.txtX->hasFocus());
    EXPECT_EQ(form.txtX->selectedText(), QString("-1234.567"));
    EXPECT_EQ(form.txtX->selectionStart(), 0);

    keyboard::typeInto(form.txtX, "12.5");
    EXPECT_EQ(form.txtX->text(), QString("12.5"));

    form.txtMemo->setPlainText("全角 text");
    sub_TextSentaku::TextSentaku(form.txtMemo);
    EXPECT_TRUE(form.txtMemo->hasFocus());
    EXPECT_EQ(form.txtMemo->textCursor().selectedText(), QString("全角 text"));
    form.unload();
}

}  // namespace
