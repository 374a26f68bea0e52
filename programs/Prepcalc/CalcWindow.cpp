/*
 * Lets calculations read and write a window's controls by object name, whatever widget stands
 * behind the name. The accessors look the control up afresh through control() and, where the type
 * matters, cast it to the Qt classes they can serve. A name that is absent or belongs to another
 * type is passed over: readers return an empty string or false, writers do nothing.
 */
#include "CalcWindow.h"

#include "ui/Colors.h"
#include "ui/Controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace zv::prepcalc {

CalcWindow::CalcWindow(PrepcalcState& state, QWidget* parent) : ui::Form(parent), state_(state) {}

QWidget* CalcWindow::control(std::string_view name) const
{
    // Searches children at every depth by their present objectName, so a control renamed after its
    // creation answers to the new name only.
    return findChild<QWidget*>(ui::qs(name));
}

bool CalcWindow::has(std::string_view name) const { return control(name) != nullptr; }

std::string CalcWindow::text(std::string_view name) const
{
    QWidget* c = control(name);
    if (auto* box = qobject_cast<QLineEdit*>(c))
        return box->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(c))
        return label->text().toStdString();
    return {};
}

void CalcWindow::setText(std::string_view name, std::string_view text)
{
    QWidget* c = control(name);
    if (auto* box = qobject_cast<QLineEdit*>(c))
        box->setText(ui::qs(text));
    else if (auto* label = qobject_cast<QLabel*>(c))
        label->setText(ui::qs(text));
}

bool CalcWindow::isChecked(std::string_view name) const
{
    QWidget* c = control(name);
    // QCheckBox is itself a QAbstractButton, so it has to be tried first; going by checkState, a
    // partly checked box counts as checked.
    if (auto* check = qobject_cast<QCheckBox*>(c))
        return check->checkState() != Qt::Unchecked;
    if (auto* button = qobject_cast<QAbstractButton*>(c))
        return button->isChecked();
    return false;
}

void CalcWindow::setFocusTo(std::string_view name)
{
    // Picks in the point list move the focus here too: the window becomes the active one.
    if (QWidget* c = control(name))
        ui::focusAndActivate(c);
}

void CalcWindow::clearList(std::string_view name)
{
    if (auto* list = qobject_cast<QListWidget*>(control(name)))
        list->clear();
}

void CalcWindow::addListItem(std::string_view name, std::string_view line)
{
    if (auto* list = qobject_cast<QListWidget*>(control(name)))
        list->addItem(ui::qs(line));
}

void CalcWindow::setVisible(std::string_view name, bool visible)
{
    if (QWidget* c = control(name))
        c->setVisible(visible);
}

void CalcWindow::setForeColor(std::string_view name, uint32_t bgr)
{
    if (QWidget* c = control(name))
        ui::setForeColor(c, bgr);
}

}  // namespace zv::prepcalc
