#pragma once
// The link to a digitizer tablet that both tablet programs share: the record format and
// its settings file "Tablet.ini" in the program folder, the serial line settings of the
// "Ports" section of "win.ini" in the program folder (key "COM<n>:", value such as
// "9600,n,8,1" and an optional handshake letter), the parser of one received record and
// the assembly of records from the received bytes, and the texts of serial errors.
// Nothing here touches a port or a window.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::tablet {

constexpr const char* TabletIniName = "Tablet.ini";
constexpr const char* PortsIniName = "win.ini";
constexpr const char* DefaultPortSettings = "9600,n,8,1";

// The fixed-length ASCII record of the tablet. The defaults describe 13 bytes: four
// digits of X, a separator, four digits of Y, a separator, the button, CR, LF.
struct clsTabletFormat {
    int16_t RecordLength = 13;    // receive buffer size: the longest record, LF included
    int16_t FieldLength = 4;      // digits of each coordinate field
    int16_t PositionX = 0;        // byte (from 0) of the first digit of X
    int16_t PositionY = 5;
    int16_t PositionButton = 10;
    int16_t ButtonMode = 0;       // 0 bit mode, 1 number mode
    int16_t PlusMinus = 0;        // non-zero: a field starts one byte before its position
    int16_t LineFeed = -1;        // carried along, never acted on
    bool operator==(const clsTabletFormat&) const = default;
};

// One reading: the tablet's raw counts and the button (-1 none, 0 to 3).
struct TabletReading {
    double X = 0, Y = 0;
    int16_t Button = 0;
};

namespace basComm {

// Port number and format from "Tablet.ini" of `folder`, section "Tablet"; a missing file
// or key gives port 1 and the default format. PlusMinus is always 0, LineFeed -1.
void LoadTabletIni(const std::filesystem::path& folder, int16_t& port, clsTabletFormat& format);
// Writes PortNo, RecordLength, FieldLength, PositionX, PositionY, PositionButton and
// ButtonMode. Throws RuntimeError when the file cannot be written.
void SaveTabletIni(const std::filesystem::path& folder, int16_t port, const clsTabletFormat& format);

// The line settings of a port from "win.ini" of `folder`: the value up to its fourth
// comma is `settings` (appended to what it holds), the letter after it the handshake:
// "x" 1 (XON/XOFF), "p" 2 (RTS/CTS), anything else 0. Without a fourth comma the last
// character stands as the letter. False for a port number of 0 or less and for a key
// with an empty value; a missing key gives "9600,n,8,1".
bool ReadPortSettings(const std::filesystem::path& folder, int port, std::string& settings, int& handshake);

// Parses one record (from byte 0, the line feed last). True when it is rejected: a
// coordinate field that is empty, outside the record or holds anything but digits.
// The button: bit mode "0" -1, "1" 0, "2" 1, "4" 2, "8" 3, others leave it; number mode
// "U" -1, any other byte its value after "0".
bool ParseRecord(TabletReading& reading, std::string_view record, const clsTabletFormat& format);

// The text of a serial error number; empty for a number without one.
std::string CommErrorText(int number);

// What the received bytes amount to.
struct ReceiveEvent {
    enum class Kind {
        Reading,          // a record with a button: hand it to the window
        PointModeNeeded,  // "タブレットをポイントモードに設定してください。": close the port
        ResetNeeded,      // a record longer than the buffer: "タブレットをリセットしてください。", close the port
        LineLost,         // the line failed or hung up (the tablet unplugged): the port is closed, error 8020
    };
    Kind kind = Kind::Reading;
    TabletReading reading;
};

// Collects received bytes into records of at most `RecordLength` bytes (top bits
// cleared); a line feed ends a record. A rejected record is dropped. A point-mode or
// reset event ends the bytes of that block (the port closes), and the count always
// starts again from the first byte, so the next record is read whole.
class RecordAssembler {
public:
    explicit RecordAssembler(const clsTabletFormat& format) : format_(format) {}
    std::vector<ReceiveEvent> feed(std::string_view bytes);
    void reset() { count_ = 0; }
    int16_t RecvCount() const { return count_; }
    const clsTabletFormat& format() const { return format_; }

private:
    clsTabletFormat format_;
    std::string buffer_;
    int16_t count_ = 0;
};

}  // namespace basComm
}  // namespace zv::tablet
