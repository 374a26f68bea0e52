#pragma once
// Every DXF file a test writes is also checked by an outside DXF reader: the audit test
// runs the test programs with ZV_DXF_AUDIT_DIR set, and a test hands each DXF file it
// wrote to keepForAudit, which copies it there under the test's name.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zv::testing_support {

inline void keepForAudit(const std::filesystem::path& dxf)
{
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
