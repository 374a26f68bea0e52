#include "ComPort.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace zv::sernavisor {

CComPort::CComPort()
{
    for (int i = 0; i < 10; ++i) devices_.push_back("/dev/ttyS" + std::to_string(i));
}

CComPort::~CComPort() { Close(); }

std::optional<std::string> CComPort::GetDeviceName(int index) const
{
    if (index < 0 || index > 9 || index >= static_cast<int>(devices_.size()) || devices_[index].empty())
        return std::nullopt;
    return devices_[index];
}

int CComPort::Open(int index)
{
    const auto name = GetDeviceName(index);
    if (!name) return -1;
    const int fd = ::open(name->c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    // Nobody else may use the port while it is open.
    ::ioctl(fd, TIOCEXCL); // exclusive use where the driver supports it
    struct termios t {};
    if (::tcgetattr(fd, &t) != 0) {
        ::close(fd);
        return -1;
    }
    fd_ = fd;
    index_ = index;
    return 0;
}

namespace {
speed_t speedOf(int baud)
{
    switch (baud) {
    case 110: return B110;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    default: return 0; // a speed the driver cannot take: keep its own
    }
}
}

void CComPort::Apply()
{
    if (fd_ < 0) return;
    struct termios t {};
    if (::tcgetattr(fd_, &t) != 0) return;
    // Bytes must arrive as sent (no CR or LF translation, no line editing, no echo):
    // the receive side cuts the lines itself. Flow control and modem lines stay as the
    // driver had them.
    t.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL);
    t.c_oflag &= ~OPOST;
    t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag |= CREAD;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (const speed_t s = speedOf(baud_)) {
        ::cfsetispeed(&t, s);
        ::cfsetospeed(&t, s);
    }
    if (byteSize_ == 7 || byteSize_ == 8) {
        t.c_cflag &= ~CSIZE;
        t.c_cflag |= byteSize_ == 7 ? CS7 : CS8;
    }
    t.c_cflag &= ~(PARENB | PARODD | CMSPAR);
    switch (parity_) {
    case 1: t.c_cflag |= PARENB | PARODD; break;
    case 2: t.c_cflag |= PARENB; break;
    case 3: t.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case 4: t.c_cflag |= PARENB | CMSPAR; break;
    default: break;
    }
    // One and a half stop bits do not exist on this driver; two is the nearest.
    if (stopBits_ == 0) t.c_cflag &= ~CSTOPB;
    else t.c_cflag |= CSTOPB;
    ::tcsetattr(fd_, TCSANOW, &t);
}

void CComPort::SetParams(int baud, int byteSize, int parity, int stopBits)
{
    baud_ = baud;
    byteSize_ = byteSize;
    parity_ = parity;
    stopBits_ = stopBits;
    Apply();
}

int CComPort::Read(char* buffer, int n, int timeoutMs)
{
    if (fd_ < 0) return 0;
    struct pollfd p { fd_, POLLIN, 0 };
    const int r = ::poll(&p, 1, timeoutMs);
    if (r == 0) return 0;
    if (r < 0) return errno == EINTR ? 0 : -1;
    const ssize_t got = ::read(fd_, buffer, n);
    if (got > 0) return static_cast<int>(got);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return 0;
    // Readable but nothing read: the device is gone (hang-up or end of file).
    return -1;
}

void CComPort::Close()
{
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    index_ = -1;
}

std::vector<std::string> LineCutter::Feed(char byte)
{
    std::vector<std::string> done;
    if (crPending_) {
        done.push_back(std::move(line_));
        line_.clear();
        if (byte == '\n') crPending_ = false;
        else if (byte == '\r') return done;
        else {
            crPending_ = false;
            if (byte == 0) {
                done.push_back({});
                return done;
            }
            line_ += byte;
        }
    } else if (byte == '\r') {
        crPending_ = true;
    } else if (byte == '\n' || byte == 0) {
        done.push_back(std::move(line_));
        line_.clear();
    } else {
        line_ += byte;
    }
    if (line_.size() >= maxLength_) {
        done.push_back(std::move(line_));
        line_.clear();
    }
    return done;
}

} // namespace zv::sernavisor
