// The Instheight program as a surveyor clicks it: the step panel, the observation entry
// into InstheightData.dat, the options window with its limit, the calculation with its
// question and result list, the books in the viewer, and the levelling grid without books.
#include "bas_InstheightKeisan.h"
#include "FaultInjection.h"
#include "frmInstheightData.h"
#include "frmInstheightKeisan.h"
#include "frmInstheightKeisan2.h"
#include "HostileFiles.h"
#include "InstheightDataFile.h"
#include "MDIInstheight.h"
#include "ProgramSiteFixture.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace zv::instheight {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

namespace K = bas_InstheightKeisan;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;

class InstheightProgram : public testing_support::ProgramSiteFixture<MDIInstheight> {
protected:
    InstheightProgram() : ProgramSiteFixture(9, "水準作業") {}

    frmInstheightData& openEntry()
    {
        frame->frmInstheight()->cmdDataSinki_Click();
        auto* w = frame->childWindow<frmInstheightData>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Types one row into the boxes and presses Enter in the remark box.
    static void typeRow(frmInstheightData& w, const char* station, const char* bs, const char* fs, const char* remark = "")
    {
        w.txtSTA->setText(ui::qs(station));
        w.txtBs->setText(ui::qs(bs));
        w.txtFs->setText(ui::qs(fs));
        w.txtBikou->setText(ui::qs(remark));
        emit w.txtBikou->returnPressed();
    }
    static void typeRoute(frmInstheightData& w, const char* name, const char* start, const char* startH, const char* end,
                          const char* endH)
    {
        w.txtRosenMei->setText(ui::qs(name));
        w.txtBpTen->setText(ui::qs(start));
        w.txtBpH->setText(ui::qs(startH));
        w.txtEpTen->setText(ui::qs(end));
        w.txtEpH->setText(ui::qs(endH));
        emit w.txtEpH->returnPressed();
    }
    bool dataFileExists() const { return std::filesystem::exists(siteFolder() / kDataFile); }

    // One row of a run: the station, its back sight and its fore sight.
    struct Row {
        const char* station;
        const char* bs;
        const char* fs;
    };
    // The route the calculations here start from, 幹線 from BM1 (10 m) to BM2 (11.003 m),
    // and the rows of its forward run.
    static void typeTheRoute(frmInstheightData& w, std::initializer_list<Row> rows)
    {
        typeRoute(w, "幹線", "BM1", "10", "BM2", "11.003");
        for (const Row& r : rows)
            typeRow(w, r.station, r.bs, r.fs);
    }
    // The route entered with its runs, each written as it ends, and the options window
    // opened by the next step (the entry window asks before it closes).
    frmInstheightKeisan* optionsAfter(std::initializer_list<std::initializer_list<Row>> runs)
    {
        auto& w = openEntry();
        typeTheRoute(w, {});
        for (const auto& run : runs) {
            for (const Row& r : run)
                typeRow(w, r.station, r.bs, r.fs);
            w.cmdWrite_Click();
        }
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "観測データ作成");
        frame->frmInstheight()->cmdKeisan_Click();
        auto* options = frame->childWindow<frmInstheightKeisan>();
        EXPECT_NE(options, nullptr);
        return options;
    }
    // The forward run BM1, P, BM2 of the route, 3 mm off its closure.
    frmInstheightKeisan* optionsAfterTheForwardRun()
    {
        return optionsAfter({{{"BM1", "1.5", ""}, {"P", "", "1.2"}, {"BM2", "", "1.0"}}});
    }
    // A calculation the surveyor lets go through, the misclosure box answered Yes.
    static void calculate(frmInstheightKeisan& options)
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "器高式レベル計算");
        options.cmdKeisan_Click();
        dialogs->verifyAllUsed();
    }

    // A calculation that stops: what spoils the site for it, and the one box it shows.
    struct Stop {
        std::string what;
        std::function<void()> spoil;
        Answer answer;
        ::testing::Matcher<const std::string&> title, box;
    };
    // Each stop, from the site of a sound calculation, shows its box alone and leaves every
    // output of the run before byte for byte; the data file, which a stop may spoil, is put
    // back as it was after each.
    void expectEachStopKeepsTheRunBefore(frmInstheightKeisan& options, const std::vector<Stop>& stops)
    {
        const std::string good = testing_support::fileBytes(siteFolder() / kDataFile);
        const auto sound = testing_support::treeState(siteFolder());
        for (const Stop& c : stops) {
            SCOPED_TRACE(c.what);
            c.spoil();
            {
                ScopedDialogs dialogs;
                dialogs->expectMessage(c.answer, c.title, c.box);
                options.cmdKeisan_Click();
                full.reset();
                dialogs->verifyAllUsed();
            }
            EXPECT_EQ(site::gs().AbortFlag, 1);
            // The data file is what a case changed; every output is as the sound run left it.
            auto expected = sound, now = testing_support::treeState(siteFolder());
            expected.erase(kDataFile);
            now.erase(kDataFile);
            EXPECT_EQ(now, expected);
            std::filesystem::remove_all(siteFolder() / kDataFile);
            testing_support::putBytes(siteFolder() / kDataFile, good);
        }
    }
    // A disk that fills up, for the stop that sets it; lifted once the stop is told.
    std::optional<testing_support::FileSizeLimit> full;
};

