#include "FaultInjection.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/FileMoves.h"
#include "text/Files.h"
#include "text/RuntimeError.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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

    EXPECT_EQ(number, err::DiskFull);
    EXPECT_EQ(fileBytes(file), old);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"Kekka.sav"}));
}

TEST(Files, FilesReplacedTogetherAreAllNewOrAllOld)
{
    TempFolder dir;
    putBytes(dir / "Book.txt", "old book");
    putBytes(dir / "Records.sav", "old records");
    const std::vector<FileBytes> news{{dir / "Book.txt", std::string(3000, 'b')},
                                      {dir / "Records.sav", std::string(9000, 'r')}};
    // Each limit lets some of the new contents fit and not all: nothing may change.
    for (rlim_t limit : {0, 2000, 5000}) {
        SCOPED_TRACE(limit);
        int number = 0;
        {
            zv::testing_support::FileSizeLimit small(limit);
            number = errorNumberOf([&] { atomicWriteAll(news); });
        }
        EXPECT_EQ(number, err::DiskFull);
        EXPECT_EQ(fileBytes(dir / "Book.txt"), "old book");
        EXPECT_EQ(fileBytes(dir / "Records.sav"), "old records");
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"Book.txt", "Records.sav"}));
    }
    atomicWriteAll(news);
    EXPECT_EQ(fileBytes(dir / "Book.txt"), news[0].bytes);
    EXPECT_EQ(fileBytes(dir / "Records.sav"), news[1].bytes);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"Book.txt", "Records.sav"}));
}

// On a real disk that fills up the sum counts, not each file: a large book written first
// that fits with the small records after it not fitting, and a disk too full for the first
// one, both leave the two old files and nothing else.
TEST(Files, FilesReplacedTogetherOnAFullDiskAreAllNewOrAllOld)
{
    TempFolder dir;
    putBytes(dir / "Book.txt", "old book");
    putBytes(dir / "Records.sav", "old records");
    const std::vector<FileBytes> news{{dir / "Book.txt", std::string(20000, 'b')},
                                      {dir / "Records.sav", std::string(9000, 'r')}};
    for (std::uintmax_t free : {0u, 8192u, 24576u}) {
        SCOPED_TRACE(free);
        zv::testing_support::SmallDisk disk(dir.path(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        EXPECT_LE(disk.freeBytes(), free);
        EXPECT_EQ(errorNumberOf([&] { atomicWriteAll(news); }), err::DiskFull);
        EXPECT_EQ(fileBytes(dir / "Book.txt"), "old book");
        EXPECT_EQ(fileBytes(dir / "Records.sav"), "old records");
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"Book.txt", "Records.sav"}));
    }
    {
        zv::testing_support::SmallDisk disk(dir.path(), 40960);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        atomicWriteAll(news);
        EXPECT_EQ(fileBytes(dir / "Book.txt"), news[0].bytes);
        EXPECT_EQ(fileBytes(dir / "Records.sav"), news[1].bytes);
    }
    // The folder holds again what it held before the small disk.
    EXPECT_EQ(fileBytes(dir / "Book.txt"), "old book");
}

// A program killed between two of the renames of files replaced together: the folder
// holds the new book beside the old records only until the next program cleans the
// folder of what killed programs left, which finishes the replacement, so that the
// books of one run never stay beside the records of another.
TEST(Files, FilesReplacedTogetherByAKilledProgramAreFinishedByTheNextOne)
{
    TempFolder dir;
    putBytes(dir / "Book.txt", "old book");
    putBytes(dir / "Records.sav", "old records");
    putBytes(dir / "Summary.txt", "old summary");
    const std::vector<FileBytes> news{{dir / "Book.txt", "new book"},
                                      {dir / "Records.sav", "new records"},
                                      {dir / "Summary.txt", "new summary"}};
    const auto newOnes = [&] {
        int n = 0;
        for (const auto& f : news)
            n += fileBytes(f.file) == f.bytes;
        return n;
    };
    const bool killed = zv::testing_support::killedPartWay(
        [&] {
            // The book goes in, then the replacement stands still until the kill.
            static int renames = 0;
            detail::renameFile = +[](const char* from, const char* to) {
                if (renames++ == 1)
                    std::this_thread::sleep_for(std::chrono::seconds(30));
                return ::rename(from, to);
            };
            atomicWriteAll(news);
        },
        std::chrono::seconds(20), [&] { return newOnes() == 1; });
    ASSERT_TRUE(killed);
    ASSERT_EQ(newOnes(), 1);
    removeStaleTemporaries(dir.path());
    EXPECT_EQ(newOnes(), 3);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"Book.txt", "Records.sav", "Summary.txt"}));
}

