#pragma once
// A fresh folder for one test, removed with everything in it afterwards; and a fixture
// that gives each test such a folder with helpers that write CP932 files into it.
#include "text/Files.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace zv::testing_support {

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zv_test_XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        // Read-only files and folders left by a test must not stop the cleanup.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

class TempFolderTest : public ::testing::Test {
protected:
    const std::filesystem::path& folder() const { return temp_.path(); }
    void writeLines(const std::string& name, const std::vector<std::string>& lines)
    {
        text::atomicWriteLines(folder() / name, lines);
    }
    void writeBytes(const std::string& name, const std::string& bytes) { text::atomicWrite(folder() / name, bytes); }

private:
    TempFolder temp_;
};

}  // namespace zv::testing_support
