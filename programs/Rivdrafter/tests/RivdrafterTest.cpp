// The river cross-section drawing program on a site: its settings files, the intermediate
// SIMA file made from the river section results, the section drawn on its sheet, and the
// program as the user runs it, each drawing read back by the audit's outside DXF reader.
#include "bas_Rivdrafter.h"
#include "corridor/forms/frmGR_Oudan.h"
#include "dxf/bas_DXFmk1.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "dxf/ListDrawing.h"
#include "DxfAudit.h"
#include "FaultInjection.h"
#include "frmRivdrafter.h"
#include "HostileFiles.h"
#include "RivdrafterFrame.h"
#include "RivdrafterWindows.h"
#include "river/RivsectionKekka.h"
#include "river/RivsectionKekkaFile.h"
#include "RiverDrawing.h"
#include "RiverSimaFile.h"
#include "SectionDrafterSite.h"
#include "SectionResultSamples.h"
#include "site/Globals.h"
#include "site/ProgramSettings.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Fonts.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/LayoutCheck.h"
#include "ui/testing/ScriptedDialogs.h"
#include "ui/testing/TypedSettings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>

namespace zv::rivdrafter {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

namespace fs = std::filesystem;
namespace set = bas_Rivdrafter;
namespace kekka = river::RivsectionKekka;
using Lines = std::vector<std::string>;
using ui::Answer;

struct Section {
    std::string name;
    std::vector<kekka::SectionPoint> points;   // a pile: code, distance, ground, head
    double leftPile = 0, rightPile = 0;
};

// One section with both bank piles, its area range from 6 to 16 m and a water surface;
// at the planned high water level 100 it is wet from 7 to 15 m.
Section bankSection(const std::string& name)
{
    return {name,
            {{"1", 5, 100.5, 102.25},
             {"63", 6, 101, 0},
             {"0", 10, 97, 0},
             {"16", 12, 99, 0},
             {"16", 14, 99, 0},
             {"63", 16, 101, 0},
             {"18", 20, 100.8, 101.8}},
            102.25,
            101.8};
}

class RivdrafterTest : public testing_support::SectionDrafterSiteTest {
protected:
    void resetSettings() override { set::settings() = set::Settings{}; }
    std::unique_ptr<corridor::forms::SectionDrafterFrame> makeProgramFrame() override { return makeFrame(); }

    // The results the river section calculation writes, and a marker row a section
    // carrying the planned high water level.
    void writeResults(const std::vector<Section>& sections, const std::string& hwl = "100.0")
    {
        Lines lines = {"一級河川 天竜川"};
        std::vector<std::pair<std::string, std::string>> markers;
        for (const auto& s : sections) {
            lines.push_back(kekka::HeaderLine({s.name, 0, s.leftPile, s.rightPile, "2024.05.12"}));
            for (const auto& p : s.points)
                for (auto& l : kekka::PointLines("NO.1", p))
                    lines.push_back(std::move(l));
            lines.push_back("99,          ,");
            markers.emplace_back(s.name, hwl);
        }
        lines.push_back(kekka::kEndLine);
        writeSite(river::kSectionResultFile, lines);
        testing_support::writeMarkers(site(), markers);
    }
    static std::vector<Section> sections(int n)
    {
        std::vector<Section> out;
        for (int k = 1; k <= n; ++k)
            out.push_back(bankSection("NO." + std::to_string(k)));
        return out;
    }
    std::string simaText() const { return text::fromCp932(testing_support::fileBytes(site() / SimaFileName)); }
    Drawing draw(int count, const std::vector<double>& levels = {100, 100, 100, 100, 100, 100, 100}) const
    {
        return drawingLines(simaText(), count, levels, set::settings(), site::gs().Drawing.Sheet);
    }

