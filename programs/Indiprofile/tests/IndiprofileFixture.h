#pragma once
// The indirect longitudinal program started on an installed site, as a new process starts
// it: the frame with its step panel, and helpers that open the observation-data menu from
// the panel, put a raw field-book file and read the site's files back.
#include "frmIndiprofile.h"
#include "frmIndiprofileData.h"
#include "MDIIndiprofile.h"
#include "ProgramSiteFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::indiprofile::testing {

class IndiprofileProgram : public testing_support::ProgramSiteFixture<MDIIndiprofile> {
protected:
    IndiprofileProgram() : ProgramSiteFixture(9, "縦断作業") {}

    frmIndiprofile& panel()
    {
        EXPECT_NE(frame->menu(), nullptr);
        return *frame->menu();
    }
    frmIndiprofileData& dataMenu()
    {
        panel().cmdData_Click();
        EXPECT_NE(panel().dataMenu(), nullptr);
        return *panel().dataMenu();
    }
    bool siteHas(const std::string& name) const { return std::filesystem::exists(siteFolder() / name); }
};

}  // namespace zv::indiprofile::testing
