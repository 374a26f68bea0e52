#include "text/Files.h"

#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>

#include <gtest/gtest.h>

namespace zv::text {
namespace {

namespace fs = std::filesystem;
using zv::testing_support::errorNumberOf;
using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;
using zv::testing_support::TempFolder;

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, FindFileIgnoresCaseButPrefersTheExactName)
{
    TempFolder dir;
    putBytes(dir / "DXFmk1.csv", "a");
    EXPECT_EQ(findFile(dir.path(), "dxfmk1.csv"), dir / "DXFmk1.csv");
    EXPECT_EQ(findFile(dir.path(), "DXFmk1.csv"), dir / "DXFmk1.csv");
    EXPECT_EQ(findFile(dir.path(), "dxfmk2.csv"), std::nullopt);
    EXPECT_EQ(findFile(dir / "nofolder", "DXFmk1.csv"), std::nullopt);
    putBytes(dir / "dxfmk1.csv", "b");
    EXPECT_EQ(findFile(dir.path(), "dxfmk1.csv"), dir / "dxfmk1.csv");
    // Only ASCII letters fold: a full-width name is another name.
    putBytes(dir / "ＡＢ.sav", "c");
    EXPECT_EQ(findFile(dir.path(), "ａｂ.sav"), std::nullopt);

    EXPECT_EQ(sitePath(dir.path(), "DXFMK1.CSV").filename().string().substr(0, 3), "DXF");
    EXPECT_EQ(sitePath(dir.path(), "New.sav"), dir / "New.sav");
}

TEST(Files, AtomicWriteReplacesTheFileAndItsCaseTwin)
{
    TempFolder dir;
    putBytes(dir / "trvxyz.SAV", "old twin");
    putBytes(dir / "Other.sav", "keep");
    atomicWrite(dir / "Trvxyz.sav", "new");
    EXPECT_EQ(fileBytes(dir / "Trvxyz.sav"), "new");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"Other.sav", "Trvxyz.sav"}));

    atomicWriteLines(dir / "Trvxyz.sav", {"測点", "", "x"});
    EXPECT_EQ(fileBytes(dir / "Trvxyz.sav"), toCp932("測点") + "\r\n\r\nx\r\n");
}

TEST(Files, AtomicWriteKeepsATwinThatIsTheWrittenFileItself)
{
    // A folder that ignores case (a FAT stick, a Windows share) lists the file just
    // written as "dxfmk1.csv" under its old spelling "DXFmk1.csv": that entry is the new
    // file, and removing it as a twin would lose the data. A link to the file stands in
    // for such a folder here.
    TempFolder dir;
    putBytes(dir / "dxfmk1.csv", "old");
    fs::create_symlink("dxfmk1.csv", dir / "DXFmk1.csv");
    atomicWrite(dir / "dxfmk1.csv", "new");
    EXPECT_EQ(fileBytes(dir / "dxfmk1.csv"), "new");
    EXPECT_TRUE(fs::exists(dir / "DXFmk1.csv"));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"DXFmk1.csv", "dxfmk1.csv"}));
}

TEST(Files, FailedReplaceLeavesTheOldStateWhole)
{
    TempFolder dir;
    // A folder in the place of the file: renaming over it fails for every user.
    fs::create_directory(dir / "Report.txt");
    putBytes(dir / "Report.txt" / "inside", "x");
    putBytes(dir / "REPORT.TXT", "twin");
    EXPECT_EQ(errorNumberOf([&] { atomicWrite(dir / "Report.txt", "new"); }), err::PathFileAccess);
    EXPECT_EQ(fileBytes(dir / "Report.txt" / "inside"), "x");
    EXPECT_EQ(fileBytes(dir / "REPORT.TXT"), "twin");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"REPORT.TXT", "Report.txt"}));   // no temporary left

    EXPECT_EQ(errorNumberOf([&] { atomicWrite(dir / "missing" / "a.txt", "new"); }), err::PathFileAccess);
}

TEST(Files, WriteFailingHalfwayKeepsTheOldFile)
{
    TempFolder dir;
    const auto file = dir / "Kekka.sav";
    const std::string old = "old content\r\n";
    putBytes(file, old);

    // A file-size limit makes the write fail part way through, also for root.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int number = errorNumberOf([&] { atomicWrite(file, std::string(100000, 'x')); });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(number, err::PathFileAccess);
    EXPECT_EQ(fileBytes(file), old);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"Kekka.sav"}));
}

TEST(Files, ReadOnlyMarkAndRemoval)
{
    TempFolder dir;
    const auto file = dir / "Seika.txt";
    putBytes(file, "report");
    setReadOnly(file, true);
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write),
              fs::perms::none);
    // A read-only report is still replaced whole.
    atomicWrite(file, "report 2");
    EXPECT_EQ(fileBytes(file), "report 2");
    setReadOnly(file, true);
    setReadOnly(file, false);
    EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_write, fs::perms::none);

    setReadOnly(file, true);
    putBytes(dir / "SEIKA.TXT", "twin");
    removeFile(file);
    EXPECT_TRUE(namesIn(dir.path()).empty());
    removeFile(file);                         // missing: nothing happens
    setReadOnly(dir / "missing.txt", true);   // missing: nothing happens
}

}  // namespace
}  // namespace zv::text