TEST_F(InstheightProgram, StartsWithTheStepPanel)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "器高式レベル計算  " + siteFolder().string() + "/");
    EXPECT_TRUE(frame->Ari->isChecked());
    EXPECT_FALSE(frame->Nasi->isChecked());
    EXPECT_FALSE(frame->Toolbar1->isVisible());
    auto* panel = frame->frmInstheight();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> captions;
    for (ui::Panel* p : panel->panels)
        for (auto* b : p->findChildren<QPushButton*>())
            captions.push_back(b->text().toStdString());
    EXPECT_THAT(captions, ElementsAre("データ 作成", "データ 修正・出力", "レ ベ ル  計 算", "観測手簿表示・出力",
                                      "成果表表示・出力", "終了"));
}

TEST_F(InstheightProgram, FirstForwardRunWrittenAndClosed)
{
    auto& w = openEntry();
    typeRoute(w, "幹線", "BM1", "10", "BM2", "11.003");
    EXPECT_EQ(w.txtSTA->text().toStdString(), "BM1");
    EXPECT_FALSE(w.txtFs->isVisible());
    typeRow(w, "BM1", "1.5", "");
    typeRow(w, "P", "", "1.2", "杭");
    typeRow(w, "BM2", "", "1.0");
    ScopedDialogs dialogs;
    w.cmdWrite_Click();
    EXPECT_TRUE(w.Option2->isChecked());
    EXPECT_EQ(w.txtSTA->text().toStdString(), "BM2");
    EXPECT_THAT(lines(kDataFile),
                ElementsAre("              ※※  器高式レベルデータ作成  ※※       [ InstheightData.dat ]", "作業名 ： 水準作業",
                            "路線名 ： 幹線",
                            "    0,------------------------------------------------------------------,,",
                            "    1,路線番号 =,  1, 出発 =, BM1            ,  10.000,",
                            "    2,                到着 =, BM2            ,  11.003,", "    3,",
                            "    4, 測 点                  Bs         Fs   備 考          [ 往路 ],1,",
                            "    5, BM1            ,     1.500,          ,                ,",
                            "    6, P              ,          ,     1.200, 杭             ,",
                            "    7, BM2            ,          ,     1.000,                ,",
                            "    8,                ,          ,          ,                ,"));
    // Closing right after the forward run adds an empty return run before the end lines.
    dialogs->expectMessage(Answer::Yes, "観測データ作成", "観測データ作成 を終了しますか ？");
    w.cmdEnd_Click();
    const auto file = lines(kDataFile);
    ASSERT_EQ(file.size(), 16u);
    EXPECT_THAT(std::vector<std::string>(file.end() - 4, file.end()),
                ElementsAre("    9, 測 点                  Bs         Fs   備 考          [ 復路 ],2,",
                            "   10,                ,          ,          ,          ,                ,",
                            "   11,------------------------------------------------------------------,,",
                            "   12,,,,,,,** DATA END **,"));
}

// Opened as a surveyor opens it, by Enter on its step button or by OK on the box that
// warns of the old data, the entry window takes typing at once: the first key lands in the
// route name, where the window starts, without a click.
TEST_F(InstheightProgram, EntryOpenedByTheKeyboardTakesTypingAtOnce)
{
    for (const bool oldData : {false, true}) {
        SCOPED_TRACE(oldData ? "after the box on the old data" : "Enter on the step button");
        if (oldData)
            putLines(kDataFile, {"old"});
        ScopedDialogs dialogs;
        if (oldData)
            dialogs->expectMessage(Answer::OK, ::testing::_, "今までのデータが失われます。");
        keyboard::clickInto(frame->frmInstheight()->cmdDataSinki);
        keyboard::pressEnter();
        auto* w = frame->childWindow<frmInstheightData>();
        ASSERT_NE(w, nullptr);
        keyboard::retypeInto(w->txtRosenMei, "路線A");
        EXPECT_EQ(w->txtRosenMei->text().toStdString(), "路線A");
        dialogs->expectMessage(Answer::Yes, "観測データ作成", "観測データ作成 を終了しますか ？");
        w->cmdEnd_Click();
    }
}

