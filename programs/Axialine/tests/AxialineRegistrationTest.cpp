// Registration of the computed centreline points into the point file: the records made
// from the result file, and the window's checks of the start number and the capacity.
#include "AxialineFixture.h"
#include "AxialineRegistration.h"
#include "frmAxialine_toTrv.h"
#include "plot/PlotData.h"
#include "site/TrvFile.h"
#include "TestFiles.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>

namespace zv::axialine::tests {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using route::AxialineRecord;
using ui::Answer;
using ui::testing::ScopedDialogs;

AxialineRecord rec(int16_t code, const std::string& sta, double td, double x, double y)
{
    AxialineRecord r;
    r.Code = code;
    r.STA = sta;
    r.TD = td;
    r.X = x;
    r.Y = y;
    return r;
}

// IP.1, BP, stations NO.1 to NO.27 and the EP: 30 points.
std::vector<AxialineRecord> thirtyPoints()
{
    // From a start number s, IP.1 gets s, BP s + 1, NO.k s + 1 + k and EP s + 29. Starting at 991
    // therefore puts NO.7 at 999, and starting at 10 puts the EP at 39; the tests below rely on
    // these numbers.
    std::vector<AxialineRecord> r{rec(0, "IP.1", 0, 500, 600), rec(5, "BP", 0, 100, 200)};
    for (int k = 1; k <= 27; ++k)
        r.push_back(rec(1, "NO." + std::to_string(k), 20.0 * k, 100 + 20.0 * k, 200));
    r.push_back(rec(9, "EP", 545, 645, 200));
    return r;
}

// Adds a point file with 1000 records to the temporary site. Trvmax and the size given to
// initialiseTrvFile have to agree, because the window takes its limits from Trvmax while the
// records go into the file.
class AxialineRegistrationTest : public AxialineTest {
protected:
    void SetUp() override
    {
        // Has to come first: it resets the global state, which would undo a Trvmax set earlier.
        AxialineTest::SetUp();
        site::gs().Trvmax = 1000;
        site::initialiseTrvFile(folder() / site::TrvFileName, 1000);
    }

    // Changes the stored last number without writing points, so a test can act as if 990 points
    // were registered while the records stay as initialised.
    void setLastNo(int32_t n)
    {
        auto f = site::TrvFile::openCurrent();
        f.setLastNo(n);
        f.flush();
    }

    site::TrvRecord point(int32_t n) { return site::TrvFile::openCurrent(false).read(n); }
    // The whole file as bytes, so that comparing two copies shows a change in whatever record it
    // happens.
    std::string pointFile() const { return testing_support::fileBytes(folder() / site::TrvFileName); }

