// The route cross-section drawing program on a site: its settings files, the
// intermediate SIMA file made from the route results, the sections laid out on sheets,
// and the drawing run with its refusals, each drawing read back by the audit's outside
// DXF reader.
#include "bas_Sectdrafter.h"
#include "corridor/forms/frmGR_Oudan.h"
#include "dxf/bas_DXFmk1.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "dxf/ListDrawing.h"
#include "DxfAudit.h"
#include "FaultInjection.h"
#include "frmSectdrafter.h"
#include "HostileFiles.h"
#include "route/RoadsectionResults.h"
#include "SectdrafterFrame.h"
#include "SectdrafterWindows.h"
#include "SectionDrafterSite.h"
#include "SectionDrawing.h"
#include "SectionSimaFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/LayoutCheck.h"
#include "ui/testing/ScriptedDialogs.h"
#include "ui/testing/TypedSettings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::sectdrafter {
namespace {

namespace fs = std::filesystem;
namespace set = bas_Sectdrafter;
using Lines = std::vector<std::string>;
using ui::Answer;

struct Point {
    double offset, ground, second;
    std::string code;
};
struct Station {
    std::string name;
    double ground, pileHead;
    std::vector<Point> points;
};

class SectdrafterTest : public testing_support::SectionDrafterSiteTest {
protected:
    void resetSettings() override { set::settings() = set::Settings{}; }
    std::unique_ptr<corridor::forms::SectionDrafterFrame> makeProgramFrame() override { return makeFrame(); }

    // The results file the route cross-section program writes.
    void writeResults(const std::vector<Station>& stations)
    {
        Lines lines = {"国道１号,"};
        for (const auto& st : stations) {
            lines.push_back(route::roadsectionStationLine(st.name, 0, st.ground, st.pileHead));
            for (const auto& p : st.points)
                lines.push_back(route::roadsectionPointLine(p.offset, p.ground, p.second, p.code));
            lines.push_back(route::kRoadsectionStationEnd);
        }
        lines.push_back(route::kRoadsectionEndLine);
        writeSite(route::kRoadsectionKekkaFile, lines);
    }
    static std::vector<Station> stations(int n)
    {
        std::vector<Station> out;
        for (int k = 1; k <= n; ++k)
            out.push_back({"No." + std::to_string(k), 12.34, 12.5,
                           {{-5, 12.0, 0, "ASCO"}, {0, 12.34, 12.5, ""}, {4.5, 11.8, 0, "方向杭"}}});
        return out;
    }
    std::string simaText() const { return text::fromCp932(testing_support::fileBytes(site() / SimaFileName)); }