    ui::testing::ScopedDialogs dialogs_;

private:
    testing_support::TempFolder temp_;
};

TEST_F(RivdrafterTest, NewSiteGivesTheDefaultSettingsAndSummaries)
{
    set::LoadScaleSettings();
    set::LoadFrameSettings();
    set::LoadDimLineSettings();
    set::LoadLayoutSettings();
    set::LoadTextHeightSettings();
    const auto& s = set::settings();
    EXPECT_EQ(s.HeightScale, 200);
    EXPECT_EQ(s.DistanceScale, 1000);
    EXPECT_EQ(set::frameSummary(s), "上流～下  寸法枠有り  ﾀｲﾄﾙ=160  測点=140  寸法線=10");
    EXPECT_EQ(set::dimLineSummary(s), "内側 VS=3 VL=5 HS=3 HL=5   下側 Hﾋﾟｯﾁ=50");
    EXPECT_EQ(set::layoutSummary(s), "上=1m 下=5m 横=4m ﾄﾝﾎﾞ=3㎜");
    EXPECT_EQ(set::textHeightSummary(s), "ﾀｲﾄﾙ=8  縮尺=3.5  測点=5  Day=2.5  距離標=2  寸法=3  P.H.W.L=2");
    for (const char* f : {set::ScaleFile, set::FrameFile, set::DimLineFile, set::LayoutFile, set::TextHeightFile})
        EXPECT_FALSE(exists(f)) << f;
}

TEST_F(RivdrafterTest, FilesReadBackWhatWasSavedAndKeepDefaultsOfWhatIsMissing)
{
    auto& s = set::settings();
    s.ViewSide = set::Upstream;
    s.FrameOn = 0;
    s.DrawingTitle = "";
    s.RiverName = "大井川";
    set::SaveFrameSettings();
    set::SaveScaleSettings();
    EXPECT_EQ(readSite(set::FrameFile), (Lines{"\"下流～上\"", "0", "160", "140", "10"}));
    EXPECT_EQ(readSite(set::ScaleFile), (Lines{" 200 ", " 1000 ", "", "大井川"}));
    // A short file, a value past its range and a word where a number belongs.
    writeSite(set::DimLineFile, {"外側", " 2 ", " 4.5 "});
    writeSite(set::LayoutFile, {" 99999 ", "abc", " 6 "});
    writeSite(set::TextHeightFile, {" 8 ", " 3.5 ", " 5 ", " 2.5 ", " 2 ", " 3 ", " 7 ", " 2 "});
    s = set::Settings{};
    set::LoadFrameSettings();
    set::LoadScaleSettings();
    set::LoadDimLineSettings();
    set::LoadLayoutSettings();
    set::LoadTextHeightSettings();
    EXPECT_EQ(set::frameSummary(s), "下流～上  寸法枠無し  ﾀｲﾄﾙ=160  測点=140  寸法線=10");
    EXPECT_EQ(s.DrawingTitle, "");
    EXPECT_EQ(s.RiverName, "大井川");
    EXPECT_EQ(set::dimLineSummary(s), "外側 VS=2 VL=4.5 HS=3 HL=5   下側 Hﾋﾟｯﾁ=50");
    EXPECT_EQ(set::layoutSummary(s), "上=1m 下=5m 横=6m ﾄﾝﾎﾞ=3㎜");
    // A label kind not in the list names no prefix.
    EXPECT_EQ(set::textHeightSummary(s), "ﾀｲﾄﾙ=8  縮尺=3.5  測点=5  Day=2.5  距離標=2  寸法=3  2");
}

TEST_F(RivdrafterTest, IntermediateFileRunsTheGroundLineUpEachPileAndDown)
{
    writeResults({{"NO.1",
                   {{"0", 2.5, 101.2, 0}, {"1", 5, 100.5, 102.25}, {"63", 7, 100.1, 0}},
                   12.35,
                   12.55}});
    EXPECT_EQ(MakeSimaFile(), 1);
    const Lines expected = {
        "G00,02,北町地区,",
        "Z00,/ 河川横断 /,",
        "I00,,一級河川 天竜川,",
        "I01,NO.1      ,       0.000,    12.350,   12.550,    0.000,2024.05.12,",
        "I02,          ,       2.500,   101.200,",
        "I02,2         ,       5.000,   100.500,",
        "I02,1         ,       5.000,   102.250,",
        "I02,2         ,       5.000,   100.500,",
        "I02,63        ,       7.000,   100.100,",
        "I99,",
    };
    EXPECT_EQ(readSite(SimaFileName), expected);
}

TEST_F(RivdrafterTest, GroundPointWithoutItsPileLeavesTheNextLineItsOwn)
{
    writeSite(river::kSectionResultFile,
              {"一級河川 天竜川", kekka::HeaderLine({"NO.1", 0, 0, 0, "2024.05.12"}), kekka::PlainPointLine("NO.1", "2", 5, 100.5),
               kekka::PlainPointLine("NO.1", "0", 6, 99), kekka::PlainPointLine("NO.1", "2", 7, 100.5), "99,          ,",
               kekka::HeaderLine({"NO.2", 50, 0, 0, "2024.05.12"}), kekka::PlainPointLine("NO.2", "63", 1, 100), "99,          ,",
               kekka::kEndLine});
    EXPECT_EQ(MakeSimaFile(), 2);
    const Lines lines = readSite(SimaFileName);
    const Lines points(lines.begin() + 4, lines.end());
    EXPECT_EQ(points, (Lines{"I02,2         ,       5.000,   100.500,", "I02,          ,       6.000,    99.000,",
                             "I02,2         ,       7.000,   100.500,",
                             "I01,NO.2      ,      50.000,     0.000,    0.000,    0.000,2024.05.12,",
                             "I02,63        ,       1.000,   100.000,", "I99,"}));
}

TEST_F(RivdrafterTest, MissingOrDamagedResultsLeaveNoSectionsBehind)
{
    EXPECT_EQ(MakeSimaFile(), std::nullopt);
    EXPECT_EQ(readSite(SimaFileName), (Lines{"G00,02,北町地区,"}));

    writeSite(river::kSectionResultFile,
              {"一級河川 天竜川", kekka::HeaderLine({"NO.1", 0, 0, 0, "2024.05.12"}), "abc,1,2,x"});
    // The file of the start before goes, and the error says so.
    try {
        MakeSimaFile();
        ADD_FAILURE() << "damaged results were read";
    } catch (const text::RuntimeError& e) {
        EXPECT_NE(e.description().find(dxf::intermediateRemovedNote(SimaFileName)), std::string::npos);
    }
    EXPECT_FALSE(exists(SimaFileName));
}

TEST_F(RivdrafterTest, ReadersReadOrRaiseOnDamagedFiles)
{
    using testing_support::expectTextReaderSound;
    writeResults(sections(2));
    MakeSimaFile();
    const fs::path sima = site() / SimaFileName;
    const std::string good = testing_support::fileBytes(sima);
    expectTextReaderSound(sima, good, [&] {
        const auto d = drawingLines(text::fromCp932OrUtf8(text::readBytes(sima)), 2, {100, 100}, set::Settings{},
                                    site::SheetSettings{});
        return std::to_string(d.lines.size());
    });
    // Each I01 and I02 record from its own line, the data closed by I99: the drawing's lines
    // are the account of every value read.
    testing_support::expectRowsRefusedNamingTheLine(sima, good, [&] {
        std::string account;
        for (const auto& l : drawingLines(text::fromCp932OrUtf8(text::readBytes(sima)), 2, {100, 100},
                                          set::Settings{}, site::SheetSettings{})
                                 .lines)
            account += l + "\n";
        return account;
    }, "I99,");
    // The settings files never raise: what cannot be read keeps its default. No row check:
    // one value a line, none of them refused.
    expectTextReaderSound(site() / set::FrameFile, text::toCp932("\"下流～上\"\r\n0\r\n150\r\n120\r\n12\r\n"), [] {
        set::LoadFrameSettings();
        return set::frameSummary(set::settings());
    });
    expectTextReaderSound(site() / set::TextHeightFile, " 8 \r\n 3.5 \r\n 5 \r\n 2.5 \r\n", [] {
        set::LoadTextHeightSettings();
        return set::textHeightSummary(set::settings());
    });
}

TEST(RiverSectionRangesTest, WholeUnitsAroundThePointsWithTheirMargins)
{
    struct Case {
        std::vector<double> d, e;
        int16_t pitch;
        SectionRanges r;
    } cases[] = {
        {{3.2, 57.9}, {10.3, 14.8}, 50, {5, 16, -50, 100}},
        // a right end on a whole unit still gets one more
        {{10, 46}, {10, 11}, 10, {5, 12, 0, 60}},
        // a left end at or below 0 with a whole quotient gets one more
        {{-6, 20}, {10, 11}, 10, {5, 12, -20, 30}},
        {{-30, -12}, {-2.4, -1.6}, 2, {-8, -1, -40, 0}},
        // pitch 5 from a file keeps ranges of 10 m
        {{3, 8}, {10, 11}, 5, {5, 12, -10, 20}},
    };
    for (const auto& c : cases) {
        set::Settings s;
        s.GridPitch = c.pitch;
        const auto r = rangesOf(c.d, c.e, s);
        EXPECT_EQ(std::vector<int>({r.Ebot, r.Etop, r.Dleft, r.Dright}),
                  std::vector<int>({c.r.Ebot, c.r.Etop, c.r.Dleft, c.r.Dright}))
            << c.d.front() << " .. " << c.d.back();
    }
    EXPECT_THROW(rangesOf({}, {}, set::Settings{}), text::RuntimeError);
    EXPECT_THROW(rangesOf({0, 40000}, {1, 2}, set::Settings{}), text::RuntimeError);
}

// The records of a drawing list: a header line and the lines that follow it.
using Record = std::pair<std::string, Lines>;
std::vector<Record> records(const Lines& lines)
{
    std::vector<Record> out;
    for (const auto& l : lines) {
        if (!l.empty() && (l[0] == 'P' || l[0] == 'L' || l[0] == 'M'))
            out.push_back({l, {}});
        else if (!out.empty())
            out.back().second.push_back(l);
    }
    return out;
}
std::vector<Record> onLayer(const Lines& lines, const std::string& layer)
{
    std::vector<Record> out;
    for (auto& r : records(lines))
        if (r.first.find("," + layer + ",") != std::string::npos)
            out.push_back(r);
    return out;
}

class RiverSectionDrawingTest : public RivdrafterTest {
protected:
    void SetUp() override
    {
        RivdrafterTest::SetUp();
        writeResults({bankSection("NO.1")});
        MakeSimaFile();
        auto& s = set::settings();
        s.HeightScale = 100;     // 10 mm a metre up
        s.DistanceScale = 100;   // and across
        s.GridPitch = 10;
        // Ranges 92 .. 103 m up and 0 .. 30 m across: base at 25 mm, frame 270.5 .. 570.5.
    }
};

// Each section draws its high-water level from the marker table: a table of one level
// draws the one section, a section past it stops the drawing saying which section lacks it.
TEST_F(RivdrafterTest, ASectionWithoutItsHighWaterLevelStopsTheDrawingNamingIt)
{
    writeResults({bankSection("NO.1"), bankSection("NO.2")});
    ASSERT_EQ(MakeSimaFile(), 2);
    EXPECT_FALSE(draw(2, {100, 100}).lines.empty());
    try {
        draw(2, {100});
        ADD_FAILURE() << "drawn";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Subscript);
        EXPECT_EQ(e.description(), "計画高水位は K_KyorihyoData.dat の 1 断面までです。（断面 2 の計画高水位がありません）");
    }
}

