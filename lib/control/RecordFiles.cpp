#include "control/RecordFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::control {

void writeBytesAt(const std::filesystem::path& file, std::size_t offset, std::string_view bytes) {
    const int fd = text::openRegularFile(file, O_RDWR | O_CREAT, text::Links::Refuse);
    if (fd < 0) text::throwOpenError();
    const off_t at = static_cast<off_t>(offset);
    const bool ok = lseek(fd, at, SEEK_SET) == at && text::detail::writeAll(fd, bytes);
    const bool closed = ::close(fd) == 0;
    if (!ok || !closed) throw RuntimeError::of(err::PathFileAccess);
}

std::string readBytesAt(const std::filesystem::path& file, std::size_t offset, std::size_t count) {
    std::string out(count, '\0');
    if (!std::filesystem::exists(file)) return out;
    const std::string all = text::readBytes(file);
    if (offset < all.size()) out.replace(0, std::min(count, all.size() - offset), all, offset, count);
    return out;
}

}  // namespace zv::control