    ui::testing::ScopedDialogs dialogs_;

private:
    testing_support::TempFolder temp_;
};

TEST_F(SectdrafterTest, NewSiteGivesTheDefaultSettingsAndSummaries)
{
    set::LoadScaleSettings();
    set::LoadLayoutSettings();
    set::LoadStationSettings();
    set::LoadTextHeightSettings();
    const auto& s = set::settings();
    EXPECT_EQ(s.HeightScale, 100);
    EXPECT_EQ(s.DistanceScale, 100);
    EXPECT_EQ(dxf::bas_Yousi_DXF_Const::sheetSummary(site::gs().Drawing.Sheet), "A1横  594㎜ × 841㎜");
    EXPECT_EQ(set::layoutSummary(s), "道路方式  縦3本 × 横2列");
    EXPECT_EQ(set::stationSummary(s), "測点=90  DL離=300  DL長=50  TH= 無し");
    EXPECT_EQ(set::textHeightSummary(s), "測点=5  GH=3  DL=5");
    // Loading makes no file.
    for (const char* f : {set::ScaleFile, set::LayoutFile, set::StationFile, set::TextHeightFile})
        EXPECT_FALSE(exists(f)) << f;
}

TEST_F(SectdrafterTest, ShortAndPartlyDamagedFilesKeepTheDefaultsOfWhatIsMissing)
{
    writeSite(set::LayoutFile, {"河川方式"});
    writeSite(set::TextHeightFile, {" 2.5 ", " 2 ", " 4 "});
    writeSite(set::StationFile, {" 120 ", "abc", " 99999 ", " 1 "});
    set::settings().SectionRows = 7;   // left over from an earlier site
    set::LoadLayoutSettings();
    set::LoadStationSettings();
    set::LoadTextHeightSettings();
    const auto& s = set::settings();
    EXPECT_EQ(set::layoutSummary(s), "河川方式  縦3本 × 横2列");
    EXPECT_EQ(set::textHeightSummary(s), "測点=2.5  GH=2  DL=4");
    EXPECT_EQ(set::stationSummary(s), "測点=120  DL離=300  DL長=50  TH= 有り");
}

TEST_F(SectdrafterTest, SavedSettingsReadBackOneValueALine)
{
    auto& s = set::settings();
    s.LayoutName = set::RiverLayout;
    s.SectionRows = 4;
    s.SectionColumns = 1;
    s.GroundTextHeight = 2.5;
    set::SaveLayoutSettings();
    set::SaveTextHeightSettings();
    EXPECT_EQ(readSite(set::LayoutFile), (Lines{"河川方式", " 4 ", " 1 "}));
    EXPECT_EQ(readSite(set::TextHeightFile), (Lines{" 5 ", " 2.5 ", " 5 "}));
    s = set::Settings{};
    set::LoadLayoutSettings();
    set::LoadTextHeightSettings();
    EXPECT_EQ(set::layoutSummary(s), "河川方式  縦4本 × 横1列");
    EXPECT_EQ(s.GroundTextHeight, 2.5);
}

TEST_F(SectdrafterTest, IntermediateFileAddsThePilesOfThePoints)
{
    writeResults({{"No.1", 10.2, 12.5, {{0, 10.2, 12.5, ""}, {-3.2, 9.8, 11.0, ""}, {2.0, 9.9, 0, "ASCO"}}}});
    EXPECT_EQ(MakeSimaFile(), 1);
    const Lines lines = readSite(SimaFileName);
    const Lines expected = {
        "G00,02,北町地区,",
        "Z00,/ 横断 /,",
        "I00,,国道１号,",
        "I01,No.1           ,       0.000,    10.200,    12.500,",
        "I02,               ,       0.000,    10.200,",
        "I02,中心杭         ,       0.000,    12.500,",
        "I02,               ,       0.000,    10.200,",
        "I02,               ,      -3.200,     9.800,",
        "I02,方向杭         ,      -3.200,    11.000,",
        "I02,               ,      -3.200,     9.800,",
        "I02,ASCO           ,       2.000,     9.900,",
        "I99,",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(SectdrafterTest, ResultsWithoutAStationGiveTheHeadAndTheEndLine)
{
    writeResults({});
    EXPECT_EQ(MakeSimaFile(), 0);
    EXPECT_EQ(readSite(SimaFileName), (Lines{"G00,02,北町地区,", "Z00,/ 横断 /,", "I00,,国道１号,", "I99,"}));
}

TEST_F(SectdrafterTest, DamagedResultsLeaveNoIntermediateFileOfAnEarlierRun)
{
    writeResults(stations(2));
    MakeSimaFile();
    writeSite(route::kRoadsectionKekkaFile, {"国道１号,", route::roadsectionStationLine("No.1", 0, 1, 1), "abc,1,2,x"});
    // The error says that the file of the earlier run went, and only when there was one.
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier);
        try {
            MakeSimaFile();
            ADD_FAILURE() << "damaged results were read";
        } catch (const text::RuntimeError& e) {
            EXPECT_THAT(e.description(), ::testing::HasSubstr("RoadsectionKekka.sav"));
            EXPECT_EQ(e.description().find(dxf::intermediateRemovedNote(SimaFileName)) != std::string::npos, earlier);
        }
        EXPECT_FALSE(exists(SimaFileName));
    }
}

TEST_F(SectdrafterTest, ReadersReadOrRaiseOnDamagedFiles)
{
    using testing_support::expectTextReaderSound;
    writeResults(stations(2));
    MakeSimaFile();
    const fs::path sima = site() / SimaFileName;
    const std::string good = testing_support::fileBytes(sima);
    expectTextReaderSound(sima, good, [&] {
        const Lines lines =
            drawingLines(text::fromCp932OrUtf8(text::readBytes(sima)), 2, set::Settings{}, site::SheetSettings{});
        return std::to_string(lines.size());
    });
    // Each I01 and I02 record from its own line, the data closed by I99: the drawing's lines
    // are the account of every value read.
    testing_support::expectRowsRefusedNamingTheLine(sima, good, [&] {
        std::string account;
        for (const auto& l :
             drawingLines(text::fromCp932OrUtf8(text::readBytes(sima)), 2, set::Settings{}, site::SheetSettings{}))
            account += l + "\n";
        return account;
    }, "I99,");
    // The settings files never raise: what cannot be read keeps its default. No row check:
    // one value a line, none of them refused.
    expectTextReaderSound(site() / set::LayoutFile, text::toCp932("河川方式\r\n 4 \r\n 1 \r\n"), [] {
        set::LoadLayoutSettings();
        return set::layoutSummary(set::settings());
    });
    expectTextReaderSound(site() / set::TextHeightFile, " 2.5 \r\n 2 \r\n 4 \r\n", [] {
        set::LoadTextHeightSettings();
        return set::textHeightSummary(set::settings());
    });
}

TEST(SectionDatumLevelTest, LargestMultipleOfTheScaleStepNotAboveTheGround)
{
    struct Case {
        double gh;
        int scale;
        double dl;
    } cases[] = {{12.34, 100, 10}, {-3.2, 100, -5}, {12.34, 200, 10}, {12.34, 1000, 0}, {12.34, 10, 12},
                 {7.5, 50, 7.5},   {30, 250, 25},   {-0.1, 500, -25}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DatumLevel(c.gh, c.scale), c.dl) << c.gh << " 1/" << c.scale;
    EXPECT_THROW(DatumLevel(12.34, 300), text::RuntimeError);
}

TEST(SectionScaleTest, ListEntriesGiveTheirDenominators)
{
    EXPECT_EQ(scaleOf(" 1/250"), 250);
    EXPECT_EQ(scaleOf("1/1000"), 1000);
    EXPECT_EQ(scaleOf(" 1/1000"), 1000);
    EXPECT_EQ(scaleOf("  1/10"), 10);
    EXPECT_THROW(scaleOf("1/99999"), text::RuntimeError);
}

// The up value of each section's centre line (its first point lies 10 mm above the
// section's own position) with its across value, in drawing order.
std::vector<std::pair<double, double>> sectionPositions(const Lines& lines)
{
    std::vector<std::pair<double, double>> out;
    for (size_t k = 0; k + 1 < lines.size(); ++k)
        if (lines[k] == "L,,,0,S-SUV-BMK 中心線,") {
            const auto items = text::lineItems(lines[k + 1]);
            out.emplace_back(text::Val(items[1]) - 10, text::Val(items[0]));
        }
    return out;
}

TEST_F(SectdrafterTest, SevenStationsFillTwoSheetsInRoadAndRiverOrder)
{
    writeResults(stations(7));
    const int count = MakeSimaFile();
    EXPECT_EQ(sheetCount(count, 3, 2), 2);
    auto& s = set::settings();
    const auto& sheet = site::gs().Drawing.Sheet;
    Lines road = drawingLines(simaText(), count, s, sheet);
    EXPECT_EQ(std::count(road.begin(), road.end(), std::string("P,,,0,S-SUV-TTL 用紙枠,")), 4);   // two sheets
    const std::vector<std::pair<double, double>> roadAt = {{156, 217}, {297, 217}, {438, 217}, {156, 621},
                                                           {297, 621}, {438, 621}, {156, 861 + 217}};
    EXPECT_EQ(sectionPositions(road), roadAt);

    s.LayoutName = set::RiverLayout;
    const std::vector<std::pair<double, double>> riverAt = {{438, 217}, {297, 217}, {156, 217}, {438, 621},
                                                            {297, 621}, {156, 621}, {438, 861 + 217}};
    EXPECT_EQ(sectionPositions(drawingLines(simaText(), count, s, sheet)), riverAt);
}

TEST_F(SectdrafterTest, SixthSheetStartsTheNextRowOfSheets)
{
    writeResults(stations(7));
    const int count = MakeSimaFile();
    auto& s = set::settings();
    s.SectionRows = 1;
    s.SectionColumns = 1;
    const auto at = sectionPositions(drawingLines(simaText(), count, s, site::gs().Drawing.Sheet));
    ASSERT_EQ(at.size(), 7u);
    // one section a sheet, in the middle of the sheet's height: 15 + (564 / 2)
    EXPECT_EQ(at[4], std::make_pair(297.0, 4 * 861.0 + 15 + 405));
    EXPECT_EQ(at[5], std::make_pair(594 + 20 + 297.0, 15 + 405.0));
    EXPECT_EQ(at[6], std::make_pair(594 + 20 + 297.0, 861 + 15 + 405.0));
}

TEST_F(SectdrafterTest, SectionIsDrawnAtItsScalesWithCodesDatumAndLabels)
{
    writeResults({{"No.1", 12.34, 12.5, {{-5, 12.0, 0, "ASCO"}, {0, 12.34, 12.5, ""}}}});
    const int count = MakeSimaFile();
    auto& s = set::settings();
    s.HeightScale = 200;
    s.DistanceScale = 500;
    s.PileHeadLabel = 1;
    const Lines lines = drawingLines(simaText(), count, s, site::gs().Drawing.Sheet);
    const auto from = std::find(lines.begin(), lines.end(), "P,,,0,S-SUV-BGD 地盤線,");
    ASSERT_NE(from, lines.end());
    // Section at up 156, across 217; -5 m at 1/500 is 10 mm left, -0.34 m at 1/200 is 1.7 mm down.
    const Lines expected = {
        "P,,,0,S-SUV-BGD 地盤線,",
        "207,154.3,,,,",
        "217,156,,,,",
        "217,156.8,,,,",
        "217,156,,,,",
        "M,ASCO,0.001,0,S-SUV-HTXT ｺｰﾄﾞ番号,",
        "207,154.3,,3,,",
        // The datum offset of 300 is wider than half the column (404 mm from 15 to 419):
        // the label and the stubs' outer ends stand at the column's edges.
        "M,DL=10.0,0.005,0,S-SUV-HTXT ＤＬ値,",
        "15,145.3,,0,,",
        "L,,,0,S-SUV-BMK ＤＬ線,",
        "15,144.3,,,,",
        "65,144.3,,,,",
        "L,,,0,S-SUV-BMK ＤＬ線,",
        "419,144.3,,,,",
        "369,144.3,,,,",
        "M,No.1,0.005,0,S-SUV-HTXT 測点名,",
        "209.5,246,,0,,",
        "M,TH=12.500,0.003,0,S-SUV-HTXT GH,",
        "217,240,,0,,",
        "M,GH=12.34,0.003,0,S-SUV-HTXT GH,",
        "217,235.5,,0,,",
        "M,FH=,0.003,0,S-SUV-HTXT GH,",
        "217,231,,0,,",
    };
    EXPECT_EQ(Lines(from, lines.end()), expected);
}

// Every datum label (and both stubs) lies inside its own sheet column: on the default A1
// sheet (841 mm, margins 15) the columns of a sheet divide its 811 mm between the margins
// into whole millimetres, each sheet 861 mm on from the one before. A datum offset inside
// half a column is kept as set.
TEST_F(SectdrafterTest, EveryDatumLabelLiesInsideItsOwnSheetColumn)
{
    writeResults(stations(13));
    const int count = MakeSimaFile();
    struct Case {
        int columns;
        int16_t offset;
        double halfColumn;   // floor(811 / (2 columns))
    };
    const Case cases[] = {{1, 300, 405}, {2, 300, 202}, {3, 300, 135}, {2, 100, 202}, {3, 135, 135}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " columns, offset " + std::to_string(c.offset));
        auto& s = set::settings();
        s.SectionColumns = static_cast<int16_t>(c.columns);
        s.DatumOffset = c.offset;
        for (const char* layout : {set::RoadLayout, set::RiverLayout}) {
            s.LayoutName = layout;
            const Lines lines = drawingLines(simaText(), count, s, site::gs().Drawing.Sheet);
            int labels = 0;
            for (size_t k = 0; k + 1 < lines.size(); ++k) {
                if (lines[k].rfind("M,DL=", 0) != 0)
                    continue;
                ++labels;
                const double x = text::Val(text::lineItems(lines[k + 1])[0]);
                // The column of the label's sheet that holds its section's centre line.
                size_t centre = k;
                while (centre > 0 && lines[centre] != "L,,,0,S-SUV-BMK 中心線,")
                    --centre;
                const double Y = text::Val(text::lineItems(lines[centre + 1])[0]);
                const double sheetLeft = std::floor(Y / 861) * 861;
                const int column = int((Y - sheetLeft - 15) / (2 * c.halfColumn));
                const double left = sheetLeft + 15 + 2 * c.halfColumn * column;
                const double right = left + 2 * c.halfColumn;
                EXPECT_GE(x, left) << lines[k];
                EXPECT_LE(x + 50, right) << lines[k];   // the left stub, 50 long, from the label on
                EXPECT_EQ(x, Y - std::min<double>(c.offset, c.halfColumn)) << lines[k];
                // The left stub starts under the label; the right stub's outer end is the
                // first point of the second stub.
                EXPECT_EQ(text::Val(text::lineItems(lines[k + 3])[0]), x) << lines[k + 3];
                const double rightEnd = text::Val(text::lineItems(lines[k + 6])[0]);
                EXPECT_LE(rightEnd, right) << lines[k + 6];
                EXPECT_EQ(rightEnd, 2 * Y - x) << lines[k + 6];
            }
            EXPECT_EQ(labels, 13);
        }
    }
}