TEST_F(RiverSectionDrawingTest, GroundPilesWaterAndTitleStandWhereTheSectionPutsThem)
{
    const Lines lines = draw(1).lines;
    const auto ground = std::find(lines.begin(), lines.end(), "P,,,0,S-SUV-BGD 地盤線,");
    ASSERT_NE(ground, lines.end());
    const Lines expected = {
        "P,,,0,S-SUV-BGD 地盤線,",
        "320.5,110,,,,", "320.5,127.5,,,,", "319,127.5,,,,", "322,127.5,,,,", "320.5,127.5,,,,", "320.5,110,,,,",
        "330.5,115,,,,", "370.5,75,,,,", "390.5,95,,,,", "410.5,95,,,,", "430.5,115,,,,",
        "470.5,113,,,,", "470.5,123,,,,", "469,123,,,,", "472,123,,,,", "470.5,123,,,,", "470.5,113,,,,",
        // the left-bank pile's height right of it, on the river side
        "M,102.250,0.002,0,S-SUV-HTXT 距離標値,", "321.5,128.5,,0,,",
        "M,63,0.0008,0,S-SUV-HTXT ｺｰﾄﾞ番号,", "330.5,115,,3,,",
        "M,16,0.0008,0,S-SUV-HTXT ｺｰﾄﾞ番号,", "390.5,95,,3,,",
        "M,16,0.0008,0,S-SUV-HTXT ｺｰﾄﾞ番号,", "410.5,95,,3,,",
        "L,,,5,S-SUV-TTL 水面,", "390.5,95,,,,", "410.5,95,,,,",
        "M,63,0.0008,0,S-SUV-HTXT ｺｰﾄﾞ番号,", "430.5,115,,3,,",
        // the right-bank pile's left of it
        "M,101.800,0.002,0,S-SUV-HTXT 距離標値,", "459,124,,0,,",
        // wet from 7 to 15 m at 100 m, the label over the middle of the stretch
        "L,,,1,S-SUV-TTL H.W.L線,", "340.5,105,,,,", "420.5,105,,,,",
        "M,P.H.W.L = 100.000,0.002,0,S-SUV-HTXT H.W.L値,", "367.75,106.5,,1,,",
        "M,天 竜 川 横 断 面 図,0.008,0,S-SUV-HTXT 図面タイトル,", "381.5,175,,0,,",
        "M,NO.1,0.005,0,S-SUV-HTXT 測点名,", "413,165,,0,,",
        "M,天竜川,0.005,0,S-SUV-HTXT 河川名,", "397.75,165,,0,,",
        "M,2024.05.12,0.0025,0,S-SUV-HTXT 観測日,", "433,165,,0,,",
        "M,H = 1:100,0.0035,0,S-SUV-HTXT 縮尺,", "797.375,565,,0,,",
        "M,V = 1:100,0.0035,0,S-SUV-HTXT 縮尺,", "797.375,570.5,,0,,",
    };
    EXPECT_EQ(Lines(ground, lines.end()), expected);
    // The open frame: left side, base, right side.
    const auto frame = onLayer(lines, "S-SUV-TTL 寸法枠");
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].second, (Lines{"270.5,135,,,,", "270.5,25,,,,", "570.5,25,,,,", "570.5,135,,,,"}));
}

