#pragma once
// Faults a test brings about on purpose: a disk that fills up, and a record of a folder
// tree (bytes, modes and link targets) to show that an operation changed nothing there.
#include <csignal>
#include <filesystem>
#include <map>
#include <string>

#include <sys/resource.h>

#include "TestFiles.h"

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
