/*
 * Each test starts from reset global state, which SetUp aims at a temporary folder before it
 * creates an initialised point file for Trvmax points there. The point helpers open that file anew
 * on each call and flush it, so their changes do not wait in an object the test holds. TearDown
 * resets the state again, so that nothing set in it carries over to the next test.
 */
#pragma once
// A site folder per test with a point file, the program-wide state pointed at it, and
// helpers that register points and read a report back.
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::zorvatrine::plane::testing {

class PlaneSiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zv::site::resetState();
        auto& g = zv::site::gs();
        g.GenbaFolder = folder().string() + "/";
        g.Trvmax = 50;
        g.AreaNo = 9;
        g.GenbaName = "現場";
        zv::site::initialiseTrvFile(folder() / zv::site::TrvFileName, g.Trvmax);
    }
    void TearDown() override { zv::site::resetState(); }

    const std::filesystem::path& folder() const { return temp_.path(); }

    void registerPoint(int32_t no, const std::string& name, double x, double y, double h = 0)
    {
        zv::site::TrvFile file(folder() / zv::site::TrvFileName, zv::site::gs().Trvmax);
        file.write(no, zv::site::TrvRecord{no, name, x, y, h, 1});
        // The last number is only ever raised here: registering point 3 after point 7 does not set
        // it back to 3.
        if (no > file.lastNo())
            file.setLastNo(no);
        file.flush();
    }
    void deletePoint(int32_t no)
    {
        zv::site::TrvFile file(folder() / zv::site::TrvFileName, zv::site::gs().Trvmax);
        file.clear(no);
        file.flush();
    }

    // The file's lines, decoded; a line end must be CR LF.
    std::vector<std::string> lines(const std::string& name) const
    {
        const std::string bytes = zv::testing_support::fileBytes(folder() / name);
        std::vector<std::string> out;
        size_t start = 0;
        while (start < bytes.size()) {
            const size_t end = bytes.find("\r\n", start);
            // An unfinished last line fails the test but is still returned, so later comparisons
            // show its text. A file that ends in CR LF adds no empty entry at the end.
            if (end == std::string::npos) {
                ADD_FAILURE() << name << " ends without CR LF";
                out.push_back(zv::text::fromCp932(bytes.substr(start)));
                break;
            }
            out.push_back(zv::text::fromCp932(bytes.substr(start, end - start)));
            start = end + 2;
        }
        return out;
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder() / name); }

private:
    zv::testing_support::TempFolder temp_;
};

}  // namespace zv::zorvatrine::plane::testing
