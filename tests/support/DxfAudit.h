#pragma once
// Every DXF file a test writes is also checked by an outside DXF reader: the drawing
// tests run under ctest with ZV_DXF_AUDIT_DIR set, and a test hands each DXF file it
// wrote to keepForAudit, which copies it there under the test's name for the audit test
// that runs after them. Every file handed over is also read here for what a CAD
// program's font would draw wrong.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace zv::testing_support {

// The values of every TEXT entity's text group (code 1) of a DXF file, as its CP932
// bytes.
inline std::vector<std::string> dxfTextValues(const std::filesystem::path& dxf)
{
    std::ifstream in(dxf, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    std::vector<std::string> texts;
    bool inText = false;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const std::string code = lines[i].substr(lines[i].find_first_not_of(' ') == std::string::npos
                                                     ? lines[i].size()
                                                     : lines[i].find_first_not_of(' '));
        if (code == "0")
            inText = lines[i + 1] == "TEXT";
        else if (inText && code == "1")
            texts.push_back(lines[i + 1]);
    }
    return texts;
}

// True when CP932 text holds the ideographic space (81 40), read character by character:
// the same two bytes may end one character and begin the next.
inline bool holdsIdeographicSpace(const std::string& cp932)
{
    for (size_t i = 0; i < cp932.size(); ++i) {
        const auto b = static_cast<unsigned char>(cp932[i]);
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        if (!lead)
            continue;
        if (i + 1 < cp932.size() && b == 0x81 && static_cast<unsigned char>(cp932[i + 1]) == 0x40)
            return true;
        ++i;
    }
    return false;
}

// No text of the drawing holds an ideographic space, which LibreCAD's Japanese font draws
// as a small diamond.
inline void expectTextsDrawable(const std::filesystem::path& dxf)
{
    for (const auto& t : dxfTextValues(dxf))
        EXPECT_FALSE(holdsIdeographicSpace(t)) << dxf.filename().string() << ": a text holds an ideographic space";
}

inline void keepForAudit(const std::filesystem::path& dxf)
{
    expectTextsDrawable(dxf);
    const char* dir = std::getenv("ZV_DXF_AUDIT_DIR");
    if (!dir || !*dir)
        return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    for (char& c : name)
        if (c == '/')
            c = '_';
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(dxf, std::filesystem::path(dir) / (name + "." + dxf.filename().string()),
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace zv::testing_support
