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

// チェック: a port left closed (the tablet unplugged and its line lost, a port that did not
// open at the start or after 設定) is opened again first, with the port number and format
// in use, so that a tablet plugged back in is read again. True when the line is open and
// the check can begin ("タブレットを動かしてください。"); a port that still does not
// open has shown the serial error box, and a second box says it is closed and how to open
// it (plug the tablet in and check again, or choose the port under 設定).
bool openForCheck(TabletPort& port, int16_t portNo, const clsTabletFormat& format);
// The check's box for a line that could not be opened.
inline constexpr const char* PortClosedText =
    "タブレットのポートが閉じているため、読み取りできません。\n\n"
    "タブレットをつないでから、もう一度「チェック」を押してください。"
    "ポートを変えるときは「設定」で選んでください。";

// 設定: closes the port, shows the receive-format dialog modally, centred under `owner`,
// takes the port number and the whole format on OK (nothing on Cancel) and opens the
// port again with them; the receive buffer takes the new record length at once.
void changePortAndFormat(ui::Form& owner, TabletPort& port, int16_t& portNo, clsTabletFormat& format);

}  // namespace zv::tablet
