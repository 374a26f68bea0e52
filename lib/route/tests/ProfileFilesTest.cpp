// The longitudinal survey files: the observation file's layout and numbering, its end line
// and the append step, a hand-typed file read back, the levelling data's station codes and
// run flags, and the fields and pile value of the result rows.
#include "LongitudinalSurveys.h"
#include "route/ProfileFiles.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zv::route {
namespace {

using ::testing::ElementsAre;
using zv::testing_support::putBytes;
using zv::testing_support::TempFolder;

using zv::testing_support::crlf;

TEST(IndiprofileDataFile, AFileWithoutRoutesHoldsFourLines)
{
    TempFolder folder;
    writeIndiprofileData(folder.path(), {"作業", {}, false, std::nullopt});
    // With no routes the writer still puts out a separator numbered 0, so the end line gets number
    // 1. Reading that separator with no route after it sets blankRoute.
    EXPECT_THAT(text::readLines(folder.path() / kIndiprofileDataFile),
                ElementsAre(kIndiprofileBanner, "作業名 ： 作業", indiBlankRow(0), "    1,,,,,,,,,,,,,,,*** DATA END ***,"));
    EXPECT_TRUE(readIndiprofileData(folder.path()).blankRoute);
}

TEST(IndiprofileDataFile, ARouteBlockIsNumberedFromItsSeparatorAndCutToItsWidths)
{
    TempFolder folder;
    IndiRoute r;
    r.name = "路線名が十文字を超える長さ";
    r.rows = {{"T1", "視準点の名前が十三文字を超える", "", 12.3456, 89.5959, 1.5, 123.4567, "杭高記号が九文字を超える"}};
    writeIndiprofileData(folder.path(), {"作業", {r}, false, std::nullopt});
    const auto lines = text::readLines(folder.path() / kIndiprofileDataFile);
    // Two unnumbered heading lines, then numbers 0 to 5: separator, route, weather, column titles,
    // the single observation row and the end line.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], "    0,,,,,,,,,");
    EXPECT_EQ(lines[3].substr(0, 7), "    1, ");
    // Widths count characters, while substr counts bytes: ten characters of three UTF-8 bytes
    // each, plus the comma and blank, make 32.
    EXPECT_EQ(lines[3].substr(7, 32), "路線名が十文字を超え, ");  // 10 characters
    EXPECT_EQ(lines[4].substr(0, 5), "    2");
    EXPECT_EQ(lines[5].substr(0, 5), "    3");
    // The target is cut to 13 characters and the pile mark to 9. Angles keep four decimals, target
    // height and slope distance three, so 123.4567 is stored as 123.457.
    EXPECT_EQ(lines[6], "    4, T1        , 視準点の名前が十三文字を超,          ,   12.3456,   89.5959,     1.500,   123.457,"
                        " 杭高記号が九文字を,");
    EXPECT_EQ(lines[7], "    5,,,,,,,,,,,,,,,*** DATA END ***,");
    const auto back = readIndiprofileDataStrict(folder.path());
    ASSERT_EQ(back.routes.size(), 1u);
    EXPECT_EQ(back.routes[0].name, "路線名が十文字を超え");
    EXPECT_EQ(back.routes[0].rows[0].target, "視準点の名前が十三文字を超");
    // What was cut or rounded on writing is gone: the reader returns the stored 123.457, not the
    // 123.4567 that was passed in.
    EXPECT_EQ(back.routes[0].rows[0].slope, 123.457);
}

TEST(IndiprofileDataFile, AHandTypedFileReadsItemByItem)
{
    TempFolder folder;
    // The padding differs from field to field as in typed text. Fields come back trimmed at both
    // ends, but blanks inside them stay, as in "1013 hPa".
    putBytes(folder.path() / kIndiprofileDataFile,
             crlf({kIndiprofileBanner, "作業名 ：   手入力の作業  ",
                   "    0,,,,,,,,,",
                   "    1, 第1路線    , 2026/12/01   ,ＴＳ機    ,12345     ,山田      ,",
                   "    2, 晴れ      , 弱        ,20℃      ,1013 hPa  ,0         ,",
                   "    3, 器械点    , 視準点       ,  追加距離,    水平角,    鉛直角,    目標高,   斜距離 ,杭高or記号,",
                   "    4, T1        , BM1          ,          ,  180.0000,   90.0000,     1.500,    50.000,          ,",
                   "    5,           , No.0         ,     0.000,    0.1020,   89.3040,     1.500,    20.000, 0.150    ,",
                   "    6,           ,              ,          ,          ,          ,          ,          ,          ,",
                   "    7,,,,,,,,,",
                   "    8,           ,              ,          ,          ,          ,",
                   "    9,,,,,,,,,,,,,,,*** DATA END ***,"}) +
                 "\r\n");
    const auto d = readIndiprofileDataStrict(folder.path());
    EXPECT_EQ(d.workName, "手入力の作業");
    ASSERT_EQ(d.routes.size(), 1u);  // the second route line has no name: reading ends there
    EXPECT_TRUE(d.blankRoute);
    const IndiRoute& r = d.routes[0];
    EXPECT_EQ(r.name, "第1路線");
    EXPECT_EQ(r.observer, "山田");
    EXPECT_EQ(r.pressure, "1013 hPa");
    // The all-blank row 6 counts as a row of the route; it is kept because it marks the end of an
    // instrument setup.
    ASSERT_EQ(r.rows.size(), 3u);
    EXPECT_EQ(r.rows[1].station, "");
    // The added distance is held as text, so a typed "0.000" stays distinct from an empty field.
    EXPECT_EQ(r.rows[1].addedText, "0.000");
    // Angles come back as the number typed, here 0.1020, with no conversion of units.
    EXPECT_EQ(r.rows[1].horizontal, 0.1020);
    EXPECT_EQ(r.rows[1].zenith, 89.3040);
    EXPECT_EQ(r.rows[1].remark, "0.150");
    EXPECT_FALSE(r.rows[1].endsSetup());
    EXPECT_TRUE(r.rows[2].endsSetup());
}

TEST(IndiprofileDataFile, TheAppendStepDropsTheEndLineAndAllAfterIt)
{
    TempFolder folder;
    const auto file = folder.path() / kIndiprofileDataFile;
    putBytes(file, crlf({kIndiprofileBanner, "作業名 ： 作業", indiBlankRow(7), indiEndLine(8), "after"}));
    EXPECT_TRUE(removeIndiprofileEndLine(folder.path()));
    // The blank row before the end line must survive the cut; only the end line and the text
    // behind it go.
    EXPECT_THAT(text::readLines(file), ElementsAre(kIndiprofileBanner, "作業名 ： 作業", indiBlankRow(7)));
    // Without an end line the file stays whole; a number of six columns hides the end text.
    putBytes(file, crlf({kIndiprofileBanner, "作業名 ： 作業", " 12345,,,,,,,,,,,,,,,*** DATA END ***,"}));
    // False tells the caller that nothing was removed. The number field is five columns wide, so
    // the sixth digit column shifts the end text out of its place.
    EXPECT_FALSE(removeIndiprofileEndLine(folder.path()));
    EXPECT_EQ(text::readLines(file).size(), 3u);
}

TEST(RoadprofileDataFile, StationCodesRunFlagsAndTheEndOfTheData)
{
    TempFolder folder;
    testing::LevelFile f;
    // Block 7 runs from BM1 to BM2 with their heights. Each run opens with its flag, and a blank
    // row closes it.
    f.block(7, "BM1", 10.0, "BM2", 11.0).run(1);
    f.row("No.1", "TG", 20, 0, 1.2).row("", "  ", 5, 0, 1.1).row("BM 1", "  ", 0, 1.5, 0).blankRow();
    // A row whose distance is minus its fore sight (the three add up to 0) does not end
    // the run: only a row with all three numbers blank does.
    f.run(2).row("BM2", "  ", 0, 0, 0.001).row("X", " T", -1.2, 0, 1.2).blankRow();
    // Flag 0 opens no run: the block ends with an empty run list and 0 as its last flag.
    f.block(8, "A", 0, "B", 0).run(0).end();
    f.write(folder.path());
    const auto d = readRoadprofileDataStrict(folder.path());
    EXPECT_EQ(d.workName, "直接作業");
    EXPECT_EQ(d.routeName, "県道１号");
    ASSERT_EQ(d.blocks.size(), 2u);
    const LevelBlock& b = d.blocks[0];
    EXPECT_EQ(b.routeNo, 7);
    EXPECT_EQ(b.endName, "BM2");
    EXPECT_EQ(b.endHeight, 11.0);
    ASSERT_EQ(b.runs.size(), 2u);
    ASSERT_EQ(b.runs[0].rows.size(), 3u);
    EXPECT_EQ(b.runs[0].rows[0].name(), "No.1");
    // The code is two columns wide and keeps its blanks, so "TG", " T" and "  " stay distinct. The
    // name is trimmed, yet an inner blank as in "BM 1" is not taken for the start of the code.
    EXPECT_EQ(b.runs[0].rows[0].code(), "TG");
    EXPECT_EQ(b.runs[0].rows[1].name(), "");
    EXPECT_EQ(b.runs[0].rows[1].code(), "  ");
    EXPECT_EQ(b.runs[0].rows[2].name(), "BM 1");
    EXPECT_EQ(b.runs[1].flag, 2);
    ASSERT_EQ(b.runs[1].rows.size(), 2u);
    EXPECT_EQ(b.runs[1].rows[1].code(), " T");
    EXPECT_TRUE(d.blocks[1].runs.empty());
    EXPECT_EQ(d.blocks[1].lastFlag, 0);
}

TEST(ProfileResultRows, BlankFieldsKeepTheirWidthAndThePileValueFollowsItsOrder)
{
    // Name, added distance, ground and pile take 15, 12, 11 and 11 columns. A missing value leaves
    // its blanks in place, so the commas after it do not move.
    EXPECT_EQ(kekkaSavRow("No.1", 0.0, std::nullopt, 10.5), "No.1           ,       0.000,           ,     10.500,");
    // Here the 15 columns count a kanji or kana as two. Seven of them fill 14, the eighth would be
    // split, so a blank takes the last column. 9.876 is rounded to two decimals.
    EXPECT_EQ(jyudanRow("名前が十五桁を超えるとき", std::nullopt, 9.876, std::nullopt, "ｺﾝｸﾘｰﾄ"),
              "名前が十五桁を ,            ,       9.88,           ,ｺﾝｸﾘｰﾄ");
    struct Case {
        double forward, back, mean;
        std::optional<double> pile;
    };
    // The mean wins when it is not 0; otherwise the one direction that has a value is used. 0
    // stands for "no value", so three zeros give nullopt, while the negative case shows that the
    // test is for nonzero and not for greater than zero.
    for (const Case& c : {Case{10.1, 10.3, 10.2, 10.2}, Case{10.1, 0, 0, 10.1}, Case{0, 10.3, 0, 10.3},
                          Case{-0.4, -0.6, -0.5, -0.5}, Case{0, 0, 0, std::nullopt}}) {
        EXPECT_EQ(chosenPile(c.forward, c.back, c.mean), c.pile) << c.forward << " " << c.back;
    }
}

TEST(ProfileResultRows, ResultFilesReadBackWithTheirHead)
{
    TempFolder folder;
    // A file that does not exist gives an empty optional and no exception, so callers can tell "no
    // results yet" from a damaged file, which throws.
    EXPECT_FALSE(readProfileResults(folder.path(), kIndiprofileKekkaFile));
    putBytes(folder.path() / kIndiprofileKekkaFile,
             crlf({"作業", kekkaSavRow("No.1", 20.0, 10.25, 10.4), kekkaSavRow("", 35.0, std::nullopt, std::nullopt)}));
    const auto r = readProfileResults(folder.path(), kIndiprofileKekkaFile);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->head, "作業");
    ASSERT_EQ(r->rows.size(), 2u);
    EXPECT_EQ(r->rows[0].ground, 10.25);
    EXPECT_EQ(r->rows[1].name, "");
    // A blank pile field reads back as 0 and not as a missing value, matching chosenPile, where 0
    // means no value.
    EXPECT_EQ(r->rows[1].pile, 0);
}

