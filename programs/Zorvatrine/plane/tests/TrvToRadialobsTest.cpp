// Radial observation data from the observation data: the station blocks and their
// lines, appending, a conversion that stops, and the window's choices and boxes; the
// result reads back through the radial data reader.
#include "control/files/ObservationData.h"
#include "FaultInjection.h"
#include "fieldbook/RadialobsData.h"
#include "PlaneSiteFixture.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/plane/frmTrv_toRadialobsData.h"
#include "Zorvatrine/plane/TrvToRadialobs.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace zv::zorvatrine::plane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

class TrvToRadialobsFiles : public testing::PlaneSiteTest {
protected:
    // Two stations: T1 with three sights (the last without a distance), T2 with one.
    void writeObservations(bool closeLast = true)
    {
        auto lines = zv::control::observationHeader(zv::control::ObservationBanner::Manual, "作業");
        using zv::control::observationRow;
        lines.push_back(observationRow(1, "T1", "1.45", "T2", "0.0000", "90.0000", "1.5", "123.456"));
        lines.push_back(observationRow(2, "", "", "境界点ＡＢＣＤＥ", "45.3012", "-1.2345", "1.3", "50"));
        lines.push_back(observationRow(3, "", "", "P3", "120.1530", "0.1", "0", "0"));
        lines.push_back(zv::control::observationClosingRow(4));
        lines.push_back(observationRow(5, "T2", "1.5", "T1", "180.0000", "89.5959", "1.45", "123.4"));
        if (closeLast)
            lines.push_back(zv::control::observationClosingRow(6));
        zv::text::TextWriter out(folder() / zv::control::kObservationDataFile);
        for (const auto& l : lines)
            out.line(l);
        out.close();
    }
};

TEST_F(TrvToRadialobsFiles, StationBlocksOfANewFile)
{
    writeObservations();
    TrvToRadialobs::Convert(folder(), true, "作業名", "境　界　点");
    const auto got = lines(zv::fieldbook::kRadialobsDataFile);
    ASSERT_EQ(got.size(), 4u + 6 + 4);
    EXPECT_EQ(got[2], "ﾀｲﾄﾙ名 ： 境　界　点");
    EXPECT_EQ(got[4], "    1, T1        ,     1.450,         3");
    EXPECT_EQ(got[5], "    2, 視準点         水平角     高低角    目標高     斜距離  メモ");
    EXPECT_EQ(got[6], "    3, T2        ,    0.0000,   90.0000,    1.500,   123.456,           ,");
    EXPECT_EQ(got[7], "    4, 境界点ＡＢ,   45.3012,   -1.2345,    1.300,    50.000,           ,");
    EXPECT_EQ(got[8], "    5, P3        ,  120.1530,    0.1000,    0.000,          ,           ,");
    EXPECT_EQ(got[9], "    6,           ,          ,          ,         ,          ,           ,");
    EXPECT_EQ(got[10], "    7, T2        ,     1.500,         1");
    const auto back = zv::fieldbook::readRadialobsData(folder());
    ASSERT_EQ(back.stations.size(), 2u);
    EXPECT_EQ(back.title, "境　界　点");
    EXPECT_EQ(back.stations[0].name, "T1");
    EXPECT_EQ(back.stations[0].sights.size() + 1, 3u);
    EXPECT_DOUBLE_EQ(back.stations[1].backsight.alpha, 89.5959);
}