TEST_F(InstheightProgram, EntryRefusesCommaAndQuoteAndClosingWithNothingLeavesNoFile)
{
    auto& w = openEntry();
    typeRoute(w, "幹線", "BM1", "10", "BM2", "11");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "観測データ作成", HasSubstr("「,」と「\"」は使えません"));
    typeRow(w, "A,B", "1.5", "");
    EXPECT_EQ(w.RowCounter, 1);
    EXPECT_EQ(w.txtSTA->text().toStdString(), "A,B");
    dialogs->expectMessage(Answer::OK, "観測データ作成", HasSubstr("使えません"));
    typeRow(w, "A", "1.5", "", "\"x");
    EXPECT_EQ(w.RowCounter, 1);

    // Answered No, the window stays; Yes with nothing written leaves no file.
    dialogs->expectMessage(Answer::No, "観測データ作成", "観測データ作成 を終了しますか ？");
    w.cmdEnd_Click();
    EXPECT_TRUE(w.isLoaded());
    dialogs->expectMessage(Answer::Yes, "観測データ作成", "観測データ作成 を終了しますか ？");
    w.cmdEnd_Click();
    EXPECT_FALSE(dataFileExists());
}

TEST_F(InstheightProgram, RowPickedFromTheListIsEnteredAgainAndARunHoldsAThousandRows)
{
    auto& w = openEntry();
    typeRoute(w, "幹線", "BM1", "10", "BM2", "11");
    typeRow(w, "BM1", "1.5", "");
    typeRow(w, "P", "", "1.2");
    EXPECT_EQ(w.List1->count(), 2);
    EXPECT_EQ(w.List1->item(1)->text().toStdString(), "   2|P              |        |  1.200 |");
    // Picking row 1 shows it again; stored, it replaces the row and the next new row follows.
    w.List1_Click(0);
    EXPECT_EQ(w.txtNo->text().toStdString(), "   1");
    EXPECT_EQ(w.txtBs->text().toStdString(), "1.5");
    typeRow(w, "BM1", "1.6", "", "再");
    EXPECT_EQ(w.txtNo->text().toStdString(), "   3");
    EXPECT_THAT(w.List1->item(0)->text().toStdString(), HasSubstr("1.600 |        |再"));

    for (int r = 3; r < 1000; ++r)
        typeRow(w, "", "", "0.5");
    EXPECT_EQ(w.txtNo->text().toStdString(), "1000");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "データ Over Flow  Max = 1000点");
    typeRow(w, "BM2", "", "1.0");
    // The boxes stay; no 1001st row can be entered.
    EXPECT_EQ(w.txtSTA->text().toStdString(), "BM2");
    dialogs->expectMessage(Answer::OK, "エラー", "データ Over Flow  Max = 1000点");
    emit w.txtBikou->returnPressed();
    w.cmdWrite_Click();
    const auto file = lines(kDataFile);
    ASSERT_EQ(file.size(), 3u + 5 + 1000 + 1);
    EXPECT_EQ(file[8 + 999], " 1004, BM2            ,          ,     1.000,                ,");
    dialogs->expectMessage(Answer::Yes, "観測データ作成");
    w.cmdEnd_Click();
}

TEST_F(InstheightProgram, EntryChecksTheRouteBeforeWriting)
{
    auto& w = openEntry();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "観測データ作成", "路線名を入力してください。");
    w.cmdWrite_Click();
    w.txtRosenMei->setText("幹線");
    w.txtBpTen->setText("BM1");
    w.txtBpH->setText("10");
    dialogs->expectMessage(Answer::OK, "観測データ作成", "到着点の点名を入力してください。");
    w.cmdWrite_Click();
    // A route number that is no whole number above 0 would end the data where it stands.
    w.txtEpTen->setText("BM2");
    w.txtEpH->setText("11");
    w.txtRoban->setText("0");
    dialogs->expectMessage(Answer::OK, "観測データ作成", "路線番号を入力してください。");
    w.cmdWrite_Click();
    // What is no whole number at all is refused by the entry rule, naming the field.
    for (const char* number : {"A1", "1.5", "1a"}) {
        w.txtRoban->setText(number);
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(std::string("「路線番号」の 「") + number + "」"));
        w.cmdWrite_Click();
    }
    EXPECT_FALSE(dataFileExists());
    w.txtRoban->setText("1");
    // An open route needs no arrival point.
    w.Option4->click();
    EXPECT_FALSE(w.txtEpTen->isVisible());
    w.cmdWrite_Click();
    EXPECT_THAT(lines(kDataFile)[5], "    2,                到着 =,                ,        ,");
    dialogs->expectMessage(Answer::Yes, "観測データ作成");
    w.cmdEnd_Click();
}

