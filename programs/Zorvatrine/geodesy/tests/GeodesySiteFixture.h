#pragma once
// A site folder per test with the program-wide state pointed at it, and helpers that put a
// data file there and read a report back as UTF-8 lines.
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace zv::zorvatrine::geodesy::testing {

class GeodesySiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zv::site::resetState();
        auto& g = zv::site::gs();
        g.GenbaFolder = folder().string() + "/";
        g.AreaNo = 9;
        g.GenbaName = "現場";
    }
    void TearDown() override { zv::site::resetState(); }

    const std::filesystem::path& folder() const { return temp_.path(); }

    // Writes UTF-8 lines as a CP932 file with CR LF.
    void putLines(const std::string& name, const std::vector<std::string>& lines)
    {
        std::string bytes;
        for (const auto& l : lines)
            bytes += zv::text::toCp932(l) + "\r\n";
        zv::testing_support::putBytes(folder() / name, bytes);
    }
    std::vector<std::string> reportLines(const std::string& name) const
    {
        const std::string text = zv::text::fromCp932(zv::testing_support::fileBytes(folder() / name));
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find("\r\n", start);
            if (end == std::string::npos)
                end = text.size();
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

private:
    zv::testing_support::TempFolder temp_;
};

}  // namespace zv::zorvatrine::geodesy::testing