// Sights with names at their 10 columns and values at the edges of their columns come
// back through the radial data reader as they stood in the observation data; a value its
// column cannot hold is refused naming the sight and its row, and the radial data file
// stays as it was.
TEST_F(TrvToRadialobsFiles, EdgeSightsReadBackAndOneItsColumnCannotHoldIsRefused)
{
    struct Sight {
        const char* name;
        double h, alpha, f, S;
    };
    const std::vector<Sight> sights = {{"ABCDEFGHIJ", 359.5959, -89.5959, 9999.999, 999999.999},
                                       {"境界杭一二", 0, 0, -999.999, 0.001},
                                       {"ｷｮｳｶｲｸｲ No", 12.3456, 89.5959, 0, 0},
                                       {"P 1  2", 180, -0.0001, 1.5, 123.456}};
    const auto write = [&](const std::vector<Sight>& rows) {
        auto lines = zv::control::observationHeader(zv::control::ObservationBanner::Manual, "作業");
        int no = 1;
        for (size_t k = 0; k < rows.size(); ++k) {
            const Sight& v = rows[k];
            lines.push_back(zv::control::observationRow(no++, k == 0 ? "T1" : "", k == 0 ? "1.45" : "", v.name,
                                                        text::writeNumber(v.h), text::writeNumber(v.alpha),
                                                        text::writeNumber(v.f), text::writeNumber(v.S)));
        }
        lines.push_back(zv::control::observationClosingRow(no));
        text::atomicWriteLines(folder() / zv::control::kObservationDataFile, lines);
    };
    write(sights);
    TrvToRadialobs::Convert(folder(), true, "作業名", "境　界　点");
    const auto back = zv::fieldbook::readRadialobsData(folder());
    ASSERT_EQ(back.stations.size(), 1u);
    std::vector<zv::fieldbook::RadialSight> read{back.stations[0].backsight};
    read.insert(read.end(), back.stations[0].sights.begin(), back.stations[0].sights.end());
    ASSERT_EQ(read.size(), sights.size());
    for (size_t k = 0; k < sights.size(); ++k) {
        SCOPED_TRACE(sights[k].name);
        EXPECT_EQ(read[k].name, sights[k].name);
        EXPECT_DOUBLE_EQ(read[k].h, sights[k].h);
        EXPECT_DOUBLE_EQ(read[k].alpha, sights[k].alpha);
        EXPECT_DOUBLE_EQ(read[k].f, sights[k].f);
        EXPECT_DOUBLE_EQ(read[k].S, sights[k].S);
    }

    const std::string before = zv::testing_support::fileBytes(folder() / zv::fieldbook::kRadialobsDataFile);
    // A distance the observation data's own writer refuses, as a hand edit leaves it.
    write({sights[0], {"W", 1, 2, 3, 1}});
    const auto observations = folder() / zv::control::kObservationDataFile;
    auto edited = text::readLines(observations);
    std::string& row = edited.at(4);
    row = row.substr(0, row.rfind(',', row.size() - 2) + 1) + "1234567.891,";
    text::atomicWriteLines(observations, edited);
    try {
        TrvToRadialobs::Convert(folder(), false, "作業名", "境　界　点");
        ADD_FAILURE() << "written";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.description(), std::string("視準点「W」（") + zv::control::kObservationDataFile +
                                       " の 5 行目）の斜距離が大きすぎて 10 桁の欄に書けません。");
    }
    EXPECT_EQ(zv::testing_support::fileBytes(folder() / zv::fieldbook::kRadialobsDataFile), before);
}

TEST_F(TrvToRadialobsFiles, AppendingRestartsTheNumbersAndAMissingFileGetsItsTitle)
{
    writeObservations();
    TrvToRadialobs::Convert(folder(), false, "作業名", "");
    auto got = lines(zv::fieldbook::kRadialobsDataFile);
    EXPECT_EQ(got[2], "ﾀｲﾄﾙ名 ： ");
    TrvToRadialobs::Convert(folder(), false, "作業名", "無視");
    got = lines(zv::fieldbook::kRadialobsDataFile);
    ASSERT_EQ(got.size(), 4u + 2 * 10);
    EXPECT_EQ(got[14].substr(0, 5), "    1");
    EXPECT_EQ(zv::fieldbook::readRadialobsData(folder()).stations.size(), 4u);
}

// A conversion that stops, on a station cut off by the end of the source or a full disk,
// shows one box and leaves the radial data file the surveyor had byte for byte, whether
// it was to be replaced or appended to.
TEST_F(TrvToRadialobsFiles, AConversionThatStopsLeavesTheRadialDataAsItWas)
{
    writeObservations();
    TrvToRadialobs::Convert(folder(), true, "作業名", "境　界　点");
    const std::filesystem::path data = folder() / zv::fieldbook::kRadialobsDataFile;
    const std::string before = zv::testing_support::fileBytes(data);
    frmTrv_toRadialobsData w;
    w.showModeless();
    std::optional<zv::testing_support::FileSizeLimit> full;
    const struct {
        const char* what;
        std::function<void()> spoil;
        ::testing::Matcher<const std::string&> box;
    } cases[] = {
        {"a station cut off", [&] { writeObservations(false); }, HasSubstr("ｴﾗｰが発生しました。")},
        {"a full disk", [&] { full.emplace(64); }, HasSubstr("ディスクの空き容量が不足しています。")},
    };
    for (const bool replace : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (replace ? ", replacing" : ", appending"));
            writeObservations();
            (replace ? w.Option1 : w.Option2)->click();
            c.spoil();
            ScopedDialogs dialogs;
            if (replace)
                dialogs->expectMessage(Answer::OK, "対回データ → 放射観測点データ 変換", HasSubstr("書き換えられます"));
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ", c.box);
            w.cmdStart->click();
            full.reset();
            dialogs->verifyAllUsed();
            EXPECT_TRUE(w.cmdStart->isEnabled());
            EXPECT_EQ(zv::testing_support::fileBytes(data), before);
        }
    }
}

