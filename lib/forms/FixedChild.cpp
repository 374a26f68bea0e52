/*
 * Shows a form modeless, as a dialog of its own without a frame, else as the frame's subwindow
 * with no minimise or maximise button.
 */
#include "forms/FixedChild.h"

#include <QMdiSubWindow>

#include "ui/Form.h"
#include "ui/MdiFrame.h"

namespace zv::forms {

void showFixedChild(ui::MdiFrame* frame, ui::Form* form)
{
    if (!frame) {
        form->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint);
        form->showModeless();
        return;
    }
    QMdiSubWindow* sub = frame->showChild(form);
    if (sub && !(sub->windowFlags() & Qt::CustomizeWindowHint)) {
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
        // Changing window flags hides a widget in Qt, so a loaded form's subwindow is shown again.
        if (form->isLoaded())
            sub->show();
    }
}

}  // namespace zv::forms
