#pragma once
// What both tablet reading windows do with their line, the same way: open it and say why
// it did not open, the boxes of the events that close it, and the 設定 button that
// changes the port and the record format through the receive-format dialog.
#include "tablet/TabletPort.h"

#include <cstdint>

namespace zv::ui {
class Form;
}

namespace zv::tablet {

// Opens the port with the settings of the program folder; a failure shows the serial
// error box (critical, no title) and the window goes on without a line. True when open.
bool openWindowPort(TabletPort& port, int16_t portNo, const clsTabletFormat& format);

// Shows the box of an event that closed the port ("タブレットをポイントモードに設定して
// ください。", "タブレットをリセットしてください。", and for a line that failed or hung up
// "通信デバイス読み取り時にエラーが発生しました｡"); true for a reading the window uses.
bool takeReading(const basComm::ReceiveEvent& event);

// 設定: closes the port, shows the receive-format dialog modally, centred under `owner`,
// takes the port number and the whole format on OK (nothing on Cancel) and opens the
// port again with them; the receive buffer takes the new record length at once.
void changePortAndFormat(ui::Form& owner, TabletPort& port, int16_t& portNo, clsTabletFormat& format);

}  // namespace zv::tablet
