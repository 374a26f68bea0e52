// The digitizer as a surveyor uses it, with a tablet on a pseudo-terminal: the frame
// corners entered and read twice, readings turned into ground points, the list edited,
// and the registration into the point file from a start number.
#include "DigitizerReadings.h"
#include "FaultInjection.h"
#include "frmDizi_toTrv.h"
#include "frmTabletComm.h"
#include "HostileFiles.h"
#include "MDITablet.h"
#include "plot/frmGR_Kakuti.h"
#include "site/TrvFile.h"
#include "tablet/frmRecvForm.h"
#include "tablet/TabletWindowLink.h"
#include "TabletSite.h"
#include "TestFiles.h"
#include "text/Profile.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zv::digitizer {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using zv::ui::Answer;
using zv::ui::Icon;
using zv::ui::testing::ScopedDialogs;

// A record in the tablet's default format: four digits of X and of Y, button 1.
std::string record(int x, int y, char button = '1')
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d,%04d,%c\r\n", x, y, button);
    return text;
}

class DigitizerProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string programFolder = zv::site::gs().ProgramFolder;
        zv::site::resetState();
        zv::site::gs().ProgramFolder = programFolder;
        frame = std::make_unique<MDITablet>();
        frame->showFrame();
        w = frame->readingWindow();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override { frame.reset(); }

    // The reading is handed to the window: `done` tells when it has been used.
    void read(int x, int y, const std::function<bool()>& done) { ASSERT_TRUE(site.send(record(x, y), done)); }
    void readAndStore(int x, int y)
    {
        const int next = w->store().NextReadNo();
        read(x, y, [&] { return w->store().NextReadNo() == next + 1; });
    }
    // Scale 1:500, corner 1 at (1000, 2000), corner 3 at (1100, 2150), confirmed.
    void enterCorners(const char* scale = "500")
    {
        w->txtScale->setText(scale);
        w->txtScale_LostFocus();
        w->txtX1->setText("1000");
        w->txtY1->setText("2000");
        w->txtX3->setText("1100");
        w->txtY3->setText("2150");
        w->txtY3_LostFocus();
        w->cmdZahyouKakutei_Click();
    }
    // Corners 1 to 4 at (1000, 1000), (1000, 3000), (4000, 3000), (4000, 1000) on the
    // tablet, read twice; the second reading of corner 3 is two counts to the right.
    void readFrame()
    {
        w->SSTab1->setCurrentIndex(1);
        const int pass[8][2] = {{1000, 1000}, {1000, 3000}, {4000, 3000}, {4000, 1000},
                                {1000, 1000}, {1000, 3000}, {4002, 3000}, {4000, 1000}};
        for (int k = 0; k < 8; ++k)
            read(pass[k][0], pass[k][1], [&] { return w->cornerReadings().CornerCount == k + 1; });
    }

    testing::TabletSite site;
    ScopedDialogs dialogs;
    std::unique_ptr<MDITablet> frame;
    frmTabletComm* w = nullptr;
};

