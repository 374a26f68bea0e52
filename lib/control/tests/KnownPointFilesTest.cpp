#include "control/files/KnownPointFiles.h"
#include "FaultInjection.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace zv::control {
namespace {

using testing_support::TempFolderTest;
using testing_support::errorNumberOf;

class KnownPointFilesTest : public TempFolderTest {
protected:
    void SetUp() override { site::resetState(); }
    // An entry file of `count` points named P1, P2, ... written as the entry window writes it.
    void writeEntries(int areaNo, int count) {
        auto lines = knownPointEntryHeader("試験作業", areaNo);
        for (int i = 1; i <= count; ++i)
            lines.push_back(knownPointEntryRow(i, "P" + std::to_string(i), std::to_string(1000 + i) + ".000",
                                               "-2000.500", "12.250", "36.100"));
        writeLines(kKnownPointEntryFile, lines);
    }
    std::vector<std::string> lines(const char* name) { return text::readLines(folder() / name); }
};

TEST_F(KnownPointFilesTest, EntryRowFieldsHaveTheirWidths) {
    EXPECT_EQ(knownPointEntryRow(7, "基準点１", "1234.500", "-98765.432", "12.300", ""),
              "    7, 基準点１  ,     1234.500,   -98765.432,    12.300,         ,");
    // Too long a name is cut at 10 columns; a full-width character crossing it becomes a blank.
    EXPECT_EQ(knownPointEntryRow(1, "ABCDEFGHI基", "", "", "", ""),
              "    1, ABCDEFGHI ,             ,             ,          ,         ,");
    // A longer number text keeps its first characters.
    EXPECT_EQ(knownPointEntryRow(12, "A", "12345678901234", "1", "1", "1"),
              "   12, A         ,1234567890123,            1,         1,        1,");
}

TEST_F(KnownPointFilesTest, SystemZeroWithNoCalculationsBuildsWithNeutralValues) {
    writeEntries(0, 2);
    ASSERT_EQ(buildKnownPointDataFile(folder(), 0), KnownPointBuild::Done);
    const auto data = lines(kKnownPointDataFile);
    ASSERT_EQ(data.size(), 9u);
    EXPECT_EQ(data[0], "         ※※  基準点測量 既知点データファイル作成  ※※       [ T_KititenData.dat ]");
    EXPECT_EQ(data[1], "作業名 ： 試験作業");
    EXPECT_EQ(data[2], "    0,");
    EXPECT_EQ(data[3], "    0, Area =,  0");
    EXPECT_EQ(data[4], "    0,    m =,  1.000000");
    EXPECT_EQ(data[5], "    0,");
    // The typed geoid height is dropped: there are no per-point results.
    EXPECT_EQ(data[7], "    1, P1        ,     1001.000,    -2000.500,    12.250,         ,");
    EXPECT_EQ(lines(kMeanScaleFactorFile), std::vector<std::string>{"  1.000000"});
    EXPECT_EQ(lines(kMeanGeoidFile), std::vector<std::string>{"  0.000,1"});
    EXPECT_EQ(text::readBytes(folder() / kMeanScaleFactorFile), "  1.000000\r\n");
    // What the readers of the data file take from it.
    const auto rows = readKnownPointRows(folder());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[1].X, 1002.0);
}

TEST_F(KnownPointFilesTest, PlaneSystemTakesScaleFactorAndPerPointGeoidHeights) {
    writeEntries(9, 3);
    writeLines(kMeanScaleFactorFile, {"  0.999950"});
    writeLines(kMeanGeoidFile, {" 36.500,2"});
    writeLines(kPointGeoidFile, {"\"P1        \",36.123", "\"P3        \",.00005", "\"P1        \",99"});
    ASSERT_EQ(buildKnownPointDataFile(folder(), 9), KnownPointBuild::Done);
    const auto data = lines(kKnownPointDataFile);
    EXPECT_EQ(data[3], "    0, Area =,  9");
    EXPECT_EQ(data[4], "    0,    m =,  0.999950");
    EXPECT_EQ(data[7], "    1, P1        ,     1001.000,    -2000.500,    12.250,   36.123,");  // first match
    EXPECT_EQ(data[8], "    2, P2        ,     1002.000,    -2000.500,    12.250,         ,");  // no match
    EXPECT_EQ(data[9], "    3, P3        ,     1003.000,    -2000.500,    12.250,         ,");  // below 0.0001
    EXPECT_EQ(lines(kMeanGeoidFile), std::vector<std::string>{" 36.500,2"});
}

TEST_F(KnownPointFilesTest, PlaneSystemRefusesMissingInputsInOrder) {
    EXPECT_EQ(buildKnownPointDataFile(folder(), 9), KnownPointBuild::NoEntryFile);
    writeEntries(9, 2);
    EXPECT_EQ(buildKnownPointDataFile(folder(), 9), KnownPointBuild::NoScaleFactor);
    writeLines(kMeanScaleFactorFile, {"  0.999950"});
    EXPECT_EQ(buildKnownPointDataFile(folder(), 9), KnownPointBuild::NoGeoid);
    EXPECT_FALSE(std::filesystem::exists(folder() / kKnownPointDataFile));
}

