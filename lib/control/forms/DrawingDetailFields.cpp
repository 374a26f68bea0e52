#include "control/forms/DrawingDetailFields.h"

#include "calc/fun_Dbl_Format.h"
#include "site/bas_GenbaKanri.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/sub_TextSentaku.h"

#include <QLineEdit>

#include <cmath>
#include <vector>

namespace zv::control::forms::detail_fields {

std::string mmText(double value) { return calc::fun_Dbl_Format::Dbl_Format(value, 3, 1); }

bool numberOf(const QLineEdit* box, double& value)
{
    try {
        value = text::Val(box->text().toStdString());
    } catch (const text::RuntimeError&) {
        return false;
    }
    return std::isfinite(value);
}

bool wholeOf(const QLineEdit* box, int16_t& value)
{
    double v = 0;
    if (!numberOf(box, v))
        return false;
    try {
        value = text::CInt(v);
    } catch (const text::RuntimeError&) {
        return false;
    }
    return true;
}

void lengthEntry(QLineEdit* box, std::string field) { ui::numberEntry(box, std::move(field)); }

void wholeEntry(QLineEdit* box, std::string field)
{
    ui::NumberKind whole;
    whole.min = -32768;
    whole.max = 32767;
    ui::numberEntry(box, std::move(field), whole);
}

void enterChain(std::initializer_list<QWidget*> chain)
{
    const std::vector<QWidget*> all(chain);
    for (size_t i = 0; i + 1 < all.size(); ++i) {
        QWidget* next = all[i + 1];
        ui::onKeyPress(all[i], [next](int& key) {
            if (key == 13) {
                key = 0;
                next->setFocus();
            }
        });
    }
}

void selectOnFocus(std::initializer_list<QLineEdit*> boxes)
{
    for (QLineEdit* box : boxes)
        ui::onGotFocus(box, [box] { ui::selectAll(box); });
}

void refuse(const std::string& complaint, QLineEdit* box)
{
    ui::MsgBox(complaint, ui::Icon::Exclamation, ui::Buttons::OK, "入力エラー");
    if (box)
        ui::sub_TextSentaku::TextSentaku(box);
}

bool saved(const std::function<void()>& save)
{
    try {
        save();
        return true;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
}

}  // namespace zv::control::forms::detail_fields