TEST_F(SectdrafterTest, DatumLabelFollowsTheHeightScale)
{
    writeResults(stations(1));
    const int count = MakeSimaFile();
    auto& s = set::settings();
    for (auto [scale, label] : {std::pair{200, "M,DL=10.0,"}, std::pair{1000, "M,DL=0.0,"}}) {
        s.HeightScale = static_cast<int16_t>(scale);
        const Lines lines = drawingLines(simaText(), count, s, site::gs().Drawing.Sheet);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(label, 0) == 0; }))
            << scale;
    }
}

TEST_F(SectdrafterTest, StationOfTooManyPointsIsRefused)
{
    Station big{"No.1", 10, 10, {}};
    for (int k = 0; k <= MaxSectionPoints; ++k)
        big.points.push_back({k * 0.01 + 0.01, 10, 0, ""});
    writeResults({big});
    const int count = MakeSimaFile();
    EXPECT_THROW(drawingLines(simaText(), count, set::settings(), site::gs().Drawing.Sheet), text::RuntimeError);
    // The point past the limit is refused at its line, saying the limit.
    try {
        drawingLines(simaText(), count, set::settings(), site::gs().Drawing.Sheet);
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Subscript);
        EXPECT_NE(e.description().find(" 行目を読めません。"), std::string::npos) << e.description();
        EXPECT_TRUE(e.description().ends_with("（1 測点の横断の点は 1000 点までです）")) << e.description();
    }
    // A station of exactly the limit is drawn.
    big.points.pop_back();
    writeResults({big});
    const int atTheLimit = MakeSimaFile();
    EXPECT_FALSE(drawingLines(simaText(), atTheLimit, set::settings(), site::gs().Drawing.Sheet).empty());
}

