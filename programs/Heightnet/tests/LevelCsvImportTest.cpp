#include "bas_Level_CSVData.h"
#include "control/files/LevelDataFile.h"
#include "HeightnetFixture.h"
#include "HostileFiles.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace zv::heightnet::testing {
namespace {

using ::testing::HasSubstr;
using ui::testing::ScopedDialogs;

// One CSV line of 16 fields, the given columns filled.
std::string csvLine(const std::map<int, std::string>& cells)
{
    std::string s;
    for (int c = 1; c <= 16; ++c) {
        if (c > 1)
            s += ",";
        if (auto it = cells.find(c); it != cells.end())
            s += it->second;
    }
    return s;
}

std::vector<std::string> titles() { return {"水準測量観測成果表", "", "観測者,,,月日,測点,距離", "", ""}; }

// A route of three points: the route line, then each point with its values line; the
// end point's values line is empty.
void addRoute(std::vector<std::string>& lines, const std::string& cell, const std::string& first)
{
    lines.push_back(csvLine({{4, "2019"}, {5, cell}, {16, "0"}}));
    lines.push_back(csvLine({{5, first}, {16, "1"}}));
    lines.push_back(csvLine({{1, "山田"}, {4, "8.06"}, {6, "0.512"}, {8, "1.2345"}, {9, "-1.2349"}, {11, "0.3"},
                             {13, "3504.6"}, {14, "2010.0801"}, {15, "1.2000"}}));
    lines.push_back(csvLine({{5, first + "-1"}, {16, "2"}}));
    lines.push_back(csvLine({{1, "鈴木"}, {4, "8.07"}, {6, "0.300"}, {8, "0.1230"}, {9, "-0.1234"}, {11, "0.1"},
                             {13, "0.00005"}, {14, "2010.0802"}, {15, "-0.4000"}}));
    lines.push_back(csvLine({{5, "J1"}, {16, "3"}}));
    lines.push_back(csvLine({}));
}

class LevelCsvImportTest : public HeightnetTest {
protected:
    std::string writeCsv(const std::vector<std::string>& body)
    {
        auto lines = titles();
        lines.insert(lines.end(), body.begin(), body.end());
        text::atomicWriteLines(tempPath("obs.csv"), lines);
        return tempPath("obs.csv").string();
    }
    // Imports `csv` into data of 2 lines as the window does: refused with an error box
    // holding `refusal`, the data left as they were, or (for "") imported up to line 12.
    // True when it imported.
    bool importExpecting(const std::string& csv, int kind, const char* refusal)
    {
        const std::string before = testing_support::fileBytes(sitePath(control::kLevelDataFile));
        int lineNo = 2;
        {
            ScopedDialogs dialogs;
            if (*refusal)
                dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ", HasSubstr(refusal));
            else
                dialogs->expectMessage(ui::Answer::OK, "観測データ作成", "ＣＳＶデータより観測データが作成されました。");
            bas_Level_CSVData::ImportCsv(lineNo, csv, kind, state);
            dialogs->verifyAllUsed();
        }
        if (*refusal) {
            EXPECT_EQ(site::gs().AbortFlag, 1);
            EXPECT_EQ(lineNo, 2);
            EXPECT_EQ(testing_support::fileBytes(sitePath(control::kLevelDataFile)), before);
            return false;
        }
        EXPECT_EQ(site::gs().AbortFlag, 0);
        EXPECT_EQ(lineNo, 12);
        return true;
    }
    std::vector<std::string> twoRoutes()
    {
        std::vector<std::string> body;
        addRoute(body, "(1)", "BM1");
        addRoute(body, "(12)", "J1");
        return body;
    }
};

TEST_F(LevelCsvImportTest, TwoRoutesOfThreePointsGiveTwoBlocksOfFiveLines)
{
    const auto r = bas_Level_CSVData::readCsvRoutes(writeCsv(twoRoutes()), 3, 20);
    ASSERT_EQ(r.lines.size(), 2u * (2 + 3));
    EXPECT_DOUBLE_EQ(r.csvYear, 2019);
    EXPECT_EQ(r.lines[0], "   20, 1,路線");
    EXPECT_EQ(r.lines[1], control::levelColumnTitleLine(21));
    EXPECT_EQ(r.lines[2], control::levelSectionLine(22, {"2019.0806", "BM1", "   0.512", "    1.2345", "    1.2349",
                                                         "   0.3", " 3504.6", " 2010.0801", "    1.2000", "山田"}));
    // The second run's −(−0.1234) is printed positive; a latitude below 0.0001 is blank.
    EXPECT_EQ(r.lines[3].substr(37, 10), "    0.1230");
    EXPECT_EQ(r.lines[3].substr(48, 10), "    0.1234");
    EXPECT_EQ(r.lines[3].substr(58, 16), ",   0.1,       ,");
    EXPECT_EQ(r.lines[4], control::levelEndPointLine(24, "J1"));
    EXPECT_EQ(r.lines[5], "   25, 12,路線");
}

TEST_F(LevelCsvImportTest, KindsOneAndTwoLeaveTheirFieldsBlankButKeepTheDate)
{
    const std::string csv = writeCsv(twoRoutes());
    const auto k1 = bas_Level_CSVData::readCsvRoutes(csv, 1, 1);
    EXPECT_EQ(k1.lines[2], control::levelSectionLine(3, {"2019.0806", "BM1", "0.512", "1.2345", "1.2349", "", "", "",
                                                         "", "山田"}));
    const auto k2 = bas_Level_CSVData::readCsvRoutes(csv, 2, 1);
    EXPECT_EQ(k2.lines[2], control::levelSectionLine(3, {"2019.0806", "BM1", "0.512", "1.2345", "1.2349", "0.3",
                                                         "3504.6", "", "", "山田"}));
}

TEST_F(LevelCsvImportTest, RouteCellsGiveTheirNames)
{
    struct Case {
        const char* cell;
        const char* name;
    } cases[] = {{"(12)", "12"}, {" (A1) ", "A1"}, {"7", "7"}, {"B2)", "B2"}, {"（３）", "（３）"}, {"()", "()"}};
    for (const auto& c : cases)
        EXPECT_EQ(bas_Level_CSVData::routeNameOfCell(c.cell), c.name) << c.cell;
}

TEST_F(LevelCsvImportTest, BrokenFilesRaise)
{
    auto body = twoRoutes();
    body[2] = csvLine({{1, "山田"}, {4, "8.06"}, {6, "abc"}});
    EXPECT_EQ(testing_support::errorNumberOf([&] { bas_Level_CSVData::readCsvRoutes(writeCsv(body), 1, 1); }),
              text::err::TypeMismatch);
    body = twoRoutes();
    body.resize(6);  // ends right after a point line, before its values line
    testing_support::expectRefusedNamingLine([&] { bas_Level_CSVData::readCsvRoutes(writeCsv(body), 1, 1); },
                                             "obs.csv", 11, "（観測値の行の途中でファイルが終わっています）");
    EXPECT_EQ(testing_support::errorNumberOf([&] { bas_Level_CSVData::readCsvRoutes(tempPath("none.csv"), 1, 1); }),
              text::err::FileNotFound);
}

TEST_F(LevelCsvImportTest, ImportAppendsEverythingOrNothing)
{
    control::appendLevelData(siteFolder(), {"first"});
    int lineNo = 9;
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "観測データ作成", "ＣＳＶデータより観測データが作成されました。");
        bas_Level_CSVData::ImportCsv(lineNo, writeCsv(twoRoutes()), 2, state);
    }
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_EQ(lineNo, 19);
    EXPECT_EQ(dataLines().size(), 11u);
    EXPECT_DOUBLE_EQ(state.CsvYear, 2019);

    auto body = twoRoutes();
    body[9] = csvLine({{1, "x"}, {4, "8.06"}, {8, "1..2"}});  // the second route's first values
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ", HasSubstr("13"));
        bas_Level_CSVData::ImportCsv(lineNo, writeCsv(body), 2, state);
    }
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(lineNo, 19);
    EXPECT_EQ(dataLines().size(), 11u);  // not the first route alone
}

