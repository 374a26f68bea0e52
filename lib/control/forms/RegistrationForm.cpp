#include "control/forms/RegistrationForm.h"

#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::control::forms {

RegistrationForm::RegistrationForm(const char* name, const std::string& caption, QWidget* parent) : ui::Form(parent) {
    setObjectName(name);
    setCaption(caption);
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Frame1 = ui::makeFrame(this, "Frame1", "", {120, 60, 3210, 2160});
    Label1 = ui::makeLabel(Frame1, "Label1", "", {180, 180, 2880, 255});
    Label3 = ui::makeLabel(Frame1, "Label3", "", {420, 480, 2400, 255});
    Label4 = ui::makeLabel(Frame1, "Label4", "", {420, 780, 2400, 255});
    Label2 = ui::makeLabel(Frame1, "Label2", "", {180, 1110, 2880, 255});
    ui::makeLabel(Frame1, "Label5", "登録は", {180, 1530, 660, 255});
    Text1 = ui::makeTextBox(Frame1, "Text1", {900, 1470, 900, 315});
    Text1->setAlignment(Qt::AlignCenter);
    ui::NumberKind whole;
    whole.decimals = 0;
    ui::numberEntry(Text1, "登録開始番号", whole);
    ui::makeLabel(Frame1, "Label6", "番から行う", {1920, 1530, 1200, 255});
    Check1 = ui::makeCheck(Frame1, "Check1", "既知点も登録する。", {180, 1830, 2880, 255});
    cmdOK = ui::makeButton(this, "cmdOK", "ＯＫ", {240, 2400, 1320, 435});
    cmdCAN = ui::makeButton(this, "cmdCAN", "ＣＡＮ", {1890, 2400, 1320, 435});
    ui::onGotFocus(Text1, [this] { ui::sub_TextSentaku::TextSentaku(Text1); });
    ui::onKeyPress(Text1, [this](int& key) {
        if (key == 13) {
            key = 0;
            cmdOK->setFocus();
        }
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

}  // namespace zv::control::forms