TEST_F(SectdrafterTest, ConversionWritesTheDrawingAndLeavesNoList)
{
    writeResults(stations(7));
    const int count = MakeSimaFile();
    dxf::bas_DXFmk1::Progress progress;
    ASSERT_TRUE(Convert(" 1/200", "1/1000", count, progress));
    EXPECT_TRUE(exists(OutputFile));
    EXPECT_FALSE(exists(dxf::bas_DXFmk1::ListFileName));
    EXPECT_EQ(readSite(set::ScaleFile), (Lines{" 200 ", " 1000 "}));
    const std::string dxf = text::fromCp932(testing_support::fileBytes(site() / OutputFile));
    EXPECT_NE(dxf.find("No.7"), std::string::npos);
    testing_support::keepForAudit(site() / OutputFile);
}

TEST_F(SectdrafterTest, ConversionWithoutStationsWritesAnEmptyDrawing)
{
    writeResults({});
    const int count = MakeSimaFile();
    dxf::bas_DXFmk1::Progress progress;
    ASSERT_TRUE(Convert(" 1/100", " 1/100", count, progress));
    EXPECT_TRUE(exists(OutputFile));
    testing_support::keepForAudit(site() / OutputFile);
}

TEST_F(SectdrafterTest, RefusedHeightScaleLeavesNoDrawingAndNoStaleList)
{
    writeResults(stations(2));
    const int count = MakeSimaFile();
    writeSite(dxf::bas_DXFmk1::ListFileName, {"L,,,0,OLD,", "0,0,,,,", "1,1,,,,"});
    dialogs_->expectMessage(Answer::OK);
    dxf::bas_DXFmk1::Progress progress;
    EXPECT_FALSE(Convert(" 1/300", " 1/100", count, progress));
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_FALSE(exists(OutputFile));
    EXPECT_FALSE(exists(dxf::bas_DXFmk1::ListFileName));
    // The scales were kept before drawing, as the user typed them.
    EXPECT_EQ(readSite(set::ScaleFile), (Lines{" 300 ", " 100 "}));
}