    // Form_Load has run when this returns and may already have closed the window, so isLoaded() is
    // worth checking. A message raised while loading has to be scripted before the call.
    std::unique_ptr<frmAxialine_toTrv> open()
    {
        auto w = std::make_unique<frmAxialine_toTrv>();
        w->showModeless();
        return w;
    }
};

TEST_F(AxialineRegistrationTest, RecordsAreNamedCodedAndRoundedAsTheSiteExpects)
{
    // Seven points go in and six are expected back: NO.2 follows the EP and must not be
    // registered. The two stakes after NO.1 are expected with a 1 in front of their names.
    const std::vector<AxialineRecord> result{rec(0, "IP.1", 0, 10.123456, 20.987654),
                                             rec(5, "BP", 0, 1, 2),
                                             rec(1, "NO.1", 20, 3.00004, 4.00005),
                                             rec(3, "L3.5", 0, 5, 6),
                                             rec(3, "R3.5", 0, 7, 8),
                                             rec(9, "EP", 25, 9, 10),
                                             rec(1, "NO.2", 40, 11, 12)};
    route::writeAxialineRecords(folder(), result);
    const auto records = centrelineRegistration(route::readAxialinePoints(folder()), 41, 1000);
    // The result codes 0, 5 and 9 all become 20, the station code 1 becomes 21 and the stake code
    // 3 becomes 22.
    const struct {
        const char* name;
        int16_t code;
    } want[] = {{"IP.1", 20}, {"BP", 20}, {"NO.1", 21}, {"1L3.5", 22}, {"1R3.5", 22}, {"EP", 20}};
    // Fatal on a mismatch, because the loop below uses the size of records to index want.
    ASSERT_EQ(records.size(), std::size(want));
    for (size_t k = 0; k < records.size(); ++k) {
        EXPECT_EQ(records[k].No, 41 + static_cast<int32_t>(k));
        EXPECT_EQ(records[k].Name, text::padRight(want[k].name, 15));
        EXPECT_EQ(records[k].Code, want[k].code);
        EXPECT_EQ(records[k].H, 0);
    }
    // Coordinates are rounded to four decimals: 10.123456 gives 10.1235, 3.00004 drops to 3, and
    // the half in 4.00005 has to go up to 4.0001.
    EXPECT_DOUBLE_EQ(records[0].X, 10.1235);
    EXPECT_DOUBLE_EQ(records[0].Y, 20.9877);
    EXPECT_DOUBLE_EQ(records[2].X, 3.0);
    EXPECT_DOUBLE_EQ(records[2].Y, 4.0001);

    // The plot shows the same points under the same codes and names.
    const auto plotted = plot::axialineEntries(route::readAxialinePoints(folder()));
    ASSERT_EQ(plotted.size(), records.size());
    for (size_t k = 0; k < records.size(); ++k) {
        EXPECT_EQ(plotted[k].kind, records[k].Code);
        EXPECT_EQ(plotted[k].name, text::trimmed(records[k].Name));
    }
}

// Numbers 991 to 999 hold nine of the thirty points, IP.1, BP and NO.1 to NO.7; the rest are
// dropped once the user has accepted the capacity question.
TEST_F(AxialineRegistrationTest, ASmallPointFileIsFilledUpToItsLastUsableNumber)
{
    route::writeAxialineRecords(folder(), thirtyPoints());
    setLastNo(990);
    const std::string before = pointFile();
    auto w = open();
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->Label1->text().toStdString(), "計 算 点 は 30 点");
    EXPECT_EQ(w->Label2->text().toStdString(), "座標ファイルは 990 番まで登録済み");
    EXPECT_EQ(w->Text1->text().toStdString(), "991");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "座標ファイル登録",
                               "登録可能点数 = 999 点\n\n座標ファイルの容量が小さくて全部転送出来ないかもしれませんがよろしいですか ？");
        dialogs->expectMessage(Answer::OK, "座標ファイル", "999 番まで書き込まれました。");
        w->cmdOK_Click();
        EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Question);
        EXPECT_EQ(dialogs->records().at(0).buttons, ui::Buttons::OKCancel);
    }
    EXPECT_FALSE(w->isLoaded());
    EXPECT_EQ(text::trimmed(point(991).Name), "IP.1");
    EXPECT_EQ(point(991).Code, 20);
    EXPECT_EQ(text::trimmed(point(999).Name), "NO.7");
    EXPECT_EQ(site::TrvFile::openCurrent(false).lastNo(), 999);
    // Record 1000 keeps everything but the last number it holds.
    const std::string after = pointFile();
    ASSERT_EQ(after.size(), before.size());
    // A record takes 45 bytes, so record 1000 starts at 999 * 45 = 44955. Its first four bytes are
    // left out of the comparison because the last number changes there from 990 to 999; the other
    // 41 must be the same.
    EXPECT_EQ(after.substr(999 * 45 + 4, 41), before.substr(999 * 45 + 4, 41));
    // Records 1 to 990 fill the first 44550 bytes and lie before the start number, so nothing in
    // them may change.
    EXPECT_EQ(after.substr(0, 990 * 45), before.substr(0, 990 * 45));
}

TEST_F(AxialineRegistrationTest, AStartNumberOutsideTheUsableNumbersWritesNothing)
{
    route::writeAxialineRecords(folder(), thirtyPoints());
    setLastNo(990);
    const std::string before = pointFile();
    // 0 and 1000 lie just outside the usable range of 1 to 999. All four texts are whole numbers,
    // so they pass the entry check and it is the range check that has to refuse them.
    for (const char* typed : {"1000", "0", "-5", "999999"}) {
        SCOPED_TRACE(typed);
        auto w = open();
        w->Text1->setText(typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "座標ファイル登録", "登録開始番号は 1 から 999 までの番号にしてください。");
        w->cmdOK_Click();
        EXPECT_TRUE(w->isLoaded());   // the user may type another number
        EXPECT_EQ(pointFile(), before);
    }
}