// The description of the RuntimeError `f` raises ("" when none).
template <typename F>
std::string refusal(F&& f)
{
    // Other exception types pass through and fail the test. An empty result cannot match the
    // expected message start, so a read that wrongly succeeds is noticed too.
    try {
        f();
    } catch (const text::RuntimeError& e) {
        return e.description();
    }
    return {};
}

TEST(ProfileResultRows, ACutRowIsRefusedNamingItsLineAndCrOnlyLineEndsReadEveryRow)
{
    TempFolder folder;
    const auto file = folder.path() / kRoadprofileKekkaFile;
    const std::string no0 = kekkaSavRow("No.0", 0.0, 10.35, 10.5), no1 = kekkaSavRow("No.1", 20.0, 11.25, 11.4);
    const struct {
        const char* what;
        std::string bytes;
    } cut[] = {
        {"inside the name", crlf({"路線", no0}) + "No."},
        {"after the chainage", crlf({"路線", no0}) + text::toCp932(no1.substr(0, no1.find(',', 16) + 1))},
        {"inside the pile height", crlf({"路線", no0}) + text::toCp932(no1.substr(0, no1.size() - 3))},
        {"ground NaN", crlf({"路線", no0, "No.1           ,      20.000,        NaN,     11.400,"})},
        {"pile 1.#QNAN", crlf({"路線", no0, "No.1           ,      20.000,      11.25,    1.#QNAN,"})},
    };
    // The name ends at column 15, so searching for a comma from 16 finds the one after the
    // chainage. The pile case loses only "00,": what remains still spells 11.4, so parsing the
    // number alone would not reveal the cut.
    for (const auto& c : cut) {
        SCOPED_TRACE(c.what);
        putBytes(file, c.bytes);
        // rfind with position 0 matches only at the start, which pins the file name and line
        // number but leaves the rest of the message free.
        EXPECT_EQ(refusal([&] { readProfileResults(folder.path(), kRoadprofileKekkaFile); })
                      .rfind("RoadprofileKekka.sav の 3 行目を読めません。", 0),
                  0u);
    }
    // With bare CR line ends, splitting at LF alone would see one long line; both rows must still
    // come back.
    putBytes(file, text::toCp932("路線\r" + no0 + "\r" + no1 + "\r"));
    const auto r = readProfileResults(folder.path(), kRoadprofileKekkaFile);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->head, "路線");
    ASSERT_EQ(r->rows.size(), 2u);
    EXPECT_EQ(r->rows[1].name, "No.1");
    EXPECT_EQ(r->rows[1].added, 20.0);
    EXPECT_EQ(r->rows[1].ground, 11.25);
}

