// Registration of constructed points into the point file, from a window's named fields.
#include "bas_Z_PrepcalcTouroku.h"
#include "FakeCalcWindow.h"
#include "PrepcalcFixture.h"
#include "PrepcalcState.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::prepcalc {
namespace {

using ::testing::HasSubstr;
using testing::FakeCalcWindow;
using testing::PrepcalcTest;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;
namespace T = bas_Z_PrepcalcTouroku;
namespace TP = bas_Z_PrepcalcTouroku_Pitch;

// Fills named text boxes, calls `T::Register` or `TP::RegisterList`, and compares the returned
// records with the point file read back and with `AbortFlag` and `TrvLastNo` in the global site
// state. `CalcKind` decides what is read: kind 7 takes one point from the boxes, kind 15 takes
// two, and kind 17 takes a list passed by the caller. The file starts with 10 as its last number,
// so a test can tell a raised number from one left alone.
class RegistrationTest : public PrepcalcTest {
protected:
    void SetUp() override
    {
        PrepcalcTest::SetUp();
        writePoints({{10, "T10", 1, 2}});
        w.with({"txtPNo", "txtPName", "txtPX", "txtPY", "txtPNo1", "txtPName1", "txtPX1", "txtPY1", "txtPNo2",
                "txtPName2", "txtPX2", "txtPY2"});
        state.CalcKind = 7;
    }
    // Opens the file anew for each read, so a check sees what registration put there and not a
    // record kept by the test.
    static site::TrvRecord stored(int32_t no) { return site::TrvFile::openCurrent(false).read(no); }
    static int32_t storedLast() { return site::TrvFile::openCurrent(false).lastNo(); }
    // The default X has leading blanks and a blank between the thousands, the way a window shows
    // numbers, so registration has to read "  1 234.567" as 1234.567.
    void one(const char* no, const char* name, const char* X = "  1 234.567", const char* Y = "-5.000")
    {
        w.texts["txtPNo"] = no;
        w.texts["txtPName"] = name;
        w.texts["txtPX"] = X;
        w.texts["txtPY"] = Y;
    }

    FakeCalcWindow w;
    PrepcalcState state;
};

TEST_F(RegistrationTest, OnePointIsStoredAsShownWithCodeTwelveAndRaisesTheLastNumber)
{
    one("25", "  K-7 ", "  1 234.567891", "-5.000");
    const auto written = T::Register(w, state);
    ASSERT_EQ(written.size(), 1u);
    const auto r = stored(25);
    EXPECT_EQ(text::trimmed(r.Name), "K-7");
    EXPECT_DOUBLE_EQ(r.X, 1234.567891);
    EXPECT_DOUBLE_EQ(r.Y, -5);
    EXPECT_EQ(r.H, 0);
    EXPECT_EQ(r.Code, 12);
    EXPECT_EQ(storedLast(), 25);
    EXPECT_EQ(site::gs().TrvLastNo, 25);
    EXPECT_EQ(site::gs().AbortFlag, 0);

    // A blank name is stored as the number; a number below the last replaces that point
    // and leaves the last number.
    one("12", "   ");
    EXPECT_EQ(T::Register(w, state).at(0).Name, "12");
    EXPECT_EQ(text::trimmed(stored(12).Name), "12");
    EXPECT_EQ(storedLast(), 25);
}

TEST_F(RegistrationTest, TheLastNumberAnotherProgramStoredMeanwhileIsNeverLowered)
{
    {
        // The inner block ends the life of this file object before `Register` opens the file
        // itself.
        auto file = site::TrvFile::openCurrent();
        file.setLastNo(50);   // the point-file program registered up to 50
        file.flush();
    }
    // Memory still says 10 while the file says 50. Judged by memory alone, 25 would be a new
    // highest number and would lower the file's 50, so the file's own number has to be taken into
    // account, and memory then follows it.
    ASSERT_EQ(site::gs().TrvLastNo, 10);
    one("25", "A");
    T::Register(w, state);
    EXPECT_EQ(storedLast(), 50);
    EXPECT_EQ(site::gs().TrvLastNo, 50);
}

TEST_F(RegistrationTest, ANumberPastTheCapacityIsToldAndStopsTheWindow)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", "登録点数をオーバーしました。 Max = 999");
    one("1000", "X");
    // 1000 is one past what 999 allows: nothing is returned, the flag goes to 1 and the last
    // number stays 10.
    EXPECT_TRUE(T::Register(w, state).empty());
    EXPECT_EQ(dialogs->records().at(0).icon, Icon::Critical);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(storedLast(), 10);
}

