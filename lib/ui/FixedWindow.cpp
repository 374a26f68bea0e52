#include "ui/FixedWindow.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace zv::ui {

bool hasFixedBorder(const QWidget* window)
{
    if (!window) return false;
    if (window->windowFlags() & Qt::MSWindowsFixedSizeDialogHint) return true;
    // A frame's child window shows the border its form was given.
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(window))
        return sub->widget() && (sub->widget()->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    return false;
}

void holdFixedSize(QWidget* window)
{
    if (window->minimumSize() != window->size() || window->maximumSize() != window->size())
        window->setFixedSize(window->size());
}

}  // namespace zv::ui