TEST_F(RiverSectionDrawingTest, TicksAndTheirLabelsFollowSidesAndPitch)
{
    auto& s = set::settings();
    // Height ticks 92 .. 103 on both sides, long with labels at 95 and 100.
    auto labels = onLayer(draw(1).lines, "S-SUV-HTXT 方眼値");
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0].first, "M,95,0.003,0,S-SUV-HTXT 方眼値,");
    EXPECT_EQ(labels[0].second, Lines{"276.7,53.5,,5,,"});
    EXPECT_EQ(labels[1].second, Lines{"559.8,53.5,,5,,"});
    s.VTickSide = set::Outside;
    labels = onLayer(draw(1).lines, "S-SUV-HTXT 方眼値");
    EXPECT_EQ(labels[0].second, Lines{"259.8,53.5,,5,,"});
    EXPECT_EQ(labels[1].second, Lines{"576.7,53.5,,5,,"});

    // Distance ticks between the ends 0 and 30 m: (pitch, short ticks, long ticks).
    struct Case {
        int16_t pitch;
        size_t shortTicks, longTicks;
    } cases[] = {{1, 24, 5}, {2, 12, 2}, {10, 2, 0}, {5, 4, 1}};
    for (const auto& c : cases) {
        s.GridPitch = c.pitch;
        size_t shortTicks = 0, longTicks = 0;
        for (const auto& r : onLayer(draw(1).lines, "S-SUV-TTL 方眼線")) {
            const auto from = text::lineItems(r.second[0]), to = text::lineItems(r.second[1]);
            if (from[0] != to[0])
                continue;   // a height tick
            const double length = text::Val(from[1]) - text::Val(to[1]);
            (length == 5 ? longTicks : shortTicks) += 1;
            EXPECT_GT(length, 0) << "below the base";
        }
        EXPECT_EQ(shortTicks, c.shortTicks) << c.pitch;
        EXPECT_EQ(longTicks, c.longTicks) << c.pitch;
    }
    s.GridPitch = 0;
    EXPECT_THROW(draw(1), text::RuntimeError);
}

TEST_F(RiverSectionDrawingTest, LookingUpstreamMirrorsTheSection)
{
    set::settings().ViewSide = set::Upstream;
    const Lines lines = draw(1).lines;
    const auto piles = onLayer(lines, "S-SUV-HTXT 距離標値");
    ASSERT_EQ(piles.size(), 2u);
    // 5 m from the left end lies 50 mm left of the right edge; its label left of the pile.
    EXPECT_EQ(piles[0].second, Lines{"509,128.5,,0,,"});
    EXPECT_EQ(piles[1].second, Lines{"371.5,124,,0,,"});
    const auto ticks = onLayer(lines, "S-SUV-TTL 方眼線");
    // the first distance tick from the left edge is 20 m (at 1/100, 10 mm in)
    const auto distance = std::find_if(ticks.begin(), ticks.end(), [](const Record& r) {
        return text::lineItems(r.second[0])[0] == text::lineItems(r.second[1])[0];
    });
    ASSERT_NE(distance, ticks.end());
    EXPECT_EQ(distance->second[0], "370.5,25,,,,");
}

TEST_F(RiverSectionDrawingTest, WaterLabelOfAnyLevelAndKind)
{
    auto& s = set::settings();
    struct Case {
        double level;
        int16_t kind;
        size_t lines;
        std::string label;
    } cases[] = {
        {100, 2, 1, "M,H.W.L = 100.000,"},
        {100, 3, 1, "M,EL = 100.000,"},
        {100, 7, 1, "M, 100.000,"},
        // ground above the level between the marks: no line, the label at distance 0
        {90, 1, 0, "M,P.H.W.L = 90.000,"},
        {0, 1, 0, ""},
    };
    for (const auto& c : cases) {
        s.WaterLabelKind = c.kind;
        const Lines lines = draw(1, {c.level}).lines;
        EXPECT_EQ(onLayer(lines, "S-SUV-TTL H.W.L線").size(), c.lines) << c.level;
        const auto label = onLayer(lines, "S-SUV-HTXT H.W.L値");
        if (c.label.empty()) {
            EXPECT_TRUE(label.empty());
            continue;
        }
        ASSERT_EQ(label.size(), 1u) << c.level;
        EXPECT_EQ(label[0].first.rfind(c.label, 0), 0u) << label[0].first;
    }
}

TEST_F(RivdrafterTest, SixthSectionStartsTheSecondRowOfSheets)
{
    writeResults(sections(7));
    const int count = *MakeSimaFile();
    const auto sheets = onLayer(draw(count).lines, "S-SUV-TTL 用紙枠");
    ASSERT_EQ(sheets.size(), 14u);   // paper and inner frame of seven sheets
    EXPECT_EQ(sheets[0].second[0], "0,0,,,,");
    EXPECT_EQ(sheets[8].second[0], "3444,0,,,,");   // the fifth: 4 x (841 + 20)
    EXPECT_EQ(sheets[10].second[0], "0,614,,,,");
    EXPECT_EQ(sheets[12].second[0], "861,614,,,,");
}

