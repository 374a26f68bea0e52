#include "forms/HeaderBoxes.h"

#include <QLineEdit>

#include "calc/fun_Str_Format.h"
#include "ui/Controls.h"

namespace zv::forms {

void fitTenColumnsOnEnter(std::initializer_list<std::pair<QLineEdit*, QWidget*>> boxes)
{
    for (const auto& pair : boxes) {
        QLineEdit* box = pair.first;
        QWidget* next = pair.second;
        ui::onKeyPress(box, [box, next](int& key) {
            if (key != 13)
                return;
            key = 0;
            box->setText(ui::qs(calc::fun_Str_Format::Str_Format(box->text().toStdString(), 10, 0)));
            next->setFocus();
        });
    }
}

}  // namespace zv::forms
