#include "text/Files.h"

#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zv::text {

namespace {

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// Every entry of `folder` whose name equals `name` ignoring ASCII case, sorted.
std::vector<fs::path> caseTwins(const fs::path& folder, std::string_view name)
{
    std::vector<fs::path> found;
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    if (ec)
        return found;
    for (const auto& entry : it) {
        std::string entryName = entry.path().filename().string();
        if (sameIgnoringAsciiCase(entryName, name))
            found.push_back(folder / entryName);
    }
    std::sort(found.begin(), found.end());
    return found;
}

[[noreturn]] void fail() { throw RuntimeError::of(err::PathFileAccess); }


// Opens a new, not yet existing file beside `file` for the replacement.
int openTemporary(const fs::path& file, fs::path& temp)
{
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937 random{std::random_device{}()};
    const fs::path folder = file.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "." + file.filename().string() + "." + std::to_string(::getpid()) + "."
                           + std::to_string(counter++) + "." + std::to_string(random() % 1000000) + ".tmp";
        temp = folder.empty() ? fs::path(name) : folder / name;
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void syncFolder(const fs::path& folder)
{
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::optional<fs::path> findFile(const fs::path& folder, std::string_view name)
{
    std::error_code ec;
    fs::path exact = folder / fs::path(std::string(name));
    if (fs::exists(exact, ec))
        return exact;
    auto twins = caseTwins(folder, name);
    if (twins.empty())
        return std::nullopt;
    return twins.front();
}

fs::path sitePath(const fs::path& folder, std::string_view name)
{
    if (auto found = findFile(folder, name))
        return *found;
    return folder / fs::path(std::string(name));
}

void atomicWrite(const fs::path& file, std::string_view bytes)
{
    fs::path temp;
    int fd = openTemporary(file, temp);
    if (fd < 0)
        fail();
    bool ok = detail::writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        fail();
    }
    syncFolder(file.parent_path());
    // The file now exists under the writer's spelling; an old twin spelled otherwise
    // would be found instead of it by a case-insensitive lookup. In a folder that
    // ignores case the old spelling is the new file itself, and stays.
    std::string own = file.filename().string();
    for (const auto& twin : caseTwins(file.parent_path(), own)) {
        if (twin.filename().string() != own) {
            std::error_code ec;
            if (fs::equivalent(twin, file, ec) || ec)
                continue;
            fs::remove(twin, ec);
        }
    }
}

void atomicWriteLines(const fs::path& file, const std::vector<std::string>& utf8Lines)
{
    std::string bytes;
    for (const auto& line : utf8Lines) {
        bytes += toCp932(line);
        bytes += "\r\n";
    }
    atomicWrite(file, bytes);
}

void setReadOnly(const fs::path& file, bool readOnly)
{
    std::error_code ec;
    if (!fs::exists(file, ec))
        return;
    if (readOnly)
        fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove, ec);
    else
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ec);
    if (ec)
        fail();
}

void removeFile(const fs::path& file)
{
    // The file is one file whatever the case of its name, as on the system the site
    // folders come from; every spelling of it goes.
    auto twins = caseTwins(file.parent_path(), file.filename().string());
    for (const auto& twin : twins) {
        std::error_code ec;
        if (fs::is_directory(fs::symlink_status(twin, ec)))
            continue;
        fs::permissions(twin, fs::perms::owner_write, fs::perm_options::add, ec);
        ec.clear();
        fs::remove(twin, ec);
        if (ec)
            fail();
    }
}

namespace detail {

bool writeAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace detail

}  // namespace zv::text
