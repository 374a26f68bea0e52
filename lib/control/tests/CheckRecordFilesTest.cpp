// The files the calculation menu and the route checks share: the step flags, the
// new-point list, the accuracy-control records and the adjustment-kind file.
#include "control/files/AccuracyRecords.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ReducedObservations.h"
#include "control/files/StepFlags.h"
#include "TempFolder.h"
#include "text/BinaryRecord.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::control {
namespace {

using testing_support::TempFolderTest;

using StepFlagFileTest = TempFolderTest;

// A missing file counts as no step done, so callers can ask for the flags before anything has been
// calculated. Each later write must carry the other flags over unchanged.
TEST_F(StepFlagFileTest, MissingReadsAsZerosAndEachWriterSetsOnlyItsOwnFlag) {
    EXPECT_EQ(readStepFlags(folder()).flags, (std::array<int16_t, 5>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(text::findFile(folder(), kStepFlagFile));  // reading creates nothing

    setStepFlag(folder(), HeightCheckStep);
    setStepFlag(folder(), HorizontalCheckStep);
    // The file is five 16-bit flags, low byte first, ten bytes in all. Both writers leave their 1,
    // in the third and the fifth flag, so the second write kept the first. The explicit length is
    // needed because the literal contains NUL bytes and would otherwise end at once.
    EXPECT_EQ(text::readBytes(folder() / kStepFlagFile), std::string("\0\0\1\0\0\0\0\0\1\0", 10));
    EXPECT_TRUE(readStepFlags(folder()).done(HeightCheckStep));
    EXPECT_FALSE(readStepFlags(folder()).done(DistanceStep));

    clearStepFlags(folder());
    // Clearing leaves a full record of zeros, not a missing or an empty file.
    EXPECT_EQ(text::readBytes(folder() / kStepFlagFile), std::string(10, '\0'));
    // There are five flags, so 6 is the first step number past the record and is refused.
    EXPECT_THROW(setStepFlag(folder(), 6), text::RuntimeError);

    // A cut record reads its missing flags as 0.
    writeBytes(kStepFlagFile, std::string("\1\0\1", 3));
    // The three bytes give flag 1 whole and only the low byte of flag 2; its absent high byte
    // counts as 0, so it still reads as 1.
    EXPECT_EQ(readStepFlags(folder()).flags, (std::array<int16_t, 5>{1, 1, 0, 0, 0}));
}

TEST_F(StepFlagFileTest, NewPointListHoldsEachStationThatIsNoKnownPointOnce) {
    writeLines(kKnownPointDataFile, {"", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  1.000000", "    0,",
                                     "    0, 測点名", knownPointDataRow(1, {"1", "K1", 0, 0, 0, 0}),
                                     knownPointDataRow(2, {"2", "K2", 0, 0, 0, 0})});
    // The mark defaults to one blank; an observation marked "*" gives no new point.
    auto rec = [](const char* station, const char* sighted, const char* mark = " ") {
        ReducedObservation r;
        r.StationName = station;
        r.SightedName = sighted;
        r.Mark = mark;
        return r;
    };
    // K1 and K2 drop out as known points, 新点２ through its mark, and T9 and 新点３ because they are
    // only sighted, never occupied. 新点１ is a station twice but is listed once, which leaves 新点１
    // and 新点４ in order of appearance.
    writeReducedObservations(folder(), {rec("K1", "新点１"), rec("新点１", "K1"), rec("新点１", "T9"), rec("新点２", "K2", "*"),
                                        rec("K2", "新点３"), rec("新点４", "K2")});
    EXPECT_EQ(WriteNewPointList(folder()), (std::vector<std::string>{"新点１", "新点４"}));
    // Names are padded to ten bytes in CP932, not ten characters: 新点１ takes six bytes and gets
    // four blanks.
    EXPECT_EQ(text::readBytes(folder() / kNewPointListFile),
              text::toCp932("\"新点１    \"\r\n\"新点４    \"\r\n"));

    // Without observations the list file is emptied, so the names of the earlier run do not linger
    // in it.
    std::filesystem::remove(folder() / kReducedObservationFile);
    EXPECT_TRUE(WriteNewPointList(folder()).empty());
    EXPECT_EQ(text::readBytes(folder() / kNewPointListFile), "");
}

using AccuracyRecordFileTest = TempFolderTest;

TEST_F(AccuracyRecordFileTest, FieldsLieAtTheirOffsetsAndRouteNIsAtItsRecord) {
    SeidoKanriRecord r;
    r.RouteNo = 3;
    r.RouteType = 2;
    r.StartName = "Ａ１";
    r.EndName = "B2";
    r.LengthKm = 1.234;
    r.AngleCount = 5;
    r.SideCount = 4;
    // -70000 does not fit in 16 bits, so this proves that the closure is kept in a 32-bit field.
    r.DirClosure = -70000;
    r.DirTolerance = 25;
    r.PosClosure = 0.05;
    r.PosTolerance = 0.1;
    r.HeightClosure = -0.012;
    r.HeightTolerance = 0.23;
    writeAccuracyRecord(folder(), 3, r);
    const std::string bytes = text::readBytes(folder() / kAccuracyRecordFile);
    // Writing route 3 to a new file also creates the two records before it. Route n begins at (n -
    // 1) * 84, here byte 168.
    ASSERT_EQ(bytes.size(), 3u * 84);
    EXPECT_EQ(bytes.substr(0, 168), std::string(168, '\0'));  // records 1 and 2 hold no route
    // The reader takes the fields in sequence without alignment gaps, so one wrong width shifts
    // every value after it.
    text::RecordReader at(std::string_view(bytes).substr(168));
    EXPECT_EQ(at.i16(), 3);
    EXPECT_EQ(at.i16(), 2);
    EXPECT_EQ(at.text(10), "Ａ１      ");
    EXPECT_EQ(at.text(10), "B2        ");
    EXPECT_EQ(at.f64(), 1.234);
    EXPECT_EQ(at.i16(), 5);
    EXPECT_EQ(at.i16(), 4);
    EXPECT_EQ(at.i32(), -70000);
    EXPECT_EQ(at.i16(), 25);
    EXPECT_EQ(at.f64(), 0.05);
    EXPECT_EQ(at.f64(), 0.1);
    EXPECT_EQ(at.f64(), -0.012);
    EXPECT_EQ(at.f64(), 0.23);
    // The widths add up to 4 + 20 + 8 + 4 + 4 + 2 + 32 = 74; the ten bytes up to 84 stay zero.
    EXPECT_EQ(at.position(), 74u);
    EXPECT_EQ(bytes.substr(168 + 74), std::string(10, '\0'));

    const auto all = readAccuracyRecords(folder());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].RouteType, 0);
    // The unused record holds NUL bytes on disk, yet its names read as ten blanks.
    EXPECT_EQ(all[0].StartName, std::string(10, ' '));
    EXPECT_EQ(encodeAccuracyRecord(all[2]), bytes.substr(168));
    EXPECT_EQ(readAccuracyRecord(folder(), 40).RouteType, 0);  // past the end
    // Route numbers start at 1 and must fit a signed 16-bit field, so 32768 is the first one too
    // large.
    for (int bad : {0, -1, 32768}) EXPECT_THROW(readAccuracyRecord(folder(), bad), text::RuntimeError) << bad;
}

TEST_F(AccuracyRecordFileTest, TheHeightAndTheHorizontalCheckKeepEachOthersFields) {
    HorizontalRouteResult h;
    h.routeType = 3;
    h.startName = "S";
    h.endName = "E";
    h.lengthKm = 2.5;
    h.angleCount = 6;
    h.sideCount = 5;
    h.dirClosure = 12;
    h.dirTolerance = 30;
    h.posClosure = 0.04;
    h.posTolerance = 0.15;
    storeHorizontalResult(folder(), 5, h);
    // The height result replaces the type, names, length and side count that both checks share,
    // but must leave the angle count and the direction and position figures alone.
    storeHeightResult(folder(), 5, {1, "S2", "E2", 2.4, 4, -0.02, 0.23});
    SeidoKanriRecord r = readAccuracyRecord(folder(), 5);
    // Neither result carries a route number; it comes from the argument that selects the record.
    EXPECT_EQ(r.RouteNo, 5);
    EXPECT_EQ(r.RouteType, 1);
    EXPECT_EQ(text::trimmed(r.StartName), "S2");
    EXPECT_EQ(r.SideCount, 4);
    EXPECT_EQ(r.AngleCount, 6);
    EXPECT_EQ(r.DirClosure, 12);
    EXPECT_EQ(r.PosTolerance, 0.15);
    EXPECT_EQ(r.HeightTolerance, 0.23);

    // The same holds in the other order: the shared fields change back and the height figures
    // survive.
    storeHorizontalResult(folder(), 5, h);
    r = readAccuracyRecord(folder(), 5);
    EXPECT_EQ(r.RouteType, 3);
    EXPECT_EQ(r.HeightClosure, -0.02);
    EXPECT_EQ(r.HeightTolerance, 0.23);
}

// A last record cut inside its figures is refused naming the record, so that no table
// prints figures the file no longer holds; one cut only in its zero tail reads whole.
TEST_F(AccuracyRecordFileTest, ALastRecordCutInsideItsFiguresIsRefused) {
    SeidoKanriRecord r;
    r.RouteNo = 1;
    r.RouteType = 1;
    r.HeightTolerance = 0.23;
    const std::string two = encodeAccuracyRecord(r) + encodeAccuracyRecord(r);
    // Cuts of 1 and 10 bytes stay within the ten zero bytes that end a record.
    for (const size_t cut : {size_t{1}, size_t{10}}) {
        text::atomicWrite(folder() / kAccuracyRecordFile, two.substr(0, two.size() - cut));
        const auto all = readAccuracyRecords(folder());
        ASSERT_EQ(all.size(), 2u) << cut;
        EXPECT_EQ(all[1].HeightTolerance, 0.23) << cut;
    }
    // 11 takes the last byte of the height tolerance, 42 ends exactly between two fields, and 83
    // leaves a single byte. A cut on a field boundary is refused as well.
    for (const size_t cut : {size_t{11}, size_t{42}, size_t{83}}) {
        SCOPED_TRACE(cut);
        text::atomicWrite(folder() / kAccuracyRecordFile, two.substr(0, two.size() - cut));
        try {
            readAccuracyRecords(folder());
            ADD_FAILURE() << "a cut record was read";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::TypeMismatch);
            EXPECT_NE(e.description().find(kAccuracyRecordFile), std::string::npos) << e.description();
        }
    }
}

using AdjustmentKindFileTest = TempFolderTest;

TEST_F(AdjustmentKindFileTest, OneLineOfKindAndGrade) {
    // A missing file gives no value, which differs from the stored kind 0 written next.
    EXPECT_FALSE(readAdjustmentKind(folder()));
    writeAdjustmentKind(folder(), {0, 3});
    EXPECT_EQ(text::readBytes(folder() / kAdjustmentKindFile), "0,3\r\n");
    writeAdjustmentKind(folder(), {2, 23});
    const auto k = readAdjustmentKind(folder());
    ASSERT_TRUE(k);
    EXPECT_EQ(k->kind, 2);
    EXPECT_EQ(k->grade, 23);
    EXPECT_EQ(gradeName(3), "３級基準点測量");
    EXPECT_EQ(gradeName(26), "乙３地籍図根多角測量");
    // A number without a grade gives an empty name, not an error.
    EXPECT_EQ(gradeName(0), "");
    EXPECT_EQ(gradeName(6), "");
}

}  // namespace
}  // namespace zv::control
