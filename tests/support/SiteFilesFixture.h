/*
 * Gives a test its own folder tree under the system temp directory and points the shared state of
 * gs() at it, then removes both after the test. A derived fixture that overrides SetUp must call
 * this one before it uses the folders or gs().
 */
#pragma once
// A fresh program folder and site root per test, with the program-wide state reset and
// pointed at them.
#include "site/Globals.h"
#include "text/Cp932.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace zv::site::testing {

class SiteFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite S, test T in process 42 gives "zv_site_S_T_42", so test processes running side by
        // side do not share a tree.
        root_ = std::filesystem::temp_directory_path() /
                ("zv_site_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(programFolder());
        std::filesystem::create_directories(siteFolder());
        // Must come before the assignments below, which a later reset could undo.
        resetState();
        // path::string() adds no closing slash here, and the folder strings in gs() carry one.
        gs().ProgramFolder = programFolder().string() + "/";
        gs().GenbaRoot = (root_ / "sites").string() + "/";
        gs().GenbaName = "Site1";
        gs().GenbaFolder = siteFolder().string() + "/";
    }
    void TearDown() override
    {
        std::error_code ec;
        // With the error code, a failed removal does not throw, and the state reset still follows.
        std::filesystem::remove_all(root_, ec);
        resetState();
    }

    std::filesystem::path programFolder() const { return root_ / "program"; }
    std::filesystem::path siteFolder() const { return root_ / "sites" / "Site1"; }

    static void writeBytes(const std::filesystem::path& file, const std::string& bytes)
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // A CP932 text file from UTF-8.
    static void writeText(const std::filesystem::path& file, const std::string& utf8)
    {
        writeBytes(file, text::toCp932(utf8));
    }
    static std::string readBytes(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened reads as an empty string, just like an empty one.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path root_;
};

}  // namespace zv::site::testing