TEST_F(InstheightProgram, CalculationFromTheOptionsWindowAndTheBooksInTheViewer)
{
    auto* options = optionsAfter({{{"BM1", "1.5", ""}, {"P", "", "1.2"}, {"TP", "1.3", "0.8"}, {"BM2", "", "1.0"}},
                                  {{"BM2", "1.0", ""}, {"P", "", "1.7092"}, {"TP2", "0.9", "1.2"}, {"BM1", "", "1.703"}}});
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->txtSagyou->text().toStdString(), "水準作業");
    EXPECT_EQ(options->txtRosenMei->text().toStdString(), "幹線");
    EXPECT_FALSE(options->txtRosenMei->isEnabled());
    EXPECT_EQ(options->txtSeigen->text().toStdString(), "5");
    for (const auto& [typed, shown] : {std::pair{"4.5", "4"}, std::pair{"5.5", "6"}}) {
        keyboard::clickInto(options->txtSeigen);
        keyboard::retypeInto(options->txtSeigen, typed);
        keyboard::pressEnter();
        EXPECT_EQ(options->txtSeigen->text().toStdString(), shown);
    }
    // A limit with a comma or a unit is refused naming the box, not read as its leading digit.
    for (const char* typed : {"5,5", "5mm"}) {
        keyboard::clickInto(options->txtSeigen);
        keyboard::retypeInto(options->txtSeigen, typed);
        ScopedDialogs refusal;
        refusal->expectMessage(Answer::OK, "入力エラー", HasSubstr(std::string("「往復較差の制限」の 「") + typed + "」"));
        keyboard::pressEnter();
        refusal->verifyAllUsed();
        EXPECT_EQ(options->txtSeigen->text().toStdString(), typed);
    }
    // P differs by 6.0 mm between the runs: × against 5, ○ against 6.
    options->txtSeigen->setText("5");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Yes, "器高式レベル計算", HasSubstr("往路の閉合差 = -0.003 m"));
    options->cmdKeisan_Click();
    auto* list = frame->resultList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->caption(), "器高式レベル計算");
    EXPECT_THAT(list->lines(), ::testing::Contains("P                   0.006     ×"));
    options->txtSeigen->setText("6");
    dialogs->expectMessage(Answer::Yes, "器高式レベル計算");
    options->cmdKeisan_Click();
    EXPECT_THAT(frame->resultList()->lines(), ::testing::Contains("P                   0.006     ○"));
    // "キャンセル" takes the result list with it.
    options->cmdCAN_Click();
    EXPECT_EQ(frame->resultList(), nullptr);
    EXPECT_EQ(frame->childWindow<frmInstheightKeisan>(), nullptr);
    // Opening the options again and cancelling leaves both books as they are.
    frame->frmInstheight()->cmdKeisan_Click();
    frame->childWindow<frmInstheightKeisan>()->cmdCAN_Click();
    EXPECT_TRUE(std::filesystem::exists(siteFolder() / K::kFieldBook));
    EXPECT_TRUE(std::filesystem::exists(siteFolder() / K::kResultsTable));

    ScopedLauncher launcher;
    frame->frmInstheight()->cmdKekka_Click();
    frame->frmInstheight()->extraStep_Click(0);
    const auto& launches = launcher.recorder()->launches;
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].arguments, std::vector<std::string>{(siteFolder() / K::kFieldBook).string()});
    EXPECT_EQ(launches[1].arguments, std::vector<std::string>{(siteFolder() / K::kResultsTable).string()});
    // Both books are marked read-only, and the next calculation replaces them all the same.
    EXPECT_EQ(std::filesystem::status(siteFolder() / K::kResultsTable).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
}

// The options window shows the work and route names of the data file's heading: a line
// there that is not text (a CP932 lead byte without its second byte) is refused naming
// it, never shown garbled nor taken as the work name, and the file stays as it is.
TEST_F(InstheightProgram, AHeadingLineThatIsNotTextIsRefusedNamingItWhenTheOptionsOpen)
{
    ASSERT_NE(optionsAfter({{{"BM1", "1.5", ""}, {"BM2", "", "1.0"}}}), nullptr);
    frame->childWindow<frmInstheightKeisan>()->cmdCAN_Click();
    std::string bytes = testing_support::fileBytes(siteFolder() / kDataFile);
    const size_t secondEnd = bytes.find("\r\n", bytes.find("\r\n") + 2);
    ASSERT_NE(secondEnd, std::string::npos);
    bytes.insert(secondEnd, "\x82");
    testing_support::putBytes(siteFolder() / kDataFile, bytes);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("InstheightData.dat の 2 行目を読めません。"));
        frame->frmInstheight()->cmdKeisan_Click();
        dialogs->verifyAllUsed();
    }
    auto* options = frame->childWindow<frmInstheightKeisan>();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(site::gs().WorkName, "水準作業");
    EXPECT_EQ(options->txtSagyou->text().toStdString().find("\xEF\xBF\xBD"), std::string::npos);
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / kDataFile), bytes);
    options->cmdCAN_Click();
}