// A folder in the place of the last file: the files before it stay old as well, and
// nothing is left behind.
TEST(Files, AFolderInThePlaceOfOneFileLeavesAllOld)
{
    TempFolder dir;
    putBytes(dir / "Book.txt", "old book");
    fs::create_directory(dir / "Records.sav");
    const std::vector<FileBytes> news{{dir / "Book.txt", "new book"}, {dir / "Records.sav", "new records"}};
    EXPECT_EQ(errorNumberOf([&] { atomicWriteAll(news); }), err::PathFileAccess);
    EXPECT_EQ(fileBytes(dir / "Book.txt"), "old book");
    EXPECT_TRUE(fs::is_directory(dir / "Records.sav"));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"Book.txt", "Records.sav"}));
}

TEST(Files, AFolderThatMayNotBeWrittenIsNamedSo)
{
    TempFolder dir;
    const fs::path site = dir / "現場";
    fs::create_directory(site);
    putBytes(site / "Kekka.sav", "old");
    fs::permissions(site, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(writeProtectedText(site).empty());
    // The writers' error names the folder; the old file stays.
    const int namedIt = 200;
    auto naming = [&](const std::function<void()>& write) {
        return [&, write] {
            try {
                write();
            } catch (const RuntimeError& e) {
                if (e.number() == err::PathFileAccess && e.description() == writeProtectedText(site))
                    throw RuntimeError(namedIt, e.description());
                throw;
            }
        };
    };
    EXPECT_EQ(writeProtectedText(site / ""), "「" + site.string() + "」に書き込めません。フォルダーが書き込み禁止です。");
    EXPECT_EQ(zv::testing_support::errorNumberBoundByModes(naming([&] { atomicWrite(site / "Kekka.sav", "new"); })),
              namedIt);
    EXPECT_EQ(zv::testing_support::errorNumberBoundByModes(naming([&] { atomicWrite(site / "New.txt", "new"); })),
              namedIt);
    EXPECT_EQ(zv::testing_support::errorNumberBoundByModes(naming([&] { appendInPlace(site / "New.txt", "new"); })),
              namedIt);
    EXPECT_EQ(zv::testing_support::errorNumberBoundByModes([&] { folderWritable(site) ? void() : throw RuntimeError(namedIt, ""); }),
              namedIt);
    fs::permissions(site, fs::perms::owner_all);
    EXPECT_TRUE(folderWritable(site));
    EXPECT_FALSE(folderWritable(site / "Kekka.sav"));
    EXPECT_EQ(fileBytes(site / "Kekka.sav"), "old");
    EXPECT_EQ(namesIn(site), (std::vector<std::string>{"Kekka.sav"}));
}

// A folder on a disk mounted read-only may not be written by anyone, its modes as
// writable as ever: every writer names it, for the files there and for new ones, and
// the folder stays as it was.
TEST(Files, AFolderOnADiskMountedReadOnlyIsNamedSo)
{
    TempFolder dir;
    const fs::path site = dir / "現場";
    fs::create_directory(site);
    putBytes(site / "Kekka.sav", "old");
    putBytes(site / "Book.txt", "old book");
    const auto before = zv::testing_support::treeState(site);
    zv::testing_support::ReadOnlyFolder locked(site);
    if (!locked.available())
        GTEST_SKIP() << "this machine does not let a test mount a folder read-only";
    const struct {
        const char* what;
        std::function<void()> write;
    } writers[] = {
        {"atomicWrite over a file", [&] { atomicWrite(site / "Kekka.sav", "new"); }},
        {"atomicWrite of a new file", [&] { atomicWrite(site / "New.txt", "new"); }},
        {"appendInPlace to a file", [&] { appendInPlace(site / "Kekka.sav", "new"); }},
        {"appendInPlace to a new file", [&] { appendInPlace(site / "New.txt", "new"); }},
        {"atomicAppend", [&] { atomicAppend(site / "Kekka.sav", "new"); }},
        {"atomicWriteAll", [&] { atomicWriteAll({{site / "Book.txt", "new book"}, {site / "Kekka.sav", "new"}}); }},
        {"StagedFolder", [&] { StagedFolder staged(site); }},
        {"removeFile", [&] { removeFile(site / "Book.txt"); }},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        try {
            w.write();
            ADD_FAILURE() << "written";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::PathFileAccess);
            EXPECT_EQ(e.description(), writeProtectedText(site));
        }
        EXPECT_EQ(zv::testing_support::treeState(site), before);
    }
}

