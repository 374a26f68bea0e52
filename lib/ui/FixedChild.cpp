/*
 * Leaves a form to its frame, or shows it modeless with fixed dialog flags.
 */
#include "ui/FixedChild.h"

#include "ui/Form.h"
#include "ui/MdiFrame.h"

#include <QMdiSubWindow>

namespace zv::ui {

void showFixedChild(ui::MdiFrame* frame, ui::Form* form)
{
    if (!frame) {
        // Flags come before showing, as changing them hides a visible widget.
        form->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint);
        form->showModeless();
        return;
    }
    frame->showFixedChild(form);
}

}  // namespace zv::ui