TEST_F(DigitizerProgramTest, FrameReadTwiceMapsReadingsToTheGround)
{
    EXPECT_EQ(frame->caption(), "ディジタイザ座標読み取り  " + zv::site::gs().GenbaFolder);
    ASSERT_TRUE(w->port().isOpen());
    enterCorners();
    EXPECT_EQ(w->lblXY->text(), "20㎝×30㎝");
    EXPECT_TRUE(w->lblXY->isVisibleTo(w));

    readFrame();
    EXPECT_EQ(w->SS1->GetText(1, 3), "4000");
    EXPECT_EQ(w->SS1->GetText(3, 3), "4002");
    // 0.1 mm on the drawing a count: the ground diagonal over the scale and the tablet's.
    EXPECT_EQ(w->SS1->GetText(5, 1), "0.00");
    EXPECT_EQ(w->SS1->GetText(5, 3), "0.20");
    EXPECT_TRUE(w->LblComent2->isVisibleTo(w));
    // A ninth reading changes nothing.
    read(9000, 9000, [&] { return w->cornerReadings().CornerCount == 9; });
    EXPECT_EQ(w->SS1->GetText(1, 1), "1000");
    w->cmdZukakuKakutei_Click();
    ASSERT_EQ(w->FrameSet(), 1);

    // Halfway along the lower edge: X = X1, Y = (Y1 + Y3) / 2; then corner 2 itself.
    w->SSTab1->setCurrentIndex(2);
    readAndStore(2500, 1000);
    EXPECT_EQ(w->store().entry(1).Name, "1              ");
    EXPECT_DOUBLE_EQ(w->store().entry(1).X, 1000);
    EXPECT_DOUBLE_EQ(w->store().entry(1).Y, 2075);
    EXPECT_EQ(w->txtNo->text(), "    2");
    EXPECT_EQ(w->txtH->text(), "0");
    w->txtName->setText("P9");
    w->txtH->setText("12.345");
    readAndStore(1000, 3000);
    EXPECT_EQ(w->store().entry(2).Name, "P9             ");
    EXPECT_DOUBLE_EQ(w->store().entry(2).X, 1100);
    EXPECT_DOUBLE_EQ(w->store().entry(2).Y, 2000);
    EXPECT_DOUBLE_EQ(w->store().entry(2).H, 12.35);
    EXPECT_EQ(w->txtName->text(), "P10");
    EXPECT_EQ(w->txtH->text(), "12.35");
    ASSERT_EQ(w->List1->count(), 2);
    EXPECT_EQ(w->List1->item(1)->text().toStdString(),
              "    2 P9                  1 100.00     2 000.00    12.35  18");

    // Confirming again averages the same two passes: the frame does not move.
    w->cmdZukakuKakutei_Click();
    readAndStore(4001, 3000);
    EXPECT_DOUBLE_EQ(w->store().entry(3).X, 1100);
    EXPECT_DOUBLE_EQ(w->store().entry(3).Y, 2150);
    dialogs->verifyAllUsed();
}

TEST_F(DigitizerProgramTest, ReadingsBeforeTheFrameAreRefused)
{
    w->SSTab1->setCurrentIndex(2);
    dialogs->expectMessage(Answer::OK, "エラー", "「図郭の座標入力」を行ってください。");
    read(1000, 1000, [&] { return dialogs->pending() == 0; });
    enterCorners();
    dialogs->expectMessage(Answer::OK, "エラー", "「図郭の読み取り」を行ってください。");
    read(1000, 1000, [&] { return dialogs->pending() == 0; });
    dialogs->expectMessage(Answer::OK, "エラー", "図郭の座標を入力してください。");
    frmTabletComm fresh;
    fresh.cmdZukakuKakutei_Click();
    EXPECT_EQ(w->store().NextReadNo(), 1);
    // A scale left blank when the corner boxes are left.
    w->txtScale->setText("");
    dialogs->expectMessage(Answer::OK, "エラー", "図面縮尺を入力してください。");
    w->txtY3_LostFocus();
    dialogs->verifyAllUsed();
}

TEST_F(DigitizerProgramTest, AnErrorInAReadingLeavesTheLineReadingWholeRecords)
{
    // A scale of 0 confirmed (the corner boxes ask for a scale when left, and 確定
    // takes it all the same): the differences of the eighth frame reading divide by it.
    dialogs->expectMessage(Answer::OK, "エラー", "図面縮尺を入力してください。");
    enterCorners("0");
    dialogs->expectMessage(Answer::OK, "", zv::text::RuntimeError::of(zv::text::err::DivisionByZero).what());
    readFrame();
    EXPECT_EQ(dialogs->pending(), 0u);
    // The next record is read whole and the line stays open.
    w->SSTab1->setCurrentIndex(0);
    read(1234, 5678, [&] { return w->lblXpos->text() == "1234"; });
    EXPECT_EQ(w->lblYpos->text(), "5678");
    EXPECT_EQ(w->lblNo->text(), "0");
    EXPECT_TRUE(w->port().isOpen());
    EXPECT_EQ(w->port().RecvCount(), 0);

    // A stream-mode record closes the line.
    dialogs->expectMessage(Answer::OK, "", "タブレットをポイントモードに設定してください。");
    ASSERT_TRUE(site.send(record(1, 2, '0'), [&] { return !w->port().isOpen(); }));
    dialogs->verifyAllUsed();
}