// A run of several steps on a copy of its folder: each step reads what the one before
// wrote there, the folder keeps the old files until commit, and a run given up (or a commit
// on a full disk) leaves the folder exactly as it was, without the copy.
TEST(Files, StagedFolderChangesTheFolderOnlyAtCommit)
{
    TempFolder dir;
    putBytes(dir / "Data.dat", "data");
    putBytes(dir / "Report.txt", "old report");
    setReadOnly(dir / "Report.txt", true);
    putBytes(dir / "Table.txt", "old table");
    putBytes(dir / "Same.txt", "same");
    fs::create_directory(dir / "sub");
    const std::vector<std::string> before{"Data.dat", "Report.txt", "Same.txt", "Table.txt", "sub"};
    auto run = [&](StagedFolder& staged) {
        EXPECT_EQ(fileBytes(staged.path() / "Data.dat"), "data");
        atomicWrite(staged.path() / "Report.txt", std::string(4000, 'n'));
        setReadOnly(staged.path() / "Report.txt", true);
        atomicWrite(staged.path() / "New.sav", fileBytes(staged.path() / "Report.txt").substr(0, 10));
        removeFile(staged.path() / "Table.txt");
        atomicWrite(staged.path() / "Same.txt", "same");
        // Nothing of it is in the folder yet.
        EXPECT_EQ(fileBytes(dir / "Report.txt"), "old report");
        EXPECT_TRUE(fs::exists(dir / "Table.txt"));
    };
    {
        StagedFolder staged(dir.path());
        run(staged);
    }
    EXPECT_EQ(namesIn(dir.path()), before);
    EXPECT_EQ(fileBytes(dir / "Report.txt"), "old report");
    for (rlim_t limit : {0, 3000}) {
        SCOPED_TRACE(limit);
        StagedFolder staged(dir.path());
        run(staged);
        const zv::testing_support::FileSizeLimit small(limit);
        EXPECT_EQ(errorNumberOf([&] { staged.commit(); }), err::DiskFull);
    }
    EXPECT_EQ(namesIn(dir.path()), before);
    EXPECT_EQ(fileBytes(dir / "Table.txt"), "old table");
    {
        StagedFolder staged(dir.path());
        run(staged);
        staged.commit();
    }
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"Data.dat", "New.sav", "Report.txt", "Same.txt", "sub"}));
    EXPECT_EQ(fileBytes(dir / "Report.txt"), std::string(4000, 'n'));
    EXPECT_EQ(fileBytes(dir / "New.sav"), std::string(10, 'n'));
    EXPECT_EQ(fs::status(dir / "Report.txt").permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_NE(fs::status(dir / "New.sav").permissions() & fs::perms::owner_write, fs::perms::none);
}

