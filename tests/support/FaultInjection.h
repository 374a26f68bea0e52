#pragma once
// Faults a test brings about on purpose: a disk that fills up, a program killed part way
// through, and a record of a folder tree (bytes, modes and link targets) to show that an
// operation changed nothing there.
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <linux/capability.h>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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

}  // namespace zv::testing_support