// A section of 1200 points with 150 wet stretches under the planned high water level is
// drawn whole: the ground line takes every point and each stretch its level line.
TEST_F(RivdrafterTest, ASectionOfManyPointsAndWetStretchesIsDrawnWhole)
{
    Section wide{"NO.1", {{"1", 0, 101.5, 102.5}, {"63", 1, 101, 0}}, 102.5, 101.8};
    for (int k = 1; k <= 1196; ++k)
        wide.points.push_back({"", 1 + k * 0.05, k % 8 < 4 ? 99.0 : 101.0, 0});
    wide.points.push_back({"63", 61, 101, 0});
    wide.points.push_back({"18", 62, 101, 101.8});
    writeResults({wide});
    const int count = *MakeSimaFile();
    const Drawing d = draw(count, {100});
    ASSERT_FALSE(d.stationWithoutRange);
    const auto ground = onLayer(d.lines, "S-SUV-BGD 地盤線");
    ASSERT_EQ(ground.size(), 1u);
    EXPECT_GE(ground[0].second.size(), 1200u);
    EXPECT_EQ(std::count(d.lines.begin(), d.lines.end(), "L,,,1,S-SUV-TTL H.W.L線,"), 150);
}

TEST_F(RivdrafterTest, SectionWithoutItsAreaRangeStopsTheDrawing)
{
    Section bad = bankSection("NO.2");
    bad.points.erase(bad.points.begin() + 1);   // its first 63
    writeResults({bankSection("NO.1"), bad});
    const int count = *MakeSimaFile();
    const auto d = draw(count);
    EXPECT_EQ(d.stationWithoutRange, std::optional<std::string>("NO.2"));
    EXPECT_TRUE(d.lines.empty());
    EXPECT_THROW(draw(count, {100}), text::RuntimeError);   // a marker row short
}

TEST_F(RivdrafterTest, ConversionWithoutSectionsWritesADrawingWithoutSheets)
{
    writeResults({});
    const int count = *MakeSimaFile();
    EXPECT_EQ(count, 0);
    dxf::bas_DXFmk1::Progress progress;
    ASSERT_TRUE(Convert(200, 1000, "", "", count, progress));
    EXPECT_TRUE(exists(OutputFile));
    testing_support::keepForAudit(site() / OutputFile);
}

TEST_F(RivdrafterTest, ConversionWithoutTheMarkerTableLeavesTheOldDrawing)
{
    writeResults(sections(1));
    const int count = *MakeSimaFile();
    fs::remove(site() / river::kMarkerTableFile);
    writeSite(OutputFile, {"old"});
    dialogs_->expectMessage(Answer::OK);
    dxf::bas_DXFmk1::Progress progress;
    EXPECT_FALSE(Convert(200, 1000, "t", "r", count, progress));
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(readSite(OutputFile), Lines{"old"});
    EXPECT_FALSE(exists(dxf::bas_DXFmk1::ListFileName));
}

// ---- the program as the user runs it ----

class RivdrafterProgramTest : public RivdrafterTest {
protected:
    frmRivdrafter& start()
    {
        startFrame();
        EXPECT_NE(mainWindowOf(*frame_), nullptr);
        return *mainWindowOf(*frame_);
    }
    static std::string text(const QLineEdit* b) { return b->text().toStdString(); }
    static std::string text(const QPlainTextEdit* b) { return b->toPlainText().toStdString(); }
};

TEST_F(RivdrafterProgramTest, WithoutResultsTheProgramSaysWhichSurveyToRunAndEnds)
{
    dialogs_->expectMessage(Answer::OK, "河川横断データ → DXFファイル変換",
                            "河川横断結果File がありません。\r\n\r\n「河川横断測量」 からやり直してください。");
    auto& frame = startFrame();
    EXPECT_FALSE(frame.isLoaded());
    EXPECT_EQ(mainWindowOf(frame), nullptr);
}

// The summaries read whole in their boxes, in the suite's font: wrapped on their lines,
// with no scroll bar taking the room of a line.
TEST_F(RivdrafterProgramTest, SummariesShowWithoutScrollBars)
{
    const QFont before = QApplication::font();
    QApplication::setFont(ui::japaneseFont(9));
    writeResults(sections(2));
    auto& w = start();
    QApplication::processEvents();
    for (QPlainTextEdit* box : {w.txtSunpou, w.txtSunSen, w.txtMozitaka}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(box->verticalScrollBar()->isVisible());
    }
    QApplication::setFont(before);
}

// A disk that fills while the list or the drawing is written: one error box (61), no
// success box, the drawing of the conversion before byte for byte and no list left.
TEST_F(RivdrafterProgramTest, AFullDiskShowsOneBoxAndKeepsTheDrawingBefore)
{
    writeResults(sections(6));
    expectFullDiskKeepsTheDrawingBefore(start(), dialogs_, DoneTitle, OutputFile);
}

// The same site on a real disk that fills up, at nothing free, a little free and room for
// the drawing but not for the list beside it: one box 61 each time, and every file of the
// site as the sound conversion left it, no list and no temporary.
TEST_F(RivdrafterProgramTest, ASmallDiskShowsOneBoxAndLeavesTheSiteAsTheConversionBefore)
{
    writeResults(sections(12));
    expectSmallDiskLeavesTheSiteAsTheConversionBefore(start(), dialogs_, DoneTitle, OutputFile);
}

// A conversion that stops on its input (the intermediate file cut short of its end line,
// the marker table gone) says so in one box and leaves every file as the conversion before
// left it.
TEST_F(RivdrafterProgramTest, AConversionStoppedByItsInputLeavesTheSiteAsTheConversionBefore)
{
    writeResults(sections(4));
    expectStoppedByItsInputLeavesTheSite(
        start(), dialogs_, DoneTitle, OutputFile, SimaFileName,
        {{"the marker table gone", [this] { fs::remove(site() / river::kMarkerTableFile); }, ::testing::_}});
}

