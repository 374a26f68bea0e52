#include "control/forms/RegistrationForm.h"

#include "text/Cp932.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace zv::control::forms {

RegistrationForm::RegistrationForm(const char* name, const std::string& caption, QWidget* parent)
    : site::forms::RegistrationWindow(name, parent) {
    setCaption(caption);
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Frame1 = ui::makeFrame(this, "Frame1", "", {120, 60, 3210, 2160});
    Label1 = ui::makeLabel(Frame1, "Label1", "", {180, 180, 2880, 255});
    Label3 = ui::makeLabel(Frame1, "Label3", "", {420, 480, 2400, 255});
    Label4 = ui::makeLabel(Frame1, "Label4", "", {420, 780, 2400, 255});
    Label2 = ui::makeLabel(Frame1, "Label2", "", {180, 1110, 2880, 255});
    makeStartRow({.in = Frame1,
                  .label = {180, 1530, 660, 255},
                  .box = {900, 1470, 900, 315},
                  .after = {1920, 1530, 1200, 255},
                  .labelName = "Label5",
                  .afterName = "Label6",
                  .maxLength = 32767});
    Check1 = ui::makeCheck(Frame1, "Check1", "既知点も登録する。", {180, 1830, 2880, 255});
    makeButtons({240, 2400, 1320, 435}, {1890, 2400, 1320, 435});
}

void RegistrationForm::showKnownAndNew(int known, int fresh) {
    Label3->setText(ui::qs("既知点：" + text::padLeft(std::to_string(known), 3) + "点"));
    Label4->setText(ui::qs("新  点：" + text::padLeft(std::to_string(fresh), 3) + "点"));
}

}  // namespace zv::control::forms