// A sighting before any station, a station opened while another is open, and a station cut
// off by the end of the file are each refused naming the observation file and the row.
TEST_F(TrvToRadialobsFiles, ABrokenStationBlockIsRefusedNamingTheRow)
{
    using zv::control::observationRow;
    const auto header = zv::control::observationHeader(zv::control::ObservationBanner::Manual, "作業");
    const std::string first = std::to_string(header.size() + 1), second = std::to_string(header.size() + 2);
    const struct {
        std::vector<std::string> rows;
        std::string message;
    } cases[] = {
        {{observationRow(1, "", "", "P3", "120.1530", "0.1", "0", "0")},
         "T_KansokuData.dat の " + first + " 行目を読めません。（器械点の行の前に視準点の行があります）"},
        {{observationRow(1, "T1", "1.45", "T2", "0.0000", "90.0000", "1.5", "123.456"),
          observationRow(2, "T2", "1.5", "T1", "180.0000", "89.5959", "1.45", "123.4")},
         "T_KansokuData.dat の " + first + " 行目を読めません。（測点「T1」の終わりの行がありません）"},
        {{observationRow(1, "T1", "1.45", "T2", "0.0000", "90.0000", "1.5", "123.456"),
          observationRow(2, "", "", "P3", "120.1530", "0.1", "0", "0")},
         "T_KansokuData.dat の " + second + " 行目を読めません。（測点「T1」の途中でファイルが終わっています）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        zv::text::TextWriter out(folder() / zv::control::kObservationDataFile);
        for (const auto& l : header)
            out.line(l);
        for (const auto& l : c.rows)
            out.line(l);
        out.close();
        try {
            TrvToRadialobs::Convert(folder(), true, "作業名", "境　界　点");
            ADD_FAILURE() << "converted a broken block";
        } catch (const zv::text::RuntimeError& e) {
            EXPECT_EQ(e.description(), c.message);
        }
        EXPECT_FALSE(std::filesystem::exists(folder() / zv::fieldbook::kRadialobsDataFile));
    }
}

TEST_F(TrvToRadialobsFiles, WindowChoicesAndBoxes)
{
    zv::site::gs().WorkName = " 作業 ";
    zv::text::TextWriter old(folder() / zv::fieldbook::kRadialobsDataFile);
    for (const auto& l : zv::fieldbook::radialobsTitleLines("旧", "現　況　点"))
        old.line(l);
    old.close();
    frmTrv_toRadialobsData w;
    w.showModeless();
    EXPECT_EQ(w.ExistingTitle, "現　況　点");
    EXPECT_FALSE(w.Combo1->isEnabled());
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "標　高　点");
    // The file is headed with the site's work name: typing into the box changes nothing,
    // so what is written is what the box shows.
    zv::ui::testing::keyboard::clickInto(w.txtSagyou);
    zv::ui::testing::keyboard::type("X2");
    EXPECT_EQ(w.txtSagyou->toPlainText().toStdString(), "作業");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "変換方法を選択してください。");
    w.cmdStart->click();
    w.Option2->click();
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "現　況　点");
    dialogs->expectMessage(Answer::OK, "エラー", "対回データファイル (T_KansokuData.dat) が有りません。");
    w.cmdStart->click();
    dialogs->verifyAllUsed();

    writeObservations();
    w.Option1->click();
    EXPECT_TRUE(w.Combo1->isEnabled());
    // A new title with a character the file cannot hold would be stored as "?": it is
    // refused naming the box, and the file is left as it was.
    w.activateWindow();
    zv::ui::testing::keyboard::clickInto(w.Combo1);
    zv::ui::testing::keyboard::retypeInto(w.Combo1->lineEdit(), "𠮷田点");
    dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「計算簿のタイトル名」の「𠮷」"));
    w.cmdStart->click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(lines(zv::fieldbook::kRadialobsDataFile)[2], "ﾀｲﾄﾙ名 ： 現　況　点");
    w.Combo1->setCurrentText("条　件　点");
    dialogs->expectMessage(Answer::Cancel, "対回データ → 放射観測点データ 変換", HasSubstr("書き換えられます"));
    w.cmdStart->click();
    EXPECT_EQ(lines(zv::fieldbook::kRadialobsDataFile).size(), 4u);
    dialogs->expectMessage(Answer::OK, "対回データ → 放射観測点データ 変換", HasSubstr("よろしいですか"));
    dialogs->expectMessage(Answer::OK, ::testing::_, "対回データ → 放射観測点データ変換 終了");
    w.cmdStart->click();
    dialogs->verifyAllUsed();
    EXPECT_FALSE(w.cmdStart->isEnabled());
    const auto back = zv::fieldbook::readRadialobsData(folder());
    EXPECT_EQ(back.title, "条　件　点");
    EXPECT_EQ(back.stations.size(), 2u);
    EXPECT_EQ(lines(zv::fieldbook::kRadialobsDataFile)[1], "作業名 ：  作業 ");
}

}  // namespace
}  // namespace zv::zorvatrine::plane