// A section whose height goes beyond what the sheet's ranges hold is refused naming its
// station, never with the bare overflow; the site stays as the conversion before left it.
TEST_F(RivdrafterProgramTest, ASectionBeyondTheSheetIsRefusedNamingItsStation)
{
    writeResults(sections(2));
    auto& w = start();
    dialogs_->expectMessage(Answer::OK, DoneTitle, ::testing::HasSubstr("Rivsection.dxf"));
    w.cmdStart->click();
    dialogs_->verifyAllUsed();
    std::vector<Section> tall = sections(2);
    tall[1].points[2].ground = 1e6;
    writeResults(tall);
    auto& again = start();
    const auto before = testing_support::treeState(site());
    dialogs_->expectMessage(Answer::OK, "ｴﾗｰ",
                            ::testing::HasSubstr("オーバーフローしました。\n距離標名 [ NO.2 ] の横断の距離か標高が図面の"
                                                 "範囲を超えています。横断測量の結果を確かめてください。"));
    again.cmdStart->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(testing_support::treeState(site()), before);
}

// A title typed with the ideographic space prints as a gap: the drawing writes it as two
// blanks, since LibreCAD's Japanese font draws the space itself as a small diamond.
TEST_F(RivdrafterProgramTest, ATypedTitleSpacedWithTheIdeographicSpaceIsDrawnWithBlanks)
{
    writeResults(sections(2));
    auto& w = start();
    keyboard::clickInto(w.txtTitle);
    keyboard::retypeInto(w.txtTitle, "監査川　横断図");
    dialogs_->expectMessage(Answer::OK, DoneTitle, "**  変換 終了  **\r\n\r\n「 Rivsection.dxf 」 が作成されました。");
    w.cmdStart->click();
    dialogs_->verifyAllUsed();
    // The title as typed is what the settings keep.
    EXPECT_EQ(readSite(set::ScaleFile)[2], "監査川　横断図");
    std::vector<std::string> texts;
    for (const auto& t : testing_support::dxfTextValues(site() / OutputFile))
        texts.push_back(text::fromCp932(t));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "監査川  横断図"), texts.end());
    testing_support::keepForAudit(site() / OutputFile);
}

TEST_F(RivdrafterProgramTest, StartShowsTheDefaultsAndAConversionWritesTheDrawing)
{
    writeResults(sections(6));
    auto& w = start();
    EXPECT_EQ(frame_->windowTitle().toStdString(), "河川横断ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換  " + site::gs().GenbaFolder);
    EXPECT_EQ(text(w.txtDanmenSuu), "6");
    EXPECT_EQ(w.Combo1[0]->currentText().toStdString(), " 1/200");
    EXPECT_EQ(w.Combo1[1]->currentText().toStdString(), " 1/1000");
    EXPECT_EQ(w.Combo1[0]->count(), 16);
    EXPECT_EQ(text(w.txtTitle), "天 竜 川 横 断 面 図");
    EXPECT_EQ(text(w.txtYousi), "A1横  594㎜ × 841㎜");
    EXPECT_EQ(text(w.txtSunpou), "上流～下  寸法枠有り  ﾀｲﾄﾙ=160  測点=140  寸法線=10");
    EXPECT_EQ(text(w.txtSunSen), "内側 VS=3 VL=5 HS=3 HL=5   下側 Hﾋﾟｯﾁ=50");
    EXPECT_EQ(text(w.txtDanmen), "上=1m 下=5m 横=4m ﾄﾝﾎﾞ=3㎜");
    EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
    EXPECT_TRUE(exists(SimaFileName));

    w.Combo1[1]->setEditText("1/750");
    w.txtKasenMei->setText("");
    dialogs_->expectMessage(Answer::OK, DoneTitle, "**  変換 終了  **\r\n\r\n「 Rivsection.dxf 」 が作成されました。");
    w.cmdStart->click();
    EXPECT_TRUE(w.cmdAutoCAD->isEnabled());
    EXPECT_FALSE(exists(dxf::bas_DXFmk1::ListFileName));
    EXPECT_EQ(readSite(set::ScaleFile), (Lines{" 200 ", " 750 ", "天 竜 川 横 断 面 図", ""}));
    const std::string dxf = text::fromCp932(testing_support::fileBytes(site() / OutputFile));
    EXPECT_NE(dxf.find("NO.6"), std::string::npos);
    EXPECT_NE(dxf.find("H = 1:750"), std::string::npos);
    testing_support::keepForAudit(site() / OutputFile);

    // The drawing opens in the CAD program the settings name.
    ui::testing::ScopedLauncher launcher;
    site::writeAutoCADPath("/usr/bin/librecad");
    const std::string drawing = (site() / OutputFile).string();
    dialogs_->expectOpenFile(drawing);
    w.cmdAutoCAD->click();
    dialogs_->verifyAllUsed();
    const auto& launches = launcher.recorder()->launches;
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].program, "/usr/bin/librecad");
    EXPECT_EQ(launches[0].arguments, Lines{drawing});
}

// A river of 800 sections takes more than 150 000 lines of the drawing list: every section
// is drawn, in paper millimetres.
TEST_F(RivdrafterProgramTest, EightHundredSectionsAreDrawnWhole)
{
    writeResults(sections(800));
    auto& w = start();
    EXPECT_EQ(text(w.txtDanmenSuu), "800");
    dialogs_->expectMessage(Answer::OK, DoneTitle, "**  変換 終了  **\r\n\r\n「 Rivsection.dxf 」 が作成されました。");
    w.cmdStart->click();
    ASSERT_TRUE(w.cmdAutoCAD->isEnabled());
    const Lines dxf = readSite(OutputFile);
    EXPECT_NE(std::find_if(dxf.begin(), dxf.end(), [](const std::string& l) { return l.find("NO.800") != std::string::npos; }),
              dxf.end());
    const auto units = std::find(dxf.begin(), dxf.end(), "$INSUNITS");
    ASSERT_NE(units, dxf.end());
    EXPECT_EQ(*(units + 2), "     4");
}

