#pragma once
// A fresh site folder and program folder per test, the program-wide state pointed at
// them and the header template installed in the program folder.
#include "DxfAudit.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::dxf::testing {

class DxfSiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        std::filesystem::create_directories(temp_.path() / "site");
        std::filesystem::create_directories(temp_.path() / "program");
        std::filesystem::copy_file(ZV_DXF_TEMPLATE, temp_.path() / "program" / "DXFhed.sav");
        site::gs().GenbaFolder = (temp_.path() / "site").string() + "/";
        site::gs().ProgramFolder = (temp_.path() / "program").string() + "/";
        site::gs().WorkName = "  北町地区  ";
    }
    void TearDown() override { site::resetState(); }

    std::filesystem::path site() const { return temp_.path() / "site"; }
    std::filesystem::path program() const { return temp_.path() / "program"; }
    std::vector<std::string> lines(const std::string& name) const { return text::readLines(site() / name); }
    std::string bytes(const std::string& name) const { return testing_support::fileBytes(site() / name); }
    // The lines of the primitive list as the drawing steps wrote them.
    void putList(const std::vector<std::string>& rows, const std::string& name = "dxfmk1.csv") const
    {
        text::atomicWriteLines(site() / name, rows);
    }
    void writeSite(const std::string& name, const std::vector<std::string>& rows) const { putList(rows, name); }
    std::vector<std::string> templateLines() const { return text::readLines(program() / "DXFhed.sav"); }

private:
    testing_support::TempFolder temp_;
};

}  // namespace zv::dxf::testing
