/*
 * Puts message boxes and the settings dialog around a TabletPort, which itself only returns error
 * numbers and hands out events. openForCheck and changePortAndFormat both open the line through
 * openWindowPort, so a failed open is reported the same way. The port number and format belong to
 * the caller.
 */
#include "tablet/TabletWindowLink.h"

#include "tablet/frmRecvForm.h"
#include "ui/DialogService.h"
#include "ui/Form.h"
#include "ui/Launcher.h"
#include "ui/Twips.h"

#include <QWidget>

namespace zv::tablet {

bool openWindowPort(TabletPort& port, int16_t portNo, const clsTabletFormat& format)
{
    const int error = port.OpenPort(ui::programFolder(), portNo, format);
    if (error != 0)
        ui::MsgBox(basComm::CommErrorText(error), ui::Icon::Critical, ui::Buttons::OK, "");
    return error == 0;
}

bool openForCheck(TabletPort& port, int16_t portNo, const clsTabletFormat& format)
{
    // An open line is left as it is: OpenPort would close it and start a new assembler, losing a
    // half-received record.
    if (port.isOpen() || openWindowPort(port, portNo, format))
        return true;
    ui::MsgBox(PortClosedText, ui::Icon::Exclamation, ui::Buttons::OK, "TabletCheck");
    return false;
}

bool takeReading(const basComm::ReceiveEvent& event)
{
    switch (event.kind) {
    case basComm::ReceiveEvent::Kind::PointModeNeeded:
        ui::MsgBox("タブレットをポイントモードに設定してください。", ui::Icon::Information, ui::Buttons::OK, "");
        return false;
    case basComm::ReceiveEvent::Kind::ResetNeeded:
        ui::MsgBox("タブレットをリセットしてください。", ui::Icon::Exclamation, ui::Buttons::OK, "");
        return false;
    case basComm::ReceiveEvent::Kind::LineLost:
        ui::MsgBox(basComm::CommErrorText(8020), ui::Icon::Critical, ui::Buttons::OK, "");
        return false;
    case basComm::ReceiveEvent::Kind::Reading:
        break;
    }
    return true;
}

void changePortAndFormat(ui::Form& owner, TabletPort& port, int16_t& portNo, clsTabletFormat& format)
{
    port.ClosePort();
    auto* dialog = new frmRecvForm();
    dialog->setDeleteOnUnload(true);
    // The callback writes straight into the caller's variables. If it is not called, the old
    // values stand and the port reopens with them.
    dialog->SetComm = [&portNo, &format](int16_t p, const clsTabletFormat& f) {
        portNo = p;
        format = f;
    };
    dialog->load();
    if (QWidget* under = owner.container(); under && dialog->isLoaded()) {
        // Centred under the reading window, 30 twips below it. Placed in twips, as its load
        // placed it, so that the frame keeper holds it there and not at its load's corner.
        const QRect at = under->frameGeometry();
        // A window's frameGeometry is in screen coordinates, but a child's is relative to its
        // parent, so its corner is mapped.
        const QPoint topLeft = under->isWindow() ? at.topLeft() : under->mapToGlobal(QPoint(0, 0));
        const int width = ui::twipsOf(dialog).width;
        // An owner 6000 twips wide at 1500 and a dialog 4000 wide give 1500 + (6000 - 4000) / 2 =
        // 2500.
        dialog->Move(ui::pixelsToTwips(topLeft.x()) + (ui::pixelsToTwips(at.width()) - width) / 2,
                     ui::pixelsToTwips(topLeft.y() + at.height()) + 30);
    }
    dialog->showModal();
    openWindowPort(port, portNo, format);
}

}  // namespace zv::tablet
