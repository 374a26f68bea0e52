#include "ui/FrameEnd.h"

#include "ui/Form.h"
#include "ui/MdiFrame.h"

#include <QMetaObject>

namespace zv::ui {

void closeFrameWith(MdiFrame* frame, Form* window)
{
    if (!frame || !window) return;
    QObject::connect(window, &Form::unloaded, frame, [frame] {
        // The frame unloading its children is already on its way out.
        if (!frame->isLoaded()) return;
        // Once the window's own unloading is over.
        QMetaObject::invokeMethod(frame, [frame] { frame->close(); }, Qt::QueuedConnection);
    });
}

}  // namespace zv::ui
