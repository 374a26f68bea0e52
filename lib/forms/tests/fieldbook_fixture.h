#pragma once
// A fresh site folder and program folder per test, with the program-wide state pointed
// at them, and byte-level helpers for the raw field-book files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "site/Globals.h"
#include "text/Files.h"

namespace zv::forms::testing {

class FieldBookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("zv_fieldbook_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(site());
        std::filesystem::create_directories(outside());
        std::filesystem::create_directories(programs());
        zv::site::resetState();
        zv::site::gs().GenbaFolder = site().string() + "/";
        zv::site::gs().ProgramFolder = programs().string() + "/";
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        zv::site::resetState();
    }

    std::filesystem::path site() const { return root_ / "site"; }
    std::filesystem::path outside() const { return root_ / "outside"; }
    std::filesystem::path programs() const { return root_ / "programs"; }

    static void writeBytes(const std::filesystem::path& file, const std::string& bytes)
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string readBytes(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool exists(const std::filesystem::path& file) { return std::filesystem::exists(file); }

private:
    std::filesystem::path root_;
};

}  // namespace zv::forms::testing
