#pragma once
// The river cross-section program started on an installed site, as the main program starts
// it, with helpers for the site's files.
#include "frmRivsection.h"
#include "MDIRivsection.h"
#include "ProgramSiteFixture.h"
#include "TestFiles.h"

#include <filesystem>
#include <string>

namespace zv::rivsection::tests {

class RivsectionTest : public testing_support::ProgramSiteFixture<MDIRivsection> {
protected:
    RivsectionTest() : ProgramSiteFixture(9, "河川横断の作業") {}

    frmRivsection* panel() const { return frame->panel(); }
    std::filesystem::path sitePath(const std::string& name) const { return siteFolder() / name; }
    bool siteHas(const std::string& name) const { return std::filesystem::exists(sitePath(name)); }
    void put(const std::string& name, const std::string& bytes = {}) const
    {
        testing_support::putBytes(sitePath(name), bytes);
    }
    bool readOnly(const std::string& name) const
    {
        return (std::filesystem::status(sitePath(name)).permissions() & std::filesystem::perms::owner_write) ==
               std::filesystem::perms::none;
    }
};

}  // namespace zv::rivsection::tests