// ---- the program as the user runs it ----

class SectdrafterProgramTest : public SectdrafterTest {
protected:
    frmSectdrafter& start()
    {
        startFrame();
        EXPECT_NE(mainWindowOf(*frame_), nullptr);
        return *mainWindowOf(*frame_);
    }
    static std::string text(const QLineEdit* b) { return b->text().toStdString(); }
};

TEST_F(SectdrafterProgramTest, WithoutResultsTheProgramSaysWhichSurveyToRunAndEnds)
{
    dialogs_->expectMessage(Answer::OK, "横断データ → DXFファイル変換",
                            "横断結果File がありません。\r\n\r\n「横断測量」 からやり直してください。");
    auto& frame = startFrame();
    EXPECT_FALSE(frame.isLoaded());
    EXPECT_EQ(mainWindowOf(frame), nullptr);
    EXPECT_FALSE(exists(SimaFileName));
}

TEST_F(SectdrafterProgramTest, StartShowsTheSettingsAndAConversionOpensTheViewButton)
{
    writeResults(stations(7));
    auto& w = start();
    EXPECT_EQ(frame_->windowTitle().toStdString(), "横断ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換  " + site::gs().GenbaFolder);
    EXPECT_EQ(text(w.txtDanmenSuu), "7");
    EXPECT_EQ(text(w.txtYousi), "A1横  594㎜ × 841㎜");
    EXPECT_EQ(text(w.txtDanmen), "道路方式  縦3本 × 横2列");
    EXPECT_EQ(w.txtSokuten->toPlainText().toStdString(), "測点=90  DL離=300  DL長=50  TH= 無し");
    EXPECT_EQ(text(w.txtMozitaka), "測点=5  GH=3  DL=5");
    EXPECT_EQ(w.Combo1[0]->currentText().toStdString(), " 1/100");
    EXPECT_EQ(w.Combo1[0]->count(), 7);
    EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
    EXPECT_TRUE(exists(SimaFileName));

    w.Combo1[0]->setEditText(" 1/200");
    dialogs_->expectMessage(Answer::OK, DoneTitle, "**  変換 終了  **\r\n\r\n「 Roadsection.dxf 」 が作成されました。");
    w.cmdStart->click();
    EXPECT_TRUE(w.cmdAutoCAD->isEnabled());
    EXPECT_TRUE(exists(OutputFile));
    EXPECT_FALSE(exists(dxf::bas_DXFmk1::ListFileName));
    EXPECT_EQ(readSite(set::ScaleFile), (Lines{" 200 ", " 100 "}));
    testing_support::keepForAudit(site() / OutputFile);
}

