/*
 * Builds three sibling folders under one temporary folder for each test and points the shared site
 * state at two of them, leaving the third outside what the state names. The state is reset on both
 * sides of a test, so no folder path passes to the next one. The static helpers need none of this
 * and work on whatever path they are given.
 */
#pragma once
// A fresh site folder and program folder per test, with the program-wide state pointed
// at them, and byte-level helpers for the raw field-book files.
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace zv::fieldbook::forms::testing {

class FieldBookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(site());
        std::filesystem::create_directories(outside());
        std::filesystem::create_directories(programs());
        // The reset comes before the two assignments, which it would otherwise undo.
        zv::site::resetState();
        zv::site::gs().GenbaFolder = site().string() + "/";
        zv::site::gs().ProgramFolder = programs().string() + "/";
    }
    void TearDown() override { zv::site::resetState(); }

    std::filesystem::path site() const { return temp_ / "site"; }
    std::filesystem::path outside() const { return temp_ / "outside"; }
    std::filesystem::path programs() const { return temp_ / "programs"; }

    static void writeBytes(const std::filesystem::path& file, const std::string& bytes)
    {
        // Binary mode keeps CR LF as the test wrote it.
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
    zv::testing_support::TempFolder temp_;
};

}  // namespace zv::fieldbook::forms::testing