TEST(IndiprofileDataFile, AFileEndingInsideARouteOrWithAnOverlongNameIsAFaultNamingTheLine)
{
    TempFolder folder;
    IndiprofileData data;
    data.workName = "作業";
    data.routes = {testing::closingRoute()};
    writeIndiprofileData(folder.path(), data);
    std::vector<std::string> lines = text::readLines(folder.path() / kIndiprofileDataFile);
    ASSERT_GT(lines.size(), 8u);
    // A zero-based index, with 0 meaning "not found yet". The line numbers in the messages count
    // from 1, so this row is line firstRow + 1.
    std::size_t firstRow = 0;   // the first observation row, after the column titles
    for (std::size_t i = 0; i < lines.size() && !firstRow; ++i)
        if (lines[i].find("器械点") != std::string::npos)
            firstRow = i + 1;
    ASSERT_LT(firstRow, lines.size());
    std::vector<std::string> withoutEnd(lines.begin(), lines.end() - 1);
    std::vector<std::string> cutRow(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(firstRow + 1));
    // After four steps `at` lies just past the fourth comma. Resizing to at - 1 drops that comma
    // too, leaving number, station, target and added distance without a closing separator.
    std::size_t at = 0;
    for (int k = 0; k < 4; ++k)
        at = cutRow.back().find(',', at) + 1;
    cutRow.back().resize(at - 1);
    // Cut after the route's header, before its weather line and column titles.
    std::vector<std::string> cutHeader(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(firstRow - 2));
    // A target name longer than any field of the layout (a line of another file pasted in).
    std::vector<std::string> longName = lines;
    // The insertion point is just past the second comma, where the target field begins; all the
    // other fields and their commas stay intact.
    longName[firstRow].insert(longName[firstRow].find(',', longName[firstRow].find(',') + 1) + 1, std::string(1001, 'A'));
    // For a file that stops early the expected line is the last one present, not the one that
    // should have followed; for the overlong name it is the row holding it.
    const struct {
        const char* what;
        std::vector<std::string> lines;
        std::size_t line;
    } cases[] = {{"without its end line", withoutEnd, withoutEnd.size()},
                 {"cut inside a row", cutRow, firstRow + 1},
                 {"cut after the route's header", cutHeader, firstRow - 2},
                 {"cut inside the heading", {lines.front()}, 1},
                 {"a target name of 1001 bytes", longName, firstRow + 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        putBytes(folder.path() / kIndiprofileDataFile, crlf(c.lines));
        // The plain reader reports damage in `fault` and still returns its data, while the strict
        // one throws on the same file.
        const IndiprofileData d = readIndiprofileData(folder.path());
        ASSERT_TRUE(d.fault);
        EXPECT_EQ(std::string(d.fault->description()).rfind("IndiprofileData.dat の " + std::to_string(c.line) + " 行目を読めません。", 0), 0u)
            << d.fault->description();
        EXPECT_THROW(readIndiprofileDataStrict(folder.path()), text::RuntimeError);
    }
}

}  // namespace
}  // namespace zv::route
