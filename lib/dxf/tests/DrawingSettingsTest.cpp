/*
 * Checks the settings files of the point drawing and the test that stops a drawing with impossible
 * values. Loading fills the global drawing settings from one file per group, writing the defaults
 * where a file is missing, and saving writes the group back. A value that cannot be read falls
 * back to its own default, while a file that is refused as a whole falls back to all of them.
 * Loading stays silent about bad files, but a failed save reaches the caller.
 */
#include "dxf/bas_Pointdrafter.h"
#include "DxfSiteFixture.h"
#include "HostileFiles.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::dxf {
namespace {

using namespace bas_Pointdrafter;
using ui::Answer;
using ui::testing::ScopedDialogs;
using DrawingSettingsTest = testing::DxfSiteTest;

// The height settings are not loaded here.
void loadAll()
{
    LoadPaperSettings();
    LoadMeshSettings();
    LoadMarkSettings();
    LoadNameSettings();
    LoadLineSettings();
}

TEST_F(DrawingSettingsTest, TheFirstLoadWritesTheDefaults)
{
    loadAll();
    // Numbers are stored with a blank on each side and no zero before the decimal point (" .5 "),
    // while names stand bare. The order of the lines is the format, because a value is known only
    // by its line.
    EXPECT_EQ(lines(PaperFileName), (std::vector<std::string>{" 1 ", "A4縦", " 297 ", " 210 ", " 16777215 ", " 1 ",
                                                              " 20 ", " 10 ", " 10 ", " 10 ", " 1 "}));
    EXPECT_EQ(lines(MeshFileName),
              (std::vector<std::string>{" 0 ", " 50 ", " 16777215 ", " 0 ", " 1.5 ", " 1 ", " 1.5 ", " 2 ", " 2 "}));
    // The default shapes carry a leading blank in the file, which reading takes off.
    EXPECT_EQ(lines(MarkFileName), (std::vector<std::string>{" 1 ", " ◎", " 0 ", " .1 ", " 4 ", " ○", " 0 ",
                                                             " .1 ", " 1.5 "}));
    EXPECT_EQ(lines(NameFileName), (std::vector<std::string>{" 1 ", " 1.5 ", " .5 ", " 16711680 "}));
    EXPECT_EQ(lines(LineFileName), (std::vector<std::string>{" 1 ", " 15 ", " 1 ", " 0 "}));
    EXPECT_EQ(bytes(LineFileName), " 1 \r\n 15 \r\n 1 \r\n 0 \r\n");
    const auto& d = site::gs().Drawing;
    EXPECT_EQ(d.Mesh.DrawFlag, 0);
    // With four flags of 1 each, the sum shows that the grid is the only one of these groups
    // switched off by default.
    EXPECT_EQ(d.Paper.DrawFlag + d.Mark.DrawFlag + d.Name.DrawFlag + d.Line.DrawFlag, 4);
}

TEST_F(DrawingSettingsTest, SavedValuesReadBack)
{
    // This is a reference to the global settings, so the assignments below are what the save
    // functions write.
    auto& d = site::gs().Drawing;
    // The initialisers are positional and follow the order of the file's lines: 297 is the height
    // and 420 the width. A field inserted in the middle of the struct would silently shift the
    // values after it.
    d.Paper = {0, "A3横", 297, 420, 255, 0, 0, 0, 0, 0, 2.5};
    d.Mesh = {1, 100, 65280, 1, 2.25, 0, 3, 1.75, 1};
    d.Name = {0, 2, 0.75, 0};
    d.Line = {0, 20, 0, 16711680};
    SavePaperSettings();
    SaveMeshSettings();
    SaveNameSettings();
    SaveLineSettings();
    // This makes a copy, not a second reference, so it survives the reset on the next line.
    // Without the reset the checks would pass even if the loads did nothing.
    const auto saved = d;
    d = {};
    LoadPaperSettings();
    LoadMeshSettings();
    LoadNameSettings();
    LoadLineSettings();
    EXPECT_EQ(d.Paper.PaperName, "A3横");
    EXPECT_EQ(d.Paper.Width, 420);
    EXPECT_EQ(d.Paper.FrameColor, 255);
    EXPECT_EQ(d.Paper.InnerFrame, 0);
    EXPECT_EQ(d.Paper.ArrowEnlargement, 2.5);
    EXPECT_EQ(d.Mesh.Interval, 100);
    EXPECT_EQ(d.Mesh.ArmLength, 2.25);
    EXPECT_EQ(d.Mesh.LabelGap, 1.75);
    EXPECT_EQ(d.Mesh.LabelForm, 1);
    EXPECT_EQ(d.Name.Gap, 0.75);
    EXPECT_EQ(d.Line.BackSightLength, 20);
    EXPECT_EQ(d.Line.Color, 16711680);
    // Comparing the stored form covers the fields that have no check of their own above.
    EXPECT_EQ(paperLines(d.Paper), paperLines(saved.Paper));
    EXPECT_EQ(meshLines(d.Mesh), meshLines(saved.Mesh));
}

TEST_F(DrawingSettingsTest, AShapeLosesItsLeadingBlankOnTheWayBack)
{
    // The first load only creates the file with its default " ◎"; the second one, after the reset,
    // actually reads it.
    LoadMarkSettings();
    auto& mark = site::gs().Drawing.Mark;
    mark = {};
    LoadMarkSettings();
    EXPECT_EQ(mark.KnownShape, "◎");
    EXPECT_EQ(mark.NewShape, "○");
    EXPECT_EQ(mark.KnownInner, 0.1);
    // Saving writes the trimmed shape, so the file differs from the default one after a load and a
    // save.
    SaveMarkSettings();
    EXPECT_EQ(lines(MarkFileName).at(1), "◎");
}

TEST_F(DrawingSettingsTest, UnreadableValuesKeepTheirDefaults)
{
    // Letters on a number line, a number out of its type's range, a short file.
    writeSite(MeshFileName, {" 1 ", " abc ", " 255 ", " 99999 ", "1.5x", " 0 ", "2.0"});
    writeSite(NameFileName, {"0", "3"});
    // A bad value uses up its own line and does not shift the next: after " abc " the interval
    // stays 50 and 255 still lands in the colour.
    LoadMeshSettings();
    LoadNameSettings();
    const auto& d = site::gs().Drawing;
    EXPECT_EQ(d.Mesh.DrawFlag, 1);
    EXPECT_EQ(d.Mesh.Interval, 50);
    EXPECT_EQ(d.Mesh.Color, 255);
    EXPECT_EQ(d.Mesh.Kind, 0);
    EXPECT_EQ(d.Mesh.ArmLength, 1.5);
    EXPECT_EQ(d.Mesh.LabelFlag, 0);
    EXPECT_EQ(d.Mesh.LabelHeight, 2.0);
    // The file ends after seven of its nine lines, so the last two settings keep their defaults.
    EXPECT_EQ(d.Mesh.LabelGap, 2);
    EXPECT_EQ(d.Mesh.LabelForm, 2);
    EXPECT_EQ(d.Name.DrawFlag, 0);
    EXPECT_EQ(d.Name.TextHeight, 3);
    EXPECT_EQ(d.Name.Gap, 0.5);
    EXPECT_EQ(d.Name.Color, 16711680);
    // A file that exists is only read, never rewritten by loading.
    EXPECT_EQ(lines(NameFileName), (std::vector<std::string>{"0", "3"}));
}

// A value written twice moves every value after it one line down, and a control byte
// marks a file that is no settings file: the file is refused naming the line, so loading
// keeps every default, reports nothing and leaves the file as it is.
TEST_F(DrawingSettingsTest, AFileWithALineTooManyOrControlBytesKeepsEveryDefault)
{
    // For the control byte the reason is empty, and StartsWith accepts any text then, so only the
    // file name and the line number are checked.
    const struct {
        std::vector<std::string> lines;
        size_t line;
        const char* reason;   // how the refusal goes on after its line
    } cases[] = {
        {{"0", "0", "3", ".25", "255"}, 5, "（設定の行が 4 行より多くあります）"},
        {{"0", "3\x01", ".25", "255"}, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        writeSite(NameFileName, c.lines);
        site::NameSettings read;
        // readName raises the refusal that LoadNameSettings keeps to itself, so the same file is
        // tried through both.
        EXPECT_THAT(testing_support::expectRefusedNamingLine([&] { readName(site() / NameFileName, read); }, NameFileName,
                                                             c.line, ""),
                    ::testing::StartsWith(c.reason))
            << "read as " << read.TextHeight;
        // 9 is neither the default nor in the file; finding 1.5 afterwards shows that loading
        // resets the settings rather than leaving what was in memory.
        site::gs().Drawing.Name.TextHeight = 9;
        EXPECT_NO_THROW(LoadNameSettings());
        // The file's first line is a readable 0, yet the flag is 1: values before the refused line
        // are not applied either.
        EXPECT_EQ(site::gs().Drawing.Name.DrawFlag, 1);
        EXPECT_EQ(site::gs().Drawing.Name.TextHeight, 1.5);
        EXPECT_EQ(site::gs().Drawing.Name.Color, 16711680);
        EXPECT_EQ(lines(NameFileName), c.lines);
    }
}

TEST_F(DrawingSettingsTest, AFailedSaveReachesTheCaller)
{
    // A folder with the file's name makes the save fail without touching any permissions.
    std::filesystem::create_directory(site() / LineFileName);
    EXPECT_NE(testing_support::errorNumberOf([] { SaveLineSettings(); }), 0);
    // Loading over the same folder reports nothing and keeps the defaults.
    site::gs().Drawing.Line.BackSightLength = 99;
    EXPECT_NO_THROW(LoadLineSettings());
    EXPECT_EQ(site::gs().Drawing.Line.BackSightLength, 15);
}

TEST_F(DrawingSettingsTest, ValuesNoDrawingCanBeMadeWith)
{
    struct Case {
        const char* what;
        std::function<void(site::DrawingSettings&)> change;
        std::string complaint;
    };
    // An empty complaint means the values are accepted. The grid is off by default, so its cases
    // switch it on first; an interval of 0 is refused only with the grid on, and a paper width of
    // 0 is accepted once the sheet frame is off.
    const std::vector<Case> cases = {
        {"defaults", [](auto&) {}, ""},
        {"scale 0", [](auto& d) { d.ScaleDenominator = 0; }, ScaleRefused},
        {"negative scale", [](auto& d) { d.ScaleDenominator = -500; }, ScaleRefused},
        {"paper height 0", [](auto& d) { d.Paper.Height = 0; }, PaperRefused},
        {"negative paper width", [](auto& d) { d.Paper.Width = -210; }, PaperRefused},
        {"no paper without the sheet frame", [](auto& d) { d.Paper.DrawFlag = 0; d.Paper.Width = 0; }, ""},
        {"grid interval 0", [](auto& d) { d.Mesh.DrawFlag = 1; d.Mesh.Interval = 0; }, IntervalRefused},
        {"negative grid interval", [](auto& d) { d.Mesh.DrawFlag = 1; d.Mesh.Interval = -50; }, IntervalRefused},
        {"no interval without the grid", [](auto& d) { d.Mesh.Interval = 0; }, ""},
    };
    for (const auto& c : cases) {
        // Each case starts from fresh defaults, so only its own change can cause the complaint.
        site::DrawingSettings d;
        c.change(d);
        EXPECT_EQ(refusedValue(d), c.complaint) << c.what;
    }
    site::gs().Drawing.ScaleDenominator = 0;
    ScopedDialogs dialogs;
    // The expected box has to be scripted before the call that shows it.
    dialogs->expectMessage(Answer::OK, "入力エラー", ScaleRefused);
    // The caller learns of the refusal twice, by the false result and by the abort flag.
    EXPECT_FALSE(CheckDrawingValues());
    EXPECT_EQ(site::gs().AbortFlag, 1);
}

}  // namespace
}  // namespace zv::dxf