TEST_F(KnownPointFilesTest, HundredRowsBuildAndAHundredAndFirstLeavesNoDataFile) {
    writeEntries(0, 100);
    ASSERT_EQ(buildKnownPointDataFile(folder(), 0), KnownPointBuild::Done);
    EXPECT_EQ(lines(kKnownPointDataFile).size(), 107u);
    EXPECT_FALSE(knownPointEntriesOverflow(folder()));
    writeEntries(0, 101);
    EXPECT_TRUE(knownPointEntriesOverflow(folder()));
    EXPECT_EQ(buildKnownPointDataFile(folder(), 0), KnownPointBuild::Overflow);
    EXPECT_FALSE(std::filesystem::exists(folder() / kKnownPointDataFile));
    EXPECT_EQ(errorNumberOf([&] { loadKnownPointList(folder()); }), text::err::Subscript);
    // The row past the limit is named with the limit, not a bare subscript error.
    const std::size_t header = knownPointEntryHeader("試験作業", 0).size();
    try {
        loadKnownPointList(folder());
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.description(), std::string(kKnownPointEntryFile) + " の " + std::to_string(header + 101) +
                                       " 行目を読めません。（既知点は 100 点までです）");
    }
}

// A build that stops, on an entry file cut inside its header or one gone, leaves every file of
// the site as it was; in the local system too, where the neutral scale factor and geoid height
// go in only with the data file.
TEST_F(KnownPointFilesTest, AStoppedBuildLeavesTheSiteAsItWas) {
    writeEntries(9, 2);
    writeLines(kMeanScaleFactorFile, {"  0.999950"});
    writeLines(kMeanGeoidFile, {" 36.500,2"});
    ASSERT_EQ(buildKnownPointDataFile(folder(), 9), KnownPointBuild::Done);
    const std::string entries = text::readBytes(folder() / kKnownPointEntryFile);
    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"an entry file cut inside its header",
         [&] { text::atomicWrite(folder() / kKnownPointEntryFile, entries.substr(0, entries.find('\n', 40) + 1)); }},
        {"no entry file", [&] { std::filesystem::remove(folder() / kKnownPointEntryFile); }},
    };
    for (const auto& c : cases) {
        for (const int areaNo : {9, 0}) {
            SCOPED_TRACE(std::string(c.what) + " in system " + std::to_string(areaNo));
            c.spoil();
            const auto before = testing_support::treeState(folder());
            bool stopped = false;
            try {
                stopped = buildKnownPointDataFile(folder(), areaNo) != KnownPointBuild::Done;
            } catch (const text::RuntimeError&) {
                stopped = true;
            }
            EXPECT_TRUE(stopped);
            EXPECT_EQ(testing_support::treeState(folder()), before);
            text::atomicWrite(folder() / kKnownPointEntryFile, entries);
        }
    }
    // A sound build in the local system writes the neutral values with the data file.
    ASSERT_EQ(buildKnownPointDataFile(folder(), 0), KnownPointBuild::Done);
    EXPECT_EQ(lines(kMeanScaleFactorFile), std::vector<std::string>{"  1.000000"});
    EXPECT_EQ(lines(kMeanGeoidFile), std::vector<std::string>{"  0.000,1"});
    EXPECT_EQ(lines(kKnownPointDataFile)[4], "    0,    m =,  1.000000");
}

// The header has no count and the file no end line: a file that ends anywhere inside its
// six header lines, on a part of the column heading that closes them too, is refused by
// every reader naming the line where it ends, and the build writes nothing. The header
// alone, as the entry window writes it before any point (with its last line break or
// without), holds no points.
TEST_F(KnownPointFilesTest, AFileCutInsideItsHeaderIsRefusedNamingTheLineWhereItEnds) {
    writeEntries(0, 0);
    const std::string header = text::readBytes(folder() / kKnownPointEntryFile);
    const size_t headingEnd = header.size() - 2;   // the column heading whole, before its CR LF
    const std::function<size_t()> readers[] = {
        [&] { return readKnownPointEntries(folder()).size(); },
        [&] { return loadKnownPointList(folder()).size(); },
        [&] { return static_cast<size_t>(knownPointEntriesOverflow(folder())); },
        [&] {
            const KnownPointBuild done = buildKnownPointDataFile(folder(), 0);
            return done == KnownPointBuild::Done ? readKnownPointRows(folder()).size() : size_t(1000);
        },
    };
    for (size_t cut = 1; cut <= header.size(); ++cut) {
        const std::string bytes = header.substr(0, cut);
        const size_t endLine = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + (bytes.back() == '\n' ? 0 : 1);
        for (size_t r = 0; r < std::size(readers); ++r) {
            SCOPED_TRACE("cut after byte " + std::to_string(cut) + ", reader " + std::to_string(r));
            text::atomicWrite(folder() / kKnownPointEntryFile, bytes);
            std::filesystem::remove(folder() / kKnownPointDataFile);
            const auto before = testing_support::treeState(folder());
            try {
                const size_t points = readers[r]();
                EXPECT_GE(cut, headingEnd) << "a file cut inside its header read without a word";
                EXPECT_EQ(points, 0u);
            } catch (const text::RuntimeError& e) {
                EXPECT_LT(cut, headingEnd) << e.description();
                const std::string where = "T_Kititen.dat の " + std::to_string(endLine) + " 行目を読めません。";
                EXPECT_EQ(e.description().rfind(where, 0), 0u) << e.description();
                EXPECT_EQ(testing_support::treeState(folder()), before);
            }
        }
    }
}

TEST_F(KnownPointFilesTest, SystemZeroWithoutEntryFileIsARunTimeFault) {
    EXPECT_EQ(errorNumberOf([&] { buildKnownPointDataFile(folder(), 0); }), text::err::FileNotFound);
}

TEST_F(KnownPointFilesTest, EntriesReadEmptyCellsAsZero) {
    auto l = knownPointEntryHeader("w", 9);
    l.push_back(knownPointEntryRow(1, "A", "", "5.000", "", ""));
    writeLines(kKnownPointEntryFile, l);
    const auto rows = readKnownPointEntries(folder());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "A");
    EXPECT_EQ(rows[0].X, 0.0);
    EXPECT_EQ(rows[0].Y, 5.0);
    EXPECT_EQ(rows[0].H, 0.0);
}

}  // namespace
}  // namespace zv::control