// A calculation that stops, on a declined misclosure, a damaged or missing data file or a
// full disk, shows one box and leaves the books of the sound run before, and every other
// file, byte for byte.
TEST_F(InstheightProgram, ACalculationThatStopsKeepsTheBooksOfTheRunBefore)
{
    auto* options = optionsAfterTheForwardRun();
    ASSERT_NE(options, nullptr);
    calculate(*options);
    ASSERT_TRUE(std::filesystem::exists(siteFolder() / K::kFieldBook));
    ASSERT_TRUE(std::filesystem::exists(siteFolder() / K::kResultsTable));
    const std::string good = testing_support::fileBytes(siteFolder() / kDataFile);
    std::string nan;
    for (const auto& c : testing_support::hostileCases(good))
        if (c.name == "NaN for numbers")
            nan = c.bytes;
    ASSERT_NE(nan, good);
    expectEachStopKeepsTheRunBefore(
        *options,
        {
            {"a declined misclosure", [] {}, Answer::No, ::testing::Eq("器高式レベル計算"), HasSubstr("往路の閉合差")},
            {"sights spelled NaN", [&] { testing_support::putBytes(siteFolder() / kDataFile, nan); }, Answer::OK,
             ::testing::Eq("ｴﾗｰ"), HasSubstr("InstheightData.dat の ")},
            {"a folder for the data file",
             [&] {
                 std::filesystem::remove(siteFolder() / kDataFile);
                 std::filesystem::create_directory(siteFolder() / kDataFile);
             },
             Answer::OK, ::testing::Eq("ｴﾗｰ"), HasSubstr("ｴﾗｰが発生しました。")},
            {"no data file", [&] { std::filesystem::remove(siteFolder() / kDataFile); }, Answer::OK,
             ::testing::Eq("ｴﾗｰ"), HasSubstr("53  ｴﾗｰが発生しました。")},
            {"a full disk", [&] { full.emplace(64); }, Answer::OK, ::testing::Eq("ｴﾗｰ"),
             HasSubstr("ディスクの空き容量が不足しています。")},
        });
}

// A hand-edited data file with a height or a sight no levelling has is refused naming the
// line, and a closure no millimetre count holds naming the route and the run, never with
// the bare overflow; the books of the run before stay as they were.
TEST_F(InstheightProgram, AbsurdHeightsAndSightsAreRefusedNamingTheLineOrTheRun)
{
    auto* options = optionsAfterTheForwardRun();
    ASSERT_NE(options, nullptr);
    calculate(*options);
    const std::string good = testing_support::fileBytes(siteFolder() / kDataFile);
    // The line (from 1) of the good file holding `part`.
    const auto lineOf = [&](const std::string& part) {
        const auto at = good.find(part);
        return at == std::string::npos ? 0 : std::count(good.begin(), good.begin() + static_cast<long>(at), '\n') + 1;
    };
    // The good file with `part` typed over by `by`, the box naming it.
    const auto typedOver = [&](const char* what, const std::string& part, const std::string& by,
                               const std::string& box) -> Stop {
        EXPECT_NE(good.find(part), std::string::npos) << what;
        return {what,
                [this, good, part, by] {
                    std::string bytes = good;
                    bytes.replace(bytes.find(part), part.size(), by);
                    testing_support::putBytes(siteFolder() / kDataFile, bytes);
                },
                Answer::OK, ::testing::Eq("ｴﾗｰ"), HasSubstr(box)};
    };
    expectEachStopKeepsTheRunBefore(
        *options,
        {
            typedOver("a start height of 1e300", "  10.000,", "1e300,",
                      "InstheightData.dat の " + std::to_string(lineOf("  10.000,")) +
                          " 行目を読めません。（出発点の標高「1e300」が範囲を超えています）"),
            typedOver("a fore sight of -2e9", "     1.200,", "-2e9,",
                      "InstheightData.dat の " + std::to_string(lineOf("     1.200,")) +
                          " 行目を読めません。（前視「-2e9」が範囲を超えています）"),
            // Each value within what its line may hold, the closure beyond the millimetres.
            typedOver("an arrival height of 9999999", "  11.003,", "9999999,",
                      "オーバーフローしました。\n路線番号 [ 1 ] 往路 [ BM1 ] ―→ [ BM2 ] の閉合差が大きすぎます。"
                      "既知点の標高と観測値を確かめてください。"),
        });
}