// A start typed as a surveyor types it, Enter on to ＯＫ: what is no whole number is
// refused naming the box as it is left, and nothing is written; full-width digits are
// taken as ASCII.
TEST_F(AxialineRegistrationTest, AStartNumberThatIsNoWholeNumberIsRefusedNamingTheBox)
{
    route::writeAxialineRecords(folder(), thirtyPoints());
    setLastNo(500);
    const std::string before = pointFile();
    auto w = open();
    keyboard::clickInto(w->Text1);
    for (const char* typed : {"x", "10,5", "10.5", "1e1"}) {
        SCOPED_TRACE(typed);
        keyboard::retypeInto(w->Text1, typed);
        ScopedDialogs dialogs;
        // Matches the part of the message that names the box and repeats the typed text, and
        // leaves the rest of the wording open.
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(std::string("「登録開始番号」の 「") + typed + "」"));
        keyboard::pressEnter();
        // Confirms that this Enter raised the message before the focus and the file are looked at.
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(w->Text1));
        EXPECT_EQ(pointFile(), before);
    }
    keyboard::retypeInto(w->Text1, "１０");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", "39 番まで書き込まれました。");
    // The first Enter moves from the box to ＯＫ and the second presses it. Thirty points from 10
    // end at 39.
    keyboard::pressEnter(2);
    EXPECT_EQ(text::trimmed(point(39).Name), "EP");
}

// The start number's box selects its whole text when it gets the focus, so a typed number
// replaces the proposal, and Enter hands on to "ＯＫ" without registering anything.
TEST_F(AxialineRegistrationTest, TheStartBoxSelectsItsTextAndEnterMovesToOk)
{
    route::writeAxialineRecords(folder(), thirtyPoints());
    setLastNo(990);
    const std::string before = pointFile();
    auto w = open();
    // The focus is put on the cancel button first, so that the click into the box is a real change
    // of focus and the selection can be seen to come from it.
    keyboard::clickInto(w->cmdCAN);
    keyboard::clickInto(w->Text1);
    EXPECT_EQ(w->Text1->selectedText().toStdString(), "991");
    keyboard::pressEnter();
    EXPECT_TRUE(keyboard::hasFocus(w->cmdOK));
    EXPECT_TRUE(w->isLoaded());
    EXPECT_EQ(pointFile(), before);
}

TEST_F(AxialineRegistrationTest, CancelOfTheCapacityQuestionProposesTheNextFreeNumber)
{
    route::writeAxialineRecords(folder(), thirtyPoints());
    setLastNo(990);
    const std::string before = pointFile();
    auto w = open();
    // From 980 there is room for 20 of the 30 points, which brings up the question. Cancel has to
    // replace the typed 980 with 991, the number after the last one registered, and keep the
    // window open.
    w->Text1->setText("980");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Cancel, "座標ファイル登録");
    w->cmdOK_Click();
    EXPECT_TRUE(w->isLoaded());
    EXPECT_EQ(w->Text1->text().toStdString(), "991");
    EXPECT_EQ(pointFile(), before);
}

TEST_F(AxialineRegistrationTest, AnEarlierStartReplacesPointsAndKeepsTheLastNumber)
{
    route::writeAxialineRecords(folder(), thirtyPoints());
    setLastNo(500);
    auto w = open();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", "39 番まで書き込まれました。");
    // Typed over the proposal, Enter on to ＯＫ, Enter registers.
    keyboard::clickInto(w->Text1);
    keyboard::retypeInto(w->Text1, "10");
    keyboard::pressEnter();
    keyboard::pressEnter();
    EXPECT_EQ(text::trimmed(point(39).Name), "EP");
    // The new points end at 39, below the stored last number, so 500 has to stay; lowering it
    // would lose sight of points 40 to 500.
    EXPECT_EQ(site::TrvFile::openCurrent(false).lastNo(), 500);
}

TEST_F(AxialineRegistrationTest, WithoutAResultThereIsNothingToRegister)
{
    // Scripted before open(), since the message comes from Form_Load. SetUp makes a point file but
    // no result file, which is the case wanted here.
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー",
                           "* 登録する点がありません。\n\n* 計算結果のファイルがありません。\n\n\n"
                           "[ 中心線座標計算 ] からやり直してください。");
    auto w = open();
    EXPECT_FALSE(w->isLoaded());
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
}

}  // namespace
}  // namespace zv::axialine::tests