// Dates the levelling data's reader refuses are refused by the import already, in the
// common box naming the CSV file and the values line, and the data stay byte for byte;
// dates the calendar holds (29 February of a leap year, an old date not written at the
// data kind) import.
TEST_F(LevelCsvImportTest, DatesTheDataCannotHoldAreRefusedNamingTheLine)
{
    const struct Case {
        const char* what;
        const char* year;       // the route line's year cell
        const char* monthDay;   // the first point's values
        const char* oldDate;
        int kind;
        const char* refusal;    // "" when it imports
    } cases[] = {
        {"month 13", "2019", "13.06", "2010.0801", 3, "obs.csv の 8 行目を読めません。（測点 BM1 の観測日「2019.1306」が読めません）"},
        {"30 February", "2019", "2.30", "2010.0801", 1, "obs.csv の 8 行目を読めません。（測点 BM1 の観測日「2019.0230」が読めません）"},
        {"29 February of a common year", "2019", "2.29", "2010.0801", 2,
         "obs.csv の 8 行目を読めません。（測点 BM1 の観測日「2019.0229」が読めません）"},
        {"29 February of a leap year", "2020", "2.29", "2010.0801", 3, ""},
        {"day 0", "2019", "8.00", "2010.0801", 1, "obs.csv の 8 行目を読めません。（測点 BM1 の観測日「2019.0800」が読めません）"},
        {"workbook without its year", "", "8.06", "2010.0801", 1,
         "obs.csv の 8 行目を読めません。（測点 BM1 の観測日「0.0806」が読めません）"},
        {"old date of month 13", "2019", "8.06", "2010.1301", 3,
         "obs.csv の 8 行目を読めません。（測点 BM1 の旧観測日「2010.1301」が読めません）"},
        {"old date of month 13 where the kind writes none", "2019", "8.06", "2010.1301", 2, ""},
    };
    control::appendLevelData(siteFolder(), {"first"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto body = twoRoutes();
        body[0] = csvLine({{4, c.year}, {5, "(1)"}, {16, "0"}});
        body[2] = csvLine({{1, "山田"}, {4, c.monthDay}, {6, "0.512"}, {8, "1.2345"}, {9, "-1.2349"}, {11, "0.3"},
                           {13, "3504.6"}, {14, c.oldDate}, {15, "1.2000"}});
        const std::string csv = writeCsv(body);
        importExpecting(csv, c.kind, c.refusal);
    }
}

// A value of the sheet wider than its column of the levelling data would be cut to other
// digits, and a name holding a comma (a quoted cell) would shift the fields after it: the
// import is refused naming the line, the point and the field, and the data stay as they
// were. The widest values the columns hold import.
TEST_F(LevelCsvImportTest, ValuesTheDataCannotHoldAreRefusedNamingThePoint)
{
    const struct Case {
        const char* what;
        const char* name;       // the first point's cell
        const char* distance;
        const char* dh1;
        const char* refusal;    // "" when it imports
    } cases[] = {
        {"widest values", "BM1", "9999.999", "-9999.9999", ""},
        {"distance of 5 digits", "BM1", "12345.678", "1.2345",
         "obs.csv の 8 行目、測点「BM1」の距離が大きすぎて 8 桁の欄に書けません。"},
        {"height difference of 6 digits", "BM1", "0.512", "123456.7891",
         "obs.csv の 8 行目、測点「BM1」の比高（1）が大きすぎて 10 桁の欄に書けません。"},
        {"name with a comma", "\"B,M1\"", "0.512", "1.2345",
         "obs.csv の 7 行目の測点名「B,M1」にカンマ、引用符か改行があり、読み返すと項目がずれるので書けません。"},
    };
    control::appendLevelData(siteFolder(), {"first"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto body = twoRoutes();
        body[1] = csvLine({{5, c.name}, {16, "1"}});
        body[2] = csvLine({{1, "山田"}, {4, "8.06"}, {6, c.distance}, {8, c.dh1}, {9, "-1.2349"}, {11, "0.3"},
                           {13, "3504.6"}, {14, "2010.0801"}, {15, "1.2000"}});
        const std::string csv = writeCsv(body);
        if (!importExpecting(csv, 3, c.refusal))
            continue;
        // Each fills its column whole.
        const std::string after = testing_support::fileBytes(sitePath(control::kLevelDataFile));
        EXPECT_THAT(after, HasSubstr(std::string(",") + c.distance + ","));
        EXPECT_THAT(after, HasSubstr(std::string(",") + c.dh1 + ","));
    }
}

// Data closed by an editor before, gone on with: a refused file leaves them byte for byte
// with their end line; a sound one takes the end line's place.
TEST_F(LevelCsvImportTest, ImportIntoClosedDataKeepsThemWholeUntilItsRoutesAreIn)
{
    control::appendLevelData(siteFolder(), {"known", control::levelEndLine(2)});
    const std::string closed = testing_support::fileBytes(sitePath(control::kLevelDataFile));
    int lineNo = 1;
    auto body = twoRoutes();
    body[2] = csvLine({{1, "x"}, {4, "8.06"}, {8, "NaN"}});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::_);
        bas_Level_CSVData::ImportCsv(lineNo, writeCsv(body), 1, state, true);
    }
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(testing_support::fileBytes(sitePath(control::kLevelDataFile)), closed);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "観測データ作成", "ＣＳＶデータより観測データが作成されました。");
        bas_Level_CSVData::ImportCsv(lineNo, writeCsv(twoRoutes()), 1, state, true);
    }
    const auto lines = dataLines();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "known");
    EXPECT_EQ(lines[1], "    1, 1,路線");
    EXPECT_EQ(lineNo, 11);
}