// A fore sight that is no whole number ("7.8.9", a decimal comma in quotes, full-width
// digits) is refused naming the file, its line and the item, and the books of the run
// before stay: it once read as its leading part (7.8, 7) and the levelling listed a
// wrong closure without a word.
TEST_F(InstheightProgram, AForeSightThatIsNoWholeNumberIsRefusedNamingItsLineAndItem)
{
    {
        auto& w = openEntry();
        typeRoute(w, "幹線", "BM1", "10", "BM2", "10.300");
        typeRow(w, "BM1", "1.5", "");
        typeRow(w, "P", "1.4", "1.2");
        typeRow(w, "BM2", "", "1.4");
        w.cmdWrite_Click();
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "観測データ作成");
        frame->frmInstheight()->cmdKeisan_Click();
    }
    auto* options = frame->childWindow<frmInstheightKeisan>();
    ASSERT_NE(options, nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "器高式レベル計算");
        options->cmdKeisan_Click();
        dialogs->verifyAllUsed();
    }
    const std::string good = testing_support::fileBytes(siteFolder() / kDataFile);
    const auto sound = testing_support::treeState(siteFolder());
    const std::string foreSight = "     1.200,";
    const auto at = good.find(foreSight);
    ASSERT_NE(at, std::string::npos);
    const long line = std::count(good.begin(), good.begin() + static_cast<long>(at), '\n') + 1;
    const struct {
        std::string by, shown;
    } cases[] = {{"7.8.9,", "7.8.9"}, {"\"7,5\",", "7,5"}, {text::toCp932("１．２００,"), "１．２００"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        std::string bytes = good;
        bytes.replace(at, foreSight.size(), c.by);
        testing_support::putBytes(siteFolder() / kDataFile, bytes);
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                                   HasSubstr("InstheightData.dat の " + std::to_string(line) + " 行目を読めません。（4 番目の項目「" +
                                             c.shown + "」が数値ではありません）"));
            options->cmdKeisan_Click();
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(site::gs().AbortFlag, 1);
        auto expected = sound, now = testing_support::treeState(siteFolder());
        expected.erase(kDataFile);
        now.erase(kDataFile);
        EXPECT_EQ(now, expected);
    }
}

// A route closed after its forward run is a route without return data: the file the
// window leaves is one the calculation reads to its end.
TEST_F(InstheightProgram, ARouteClosedAfterItsForwardRunIsCalculated)
{
    auto* options = optionsAfterTheForwardRun();
    ASSERT_NE(options, nullptr);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Yes, "器高式レベル計算", HasSubstr("データ無し"));
    options->cmdKeisan_Click();
    EXPECT_TRUE(std::filesystem::exists(siteFolder() / K::kResultsTable));
}

// Typed with the input method on: full-width digits are stored as their ASCII reading;
// what is no number, and a character CP932 cannot hold, is refused naming the box, with
// the focus back in it and nothing written.
TEST_F(InstheightProgram, TypedValuesAreStoredAsTypedOrRefused)
{
    struct Case {
        QLineEdit* frmInstheightData::*box;
        const char* typed;
        const char* field;  // nullptr: stored
        const char* says = "";  // more of the refusal
    };
    const Case cases[] = {
        {&frmInstheightData::txtEpH, "１１．００３", nullptr},
        {&frmInstheightData::txtEpH, "12,5", "往路到着の標高"},
        {&frmInstheightData::txtEpH, "12a.5", "往路到着の標高"},
        {&frmInstheightData::txtEpH, "1e300", "往路到着の標高"},
        {&frmInstheightData::txtEpH, "99999999999", "往路到着の標高"},
        {&frmInstheightData::txtBpTen, "BM𠮷1", "往路出発の点名"},
        {&frmInstheightData::txtRosenMei, "幹線𠮷", "路線名"},
        // Longer than the 15 columns of the file's name fields (a full-width character takes two).
        {&frmInstheightData::txtEpTen, "吉田測点ABCDEFGH", "往路到着の点名", "半角 15 文字（全角 7 文字）以内"},
        {&frmInstheightData::txtSTA, "BM1234567890ABCD", "地点", "半角 15 文字（全角 7 文字）以内"},
        {&frmInstheightData::txtBikou, "ｺﾝｸﾘｰﾄ杭の頭部中央", "備考", "半角 15 文字（全角 7 文字）以内"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto& w = openEntry();
        typeTheRoute(w, {{"BM1", "1.5", ""}, {"BM2", "", "0.497"}});
        QLineEdit* box = w.*c.box;
        keyboard::clickInto(box);
        keyboard::retypeInto(box, c.typed);
        ScopedDialogs dialogs;
        if (c.field) {
            dialogs->expectMessage(Answer::OK, "入力エラー",
                                   AllOf(HasSubstr(std::string("「") + c.field + "」"), HasSubstr(c.says)));
            w.cmdWrite_Click();
            EXPECT_FALSE(dataFileExists());
            EXPECT_TRUE(keyboard::waitForFocus(box));
            box->setText(c.box == &frmInstheightData::txtEpH ? "11.003" : "BM1");
        } else {
            w.cmdWrite_Click();
            EXPECT_EQ(lines(kDataFile)[5], "    2,                到着 =, BM2            ,  11.003,");
        }
        dialogs->expectMessage(Answer::Yes, "観測データ作成");
        w.cmdEnd_Click();
        std::filesystem::remove(siteFolder() / kDataFile);
    }
}

// A height the box takes but the file's column of 8 cannot hold would be cut to other
// digits: the write is refused naming the point, nothing is written and the typed run
// stays; the widest height the column holds is written whole.
TEST_F(InstheightProgram, AHeightWiderThanItsColumnIsRefusedNamingThePoint)
{
    auto& w = openEntry();
    typeTheRoute(w, {{"BM1", "1.5", ""}, {"BM2", "", "0.497"}});
    keyboard::clickInto(w.txtBpH);
    keyboard::retypeInto(w.txtBpH, "12345.678");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("点「BM1」の標高が大きすぎて 8 桁の欄に書けません。"));
        w.cmdWrite_Click();
        dialogs->verifyAllUsed();
    }
    EXPECT_FALSE(dataFileExists());
    EXPECT_TRUE(w.Option1->isChecked());
    keyboard::clickInto(w.txtBpH);
    keyboard::retypeInto(w.txtBpH, "9999.999");
    ScopedDialogs dialogs;
    w.cmdWrite_Click();
    EXPECT_EQ(lines(kDataFile)[4], "    1,路線番号 =,  1, 出発 =, BM1            ,9999.999,");
    dialogs->expectMessage(Answer::Yes, "観測データ作成");
    w.cmdEnd_Click();
}

