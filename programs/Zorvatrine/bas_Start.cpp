#include "bas_Start.h"

#include "frmStart.h"
#include "frmZorvatrine.h"
#include "site/forms/bas_SyokiSettei.h"
#include "site/Globals.h"

#include <QApplication>

namespace bas_Start {

bool Start(frmZorvatrine& frame)
{
    auto& s = zv::site::gs();
    // A fault in one step does not stop the start: the next step runs.
    try {
        frmStart splash;
        splash.showModal();
    } catch (...) {
    }
    s.AbortFlag = 0;
    try {
        zv::site::forms::bas_SyokiSettei::SyokiSettei(&frame, [&frame] { frame.load(); });
    } catch (...) {
    }
    if (s.AbortFlag == 1) {
        // Closing asks first when the frame has loaded; refusing keeps it running.
        if (frame.unload())
            return false;
        s.AbortFlag = 0;
    }
    frame.showFrame();
    return true;
}

int Main()
{
    frmZorvatrine frame;
    if (!Start(frame))
        return 0;
    return QApplication::exec();
}

}  // namespace bas_Start