// A run on a copy of its folder killed after its new files came in and before the file
// it removed went: the next program cleaning the folder removes that one too, so that no
// result of the run before stays beside the new ones.
TEST(Files, AStagedRunKilledBeforeItsRemovalsIsFinishedByTheNextProgram)
{
    TempFolder dir;
    putBytes(dir / "Report.txt", "old report");
    putBytes(dir / "Table.txt", "old table");
    const bool killed = zv::testing_support::killedPartWay(
        [&] {
            StagedFolder staged(dir.path());
            atomicWrite(staged.path() / "Report.txt", "new report");
            removeFile(staged.path() / "Table.txt");
            // The removal in the folder stands still until the kill.
            detail::unlinkFile = +[](const char* path) {
                std::this_thread::sleep_for(std::chrono::seconds(30));
                return ::unlink(path);
            };
            staged.commit();
        },
        std::chrono::seconds(20), [&] { return fileBytes(dir / "Report.txt") == "new report"; });
    ASSERT_TRUE(killed);
    ASSERT_TRUE(fs::exists(dir / "Table.txt"));
    removeStaleTemporaries(dir.path());
    EXPECT_EQ(fileBytes(dir / "Report.txt"), "new report");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"Report.txt"}));
}

// The copy cannot be made in a folder that may not be written: the folder is named, and
// nothing is left in it.
TEST(Files, StagedFolderNamesAFolderThatMayNotBeWritten)
{
    TempFolder dir;
    const fs::path site = dir / "現場";
    fs::create_directory(site);
    putBytes(site / "Kekka.sav", "old");
    fs::permissions(site, fs::perms::owner_read | fs::perms::owner_exec);
    const int namedIt = 200;
    EXPECT_EQ(zv::testing_support::errorNumberBoundByModes([&] {
                  try {
                      StagedFolder staged(site);
                  } catch (const RuntimeError& e) {
                      if (e.description() == writeProtectedText(site))
                          throw RuntimeError(namedIt, e.description());
                      throw;
                  }
              }),
              namedIt);
    fs::permissions(site, fs::perms::owner_all);
    EXPECT_EQ(namesIn(site), (std::vector<std::string>{"Kekka.sav"}));
    EXPECT_EQ(errorNumberOf([&] { StagedFolder staged(dir / "missing"); }), err::PathNotFound);
}

// A file written block by block: the file appears whole at commit (its twin gone), a disk
// that fills up on a block part way through keeps the old file and leaves no temporary,
// and so does a writer given up without commit.
TEST(Files, StreamedFileAppearsWholeOnlyAtCommit)
{
    TempFolder dir;
    const auto file = dir / "Drawing.dxf";
    putBytes(file, "old\r\n");
    putBytes(dir / "DRAWING.DXF", "twin");
    std::string expected;
    {
        StreamedFile out(file);
        for (int i = 0; i < 200000; ++i) {
            const std::string line = "  0\r\nLINE " + std::to_string(i) + "\r\n";
            out.write(line);
            expected += line;
        }
        EXPECT_EQ(fileBytes(file), "old\r\n");   // more than a block written, nothing replaced yet
        out.commit();
    }
    EXPECT_EQ(fileBytes(file), expected);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"Drawing.dxf"}));

    {
        StreamedFile out(file);
        out.write("abandoned");
    }
    EXPECT_EQ(fileBytes(file), expected);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"Drawing.dxf"}));

    {
        const zv::testing_support::FileSizeLimit limit(100000);
        EXPECT_EQ(errorNumberOf([&] {
                      StreamedFile out(file);
                      for (int i = 0; i < 100; ++i) out.write(std::string(50000, 'x'));
                      out.commit();
                  }),
                  err::DiskFull);
    }
    EXPECT_EQ(fileBytes(file), expected);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"Drawing.dxf"}));

    EXPECT_EQ(errorNumberOf([&] { StreamedFile out(dir / "missing" / "a.dxf"); }), err::PathNotFound);
    fs::create_directory(dir / "Folder.dxf");
    EXPECT_EQ(errorNumberOf([&] { StreamedFile out(dir / "Folder.dxf"); }), err::PathFileAccess);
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