TEST_F(RivdrafterProgramTest, EnterMovesFromTheTitleToTheRiverNameToTheStartButton)
{
    writeResults(sections(1));
    auto& w = start();
    keyboard::clickInto(w.txtTitle);
    keyboard::pressEnter();
    ASSERT_TRUE(keyboard::hasFocus(w.txtKasenMei));
    keyboard::pressEnter();
    EXPECT_TRUE(keyboard::hasFocus(w.cmdStart));
    EXPECT_FALSE(exists(OutputFile));   // Enter in the boxes only moves
    EXPECT_EQ(text(w.txtKasenMei), "天竜川");
    // Enter on the start button converts.
    dialogs_->expectMessage(Answer::OK, DoneTitle, "**  変換 終了  **\r\n\r\n「 Rivsection.dxf 」 が作成されました。");
    keyboard::pressEnter();
    EXPECT_TRUE(exists(OutputFile));
}

TEST_F(RivdrafterProgramTest, ScaleWithoutItsDenominatorIsRefusedInTheWindow)
{
    writeResults(sections(1));
    auto& w = start();
    // Typed, a scale that is not "1/" and a whole denominator is refused naming its list
    // ("1/5a0" would be drawn at 1/5); an empty box is refused by the window.
    w.activateWindow();
    for (const char* typed : {"750", "1/0", "1/99999", "abc", "1/5a0", "1/50,0", ""}) {
        SCOPED_TRACE(typed);
        keyboard::clickInto(w.Combo1[0]);
        keyboard::retypeInto(w.Combo1[0]->lineEdit(), typed);
        if (*typed)
            dialogs_->expectMessage(Answer::OK, "入力エラー",
                                    ::testing::HasSubstr(std::string("「縮尺（縦）」の 「") + typed + "」"));
        else
            dialogs_->expectMessage(Answer::OK, "入力エラー", "縮尺は一覧から選ぶか、「1/750」のように入力してください。");
        QTest::mouseClick(w.cmdStart, Qt::LeftButton);
        dialogs_->verifyAllUsed();
        EXPECT_FALSE(exists(set::ScaleFile));
        EXPECT_FALSE(exists(OutputFile));
    }
    keyboard::retypeInto(w.Combo1[0]->lineEdit(), "１／２００");   // read as ASCII
    EXPECT_EQ(w.Combo1[0]->currentText().toStdString(), "1/200");
    w.txtTitle->setText("天竜川,上流");
    dialogs_->expectMessage(Answer::OK, "入力エラー", "図面タイトルと河川名には「,」を使えません。");
    w.cmdStart->click();
    EXPECT_FALSE(exists(OutputFile));
}

// The title and river name go to the CP932 drawing list: a character it cannot hold is
// refused naming the box, and nothing is drawn.
TEST_F(RivdrafterProgramTest, ATitleOrRiverNameTheDrawingListCannotHoldIsRefused)
{
    writeResults(sections(1));
    auto& w = start();
    for (auto [box, typed, named] : {std::tuple{w.txtTitle, "𠮷川横断面図", "「図面タイトル」の「𠮷」"},
                                     {w.txtKasenMei, "𠮷川", "「河川名」の「𠮷」"}}) {
        const std::string kept = text(box);
        keyboard::clickInto(box);
        keyboard::retypeInto(box, typed);
        dialogs_->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(named));
        QTest::mouseClick(w.cmdStart, Qt::LeftButton);
        EXPECT_TRUE(keyboard::hasFocus(box)) << typed;
        EXPECT_FALSE(exists(OutputFile)) << typed;
        EXPECT_FALSE(exists(dxf::bas_DXFmk1::ListFileName)) << typed;
        keyboard::retypeInto(box, kept);
    }
}

TEST_F(RivdrafterProgramTest, SectionWithOneRangeMarkEndsWithItsBoxAndNoDrawing)
{
    Section one = bankSection("NO.1");
    one.points.erase(one.points.begin() + 1);
    writeResults({one});
    auto& w = start();
    dialogs_->expectMessage(Answer::OK, "河川横断ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換",
                            "距離標名 ： NO.1\r\n\r\n河積範囲が２ヶ有りません。\r\n作図を中止します。");
    w.cmdStart->click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    EXPECT_FALSE(exists(OutputFile));
    EXPECT_FALSE(exists(dxf::bas_DXFmk1::ListFileName));
    EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
}

TEST_F(RivdrafterProgramTest, SettingsWindowsStoreTheirValuesAndSummaries)
{
    writeResults(sections(1));
    writeSite(set::DimLineFile, {"内側", " 3 ", " 5 ", " 3 ", " 5 ", "下側", " 5 "});
    auto& w = start();
    ui::testing::ScopedModals modals;
    modals.expect<frmK_OuSunWakuSyousai>([](frmK_OuSunWakuSyousai& d) {
        EXPECT_TRUE(d.Option1->isChecked());
        EXPECT_EQ(d.txtSunTitle->text().toStdString(), "160");
        d.Option2->click();
        EXPECT_EQ(d.lblLP->text().toStdString(), "右岸");
        EXPECT_EQ(d.lblR->text().toStdString(), "0");
        d.txtSunSoku->setText("120");
        d.cmdEND->click();
    });
    w.cmdSunWakuSyousai->click();
    EXPECT_EQ(text(w.txtSunpou), "下流～上  寸法枠有り  ﾀｲﾄﾙ=160  測点=120  寸法線=10");
    EXPECT_EQ(readSite(set::FrameFile), (Lines{"\"下流～上\"", "1", "160", "120", "10"}));

    modals.expect<frmK_OuSunSenSyousai>([](frmK_OuSunSenSyousai& d) {
        // a pitch of 5 from the file has no option and is kept
        for (auto* o : {d.Option1, d.Option2, d.Option10, d.Option50})
            EXPECT_FALSE(o->isChecked());
        d.Option4->click();
        d.txtSunTate2->setText("6.5");
        d.cmdEND->click();
    });
    w.cmdSunSenSyousai->click();
    EXPECT_EQ(text(w.txtSunSen), "外側 VS=3 VL=5 HS=3 HL=6.5   下側 Hﾋﾟｯﾁ=5");

    modals.expect<frmRivsectionmenSyousai>([](frmRivsectionmenSyousai& d) {
        d.txtDanUe->setText("2.5");
        d.txtDanSita->setText("3.5");
        d.txtTonbo->setText("");
        d.cmdEND->click();
    });
    w.cmdDanmenSyousai->click();
    EXPECT_EQ(text(w.txtDanmen), "上=2m 下=4m 横=4m ﾄﾝﾎﾞ=0㎜");

    modals.expect<frmK_OuMozitakaSyousai>([](frmK_OuMozitakaSyousai& d) {
        EXPECT_TRUE(d.Option1->isChecked());
        d.Option3->click();
        EXPECT_EQ(d.lblEL->text().toStdString(), "EL = 325.678");
        d.txtMoziEL->setText("2.5");
        d.cmdEND->click();
    });
    w.cmdMozitakaSyousai->click();
    EXPECT_EQ(text(w.txtMozitaka), "ﾀｲﾄﾙ=8  縮尺=3.5  測点=5  Day=2.5  距離標=2  寸法=3  EL=2.5");
    EXPECT_EQ(set::settings().WaterLabelKind, 3);
}