// A point name pasted with a tab (copied from a spreadsheet row) is refused naming the
// box, and InstheightData.dat is not written.
TEST_F(InstheightProgram, APointNamePastedWithATabIsRefusedNamingTheBox)
{
    auto& w = openEntry();
    typeRoute(w, "幹線", "BM1", "10", "BM2", "11.003");
    typeRow(w, "BM1", "1.5", "");
    typeRow(w, "BM2", "", "0.497");
    keyboard::clickInto(w.txtBpTen);
    keyboard::retypeInto(w.txtBpTen, "");
    QApplication::clipboard()->setText(QString::fromUtf8("BM\t1"));
    keyboard::press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(w.txtBpTen->text().toStdString(), "BM\t1");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「往路出発の点名」にタブは使えません"));
    w.cmdWrite_Click();
    dialogs->verifyAllUsed();
    EXPECT_FALSE(dataFileExists());
    EXPECT_TRUE(keyboard::hasFocus(w.txtBpTen));
    w.txtBpTen->setText("BM1");
    dialogs->expectMessage(Answer::Yes, "観測データ作成");
    w.cmdEnd_Click();
}

TEST_F(InstheightProgram, AnOpenRouteClosedAfterItsForwardRunIsCalculated)
{
    {
        auto& w = openEntry();
        w.Option4->click();
        w.txtRosenMei->setText("支線");
        w.txtBpTen->setText("BM1");
        w.txtBpH->setText("10");
        emit w.txtBpH->returnPressed();
        typeRow(w, "BM1", "1.5", "");
        typeRow(w, "P", "", "1.2");
        typeRow(w, "Q", "", "1.0");
        w.cmdWrite_Click();
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "観測データ作成");
        frame->frmInstheight()->cmdKeisan_Click();
    }
    auto* options = frame->childWindow<frmInstheightKeisan>();
    ASSERT_NE(options, nullptr);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Yes, "器高式レベル計算", HasSubstr("開放路線"));
    options->cmdKeisan_Click();
    EXPECT_TRUE(std::filesystem::exists(siteFolder() / K::kResultsTable));
}

TEST_F(InstheightProgram, CalculationWithoutDataSaysSo)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "器高式レベル計算", HasSubstr("データファイルがありません。"));
    frame->frmInstheight()->cmdKeisan_Click();
    EXPECT_EQ(frame->childWindow<frmInstheightKeisan>(), nullptr);
}

