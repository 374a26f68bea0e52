#include "tablet/TabletPort.h"

#include "text/LegacyText.h"
#include "text/Profile.h"

#include <QSerialPort>

#include <cctype>
#include <limits>
#include <vector>

namespace zv::tablet {

std::string portDevice(const std::filesystem::path& folder, int port)
{
    return text::profileString(folder / PortsIniName, "Devices", "COM" + std::to_string(port),
                               "/dev/ttyS" + std::to_string(port - 1));
}

TabletPort::TabletPort(QObject* parent) : QObject(parent) {}

TabletPort::~TabletPort() { ClosePort(); }

namespace {

// "9600,n,8,1" into the line; false for a setting it cannot take.
bool applySettings(QSerialPort& port, const std::string& settings, int handshake)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = settings.find(',', start);
        parts.push_back(text::trimmed(settings.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() < 4)
        return false;
    // The speed and data bits are range-checked before they become integers: a setting
    // of "1e20" is no speed (and its conversion would be undefined).
    const double baudValue = text::Val(parts[0]);
    const double bitsValue = text::Val(parts[2]);
    if (!(baudValue >= 1 && baudValue <= std::numeric_limits<int>::max()) || !(bitsValue >= 5 && bitsValue < 9))
        return false;
    const int baud = static_cast<int>(baudValue);
    const char parity = parts[1].empty() ? '?' : static_cast<char>(std::tolower(static_cast<unsigned char>(parts[1][0])));
    const int bits = static_cast<int>(bitsValue);
    // The stop bits are 1, 1.5 or 2 as they stand: a field cut short ("9600,n,8,") or
    // garbled ("1x") is no setting, where its leading number would open the line with
    // stop bits nobody set.
    if (parts[3] != "1" && parts[3] != "1.5" && parts[3] != "2")
        return false;
    const double stop = text::Val(parts[3]);
    if (!port.setBaudRate(baud))
        return false;
    if (std::string("neoms").find(parity) == std::string::npos)
        return false;
    const QSerialPort::Parity p = parity == 'n'   ? QSerialPort::NoParity
                                  : parity == 'e' ? QSerialPort::EvenParity
                                  : parity == 'o' ? QSerialPort::OddParity
                                  : parity == 'm' ? QSerialPort::MarkParity
                                                  : QSerialPort::SpaceParity;
    if (!port.setParity(p))
        return false;
    if (bits < 5 || bits > 8 || !port.setDataBits(static_cast<QSerialPort::DataBits>(bits)))
        return false;
    const QSerialPort::StopBits s = stop == 1 ? QSerialPort::OneStop : stop == 2 ? QSerialPort::TwoStop : QSerialPort::OneAndHalfStop;
    if (!port.setStopBits(s))
        return false;
    return port.setFlowControl(handshake == 1   ? QSerialPort::SoftwareControl
                               : handshake == 2 ? QSerialPort::HardwareControl
                                                : QSerialPort::NoFlowControl);
}

}  // namespace

int TabletPort::OpenPort(const std::filesystem::path& folder, int port, const clsTabletFormat& format)
{
    ClosePort();
    std::string settings;
    int handshake = 0;
    if (!basComm::ReadPortSettings(folder, port, settings, handshake))
        return port <= 0 ? 8002 : 8015;
    port_ = std::make_unique<QSerialPort>();
    port_->setPortName(QString::fromStdString(portDevice(folder, port)));
    if (!port_->open(QIODevice::ReadOnly)) {
        port_.reset();
        return 8010;
    }
    if (!applySettings(*port_, settings, handshake)) {
        port_->close();
        port_.reset();
        return 8015;
    }
    assembler_ = std::make_unique<basComm::RecordAssembler>(format);
    connect(port_.get(), &QSerialPort::readyRead, this, [this] { received(); });
    // A read that fails stays ready to be read: unless the port is closed, the window
    // thread would spin on it.
    connect(port_.get(), &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError) failed();
    });
    return 0;
}

void TabletPort::ClosePort()
{
    if (!port_)
        return;
    // Closing may happen inside the port's own readyRead: the object goes later.
    QSerialPort* port = port_.release();
    port->disconnect(this);
    if (port->isOpen())
        port->close();
    port->deleteLater();
}

bool TabletPort::isOpen() const { return port_ && port_->isOpen(); }

void TabletPort::resetReceive()
{
    if (assembler_)
        assembler_->reset();
}

int16_t TabletPort::RecvCount() const { return assembler_ ? assembler_->RecvCount() : 0; }

void TabletPort::failed()
{
    if (!port_)
        return;
    ClosePort();
    if (assembler_)
        assembler_->reset();
    if (onEvent)
        onEvent({basComm::ReceiveEvent::Kind::LineLost, {}});
}

void TabletPort::received()
{
    if (!port_ || !assembler_)
        return;
    const QByteArray bytes = port_->readAll();
    const auto events = assembler_->feed(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    for (const auto& e : events) {
        if (e.kind != basComm::ReceiveEvent::Kind::Reading)
            ClosePort();
        if (onEvent)
            onEvent(e);
    }
}

}  // namespace zv::tablet