TEST_F(DigitizerProgramTest, ListIsEditedDeletedAndCleared)
{
    enterCorners();
    readFrame();
    w->cmdZukakuKakutei_Click();
    w->SSTab1->setCurrentIndex(2);
    for (int x : {1000, 2000, 3000})
        readAndStore(x, 1000);
    // A line clicked shows its reading; Enter in the height box stores the edit.
    w->List1->setCurrentRow(1);
    w->List1_Click();
    EXPECT_EQ(w->txtNo->text(), "    2");
    keyboard::clickInto(w->txtName);
    keyboard::retypeInto(w->txtName, "BM1");
    keyboard::clickInto(w->txtH);
    keyboard::retypeInto(w->txtH, "3.5");
    keyboard::pressEnter();
    EXPECT_EQ(w->store().entry(2).Name, "BM1            ");
    EXPECT_DOUBLE_EQ(w->store().entry(2).H, 3.5);
    EXPECT_EQ(w->store().NextReadNo(), 4);
    // One line deleted: the later readings move up.
    w->txtNo->setText("2");
    w->cmdClear_Click();
    EXPECT_EQ(w->store().NextReadNo(), 3);
    EXPECT_EQ(w->store().entry(2).Name, "3              ");
    EXPECT_EQ(w->txtNo->text(), "3");
    dialogs->expectMessage(Answer::OK, "エラー", "削除する座標点がありません。");
    w->txtNo->setText("1");
    w->cmdClear_Click();
    w->cmdAllClear_Click();
    EXPECT_EQ(w->store().NextReadNo(), 1);
    EXPECT_EQ(w->List1->count(), 0);
    dialogs->expectMessage(Answer::OK, "エラー", "登録する座標点がありません。");
    w->cmdTouroku_Click();
    dialogs->verifyAllUsed();
}

// The name and height of a reading typed as a surveyor types them, Enter in the height
// storing the reading, and the start number typed into the registration dialog: what is
// no value of its box is refused naming the box and nothing is stored or registered;
// full-width digits are taken as ASCII.
TEST_F(DigitizerProgramTest, TypedValuesAreStoredAsTypedOrRefusedNamingTheBox)
{
    {
        zv::site::TrvFile f(site.siteFolder() / "Trvxyz.sav", 1000);
        f.setLastNo(120);
    }
    keyboard::clickInto(w->txtScale);
    for (auto [box, typed] : {std::pair{w->txtScale, "５００"}, {w->txtX1, "1000"}, {w->txtY1, "2000"}, {w->txtX3, "1100"}}) {
        keyboard::retypeInto(box, typed);
        keyboard::pressEnter();
    }
    keyboard::retypeInto(w->txtY3, "2150,5");
    dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("「３ 座標 Y」の 「2150,5」"));
    keyboard::pressEnter();
    dialogs->verifyAllUsed();
    EXPECT_TRUE(keyboard::waitForFocus(w->txtY3));
    keyboard::retypeInto(w->txtY3, "２１５０");
    keyboard::pressEnter();
    keyboard::pressEnter();   // 確定
    EXPECT_EQ(w->lblXY->text(), "20㎝×30㎝");
    readFrame();
    w->cmdZukakuKakutei_Click();
    w->SSTab1->setCurrentIndex(2);
    readAndStore(2500, 1000);

    w->List1->setCurrentRow(0);
    w->List1_Click();
    keyboard::clickInto(w->txtH);
    for (const char* typed : {"3,5", "1e300", "3.5m"}) {
        SCOPED_TRACE(typed);
        keyboard::retypeInto(w->txtH, typed);
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(std::string("「Ｈ」の 「") + typed + "」"));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::waitForFocus(w->txtH));
        EXPECT_DOUBLE_EQ(w->store().entry(1).H, 0);
    }
    keyboard::retypeInto(w->txtH, "－３．５");
    keyboard::pressEnter();
    EXPECT_DOUBLE_EQ(w->store().entry(1).H, -3.5);
    w->List1->setCurrentRow(0);
    w->List1_Click();
    ASSERT_TRUE(keyboard::waitForFocus(w->txtName));
    keyboard::retypeInto(w->txtName, "𠮷1");
    dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("「点名」の「𠮷」は Shift-JIS にない文字"));
    keyboard::press(Qt::Key_Tab);
    dialogs->verifyAllUsed();
    EXPECT_TRUE(keyboard::waitForFocus(w->txtName));
    keyboard::retypeInto(w->txtName, "吉1");
    EXPECT_EQ(w->store().entry(1).Name, "1              ");

    w->cmdTouroku_Click();
    frmDizi_toTrv* d = w->registrationDialog();
    ASSERT_NE(d, nullptr);
    keyboard::clickInto(d->Text1);
    keyboard::retypeInto(d->Text1, "121a");
    dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("「登録開始番号」の 「121a」"));
    keyboard::pressEnter();
    dialogs->verifyAllUsed();
    EXPECT_TRUE(keyboard::waitForFocus(d->Text1));
    keyboard::retypeInto(d->Text1, "１３０");
    dialogs->expectMessage(Answer::OK, "座標ファイル", "130 番まで書き込まれました。");
    keyboard::pressEnter(2);   // to ＯＫ, and ＯＫ
    dialogs->verifyAllUsed();
    zv::site::TrvFile f(site.siteFolder() / "Trvxyz.sav", 1000, false);
    EXPECT_EQ(f.lastNo(), 130);
    EXPECT_DOUBLE_EQ(f.read(130).H, -3.5);
}