TEST_F(InstheightProgram, LevellingGridWithTheSampleRun)
{
    frame->Nasi_Click();
    EXPECT_EQ(frame->frmInstheight(), nullptr);
    auto* w = dynamic_cast<frmInstheightKeisan2*>(frame->singlePointWindow());
    ASSERT_NE(w, nullptr);
    ui::Grid* g = w->SS1;
    EXPECT_EQ(g->GetText(1, 51), "BM.2");
    w->cmdKeisan_Click();
    // Seven setups: the six turning points and BM.2; −4 mm spread as +1, 0, +1, 0, +1, 0, +1.
    std::vector<std::string> corrections;
    for (int r = 1; r <= 51; ++r)
        if (!g->GetText(5, r).empty())
            corrections.push_back(g->GetText(5, r));
    EXPECT_THAT(corrections, ElementsAre("1", "0", "1", "0", "1", "0", "1"));
    EXPECT_EQ(g->GetText(6, 51), "1509.081");
    EXPECT_EQ(g->GetText(4, 51), "");
    EXPECT_EQ(g->GetText(4, 1), "1505.925");
    // An intermediate sight: IH 1505.925 − 1.450.
    EXPECT_EQ(g->GetText(6, 2), "1504.475");
    EXPECT_EQ(g->GetText(4, 2), "");

    // Without the end height the run is open: no corrections, 1504.689 + 4.388.
    g->SetText(6, 51, "");
    w->cmdKeisan_Click();
    EXPECT_EQ(g->GetText(6, 51), "1509.077");
    for (int r = 1; r <= 51; ++r)
        EXPECT_EQ(g->GetText(5, r), "") << r;

    // The run ends at the first row without sights: rows below it would be left out of
    // the calculation, so it is refused naming the row, and nothing is computed.
    g->SetText(3, 30, "");
    g->SetText(2, 29, "");
    g->SetText(3, 29, "");
    g->SetText(3, 40, "9.999");
    const std::string before = g->GetText(6, 40);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("29 行目の「Bs」・「Fs」が空欄です"));
        w->cmdKeisan_Click();
        dialogs->verifyAllUsed();
    }
    EXPECT_EQ(g->GetText(6, 40), before);

    // Without a back sight there is no setup to spread the misclosure over: the box of the
    // division names the column, and nothing is computed.
    // Row 1 without its sights ends the data before it starts; with a fore sight only, the
    // rows are read and none is a setup.
    for (const auto& spoil : std::vector<std::function<void()>>{[&] { g->SetText(2, 1, ""); },
                                                                [&] {
                                                                    g->SetText(2, 1, "");
                                                                    g->SetText(3, 1, "0.500");
                                                                }}) {
        w->cmdAllClear_Click();
        g->SetText(2, 1, "1.236");
        g->SetText(6, 1, "1504.689");
        g->SetText(3, 2, "1.450");
        spoil();
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("0 で除算しました。\n「Bs」に後視が入力されていません。"));
        w->cmdKeisan_Click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(g->GetText(6, 2), "");
        EXPECT_EQ(g->ActiveRow(), 1);
        EXPECT_EQ(g->ActiveCol(), 2);
    }

    // Without the start height nothing is computed.
    w->cmdAllClear_Click();
    EXPECT_EQ(g->GetText(1, 1), "");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "データエラー", "起点の真高を入力してください。");
    w->cmdKeisan_Click();
    EXPECT_EQ(g->ActiveRow(), 1);
    EXPECT_EQ(g->ActiveCol(), 6);

    frame->Ari_Click();
    EXPECT_EQ(frame->singlePointWindow(), nullptr);
    EXPECT_NE(frame->frmInstheight(), nullptr);
}

// A sight typed into the levelling grid that is no number of its column is refused naming
// the row and column as 計算開始 is clicked, and nothing is computed from the text the
// cell held before; full-width digits are read as ASCII.
TEST_F(InstheightProgram, LevellingGridRefusesASightThatIsNoNumber)
{
    frame->Nasi_Click();
    auto* w = dynamic_cast<frmInstheightKeisan2*>(frame->singlePointWindow());
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ui::Grid* g = w->SS1;
    for (auto [col, typed, named] : {std::tuple{2, "1,450", "2 行目の「Bs」の 「1,450」"},
                                     {3, "1.4a", "2 行目の「Fs」の 「1.4a」"},
                                     {3, "1e300", "2 行目の「Fs」の 「1e300」"}}) {
        SCOPED_TRACE(typed);
        g->SetFocus();
        g->SetActiveCell(col, 2);
        keyboard::type(typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named));
        QTest::mouseClick(w->cmdKeisan, Qt::LeftButton);
        QApplication::processEvents();
        dialogs->verifyAllUsed();
        EXPECT_EQ(g->GetText(4, 1), "");
        keyboard::press(Qt::Key_Escape);
    }
    g->SetFocus();
    g->SetActiveCell(3, 2);
    keyboard::type("１．４５０");
    QTest::mouseClick(w->cmdKeisan, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(g->GetText(3, 2), "1.450");
    EXPECT_EQ(g->GetText(6, 2), "1504.475");
}

}  // namespace
}  // namespace zv::instheight
