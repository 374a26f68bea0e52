#include "control/files/RecordFiles.h"

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv::control {

void writeBytesAt(const std::filesystem::path& file, std::size_t offset, std::string_view bytes) {
    const off_t at = static_cast<off_t>(offset);
    int fd = text::openRegularFile(file, O_RDWR, text::Links::Refuse);
    if (fd < 0 && errno == ENOENT &&
        (file.parent_path().empty() || std::filesystem::is_directory(file.parent_path()))) {
        // A new file appears whole or not at all: its mere presence tells later steps
        // that the step writing it ran.
        std::string whole(offset, '\0');
        whole += bytes;
        text::atomicWrite(file, whole);
        return;
    }
    if (fd < 0) text::throwOpenError(file, true);
    // What the write covers of the old file, to put back when it fails part way.
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    const off_t sizeBefore = st.st_size;
    std::string old;
    if (ok && at < sizeBefore) {
        old.resize(static_cast<size_t>(std::min<off_t>(sizeBefore - at, static_cast<off_t>(bytes.size()))));
        ok = ::pread(fd, old.data(), old.size(), at) == static_cast<ssize_t>(old.size());
    }
    int failure = ok ? 0 : errno;
    if (ok && !(lseek(fd, at, SEEK_SET) == at && text::detail::writeAll(fd, bytes))) {
        ok = false;
        failure = errno;
        // A full disk took part of it: the file goes back to its old bytes and length
        // rather than keep a cut record.
        if (!old.empty()) {
            [[maybe_unused]] const ssize_t back = ::pwrite(fd, old.data(), old.size(), at);
        }
        [[maybe_unused]] const int cut = ::ftruncate(fd, sizeBefore);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (!ok) text::throwWriteError(failure);
}

std::string readBytesAt(const std::filesystem::path& file, std::size_t offset, std::size_t count) {
    std::string out(count, '\0');
    if (!std::filesystem::exists(file)) return out;
    const std::string all = text::readBytes(file);
    if (offset < all.size()) out.replace(0, std::min(count, all.size() - offset), all, offset, count);
    return out;
}

}  // namespace zv::control
