#include "ui/FixedChild.h"

#include <QMdiSubWindow>

#include "ui/Form.h"
#include "ui/MdiFrame.h"

namespace zv::ui {

void showFixedChild(ui::MdiFrame* frame, ui::Form* form)
{
    if (!frame) {
        form->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint);
        form->showModeless();
        return;
    }
    frame->showFixedChild(form);
}

}  // namespace zv::ui