// A link in a folder may lead to any file of the user's: marking, deleting and reading
// act on the folder's own regular files only.
TEST(Files, LinksAreNeverFollowedToChangeTheFileTheyLeadTo)
{
    TempFolder dir;
    const fs::path outside = dir / "outside";
    const fs::path site = dir / "site";
    fs::create_directories(outside);
    fs::create_directories(site);
    putBytes(outside / "private.txt", "mine");
    fs::permissions(outside / "private.txt", fs::perms::owner_read);
    putBytes(outside / "open.txt", "mine too");
    fs::create_symlink(outside / "private.txt", site / "genbakanri.sav");   // a case twin
    fs::create_symlink(outside / "open.txt", site / "Seika.txt");
    putBytes(site / "GenbaKanri.sav", "own");
    fs::permissions(site / "GenbaKanri.sav", fs::perms::owner_read);
    const auto before = testing_support::treeState(outside);

    EXPECT_EQ(errorNumberOf([&] { setReadOnly(site / "Seika.txt", true); }), err::PathFileAccess);
    EXPECT_EQ(errorNumberOf([&] { setReadOnly(site / "Seika.txt", false); }), err::PathFileAccess);
    removeFile(site / "GenbaKanri.sav");
    removeFile(site / "Seika.txt");

    EXPECT_EQ(testing_support::treeState(outside), before);
    EXPECT_TRUE(namesIn(site).empty());
}

TEST(Files, FifoOrDeviceIsNeitherWaitedOnNorRead)
{
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "Trvxyz.sav").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir / "Data.dat");
    for (const char* name : {"Trvxyz.sav", "Data.dat"}) {
        errno = 0;
        EXPECT_EQ(openRegularFile(dir / name, O_RDONLY, Links::Follow), -1) << name;
        EXPECT_EQ(errno, EINVAL) << name;
    }
    putBytes(dir / "real.dat", "x");
    fs::create_symlink(dir / "real.dat", dir / "link.dat");
    const int fd = openRegularFile(dir / "link.dat", O_RDONLY, Links::Follow);
    EXPECT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(openRegularFile(dir / "link.dat", O_RDWR, Links::Refuse), -1);
    EXPECT_EQ(errno, ELOOP);
    EXPECT_EQ(openRegularFile(dir / "missing.dat", O_RDONLY, Links::Follow), -1);
    EXPECT_EQ(errorNumberOf([] { throwOpenError(); }), err::FileNotFound);
}

int failingUnlink(const char*)
{
    errno = EACCES;
    return -1;
}

// As a user without the right to change the folder: the delete fails, and the file keeps
// the read-only mark it had.
TEST(Files, FailedRemovalKeepsTheReadOnlyMark)
{
    TempFolder dir;
    const auto file = dir / "Seika.txt";
    putBytes(file, "report");
    setReadOnly(file, true);
    const auto modeBefore = fs::status(file).permissions();
    detail::unlinkFile = failingUnlink;
    const int number = errorNumberOf([&] { removeFile(file); });
    detail::unlinkFile = ::unlink;
    EXPECT_EQ(number, err::PathFileAccess);
    EXPECT_EQ(fs::status(file).permissions(), modeBefore);
    EXPECT_EQ(fileBytes(file), "report");
}

// A program killed while it wrote a file leaves its hidden temporary; the next look at
// the folder removes it, while a writer that still runs keeps its own.
TEST(Files, StaleTemporariesOfEndedWritersAreRemoved)
{
    TempFolder dir;
    const pid_t ended = [] {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }();
    const std::string stale = ".Trvxyz.sav." + std::to_string(ended) + ".0.12345.tmp";
    const std::string staleFolder = ".現場A." + std::to_string(ended) + ".3.999.tmp";
    const std::string running = ".Trvxyz.sav.1.0.12345.tmp";   // process 1 always runs
    const std::string mine = temporaryName("GenbaKanri.sav");
    for (const auto& name : {stale, running, mine, std::string(".hidden.tmp"), std::string("Data.tmp")})
        putBytes(dir / name, "x");
    fs::create_directories(dir / staleFolder);
    putBytes(dir / staleFolder / "Trvxyz.sav", "x");
    EXPECT_TRUE(isTemporaryName(stale));
    EXPECT_TRUE(isTemporaryName(mine));
    EXPECT_FALSE(isTemporaryName(".hidden.tmp"));
    EXPECT_FALSE(isTemporaryName("Data.tmp"));

    removeStaleTemporaries(dir.path());

    std::vector<std::string> expected{".hidden.tmp", mine, running, "Data.tmp"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(dir.path()), expected);
}

