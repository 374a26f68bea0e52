#pragma once
// The serial port the monitor reads: opened read-only, its four line parameters applied
// over whatever else the driver holds, read one byte at a time. The program never writes
// to the port.
#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace zv::sernavisor {

class CComPort {
public:
    CComPort();
    ~CComPort();
    CComPort(const CComPort&) = delete;
    CComPort& operator=(const CComPort&) = delete;

    // COM1-COM10 (index 0-9) name these devices; set from the settings file.
    void SetDeviceTable(const std::vector<std::string>& devices) { devices_ = devices; }
    std::optional<std::string> GetDeviceName(int index) const;

    int Open(int index);
    void Apply();
    void SetParams(int baud, int byteSize, int parity, int stopBits);
    // Waits for one byte (up to timeoutMs). Returns the number of bytes read, 0 when
    // nothing came in time or the port is closed, -1 on a read error.
    int Read(char* buffer, int n, int timeoutMs = 5000);
    void Close();

    bool IsOpen() const { return fd_ >= 0; }
    int PortIndex() const { return index_; }
    int BaudRate() const { return baud_; }
    int ByteSize() const { return byteSize_; }
    int Parity() const { return parity_; }
    int StopBits() const { return stopBits_; }

private:
    int fd_ = -1;
    int index_ = -1;
    int baud_ = 9600, byteSize_ = 8, parity_ = 0, stopBits_ = 0;
    std::vector<std::string> devices_;
};

// Cuts the received byte stream into lines: CR, LF, CR LF and NUL each end one line, LF CR
// counts as two; a line ended by a lone CR is handed over only when the next byte arrives.
// A line that reaches maxLength bytes is handed over as it stands, so a device that never
// ends a line cannot make it grow without bound.
class LineCutter {
public:
    explicit LineCutter(size_t maxLength = 64 * 1024) : maxLength_(maxLength) {}
    // Feeds one byte; returns the lines it completes (none, one or two).
    std::vector<std::string> Feed(char byte);

private:
    std::string line_;
    bool crPending_ = false;
    size_t maxLength_;
};

} // namespace zv::sernavisor