TEST_F(RegistrationTest, TwoPointsAreStoredEachOnlyWithANumberAboveZero)
{
    state.CalcKind = 15;
    // An empty number skips this point although its name and X are filled in, so the single record
    // returned is the second point.
    w.texts["txtPNo1"] = "";
    w.texts["txtPName1"] = "L1";
    w.texts["txtPX1"] = "1";
    w.texts["txtPNo2"] = "31";
    w.texts["txtPName2"] = "";
    w.texts["txtPX2"] = "3";
    w.texts["txtPY2"] = "4";
    const auto written = T::Register(w, state);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].No, 31);
    EXPECT_EQ(text::trimmed(stored(31).Name), "31");
    EXPECT_EQ(stored(31).Code, 12);
    EXPECT_EQ(storedLast(), 31);

    // The first past the capacity: the box, and the second is not written either.
    w.texts["txtPNo1"] = "1000";
    w.texts["txtPNo2"] = "40";
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", "登録点数をオーバーしました。 Max = 999");
    EXPECT_TRUE(T::Register(w, state).empty());
    EXPECT_TRUE(stored(40).empty());
    EXPECT_EQ(site::gs().AbortFlag, 1);
}

TEST_F(RegistrationTest, KindsWithoutRegistrationWriteNothing)
{
    one("25", "A");
    // `txtPNo` holds a usable number throughout, so the kind alone keeps `Register` from writing.
    // Kind 17 is among them because its points go through `RegisterList`.
    for (int kind : {2, 11, 17, 22, 23}) {
        state.CalcKind = static_cast<int16_t>(kind);
        EXPECT_TRUE(T::Register(w, state).empty()) << kind;
    }
    EXPECT_TRUE(stored(25).empty());
}

TEST_F(RegistrationTest, AMissingPointFileShowsTheCommonErrorBox)
{
    // The fixture's file is removed so that opening it fails. `Register` has to turn that into the
    // box, an empty result and the flag, with no exception reaching its caller.
    std::filesystem::remove(sitePath("Trvxyz.sav"));
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰが発生しました。"));
    one("25", "A");
    EXPECT_TRUE(T::Register(w, state).empty());
    EXPECT_EQ(site::gs().AbortFlag, 1);
}

TEST_F(RegistrationTest, AListTakesConsecutiveNumbersAndNamesCountedOn)
{
    state.CalcKind = 17;
    const std::vector<calc::PlanePoint> points{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    w.texts["txtPNo"] = "100";
    w.texts["txtPName"] = "P10";
    const auto written = TP::RegisterList(w, state, points);
    ASSERT_EQ(written.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const auto r = stored(100 + i);
        // Counting on from P10 gives P10 to P14 for numbers 100 to 104. List points carry code 11,
        // where single points carry 12.
        EXPECT_EQ(text::trimmed(r.Name), "P1" + std::to_string(i));
        EXPECT_EQ(r.Code, 11);
        EXPECT_DOUBLE_EQ(r.X, i + 1);
    }
    // This holds the last name given, P14, not the one after it.
    EXPECT_EQ(state.NextPointName, "P14");
    EXPECT_EQ(storedLast(), 104);

    // A name without a digit names every point alike.
    w.texts["txtPNo"] = "200";
    w.texts["txtPName"] = "A";
    TP::RegisterList(w, state, {{1, 1}, {2, 2}});
    EXPECT_EQ(text::trimmed(stored(201).Name), "A");

    // Past the capacity: the points before it stay written.
    w.texts["txtPNo"] = "998";
    w.texts["txtPName"] = "";
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", "登録点数をオーバーしました。 Max = 999");
    // Numbers 998 and 999 fit, and the third point would need 1000. The two already written are
    // returned and kept, each named by its number because the name box is blank.
    EXPECT_EQ(TP::RegisterList(w, state, points).size(), 2u);
    EXPECT_EQ(text::trimmed(stored(998).Name), "998");
    EXPECT_EQ(text::trimmed(stored(999).Name), "999");
    EXPECT_EQ(storedLast(), 999);
    EXPECT_EQ(site::gs().AbortFlag, 1);

    // Only the list kinds register a list.
    state.CalcKind = 7;
    // The refusal above left the flag at 1. It is cleared so that the empty result below can be
    // put down to the kind.
    site::gs().AbortFlag = 0;
    w.texts["txtPNo"] = "300";
    EXPECT_TRUE(TP::RegisterList(w, state, points).empty());
}

}  // namespace
}  // namespace zv::prepcalc