// The hidden temporaries in a folder: the marks killed appends left there.
std::vector<std::string> marksIn(const fs::path& folder)
{
    std::vector<std::string> marks;
    for (const auto& name : namesIn(folder))
        if (isTemporaryName(name))
            marks.push_back(name);
    return marks;
}

// A block of `lines` lines of 44 bytes, so that one of a hundred lines crosses a page.
std::string linesBlock(char who, int lines)
{
    std::string block;
    for (int i = 0; i < lines; ++i) {
        const std::string number = std::to_string(1000 + i);
        block += "B01," + std::string(1, who) + number + ",0123456789abcdefghijklmnopqrstuv,\r\n";
    }
    return block;
}

// An append killed part way through its block, as a kill between two of its pages leaves
// it: whoever takes the file next takes the cut block off, and the file holds its earlier
// blocks and every later one whole. A kill after the whole block was written keeps it.
TEST(Files, AnAppendKilledPartWayIsTakenOffByWhoeverComesNext)
{
    const std::string old = linesBlock('A', 100);
    const std::string block = linesBlock('B', 200);
    const std::string next = linesBlock('C', 3);
    ASSERT_GT(old.size() + block.size(), 3u * 4096);
    enum class Next { Append, Reader, Start };
    const struct {
        const char* what;
        Next next;
    } nexts[] = {{"the next append", Next::Append}, {"a reader", Next::Reader}, {"the next start on the site", Next::Start}};
    const size_t intoNextPage = 4096 - old.size() % 4096 + 10;
    const struct {
        const char* what;
        bool existing;
        size_t kept;
    } kills[] = {{"just past a page", true, intoNextPage},
                 {"one byte short", true, block.size() - 1},
                 {"after the whole block", true, block.size()},
                 {"in the first block of a new file", false, 4106},
                 {"after the whole first block of a new file", false, block.size()}};
    for (const auto& kill : kills) {
        for (const auto& after : nexts) {
            SCOPED_TRACE(std::string(kill.what) + ", then " + after.what);
            TempFolder dir;
            const auto file = dir / "L_GaikuKessenData.dat";
            const std::string earlier = kill.existing ? old : "";
            if (kill.existing)
                appendInPlace(file, old);
            ASSERT_TRUE(testing_support::killedInsideAppend([&] { appendInPlace(file, block); }, kill.kept));
            ASSERT_EQ(fileBytes(file), earlier + block.substr(0, kill.kept));
            // The mark is a hidden temporary: copies and listings of the site pass over it.
            ASSERT_EQ(marksIn(dir.path()).size(), 1u);
            EXPECT_TRUE(marksIn(dir.path())[0].starts_with("."));

            switch (after.next) {
            case Next::Append:
                appendInPlace(file, next);
                break;
            case Next::Reader: {
                const AppendedFileLock hold(file);
                break;
            }
            case Next::Start:
                removeStaleTemporaries(dir.path());
                break;
            }
            const bool whole = kill.kept >= block.size();
            const std::string expected = earlier + (whole ? block : "") + (after.next == Next::Append ? next : "");
            if (expected.empty()) {
                // The first block was the file: it goes, as a failed first block takes it.
                EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{});
            } else {
                EXPECT_EQ(fileBytes(file), expected);
                EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"L_GaikuKessenData.dat"});
            }
        }
    }
}

