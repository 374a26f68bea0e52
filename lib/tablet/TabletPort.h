#pragma once
// The serial line of a tablet program: the port of a port number opened with the line
// settings of win.ini, received bytes assembled into records on the window thread
// (readyRead), each event handed to the owner. The device of port n is the value of key
// "COM<n>" of section "Devices" in win.ini, "/dev/ttyS<n-1>" when missing.
#include "tablet/basComm.h"

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QSerialPort;

namespace zv::tablet {

// The device of a port number.
std::string portDevice(const std::filesystem::path& folder, int port);

class TabletPort : public QObject {
    Q_OBJECT
public:
    explicit TabletPort(QObject* parent = nullptr);
    ~TabletPort() override;

    // Opens port `port` with the settings of win.ini in `folder`; on failure returns the
    // serial error number (8002 a bad port number, 8010 a port in use or missing, 8015 a
    // setting the line cannot take) and leaves the port closed; 0 when open.
    int OpenPort(const std::filesystem::path& folder, int port, const clsTabletFormat& format);
    void ClosePort();
    bool isOpen() const;
    // Starts the next record from its first byte (the check button, and after any error
    // handled while a reading was used).
    void resetReceive();
    int16_t RecvCount() const;

    // Each assembled event, in order; a point-mode or reset event closes the port first.
    // A line that fails or hangs up (the tablet unplugged, its cable pulled) is closed and
    // gives one LineLost event: it is not read again, so the program idles.
    std::function<void(const basComm::ReceiveEvent&)> onEvent;

private:
    void received();
    void failed();
    std::unique_ptr<QSerialPort> port_;
    std::unique_ptr<basComm::RecordAssembler> assembler_;
};

}  // namespace zv::tablet