// A value typed as a surveyor types it into a settings window, then OK: what is no number
// of the box (a comma, a unit, an exponent) is refused naming the box and the window stays
// without saving; full-width digits are taken as ASCII.
TEST_F(RivdrafterProgramTest, ATypedSettingThatIsNoNumberIsRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    writeResults(sections(1));
    auto& w = start();
    ui::testing::ScopedModals modals;
    modals.expect<frmRivsectionmenSyousai>([this](frmRivsectionmenSyousai& d) {
        ui::testing::expectSettingsRefused(*dialogs_, d.cmdEND, site() / set::LayoutFile,
                                           {{d.txtTonbo, "3,5", "ﾄﾝﾎﾞ幅", "３"}, {d.txtDanUe, "2m", "上", "３"},
                                            {d.txtDanYoko, "1e1", "横", "３"}});
        QTest::mouseClick(d.cmdEND, Qt::LeftButton);
    });
    w.cmdDanmenSyousai->click();
    EXPECT_EQ(text(w.txtDanmen), "上=3m 下=5m 横=3m ﾄﾝﾎﾞ=3㎜");
}

TEST_F(RivdrafterProgramTest, OffsetBeyondItsRangeIsRefusedAndChangesNothing)
{
    writeResults(sections(1));
    auto& w = start();
    ui::testing::ScopedModals modals;
    dialogs_->expectMessage(Answer::OK, "入力エラー");
    modals.expect<frmK_OuSunWakuSyousai>([](frmK_OuSunWakuSyousai& d) {
        d.Option2->click();
        d.txtSunTitle->setText("40000");
        d.cmdEND->click();
        EXPECT_TRUE(d.isLoaded());
        d.unload();
    });
    w.cmdSunWakuSyousai->click();
    EXPECT_EQ(text(w.txtSunpou), "上流～下  寸法枠有り  ﾀｲﾄﾙ=160  測点=140  寸法線=10");
    EXPECT_EQ(set::settings().ViewSide, set::Downstream);
    EXPECT_FALSE(exists(set::FrameFile));
}

TEST_F(RivdrafterProgramTest, SettingsThatCannotBeSavedAreNotKeptEither)
{
    writeResults(sections(1));
    auto& w = start();
    fs::create_directory(site() / set::LayoutFile);   // a folder where the file belongs
    ui::testing::ScopedModals modals;
    dialogs_->expectMessage(Answer::OK);
    modals.expect<frmRivsectionmenSyousai>([](frmRivsectionmenSyousai& d) {
        d.txtDanUe->setText("7");
        d.cmdEND->click();
        EXPECT_TRUE(d.isLoaded());
        d.unload();
    });
    w.cmdDanmenSyousai->click();
    EXPECT_EQ(set::settings().RangeAbove, 1);
    EXPECT_EQ(text(w.txtDanmen), "上=1m 下=5m 横=4m ﾄﾝﾎﾞ=3㎜");
}

TEST_F(RivdrafterProgramTest, ToolbarShowsTheRiverCrossSections)
{
    writeResults(sections(2));
    start();
    EXPECT_EQ(site::gs().SurveyKind, 0);
    frame_->Toolbar1->trigger();
    ASSERT_NE(frame_->graphicsWindow(), nullptr);
    EXPECT_EQ(site::gs().SurveyKind, 2);
    EXPECT_EQ(site::gs().ViewKind, 2);
}

const std::vector<ui::testing::WindowEntry>& rivdrafterWindows()
{
    using ui::testing::WindowHost;
    // Each window is shown on a site with results, as the program starts on one.
    struct Started {
        static frmRivdrafter* start(WindowHost& host)
        {
            auto* frame = host.own(makeFrame().release());
            frame->showFrame();
            return mainWindowOf(*frame);
        }
    };
    static const std::vector<ui::testing::WindowEntry> windows{
        {"frmRivdrafter", [](WindowHost& host) -> QWidget* { return Started::start(host); }},
        {"frmK_OuSunSenSyousai",
         [](WindowHost& host) -> QWidget* { return host.show(new frmK_OuSunSenSyousai({}, Started::start(host))); }},
        {"frmK_OuSunWakuSyousai",
         [](WindowHost& host) -> QWidget* { return host.show(new frmK_OuSunWakuSyousai({}, Started::start(host))); }},
        {"frmRivsectionmenSyousai",
         [](WindowHost& host) -> QWidget* { return host.show(new frmRivsectionmenSyousai({}, Started::start(host))); }},
        {"frmK_OuMozitakaSyousai",
         [](WindowHost& host) -> QWidget* { return host.show(new frmK_OuMozitakaSyousai({}, Started::start(host))); }},
    };
    return windows;
}

class RivdrafterWindowLayout : public RivdrafterTest, public ::testing::WithParamInterface<ui::testing::WindowEntry> {
protected:
    void SetUp() override
    {
        RivdrafterTest::SetUp();
        writeResults(sections(3));
    }
};

TEST_P(RivdrafterWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rivdrafter, RivdrafterWindowLayout, ::testing::ValuesIn(rivdrafterWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::rivdrafter