// A mark left beside a file that has changed since the kill cuts nothing: the file keeps
// what it holds and the next block goes after it; the mark goes.
TEST(Files, AMarkForAnotherStateOfTheFileCutsNothing)
{
    const std::string old = linesBlock('A', 100);
    const std::string block = linesBlock('B', 200);
    const std::string next = linesBlock('C', 3);
    const size_t kept = 4096 - old.size() % 4096 + 10;
    const auto appendRaw = [](const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::app) << bytes;
    };
    const struct {
        const char* what;
        std::function<void(const fs::path& file, const fs::path& mark)> change;
    } changes[] = {
        {"the file replaced whole by another with the same bytes",
         [](const fs::path& file, const fs::path&) { atomicWrite(file, fileBytes(file)); }},
        {"the file shortened below its old end",
         [&](const fs::path& file, const fs::path&) { fs::resize_file(file, old.size() - 44); }},
        {"the file grown past the whole block", [&](const fs::path& file, const fs::path&) { appendRaw(file, block); }},
        {"other bytes after the old end",
         [&](const fs::path& file, const fs::path&) {
             putBytes(file, old + std::string(kept, 'x'));
         }},
        {"the mark cut short", [](const fs::path&, const fs::path& mark) { fs::resize_file(mark, fs::file_size(mark) / 2); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        TempFolder dir;
        const auto file = dir / "L_KakutiKessenData.dat";
        appendInPlace(file, old);
        ASSERT_TRUE(testing_support::killedInsideAppend([&] { appendInPlace(file, block); }, kept));
        ASSERT_EQ(marksIn(dir.path()).size(), 1u);
        change.change(file, dir / marksIn(dir.path())[0]);
        const std::string changed = fileBytes(file);
        appendInPlace(file, next);
        EXPECT_EQ(fileBytes(file), changed + next);
        EXPECT_EQ(marksIn(dir.path()), std::vector<std::string>{});
    }
}

// A file that may not be written keeps its cut and its mark and is read as it stands; once
// it may be written again, the next start on the site takes the cut off.
TEST(Files, AMarkOfAFileThatMayNotBeWrittenWaitsForALaterLook)
{
    TempFolder dir;
    const auto file = dir / "L_TikukaiKessenData.dat";
    const std::string old = linesBlock('A', 100);
    appendInPlace(file, old);
    ASSERT_TRUE(testing_support::killedInsideAppend([&] { appendInPlace(file, linesBlock('B', 200)); }, 100));
    const std::string cut = fileBytes(file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(testing_support::errorNumberBoundByModes([&] { const AppendedFileLock hold(file); }), 0);
    EXPECT_EQ(testing_support::errorNumberBoundByModes([&] { removeStaleTemporaries(dir.path()); }), 0);
    EXPECT_EQ(fileBytes(file), cut);
    EXPECT_EQ(marksIn(dir.path()).size(), 1u);

    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    removeStaleTemporaries(dir.path());
    EXPECT_EQ(fileBytes(file), old);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"L_TikukaiKessenData.dat"});
}

// Two programs appending to one file at the same moment: every line of both is there,
// whole, and each program's lines in their own order; the same when neither found the
// file there at the start.
TEST(Files, TwoProgramsAppendingAtOnceKeepEveryLine)
{
    constexpr int Lines = 300;
    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "existing file" : "missing file");
        TempFolder dir;
        const auto file = dir / "Parcelmaker.dat";
        if (existing)
            putBytes(file, "TITLE\r\n");
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> children;
        for (const char who : {'A', 'B'}) {
            const pid_t child = ::fork();
            if (child == 0) {
                char start = 0;
                [[maybe_unused]] const ssize_t n = ::read(go[0], &start, 1);
                try {
                    for (int i = 0; i < Lines; ++i)
                        atomicAppend(file, std::string(1, who) + std::to_string(i) + ",0123456789abcdefghij,\r\n");
                } catch (...) {
                    ::_exit(2);
                }
                ::_exit(0);
            }
            children.push_back(child);
        }
        [[maybe_unused]] const ssize_t n = ::write(go[1], "gg", 2);
        ::close(go[0]);
        ::close(go[1]);
        for (const pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }

        const std::string text = fileBytes(file);
        std::vector<std::string> lines;
        for (size_t at = 0; at < text.size();) {
            const size_t end = text.find("\r\n", at);
            ASSERT_NE(end, std::string::npos) << "a cut last line";
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        size_t i = 0;
        if (existing) {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines[0], "TITLE");
            i = 1;
        }
        ASSERT_EQ(lines.size() - i, 2u * Lines);
        int next[2] = {0, 0};
        for (; i < lines.size(); ++i) {
            const int who = lines[i][0] == 'A' ? 0 : 1;
            EXPECT_EQ(lines[i], std::string(1, "AB"[who]) + std::to_string(next[who]) + ",0123456789abcdefghij,");
            ++next[who];
        }
        EXPECT_EQ(next[0], Lines);
        EXPECT_EQ(next[1], Lines);
        // No temporary is left behind.
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"Parcelmaker.dat"});
    }
}

}  // namespace
}  // namespace zv::text