// A disk that fills while the list or the drawing is written: one error box (61), no
// success box, the drawing of the conversion before byte for byte and no list left.
TEST_F(SectdrafterProgramTest, AFullDiskShowsOneBoxAndKeepsTheDrawingBefore)
{
    writeResults(stations(7));
    auto& w = start();
    expectFullDiskKeepsTheDrawingBefore(w, dialogs_, DoneTitle, OutputFile, [&w] { w.Combo1[0]->setEditText(" 1/200"); });
}

// The same site on a real disk that fills up, at nothing free, a little free and room for
// the drawing but not for the list beside it: one box 61 each time, and every file of the
// site as the sound conversion left it, no list and no temporary.
TEST_F(SectdrafterProgramTest, ASmallDiskShowsOneBoxAndLeavesTheSiteAsTheConversionBefore)
{
    writeResults(stations(12));
    auto& w = start();
    w.Combo1[0]->setEditText(" 1/200");
    expectSmallDiskLeavesTheSiteAsTheConversionBefore(w, dialogs_, DoneTitle, OutputFile);
}

// A conversion that stops on its input (the intermediate file cut short of its end line,
// or gone) says so in one box and leaves every file as the conversion before left it.
TEST_F(SectdrafterProgramTest, AConversionStoppedByItsInputLeavesTheSiteAsTheConversionBefore)
{
    writeResults(stations(4));
    expectStoppedByItsInputLeavesTheSite(
        start(), dialogs_, DoneTitle, OutputFile, SimaFileName,
        {{"the intermediate file gone", [this] { fs::remove(site() / SimaFileName); }, ::testing::HasSubstr("ｴﾗｰ番号  53")}});
}

// The program started on a real disk too full for its intermediate file: one box 61 that
// says the file of the start before went, the conversion blocked, and every other file of
// the site as it was.
TEST_F(SectdrafterProgramTest, AStartOnASmallDiskNamesTheIntermediateFileThatWent)
{
    writeResults(stations(2));
    start();
    writeResults(stations(300));
    auto before = testing_support::treeState(site());
    before.erase(SimaFileName);
    testing_support::SmallDisk disk(site(), 0);
    if (!disk.available())
        GTEST_SKIP() << "this machine does not let a test mount a small disk";
    dialogs_->expectMessage(Answer::OK, "ｴﾗｰ",
                            ::testing::AllOf(::testing::HasSubstr("ｴﾗｰ番号  61"),
                                             ::testing::HasSubstr(dxf::intermediateRemovedNote(SimaFileName))));
    auto& w = start();
    dialogs_->verifyAllUsed();
    EXPECT_FALSE(w.cmdStart->isEnabled());
    EXPECT_EQ(testing_support::treeState(site()), before);
}

TEST_F(SectdrafterProgramTest, DamagedResultsBlockTheConversion)
{
    writeSite(route::kRoadsectionKekkaFile, {"国道１号,", route::roadsectionStationLine("No.1", 0, 1, 1), "abc,1,2,x"});
    dialogs_->expectMessage(Answer::OK);
    auto& w = start();
    EXPECT_FALSE(w.cmdStart->isEnabled());
    EXPECT_EQ(w.Combo1[0]->count(), 0);
    EXPECT_FALSE(exists(SimaFileName));
}

