#pragma once
// A calculation program started on an installed site, as a new process starts it: the
// frame shown (settings check, current site, its first window), with helpers that put a
// site file as CP932 lines and read a site file back as UTF-8 lines.
#include "InstalledSite.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zv::testing_support {

// The lines of a CP932 file with CR LF line ends, as UTF-8; the text after the last line
// end (if any) is the last line.
inline std::vector<std::string> siteFileLines(const std::filesystem::path& file)
{
    const std::string text = text::fromCp932(fileBytes(file));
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

template <class Frame>
class ProgramSiteFixture : public ::testing::Test {
protected:
    explicit ProgramSiteFixture(int siteSystem, std::string workName = "変換作業")
        : system_(siteSystem), workName_(std::move(workName))
    {
    }

    void SetUp() override
    {
        installSite(temp_.path(), {workName_, system_, 1000, true});
        site::resetState();
        site::gs().ProgramFolder = (temp_.path() / "program").string() + "/";
        frame = std::make_unique<Frame>();
        frame->showFrame();
    }
    void TearDown() override
    {
        frame.reset();
        site::resetState();
    }
    std::filesystem::path siteFolder() const { return temp_.path() / "sites" / "Site1"; }

    void putLines(const std::string& name, const std::vector<std::string>& lines)
    {
        std::string bytes;
        for (const auto& l : lines)
            bytes += text::toCp932(l) + "\r\n";
        putBytes(siteFolder() / name, bytes);
    }
    std::vector<std::string> lines(const std::string& name) const { return siteFileLines(siteFolder() / name); }

    std::unique_ptr<Frame> frame;

private:
    TempFolder temp_;
    int system_;
    std::string workName_;
};

}  // namespace zv::testing_support
