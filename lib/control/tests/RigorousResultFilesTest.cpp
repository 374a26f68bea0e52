// The rigorous adjustment's result files byte for byte: the 52-byte point records with
// their head, the 42-byte deviation records, what the readers take back and refuse, and
// the in-place writes of the later steps.
#include "control/files/RigorousResultFiles.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace zv::control {
namespace {

using testing_support::fileBytes;
using testing_support::putBytes;
using testing_support::TempFolder;

std::string le(double v) {
    std::string s(8, '\0');
    std::memcpy(s.data(), &v, 8);   // the test machine is little-endian, as the files are
    return s;
}

template <typename F>
int errorOf(F f) {
    try {
        f();
    } catch (const text::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// A record that holds only its name, as a filler for a file's layout.
AdjustedPointRecord named(const char* name) {
    AdjustedPointRecord record;
    record.PointName = name;
    return record;
}

AdjustedPoints twoAndOne() {
    AdjustedPoints p;
    p.header = AdjustedPointHeader::of(9, 7, 2, 1, 2);
    p.known = {{"K1", "K1", -1000.5, 2000.25, kNotComputed, kNotComputed}, {"基準点２", "別名", 10, 20, 5.5, 36.125}};
    p.fresh = {{"N1", "N1", 100.125, -200.375, kNotComputed, kNotComputed}};
    return p;
}

TEST(RigorousResultFilesTest, AdjustedPointFileIsFiftyTwoByteRecordsWithItsHead) {
    TempFolder t;
    writeAdjustedPoints(t.path(), twoAndOne());
    const std::string bytes = fileBytes(t.path() / kAdjustedPointFile);
    ASSERT_EQ(bytes.size(), 4u * 52);
    // The head: zone and next page as texts, the counts, the grade and the spare 8888.888.
    EXPECT_EQ(bytes.substr(0, 20), "9         7         ");
    EXPECT_EQ(bytes.substr(20, 32), le(2) + le(1) + le(2) + le(8888.888));
    // A known point: name, second name (CP932, blank-padded), X, Y, height, geoid height.
    EXPECT_EQ(bytes.substr(104, 20), text::toCp932("基準点２  別名      "));
    EXPECT_EQ(bytes.substr(124, 32), le(10) + le(20) + le(5.5) + le(36.125));
    EXPECT_EQ(bytes.substr(156 + 20, 32), le(100.125) + le(-200.375) + le(8888.888) + le(8888.888));

    const AdjustedPoints back = readAdjustedPoints(t.path());
    EXPECT_EQ(back, twoAndOne());
    EXPECT_EQ(back.header.zone(), 9);
    EXPECT_EQ(back.header.nextPage(), 7);
    EXPECT_EQ(back.header.gradeCode(), 2);
    EXPECT_EQ(readAdjustedPointHeader(t.path()), twoAndOne().header);
}

TEST(RigorousResultFilesTest, LaterStepsRewriteTheHeadAndSinglePointsInPlace) {
    TempFolder t;
    writeAdjustedPoints(t.path(), twoAndOne());
    auto header = readAdjustedPointHeader(t.path());
    header.NextPageText = "0";   // the result section leaves the adjacent zone there
    writeAdjustedPointHeader(t.path(), header);
    AdjustedPointRecord n1 = twoAndOne().fresh[0];
    n1.GeoidHeight = 36.5;
    writeAdjustedPointRecord(t.path(), 4, n1);
    const auto back = readAdjustedPoints(t.path());
    EXPECT_EQ(back.header.nextPage(), 0);
    EXPECT_EQ(back.fresh[0].GeoidHeight, 36.5);
    EXPECT_EQ(back.known, twoAndOne().known);
    EXPECT_EQ(fileBytes(t.path() / kAdjustedPointFile).size(), 4u * 52);
    EXPECT_EQ(errorOf([&] { writeAdjustedPointRecord(t.path(), 1, n1); }), text::err::Subscript);
}

TEST(RigorousResultFilesTest, AdjustedPointReaderRefusesWhatItCannotHold) {
    TempFolder t;
    EXPECT_EQ(errorOf([&] { readAdjustedPoints(t.path()); }), text::err::FileNotFound);
    const std::string whole = encodeAdjustedPointHeader(AdjustedPointHeader::of(9, 7, 2, 1, 2)) +
                              encodeAdjustedPointRecord(named("K1")) + encodeAdjustedPointRecord(named("K2")) +
                              encodeAdjustedPointRecord(named("N1"));
    struct Case {
        const char* what;
        std::string bytes;
        int error;
    };
    const Case cases[] = {
        {"head cut short", whole.substr(0, 51), text::err::TypeMismatch},
        {"fewer records than counted", whole.substr(0, 3 * 52 + 10), text::err::TypeMismatch},
        {"negative count", encodeAdjustedPointHeader(AdjustedPointHeader::of(9, 7, -1, 0, 2)), text::err::TypeMismatch},
        {"601 new points", encodeAdjustedPointHeader(AdjustedPointHeader::of(9, 7, 0, 601, 2)), text::err::TypeMismatch},
        {"count of no number", encodeAdjustedPointHeader({"9", "7", 1e300, 0, 2, 0}), text::err::TypeMismatch},
        {"stale records after the counted ones are passed over", whole + encodeAdjustedPointRecord(named("OLD")), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        putBytes(t.path() / kAdjustedPointFile, c.bytes);
        EXPECT_EQ(errorOf([&] { readAdjustedPoints(t.path()); }), c.error);
    }
}

// The integers of the head are refused naming the file and the record, whichever reader
// asks for them: a zone text of letters is no zone 0, a NaN grade no grade.
TEST(RigorousResultFilesTest, DamagedHeadIntegersAreRefusedNamingFileAndRecord) {
    const struct {
        AdjustedPointHeader head;
        std::function<int(const AdjustedPointHeader&)> take;
        const char* message;
    } cases[] = {
        {{"9x", "7", 1, 1, 2, 0}, [](const AdjustedPointHeader& h) { return h.zone(); },
         "XYmou_Kekka.sav の 1 番目のレコードを読めません。（座標系番号「9x」が整数ではありません）"},
        {{"9", "99999", 1, 1, 2, 0}, [](const AdjustedPointHeader& h) { return h.nextPage(); },
         "XYmou_Kekka.sav の 1 番目のレコードを読めません。（続きの頁「99999」が整数の範囲を超えています）"},
        {{"9", "7", 1, 1, std::numeric_limits<double>::quiet_NaN(), 0}, [](const AdjustedPointHeader& h) { return h.gradeCode(); },
         "XYmou_Kekka.sav の 1 番目のレコードを読めません。（等級が整数の範囲を超えています）"},
        {{"9", "7", 1, -std::numeric_limits<double>::infinity(), 2, 0}, [](const AdjustedPointHeader& h) { return h.newCount(); },
         "XYmou_Kekka.sav の 1 番目のレコードを読めません。（新点数が整数の範囲を超えています）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.take(c.head);
            ADD_FAILURE() << "a damaged head integer was read";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::TypeMismatch);
            EXPECT_EQ(e.description(), c.message);
        }
    }
    EXPECT_EQ(AdjustedPointHeader({" 9", "", 1, 1, 2, 0}).zone(), 9);
    EXPECT_EQ(AdjustedPointHeader({"9", "", 1, 1, 2, 0}).nextPage(), 0);
}

TEST(RigorousResultFilesTest, DeviationFileIsFortyTwoByteRecords) {
    TempFolder t;
    RigorousDeviations d;
    d.header = {"", 1.3, 10, 0, 0};
    d.records = {{"N1", 0.0123456, 0.10, 0, 0}, {"新点２", 0.2, 0.10, 0.05, 0.2}};
    writeRigorousDeviations(t.path(), d);
    const std::string bytes = fileBytes(t.path() / kRigorousDeviationFile);
    ASSERT_EQ(bytes.size(), 3u * 42);
    EXPECT_EQ(bytes.substr(0, 42), std::string(10, ' ') + le(1.3) + le(10) + le(0) + le(0));
    EXPECT_EQ(bytes.substr(42, 42), "N1        " + le(0.0123456) + le(0.10) + le(0) + le(0));
    EXPECT_EQ(bytes.substr(84, 10), text::toCp932("新点２    "));
    EXPECT_EQ(readRigorousDeviations(t.path()), d);

    // The height adjustment fills its fields record by record.
    writeDeviationHeader(t.path(), {"", 1.3, 10, 4.5, 15});
    writeDeviationRecord(t.path(), 2, {"N1", 0.0123456, 0.10, 0.031, 0.2});
    const auto back = readRigorousDeviations(t.path());
    EXPECT_EQ(back.header.HeightM0, 4.5);
    EXPECT_EQ(back.records[0].HeightSigma, 0.031);
    EXPECT_EQ(back.records[1], d.records[1]);

    putBytes(t.path() / kRigorousDeviationFile, bytes.substr(0, 41));
    EXPECT_EQ(errorOf([&] { readRigorousDeviations(t.path()); }), text::err::TypeMismatch);
    putBytes(t.path() / kRigorousDeviationFile, bytes + "xx");   // a cut last record is not read
    EXPECT_EQ(readRigorousDeviations(t.path()).records.size(), 2u);
}

}  // namespace
}  // namespace zv::control