// The observation result workbook filled in LibreOffice and saved as CSV (Shift-JIS): its
// layout is the one the import reads.
TEST_F(LevelCsvImportTest, ExportOfTheResultWorkbookImports)
{
    const auto r = bas_Level_CSVData::readCsvRoutes(ZV_HEIGHTNET_TESTS "/ResultTableSample.csv", 3, 1);
    ASSERT_EQ(r.lines.size(), 9u);
    EXPECT_EQ(r.lines[0], "    1, 1,路線");
    EXPECT_EQ(r.lines[2], control::levelSectionLine(3, {"2019.0806", "BM1", "0.512", "1.2345", "1.2349", "0.3",
                                                        "3504.6", "2010.0801", "1.2000", "山田"}));
    EXPECT_EQ(r.lines[3], control::levelSectionLine(4, {"2019.0807", "1-1", "0.300", "0.1230", "0.1234", "0.1", "",
                                                        "0.0000", "0.0000", "山田"}));
    EXPECT_EQ(r.lines[4], control::levelEndPointLine(5, "J1"));
    EXPECT_EQ(r.lines[5], "    6, 12,路線");
    EXPECT_EQ(r.lines[7].substr(6, 9), "2019.0810");
    EXPECT_EQ(r.lines[8], control::levelEndPointLine(9, "BM2"));
}