// The drawing reads a scale by the digits after its "1/": "1/5a0" would be drawn at 1/5.
// A typed scale that is not one whole is refused naming its list as the list is left or
// the conversion started, and nothing is written; full-width digits are read as ASCII.
TEST_F(SectdrafterProgramTest, ATypedScaleThatIsNoScaleIsRefusedNamingItsList)
{
    namespace keyboard = ui::testing::keyboard;
    writeResults(stations(2));
    auto& w = start();
    w.activateWindow();
    expectTypedScalesRefused(w, dialogs_, {{0, "1/5a0", "縮尺（縦）"}, {1, "1/50,0", "縮尺（横）"}, {0, "1/0", "縮尺（縦）"},
                                         {1, "1000", "縮尺（横）"}, {1, "1/99999", "縮尺（横）"}});
    keyboard::clickInto(w.Combo1[1]);
    keyboard::retypeInto(w.Combo1[1]->lineEdit(), "１／２５０");
    EXPECT_EQ(w.Combo1[1]->currentText().toStdString(), "1/250");
    dialogs_->expectMessage(Answer::OK, DoneTitle, ::testing::HasSubstr("Roadsection.dxf"));
    QTest::mouseClick(w.cmdStart, Qt::LeftButton);
    dialogs_->verifyAllUsed();
    EXPECT_EQ(readSite(set::ScaleFile), (Lines{" 100 ", " 250 "}));
}

TEST_F(SectdrafterProgramTest, TypedHeightScaleWithoutDatumStepIsRefused)
{
    writeResults(stations(2));
    auto& w = start();
    w.Combo1[0]->setEditText(" 1/300");
    dialogs_->expectMessage(Answer::OK);
    w.cmdStart->click();
    EXPECT_FALSE(exists(OutputFile));
    EXPECT_FALSE(exists(dxf::bas_DXFmk1::ListFileName));
    EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
}

TEST_F(SectdrafterProgramTest, SettingsWindowsRoundHalvesToEvenAndKeepAColumn)
{
    writeResults(stations(2));
    auto& w = start();
    ui::testing::ScopedModals modals;
    modals.expect<frmRoadsectionmenSyousai>([](frmRoadsectionmenSyousai& d) {
        EXPECT_TRUE(d.Option1->isChecked());
        d.Option2->click();
        d.txtDanRetu->setText("0");
        d.txtDanRetu_LostFocus();
        EXPECT_EQ(d.txtDanRetu->text().toStdString(), "1");
        d.txtDanGyou->setText("4");
        d.cmdEND->click();
    });
    w.cmdDanmenSyousai->click();
    EXPECT_EQ(text(w.txtDanmen), "河川方式  縦4本 × 横1列");
    EXPECT_EQ(readSite(set::LayoutFile), (Lines{"河川方式", " 4 ", " 1 "}));

    modals.expect<frmRD_OuSokutenSyousai>([](frmRD_OuSokutenSyousai& d) {
        d.txtSTA_Iti->setText("2.5");
        d.txtDL_Iti->setText("3.5");
        d.txtDL_Hen->setText("");
        d.Check1->click();
        d.cmdEND->click();
    });
    w.cmdSokutenSyousai->click();
    EXPECT_EQ(w.txtSokuten->toPlainText().toStdString(), "測点=2  DL離=4  DL長=0  TH= 有り");
    EXPECT_EQ(readSite(set::StationFile), (Lines{" 2 ", " 4 ", " 0 ", " 1 "}));

    modals.expect<frmRD_OuMozitakaSyousai>([](frmRD_OuMozitakaSyousai& d) {
        EXPECT_EQ(d.txtSTA_Mozi->text().toStdString(), "5.0");
        EXPECT_EQ(d.txtGH_Mozi->text().toStdString(), "3.0");
        d.txtDL_Mozi->setText("2.5");
        d.cmdEND->click();
    });
    w.cmdMozitakaSyousai->click();
    EXPECT_EQ(text(w.txtMozitaka), "測点=5  GH=3  DL=2.5");
}

// The settings as typed: a count, a length or a text height with a comma or letters is
// refused naming the box as OK is clicked, the window stays and its file is not written;
// a text height typed with the input method on is its ASCII reading.
TEST_F(SectdrafterProgramTest, SettingsTypedAsNoNumberAreRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    writeResults(stations(2));
    auto& w = start();
    ui::testing::ScopedModals modals;
    // Each window is closed by its OK once the sound value stands in the box.
    const auto refuse = [this](QPushButton* ok, const std::filesystem::path& file, ui::testing::RefusedSetting row) {
        ui::testing::expectSettingsRefused(*dialogs_, ok, site() / file, {row});
        QTest::mouseClick(ok, Qt::LeftButton);
        QApplication::processEvents();
    };
    modals.expect<frmRoadsectionmenSyousai>([&](frmRoadsectionmenSyousai& d) {
        refuse(d.cmdEND, set::LayoutFile, {d.txtDanGyou, "3,5", "縦本数", "４"});
    });
    w.cmdDanmenSyousai->click();
    EXPECT_EQ(readSite(set::LayoutFile), (Lines{"道路方式", " 4 ", " 2 "}));
    modals.expect<frmRD_OuSokutenSyousai>([&](frmRD_OuSokutenSyousai& d) {
        refuse(d.cmdEND, set::StationFile, {d.txtDL_Hen, "abc", "DL 長さ", "１２"});
    });
    w.cmdSokutenSyousai->click();
    EXPECT_EQ(readSite(set::StationFile).at(2), " 12 ");
    modals.expect<frmRD_OuMozitakaSyousai>([&](frmRD_OuMozitakaSyousai& d) {
        refuse(d.cmdEND, set::TextHeightFile, {d.txtDL_Mozi, "2,5", "DL= の文字高", "２．５"});
    });
    w.cmdMozitakaSyousai->click();
    EXPECT_EQ(text(w.txtMozitaka), "測点=5  GH=3  DL=2.5");
}

