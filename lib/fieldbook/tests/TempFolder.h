#pragma once
// A fresh temporary folder per test, removed afterwards; files are written as CP932.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "text/Files.h"

namespace zv::testing_support {

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("zv_fieldbook_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    const std::filesystem::path& folder() const { return folder_; }
    void writeLines(const std::string& name, const std::vector<std::string>& lines) {
        text::atomicWriteLines(folder_ / name, lines);
    }
    void writeBytes(const std::string& name, const std::string& bytes) { text::atomicWrite(folder_ / name, bytes); }

private:
    std::filesystem::path folder_;
};

}  // namespace zv::testing_support
