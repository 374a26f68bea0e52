#pragma once
// Faults a test brings about on purpose: a disk that fills up, a program killed part way
// through, and a record of a folder tree (bytes, modes and link targets) to show that an
// operation changed nothing there.
//
// Two kinds of full disk: `FileSizeLimit` stops any one file of this process at a size, on
// every machine; `SmallDisk` puts a folder on a real disk of its own with only so many bytes
// free, so that whichever file fills it fails, as on a surveyor's full USB stick. The second
// needs the right to mount (root in CI containers that allow it); where it is missing,
// `SmallDisk::available()` says so and the test skips. `ReadOnlyFolder` makes a folder
// that may not be written, for root as well, the same way.
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <map>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zv::testing_support {

// While it lives, no file of this process grows past `bytes`: a write beyond fails part
// way through as on a full disk (also for root, who may write on a full disk's reserve).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit saved_ {};
    void (*oldHandler_)(int) = nullptr;
};

// While it lives, `folder` is a small disk of its own (a tmpfs) holding what the folder held,
// with `freeBytes` (rounded up to whole pages) left free: a write that needs more fails with
// "no space left", for root too (a tmpfs keeps no reserve). Afterwards the folder holds again
// what it held before; what was written on the small disk is gone with it.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, std::uintmax_t freeBytes)
        : folder_(folder)
    {
        namespace fs = std::filesystem;
        TempFolder aside;
        std::error_code ec;
        fs::copy(folder_, aside.path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
        if (ec)
            return;
        std::uintmax_t held = 0;
        for (auto it = fs::recursive_directory_iterator(aside.path(), ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file(ec))
                held += it->file_size(ec);
        const std::string roomy = "size=" + std::to_string(held + freeBytes + (8u << 20)) + ",mode=0755";
        // The disk lives in a mount namespace of this thread's own (the thread the test runs
        // in): other tests running side by side list the machine's volumes in their windows,
        // and must not find this one there.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return;
        if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, roomy.c_str()) != 0)
            return;
        mounted_ = true;
        fs::copy(aside.path(), folder_, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
        struct statvfs disk {};
        if (ec || ::statvfs(folder_.c_str(), &disk) != 0)
            return;
        const std::uintmax_t page = disk.f_frsize;
        const std::uintmax_t used = (disk.f_blocks - disk.f_bfree) * page;
        const std::uintmax_t size = used + (freeBytes + page - 1) / page * page;
        const std::string tight = "size=" + std::to_string(size) + ",mode=0755";
        ready_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_NOSUID | MS_NODEV, tight.c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Whether the folder is on the small disk (false where this machine does not let a test
    // mount one).
    bool available() const { return ready_; }
    // The bytes still free on the small disk.
    std::uintmax_t freeBytes() const
    {
        struct statvfs disk {};
        return ::statvfs(folder_.c_str(), &disk) == 0 ? std::uintmax_t(disk.f_bavail) * disk.f_frsize : 0;
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    bool ready_ = false;
};

// While it lives, `folder` may not be written, for root too, as a folder on a disk mounted
// read-only or shared without the right to write: the folder is bound over itself
// read-only, in a mount namespace of this thread's own as SmallDisk's disk is (other tests
// running side by side still see it writable). Its files stay readable; every write, new
// file or removal there fails with "read-only file system". Needs the right to mount;
// where it is missing, `available()` says so and the test skips.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder)
    {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return;
        if (::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0)
            return;
        mounted_ = true;
        ready_ = ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyFolder()
    {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether the folder is read-only now (false where this machine does not let a test
    // mount).
    bool available() const { return ready_; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    bool ready_ = false;
};

// Free sizes at which a small disk fills part way through a run that writes files of these
// sizes, whatever their order: no room, one page, room for the largest file alone, and room
// for all of them but one page, so that the file written last does not fit. A run that
// replaces its files one at a time has replaced the others by then.
inline std::vector<std::uintmax_t> fillingFreeSizes(const std::vector<std::uintmax_t>& sizes)
{
    const std::uintmax_t page = static_cast<std::uintmax_t>(::sysconf(_SC_PAGESIZE));
    const auto pages = [page](std::uintmax_t bytes) { return (bytes + page - 1) / page * page; };
    std::uintmax_t all = 0, largest = 0;
    for (const std::uintmax_t s : sizes) {
        all += pages(s);
        largest = std::max(largest, pages(s));
    }
    std::vector<std::uintmax_t> free{0};
    for (const std::uintmax_t f : {page, largest, all > page ? all - page : 0})
        if (f < all && f > free.back())
            free.push_back(f);
    return free;
}

// The free sizes at which a full-disk test tries a run whose one new output is
// `outputBytes` long: none, one page, and the last whole page short of the output.
inline std::vector<std::uintmax_t> fullDiskSizes(std::uintmax_t outputBytes)
{
    return fillingFreeSizes({outputBytes});
}

// Runs `work` in a child process, which exits 0 when it returned and 2 when it threw; the
// child's id (negative when none could be started).
inline pid_t startChild(const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            work();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    return child;
}

// Runs `work` in a child process and kills it (SIGKILL, as a power cut or kill -9 would)
// `after` it was started, or sooner, as soon as `sooner` (asked every few microseconds)
// says so. True when the kill came before the work was done; false when the child
// finished first.
inline bool killedPartWay(const std::function<void()>& work, std::chrono::microseconds after,
                          const std::function<bool()>& sooner = {})
{
    const pid_t child = startChild(work);
    if (child < 0)
        return false;
    int status = 0;
    if (sooner) {
        const auto deadline = std::chrono::steady_clock::now() + after;
        while (std::chrono::steady_clock::now() < deadline && !sooner()) {
            if (::waitpid(child, &status, WNOHANG) == child)
                return false;
            std::this_thread::sleep_for(std::chrono::microseconds(10));
        }
    } else {
        std::this_thread::sleep_for(after);
    }
    ::kill(child, SIGKILL);
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Runs `work` in a child process in which appendInPlace puts only the first `kept` bytes
// of its next block into the file (all of them when there are fewer) and then the child is
// killed (SIGKILL): a kill that falls between two pages of the block's write, the moment a
// kill at random hits once in hundreds, every time. True when the child was killed so.
inline bool killedInsideAppend(const std::function<void()>& work, std::size_t kept)
{
    static std::size_t keptBytes;   // the child's copy is the one its write reads
    keptBytes = kept;
    const pid_t child = startChild([&] {
        text::detail::writeAppendedBlock = +[](int fd, std::string_view bytes) {
            text::detail::writeAll(fd, bytes.substr(0, std::min(keptBytes, bytes.size())));
            ::raise(SIGKILL);
            return false;
        };
        work();
    });
    if (child < 0)
        return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Runs `work` in a child process that the modes of files and folders bind as they bind a
// user (the capabilities that let root write into a read-only folder are dropped there):
// the number of the RuntimeError it raised, 0 when it returned, -1 for anything else.
inline int errorNumberBoundByModes(const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capset, &header, none) != 0)
            ::_exit(254);
        try {
            work();
        } catch (const text::RuntimeError& e) {
            ::_exit(e.number() > 0 && e.number() < 250 ? e.number() : 253);
        } catch (...) {
            ::_exit(255);
        }
        ::_exit(0);
    }
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) < 250 ? WEXITSTATUS(status) : -1;
}

// How long `work` takes here, to choose the moments of the kills.
inline std::chrono::microseconds durationOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

// Every entry under `folder` (not following links) with its mode and its bytes or link
// target, for comparing a tree before and after.
inline std::map<std::string, std::string> treeState(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> state;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const auto status = it->symlink_status();
        std::string what = std::to_string(static_cast<unsigned>(status.permissions())) + " ";
        if (fs::is_symlink(status))
            what += "-> " + fs::read_symlink(it->path()).string();
        else if (fs::is_directory(status))
            what += "<folder>";
        else
            what += fileBytes(it->path());
        state[fs::relative(it->path(), folder).string()] = what;
    }
    return state;
}

// Fails, naming each entry, unless `now` (a treeState) holds the same entries as `first`
// with the same modes and bytes: for a run repeated on the same input, which writes the
// same files again.
inline void expectSameTree(const std::map<std::string, std::string>& first,
                           const std::map<std::string, std::string>& now)
{
    for (const auto& [name, bytes] : first) {
        const auto it = now.find(name);
        if (it == now.end())
            ADD_FAILURE() << name << " is gone";
        else if (it->second != bytes)
            ADD_FAILURE() << name << " differs";
    }
    for (const auto& entry : now)
        if (!first.contains(entry.first))
            ADD_FAILURE() << entry.first << " is new";
}

}  // namespace zv::testing_support