// A settings window's OK on a disk too full for its file: one box 61, the window stays,
// and the file, the settings and the summary stay as they were.
TEST_F(SectdrafterProgramTest, SettingsThatCannotBeSavedAreNotKeptEither)
{
    writeResults(stations(2));
    auto& w = start();
    ui::testing::ScopedModals modals;
    modals.expect<frmRoadsectionmenSyousai>([](frmRoadsectionmenSyousai& d) {
        d.txtDanGyou->setText("4");
        d.cmdEND->click();
    });
    w.cmdDanmenSyousai->click();
    const auto before = testing_support::treeState(site());
    testing_support::SmallDisk disk(site(), 0);
    if (!disk.available())
        GTEST_SKIP() << "this machine does not let a test mount a small disk";
    modals.expect<frmRoadsectionmenSyousai>([this](frmRoadsectionmenSyousai& d) {
        d.Option2->click();
        d.txtDanGyou->setText("5");
        dialogs_->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ｴﾗｰ番号  61"));
        d.cmdEND->click();
        EXPECT_TRUE(d.isLoaded());
        d.close();
    });
    w.cmdDanmenSyousai->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(testing_support::treeState(site()), before);
    EXPECT_EQ(text(w.txtDanmen), "道路方式  縦4本 × 横2列");
    EXPECT_EQ(set::settings().SectionRows, 4);
    EXPECT_EQ(set::settings().LayoutName, set::RoadLayout);
}

TEST_F(SectdrafterProgramTest, CountBeyondItsRangeIsRefusedAndChangesNothing)
{
    writeResults(stations(2));
    auto& w = start();
    ui::testing::ScopedModals modals;
    dialogs_->expectMessage(Answer::OK);
    modals.expect<frmRoadsectionmenSyousai>([](frmRoadsectionmenSyousai& d) {
        d.txtDanGyou->setText("99999");
        d.cmdEND->click();
        EXPECT_TRUE(d.isLoaded());
        d.unload();
    });
    w.cmdDanmenSyousai->click();
    EXPECT_EQ(text(w.txtDanmen), "道路方式  縦3本 × 横2列");
    EXPECT_FALSE(exists(set::LayoutFile));
}

TEST_F(SectdrafterProgramTest, ToolbarOpensTheRouteCrossSectionsOnce)
{
    writeResults(stations(2));
    start();
    frame_->Toolbar1->trigger();
    auto* g = frame_->graphicsWindow();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(site::gs().SurveyKind, 1);
    EXPECT_EQ(site::gs().ViewKind, 2);
    frame_->Toolbar1->trigger();
    EXPECT_EQ(frame_->graphicsWindow(), g);
}

const std::vector<ui::testing::WindowEntry>& sectdrafterWindows()
{
    using ui::testing::WindowHost;
    // Each window is shown on a site with results, as the program starts on one.
    struct Started {
        static frmSectdrafter* start(WindowHost& host)
        {
            auto* frame = host.own(makeFrame().release());
            frame->showFrame();
            return mainWindowOf(*frame);
        }
    };
    static const std::vector<ui::testing::WindowEntry> windows{
        {"frmSectdrafter", [](WindowHost& host) -> QWidget* { return Started::start(host); }},
        {"frmRoadsectionmenSyousai",
         [](WindowHost& host) -> QWidget* {
             return host.show(new frmRoadsectionmenSyousai({}, Started::start(host)));
         }},
        {"frmRD_OuSokutenSyousai",
         [](WindowHost& host) -> QWidget* { return host.show(new frmRD_OuSokutenSyousai({}, Started::start(host))); }},
        {"frmRD_OuMozitakaSyousai",
         [](WindowHost& host) -> QWidget* { return host.show(new frmRD_OuMozitakaSyousai({}, Started::start(host))); }},
    };
    return windows;
}

class SectdrafterWindowLayout : public SectdrafterTest, public ::testing::WithParamInterface<ui::testing::WindowEntry> {
protected:
    void SetUp() override
    {
        SectdrafterTest::SetUp();
        writeResults(stations(3));
    }
};

TEST_P(SectdrafterWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Sectdrafter, SectdrafterWindowLayout, ::testing::ValuesIn(sectdrafterWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::sectdrafter