TEST_F(DigitizerProgramTest, ReadingsAreRegisteredFromTheProposedNumber)
{
    {
        zv::site::TrvFile f(site.siteFolder() / "Trvxyz.sav", 1000);
        f.setLastNo(120);
    }
    enterCorners();
    readFrame();
    w->cmdZukakuKakutei_Click();
    w->SSTab1->setCurrentIndex(2);
    w->txtName->setText("ABCDEFGHIJKL1");
    for (int x : {1000, 2500, 4000})
        readAndStore(x, 1000);
    w->cmdTouroku_Click();
    const auto kekka = site.siteFolder() / DiziKekkaFileName;
    ASSERT_TRUE(std::filesystem::exists(kekka));
    frmDizi_toTrv* d = w->registrationDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Label1->text(), "読 取 点 は 3 点");
    EXPECT_EQ(d->Label2->text(), "座標ファイルは 120 番まで登録済み");
    EXPECT_EQ(d->Text1->text(), "121");
    dialogs->expectMessage(Answer::OK, "座標ファイル", "123 番まで書き込まれました。");
    d->cmdOK_Click();
    dialogs->verifyAllUsed();

    zv::site::TrvFile f(site.siteFolder() / "Trvxyz.sav", 1000, false);
    EXPECT_EQ(f.lastNo(), 123);
    const auto first = f.read(121);
    EXPECT_EQ(first.Name, "ABCDEFGHIJ     ");
    EXPECT_DOUBLE_EQ(first.X, 1000);
    EXPECT_DOUBLE_EQ(first.Y, 2000);
    EXPECT_EQ(first.Code, 18);
    EXPECT_EQ(f.read(122).Name.substr(0, 13), "ABCDEFGHIJ   ");
    EXPECT_DOUBLE_EQ(f.read(123).Y, 2150);
    EXPECT_FALSE(std::filesystem::exists(kekka));
    EXPECT_EQ(w->store().NextReadNo(), 1);
    EXPECT_EQ(w->txtNo->text(), "1");
    EXPECT_EQ(w->List1->count(), 0);
}