TEST_F(LevelCsvImportTest, DamagedFilesReadOrRaise)
{
    std::string good;
    auto lines = titles();
    for (const auto& l : twoRoutes())
        lines.push_back(l);
    for (const auto& l : lines)
        good += text::toCp932(l) + "\r\n";
    std::filesystem::create_directories(tempPath("csv"));
    const auto read = [&] {
        std::string s;
        for (const auto& l : bas_Level_CSVData::readCsvRoutes((tempPath("csv") / "obs.csv").string(), 3, 1).lines)
            s += l + "\n";
        return s;
    };
    testing_support::expectTextReadersSound(tempPath("csv"), {{"obs.csv", good, read, false, true}});
}

// Rows cut short, each refused at its own line: the missing cells never read as 0. A
// row of empty cells only and an empty end-point values line still read.
TEST_F(LevelCsvImportTest, CutRowsAreRefusedNamingTheLine)
{
    const auto cut = [](std::string line, size_t commas) {
        size_t at = 0;
        for (size_t i = 0; i < commas; ++i)
            at = line.find(',', at) + 1;
        return line.substr(0, at);
    };
    struct Case {
        const char* what;
        size_t row;         // in twoRoutes()
        size_t commas;      // commas left of the row
        const char* refusal;
    } cases[] = {
        {"values line without its old height difference", 2, 14,
         "obs.csv の 8 行目を読めません。（項目が 16 個のはずが 15 個です）"},
        {"values line cut after its first run", 2, 8, "obs.csv の 8 行目を読めません。（項目が 16 個のはずが 9 個です）"},
        {"point line cut before its mark", 1, 14, "obs.csv の 7 行目を読めません。（項目が 16 個のはずが 15 個です）"},
        {"route line without its mark", 7, 6, "obs.csv の 13 行目を読めません。（項目が 16 個のはずが 7 個です）"},
        {"end-point values line of a few empty cells", 6, 3,
         "obs.csv の 12 行目を読めません。（項目が 16 個のはずが 4 個です）"},
        {"empty end-point values line", 6, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto body = twoRoutes();
        body[c.row] = cut(body[c.row], c.commas);
        try {
            const auto r = bas_Level_CSVData::readCsvRoutes(writeCsv(body), 3, 1);
            EXPECT_STREQ(c.refusal, "") << "read without a word";
            EXPECT_EQ(r.lines, bas_Level_CSVData::readCsvRoutes(writeCsv(twoRoutes()), 3, 1).lines);
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::TypeMismatch);
            EXPECT_NE(std::string(c.refusal), "") << e.description();
            EXPECT_NE(e.description().find(c.refusal), std::string::npos) << e.description();
        }
    }
    auto body = twoRoutes();
    body.insert(body.begin() + 3, ",,,");   // a blank line between two points
    EXPECT_EQ(bas_Level_CSVData::readCsvRoutes(writeCsv(body), 3, 1).lines,
              bas_Level_CSVData::readCsvRoutes(writeCsv(twoRoutes()), 3, 1).lines);
    // The same blank cells ending the file: the file was cut inside a row (the route line
    // of a route that never came).
    body = twoRoutes();
    body.push_back(",,");
    testing_support::expectRefusedNamingLine([&] { bas_Level_CSVData::readCsvRoutes(writeCsv(body), 3, 1); },
                                             "obs.csv", 20, "（項目が 16 個のはずが 3 個です）");
}

}  // namespace
}  // namespace zv::heightnet::testing