// A registration that stops keeps the point file and every earlier file of the site as
// they were, and the readings for another try: a full disk when the readings are handed
// over, and a hand-over file gone or damaged before the dialog's ＯＫ, each with one box.
TEST_F(DigitizerProgramTest, ARegistrationThatStopsLeavesTheSiteAsItWas)
{
    namespace fs = std::filesystem;
    using zv::testing_support::treeState;
    const fs::path kekka = site.siteFolder() / DiziKekkaFileName;
    enterCorners();
    readFrame();
    w->cmdZukakuKakutei_Click();
    w->SSTab1->setCurrentIndex(2);
    for (int x : {1000, 2500, 4000})
        readAndStore(x, 1000);
    w->cmdTouroku_Click();
    ASSERT_NE(w->registrationDialog(), nullptr);
    dialogs->expectMessage(Answer::OK, "座標ファイル", "3 番まで書き込まれました。");
    w->registrationDialog()->cmdOK_Click();
    dialogs->verifyAllUsed();
    const auto sound = treeState(site.siteFolder());

    // The next session: enough readings that their file fills more than a few pages,
    // handed over and the dialog cancelled, which keeps the file for the next 登録.
    for (int i = 0; i < 400; ++i)
        readAndStore(1000 + 7 * i, 1000 + 5 * (i % 300));
    w->cmdTouroku_Click();
    w->registrationDialog()->cmdCAN_Click();
    const auto cancelled = treeState(site.siteFolder());
    // Ten more readings: handing them over on a full disk keeps that file whole.
    for (int i = 0; i < 10; ++i)
        readAndStore(3900, 1000 + 50 * i);
    const int next = w->store().NextReadNo();
    std::string handedOver;
    for (const Reading& r : w->store().readings())
        handedOver += diziKekkaLine(r) + "\r\n";
    for (const std::uintmax_t free : zv::testing_support::fullDiskSizes(handedOver.size())) {
        SCOPED_TRACE(free);
        zv::testing_support::SmallDisk disk(site.siteFolder(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
        w->cmdTouroku_Click();
        dialogs->verifyAllUsed();
        const frmDizi_toTrv* shown = w->registrationDialog();
        EXPECT_TRUE(shown == nullptr || !shown->isLoaded());
        EXPECT_EQ(treeState(site.siteFolder()), cancelled);
    }
    EXPECT_EQ(w->store().NextReadNo(), next);

    // Handed over, then the file goes before ＯＫ: nothing is registered and the dialog
    // stays for another try.
    w->cmdTouroku_Click();
    ASSERT_EQ(zv::testing_support::fileBytes(kekka), handedOver);
    fs::remove(kekka);
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ファイルが見つかりません。"));
    w->registrationDialog()->cmdOK_Click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(treeState(site.siteFolder()), sound);
    ASSERT_NE(w->registrationDialog(), nullptr);

    for (const auto& c : zv::testing_support::hostileCasesNamed(
             handedOver, {"cut at 60 %", "letters for digits", "NaN for numbers", "binary garbage", "folder"})) {
        SCOPED_TRACE(c.name);
        zv::testing_support::putHostile(kekka, c);
        const auto before = treeState(site.siteFolder());
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ");
        w->registrationDialog()->cmdOK_Click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(treeState(site.siteFolder()), before);
        fs::remove_all(kekka);
        EXPECT_EQ(treeState(site.siteFolder()), sound);
    }
    EXPECT_EQ(w->store().NextReadNo(), next);

    // Handed over again, the registration goes through, on a full disk as well: it writes
    // into the point file's own records and needs no new room.
    w->cmdTouroku_Click();
    zv::testing_support::SmallDisk full(site.siteFolder(), 0);
    ASSERT_TRUE(full.available());
    dialogs->expectMessage(Answer::OK, "座標ファイル", "413 番まで書き込まれました。");
    w->registrationDialog()->cmdOK_Click();
    dialogs->verifyAllUsed();
    EXPECT_FALSE(fs::exists(kekka));
    zv::site::TrvFile points(site.siteFolder() / "Trvxyz.sav", 1000, false);
    EXPECT_EQ(points.lastNo(), 413);
    EXPECT_EQ(points.read(413).Code, DigitizerPointCode);
}

// The start numbers of the registration dialog, each on a fresh point file whose last
// number is 120, with two readings waiting.
struct StartCase {
    const char* typed;
    const char* box;          // the text the box starts with ("" none)
    Answer answer;
    int lastWritten;          // 0: nothing written
    int lastNoAfter;
};

class RegistrationStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(RegistrationStartTest, StartNumberDecidesWhatIsWritten)
{
    const StartCase& c = GetParam();
    testing::TabletSite site;
    auto& g = zv::site::gs();
    g.GenbaFolder = site.siteFolder().string() + "/";
    g.Trvmax = 1000;
    {
        zv::site::TrvFile f(site.siteFolder() / "Trvxyz.sav", 1000);
        f.setLastNo(120);
    }
    writeDiziKekka(site.siteFolder() / DiziKekkaFileName, {storedReading("A", 1, 2, 3), storedReading("B", 4, 5, 6)});
    ScopedDialogs dialogs;
    auto* d = new frmDizi_toTrv(2);
    d->setDeleteOnUnload(true);
    bool registered = false;
    d->Registered = [&] { registered = true; };
    d->showModeless();
    d->Text1->setText(c.typed);
    if (*c.box)
        dialogs->expectMessage(c.answer, ::testing::_, ::testing::StartsWith(c.box));
    if (c.lastWritten)
        dialogs->expectMessage(Answer::OK, "座標ファイル", std::to_string(c.lastWritten) + " 番まで書き込まれました。");
    d->cmdOK_Click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(registered, c.lastWritten != 0);
    zv::site::TrvFile f(site.siteFolder() / "Trvxyz.sav", 1000, false);
    EXPECT_EQ(f.lastNo(), c.lastNoAfter);
    if (c.lastWritten) {
        EXPECT_EQ(f.read(c.lastWritten).Code, 18);
        EXPECT_FALSE(std::filesystem::exists(site.siteFolder() / DiziKekkaFileName));
    } else {
        EXPECT_TRUE(std::filesystem::exists(site.siteFolder() / DiziKekkaFileName));
        for (int n : {1, 50, 999})
            EXPECT_TRUE(f.read(n).empty()) << n;
        if (*c.box && c.answer == Answer::Cancel) {
            EXPECT_EQ(d->Text1->text(), "121");
        }
        d->cmdCAN_Click();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Digitizer, RegistrationStartTest,
    ::testing::Values(
        // Below the last number: records 50 and 51 overwritten, the last number kept.
        StartCase{"50", "", Answer::OK, 51, 120},
        // Room for one of the two: asked first, then 999 alone.
        StartCase{"999", "登録可能点数 = 999 点", Answer::OK, 999, 999},
        StartCase{"999", "登録可能点数 = 999 点", Answer::Cancel, 0, 120},
        // Beyond the last usable number, and below 1 (the point file has no record 0).
        StartCase{"1000", "登録可能点番 = 999 番までです。", Answer::OK, 0, 120},
        StartCase{"0", "登録可能点番 = 1 ～ 999 番です。", Answer::OK, 0, 120},
        StartCase{"-5", "登録可能点番 = 1 ～ 999 番です。", Answer::OK, 0, 120},
        // What is no whole number is refused naming the box, not read by its leading digits.
        StartCase{"abc", "「登録開始番号」の 「abc」", Answer::OK, 0, 120},
        StartCase{"50,5", "「登録開始番号」の 「50,5」", Answer::OK, 0, 120},
        StartCase{"50.5", "「登録開始番号」の 「50.5」", Answer::OK, 0, 120}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(DigitizerProgramTest, SettingsDialogChangesThePort)
{
    zv::ui::testing::ScopedModals modals;
    modals.expect<zv::tablet::frmRecvForm>([this](zv::tablet::frmRecvForm& f) {
        // Centred under the reading window, 30 twips below it.
        QWidget* under = w->container();
        const QRect at = under->frameGeometry();
        const QPoint corner = under->isWindow() ? at.topLeft() : under->mapToGlobal(QPoint(0, 0));
        const zv::ui::Twips place = zv::ui::twipsOf(&f);
        EXPECT_EQ(place.top, zv::ui::pixelsToTwips(corner.y() + at.height()) + 30);
        EXPECT_NEAR(place.left + place.width / 2, zv::ui::pixelsToTwips(corner.x() + at.width() / 2), 30);
        f.cmbPort->setCurrentIndex(1);
        f.cmdOK_Click();
    });
    // Port 2 leads nowhere: the window goes on without a line.
    dialogs->expectMessage(Answer::OK, "", "ハードウェアが使用できません｡他のデバイスによってロックされています｡");
    w->cmdSet_Click();
    EXPECT_FALSE(w->port().isOpen());
    EXPECT_EQ(zv::text::profileInt(site.programFolder() / "Tablet.ini", "Tablet", "PortNo", 0), 2);
    // The check tries the port again and says it is still closed, and how to open it.
    dialogs->expectMessage(Answer::OK, "", "ハードウェアが使用できません｡他のデバイスによってロックされています｡");
    dialogs->expectMessage(Answer::OK, "TabletCheck", zv::tablet::PortClosedText);
    w->cmdCheck_Click();
    EXPECT_TRUE(w->FraCheck->isVisibleTo(w));
    EXPECT_FALSE(w->port().isOpen());
    dialogs->verifyAllUsed();
}

// The tablet unplugged closes the line; チェック while it is out says the port is closed
// and how to open it; plugged back in, チェック opens the line again and the tablet's
// next reading shows in the check's labels.
TEST_F(DigitizerProgramTest, CheckOpensAgainTheLineOfATabletPluggedBackIn)
{
    ASSERT_TRUE(w->port().isOpen());
    dialogs->expectMessage(Answer::OK, "", zv::tablet::basComm::CommErrorText(8020));
    site.unplug();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->port().isOpen(); }, 10000));
    dialogs->verifyAllUsed();

    dialogs->expectMessage(Answer::OK, "", ::testing::_);
    dialogs->expectMessage(Answer::OK, "TabletCheck", zv::tablet::PortClosedText);
    w->cmdCheck_Click();
    dialogs->verifyAllUsed();
    EXPECT_FALSE(w->port().isOpen());

    site.plugBack();
    dialogs->expectMessage(Answer::OK, "TabletCheck", "タブレットを動かしてください。");
    w->cmdCheck_Click();
    dialogs->verifyAllUsed();
    ASSERT_TRUE(w->port().isOpen());
    ASSERT_TRUE(site.send(record(1234, 5678), [this] { return !w->lblXpos->text().isEmpty(); }));
    EXPECT_EQ(w->lblXpos->text(), "1234");
    EXPECT_EQ(w->lblYpos->text(), "5678");
}

TEST_F(DigitizerProgramTest, ToolbarsStartThePointProgramAndShowThePlot)
{
    {
        zv::site::TrvFile f(site.siteFolder() / "Trvxyz.sav", 1000);
        zv::site::TrvRecord r;
        r.Name = "T1";
        r.X = 100;
        r.Y = 200;
        r.Code = 18;
        f.write(1, r);
        f.setLastNo(1);
    }
    zv::ui::testing::ScopedLauncher launcher;
    std::filesystem::path exe = site.programFolder() / "Pointregistry";
    zv::testing_support::putBytes(exe, "");
    frame->Toolbar1->trigger();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(std::filesystem::path(launcher.recorder()->launches[0].program), exe);
    frame->Toolbar2->trigger();
    ASSERT_NE(frame->plotWindow(), nullptr);
    EXPECT_TRUE(frame->plotWindow()->isLoaded());
    EXPECT_EQ(zv::site::gs().PlotMode, 0);
    dialogs->verifyAllUsed();
}

TEST_F(DigitizerProgramTest, EndClosesTheProgram)
{
    w->cmdEND_Click();
    EXPECT_FALSE(frame->isLoaded());
}

}  // namespace
}  // namespace zv::digitizer
