// The exchange windows driven as a surveyor drives them: SIMA and CSV to and from the
// point file, result numeric data to points, and the transfer between sites.
#include "exchange/CsvPointFile.h"
#include "FaultInjection.h"
#include "HostileFiles.h"
#include "InstalledSite.h"
#include "parcel/ParcelFile.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/exchange/frmSeikaSuuti_toTrv.h"
#include "Zorvatrine/exchange/frmTrv_toCsv.h"
#include "Zorvatrine/exchange/frmTrv_toSima.h"
#include "Zorvatrine/exchange/frmTrv_toTrv.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace zv::zorvatrine::exchange {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::HasSubstr;
using zv::ui::Answer;
namespace zs = zv::site;
namespace ts = zv::testing_support;

class ExchangeWindowTest : public ::testing::Test {
protected:
    void SetUp() override { install(1000); }
    void TearDown() override { zs::resetState(); }
    void install(int capacity)
    {
        ts::InstalledSiteOptions o;
        o.workName = "工事 A";
        o.capacity = capacity;
        ts::installSite(root.path(), o);
        auto& g = zs::gs();
        g.GenbaFolder = ts::installedSiteFolder(root.path()).string() + "/";
        g.Trvmax = capacity;
        g.AreaNo = 9;
        g.WorkName = "工事 A";
    }
    static zs::TrvRecord point(const std::string& name, double x, double y, double h)
    {
        zs::TrvRecord r;
        r.Name = name;
        r.X = x;
        r.Y = y;
        r.H = h;
        r.Code = 0;
        return r;
    }
    void registerAt(int32_t no, const zs::TrvRecord& r)
    {
        auto f = zs::TrvFile::openCurrent();
        f.write(no, r);
        if (f.lastNo() < no)
            f.setLastNo(no);
        f.flush();
    }
    // Chooses reading a SIMA file as the user does: the direction, its prompt, the file.
    void chooseSimaToRead(frmTrv_toSima& w, const std::filesystem::path& in)
    {
        dialogs->expectMessage(Answer::OK, "SIMAデータ → 座標データ 変換").expectOpenFile(in.string());
        w.Option2->setChecked(true);
        w.Option2_Click();
        w.Option4->setChecked(true);
        w.Option4_Click();
    }
    std::string textOf(const std::filesystem::path& p) { return zv::text::fromCp932(ts::fileBytes(p)); }
    std::filesystem::path site() const { return ts::installedSiteFolder(root.path()); }

    ts::TempFolder root;
    zv::ui::testing::ScopedDialogs dialogs;
};

TEST_F(ExchangeWindowTest, SimaExportOfOnePointAndAnEmptyParcelFile)
{
    registerAt(1, point("ABC", -123.4567, 5.0, 1.0));
    const auto out = (root.path() / "out.sim").string();
    frmTrv_toSima w;
    w.load();
    dialogs->expectMessage(Answer::OK, "座標データ → SIMAデータ 変換").expectSaveFile(out);
    w.Option1->setChecked(true);
    w.Option1_Click();
    w.Option6->setChecked(true);
    w.Option4_Click();
    EXPECT_EQ(w.Text1->text(), "1");
    EXPECT_EQ(w.Text2->text(), "1");
    dialogs->expectMessage(Answer::OK, "SIMAデータ 変換", "座標データ   1 点書き込まれました。")
        .expectMessage(Answer::OK, "SIMAデータ 変換", "画地データは有りませんでした。");
    w.cmdKaisi_Click();
    dialogs->verifyAllUsed();
    const auto lines = zv::exchange::csvLines(textOf(out));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Z00,／ Zorvatrine 座標・画地 Sima_Format ／,");
    EXPECT_EQ(lines[1], "Z01,02,");
    EXPECT_EQ(lines[2], "G00,01,工事 A,");
    EXPECT_EQ(lines[3], "Z00,／ 第 9 系座標データ ／,");
    EXPECT_EQ(lines[4], "A00,");
    EXPECT_EQ(zv::text::toCp932(lines[5]).size(), 70u);
    EXPECT_EQ(lines[5].substr(4, 5), "    1");
    EXPECT_EQ(lines[6], "A99,");
    EXPECT_TRUE(ts::fileBytes(out).ends_with("A99,\r\n"));
    EXPECT_TRUE(w.cmdKekka->isVisibleTo(&w));
}

TEST_F(ExchangeWindowTest, SimaImportNumbersFromTheStartAndAsksBeforeOverwriting)
{
    {
        auto f = zs::TrvFile::openCurrent();
        f.setLastNo(100);
        f.write(100, point("LAST", 1, 1, 1));
        f.flush();
    }
    zs::gs().TrvLastNo = 100;
    const auto in = root.path() / "in.sim";
    ts::putBytes(in, zv::text::toCp932("G00,01,x,\r\nA00,\r\nA01,    7, P7             ,1,2,3,\r\n"
                                       "A01,    3, P3             ,4,5,6,\r\nA99,\r\n"));
    frmTrv_toSima w;
    w.load();
    chooseSimaToRead(w, in);
    EXPECT_EQ(w.Text1->text(), "3");
    EXPECT_EQ(w.Text2->text(), "7");
    EXPECT_EQ(w.Text3->text(), "101");

    // A start among the registered points asks first; No writes nothing.
    w.Text3->setText("100");
    dialogs->expectMessage(Answer::No, "SIMAデータ 変換", HasSubstr("登録済みの座標ファイルの内容が書き換えられます。"));
    w.cmdKaisi_Click();
    EXPECT_EQ(zv::text::trimmed(zs::TrvFile::openCurrent(false).read(100).Name), "LAST");

    w.Text3->setText("101");
    dialogs->expectMessage(Answer::OK, "SIMAデータ 変換", "座標データ   102 番まで書き込まれました。");
    w.cmdKaisi_Click();
    dialogs->verifyAllUsed();
    auto f = zs::TrvFile::openCurrent(false);
    EXPECT_EQ(f.lastNo(), 102);
    EXPECT_EQ(zs::gs().TrvLastNo, 102);
    EXPECT_EQ(zv::text::trimmed(f.read(101).Name), "P7");
    EXPECT_EQ(zv::text::trimmed(f.read(102).Name), "P3");
}

// A file another tool wrote in UTF-8 without its last line break arrives whole with its
// names; a name CP932 cannot hold is refused by its line as soon as the file is chosen.
TEST_F(ExchangeWindowTest, SimaImportOfFilesFromOtherTools)
{
    const auto in = root.path() / "in.sim";
    ts::putBytes(in, "Z00,座標データ,\nA00,\nA01,1,境界1,1,2,3,\nA01,2,境界2,4,5,\nA99,");
    frmTrv_toSima w;
    w.load();
    chooseSimaToRead(w, in);
    EXPECT_EQ(w.Text1->text(), "1");
    EXPECT_EQ(w.Text2->text(), "2");
    const int start = w.Text3->text().toInt();
    dialogs->expectMessage(Answer::OK, "SIMAデータ 変換", HasSubstr("番まで書き込まれました。"));
    w.cmdKaisi_Click();
    dialogs->verifyAllUsed();
    {
        auto f = zs::TrvFile::openCurrent(false);
        EXPECT_EQ(f.lastNo(), start + 1);
        EXPECT_EQ(zv::text::trimmed(f.read(start).Name), "境界1");
        EXPECT_EQ(zv::text::trimmed(f.read(start + 1).Name), "境界2");
        EXPECT_DOUBLE_EQ(f.read(start + 1).Y, 5);
    }

    ts::putBytes(in, "A00,\nA01,1,境界3,1,2,3,\nA01,2,鷗4,4,5,6,\nA99,\n");
    dialogs->expectMessage(Answer::OK, "SIMAデータ → 座標データ 変換").expectOpenFile(in.string());
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("in.sim の 3 行目を読めません。"));
    w.Option2_Click();
    w.Option4_Click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(zs::TrvFile::openCurrent(false).lastNo(), start + 1);
}

// Points of another tool that end with the file, without A99 and with the blank line an
// editor leaves: all arrive, and the closing box says how many were read to the end.
TEST_F(ExchangeWindowTest, SimaImportOfPointsEndingWithTheFileSaysHowManyWereRead)
{
    const auto in = root.path() / "in.sim";
    ts::putBytes(in, zv::text::toCp932("A00,\r\nA01,1,境界1,1,2,3,\r\nA01,2,境界2,4,5,6,\r\n\r\n"));
    frmTrv_toSima w;
    w.load();
    chooseSimaToRead(w, in);
    EXPECT_EQ(w.Text2->text(), "2");
    const int start = w.Text3->text().toInt();
    dialogs->expectMessage(Answer::OK, "SIMAデータ 変換",
                           "座標データ   " + std::to_string(start + 1) + " 番まで書き込まれました。\n\n"
                           "座標データに A99 がないため、ファイルの終わりまでの 2 点を読み込みました。");
    w.cmdKaisi_Click();
    dialogs->verifyAllUsed();
    auto f = zs::TrvFile::openCurrent(false);
    EXPECT_EQ(zv::text::trimmed(f.read(start + 1).Name), "境界2");
    EXPECT_DOUBLE_EQ(f.read(start + 1).H, 6);
}

// A SIMA file cut before a parcel's D99 line is refused with the common box naming the
// file and its last line, when the file is chosen and when the import is started anyway:
// the parcel never reaches the parcel file without its close.
TEST_F(ExchangeWindowTest, SimaImportOfAParcelCutBeforeItsCloseIsRefused)
{
    registerAt(1, point("ABC", 1, 1, 1));
    const auto in = root.path() / "in.sim";
    ts::putBytes(in, zv::text::toCp932("A00,\r\nA01,    1, ABC            ,1,2,3,\r\nA99,\r\n"
                                       "D00,    1, 区画           ,1,田\r\nB01,    1, ABC            ,\r\n"));
    const auto refusal = HasSubstr("in.sim の 5 行目を読めません。（画地（D00 から D99 まで）の途中でファイルが終わっています）");
    frmTrv_toSima w;
    w.load();
    dialogs->expectMessage(Answer::OK, "SIMAデータ → 座標データ 変換").expectOpenFile(in.string());
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", refusal);
    w.Option2->setChecked(true);
    w.Option2_Click();
    w.Option5->setChecked(true);
    w.Option5_Click();
    dialogs->verifyAllUsed();
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", refusal);
    w.cmdKaisi_Click();
    dialogs->verifyAllUsed();
    EXPECT_FALSE(std::filesystem::exists(site() / zv::parcel::ParcelFileName));
}

// A point row whose commas a spreadsheet's text export turned into tabs is refused naming
// its line, when the file is chosen and when the import is started anyway: the point was
// once passed over as an unknown record and the points after it renumbered. A file of
// tabs alone, read with its parcels, is refused at its first line and appends no lone
// parcel close to the parcel file.
TEST_F(ExchangeWindowTest, SimaImportRefusesARowWhoseCommasBecameTabs)
{
    registerAt(1, point("ABC", 1, 1, 1));
    const auto in = root.path() / "in.sim";
    const std::string sound = "A00,\r\nA01,    1, K1             ,1,2,3,\r\nA01,    2, K2             ,4,5,6,\r\n"
                              "A01,    3, K3             ,7,8,9,\r\nA99,\r\n";
    std::string oneRow = sound;
    const size_t second = oneRow.find("A01,    2");
    std::replace(oneRow.begin() + static_cast<std::ptrdiff_t>(second),
                 oneRow.begin() + static_cast<std::ptrdiff_t>(oneRow.find("\r\n", second)), ',', '\t');
    std::string everyRow = sound + "D00,    1, 区画           ,1,田\r\nB01,    1, K1             ,\r\nD99,\r\n";
    std::replace(everyRow.begin(), everyRow.end(), ',', '\t');
    const struct {
        std::string bytes;
        size_t line;
        bool withParcels;
    } cases[] = {{oneRow, 3, false}, {everyRow, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ts::putBytes(in, zv::text::toCp932(c.bytes));
        const auto refusal = HasSubstr("in.sim の " + std::to_string(c.line) + " 行目を読めません。（");
        frmTrv_toSima w;
        w.load();
        dialogs->expectMessage(Answer::OK, "SIMAデータ → 座標データ 変換").expectOpenFile(in.string());
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", refusal);
        w.Option2->setChecked(true);
        w.Option2_Click();
        (c.withParcels ? w.Option5 : w.Option4)->setChecked(true);
        c.withParcels ? w.Option5_Click() : w.Option4_Click();
        dialogs->verifyAllUsed();
        // Started anyway from the next free number: the point count unknown, the points
        // import asks about the room first; then the file is refused the same, nothing
        // written.
        w.Text3->setText("2");
        if (!c.withParcels)
            dialogs->expectMessage(Answer::OK, "SIMAデータ 変換", HasSubstr("全部転送出来ないかもしれません。"));
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", refusal);
        w.cmdKaisi_Click();
        dialogs->verifyAllUsed();
        auto f = zs::TrvFile::openCurrent(false);
        EXPECT_EQ(f.lastNo(), 1);
        EXPECT_EQ(zv::text::trimmed(f.read(1).Name), "ABC");
        EXPECT_FALSE(std::filesystem::exists(site() / zv::parcel::ParcelFileName));
    }
}

// A parcel export whose parcel file cannot be read, refused as the direction is chosen or
// cut at a line end before a parcel's D99, stops with the common box naming the file and
// leaves the SIMA file of the export before as it was: never one without the parcels.
TEST_F(ExchangeWindowTest, SimaExportOfParcelsStopsOnADamagedParcelFileKeepingTheExportBefore)
{
    registerAt(1, point("K1", 0, 0, 0));
    registerAt(2, point("K2", 0, 10, 0));
    registerAt(3, point("K3", 10, 10, 0));
    const auto parcels = site() / zv::parcel::ParcelFileName;
    const std::string sound = zv::text::toCp932("         ※※  画地データ作成  ※※       [ Parcelmaker.dat ]\r\n"
                                                "作業名 ： 工事 A\r\nD00,    1,一番           ,1,宅地\r\n"
                                                "B01,    1,K1             ,\r\nB01,    2,K2             ,\r\n"
                                                "B01,    3,K3             ,\r\nD99,\r\n");
    ts::putBytes(parcels, sound);
    const auto out = (root.path() / "out.sim").string();
    frmTrv_toSima w;
    w.load();
    const auto exportParcels = [&](const char* refusedOnCounting = nullptr) {
        dialogs->expectMessage(Answer::OK, "座標データ → SIMAデータ 変換").expectSaveFile(out);
        if (refusedOnCounting)
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr(refusedOnCounting));
        w.Option1->setChecked(true);
        w.Option1_Click();
        w.Option5->setChecked(true);
        w.Option5_Click();
    };
    exportParcels();
    dialogs->expectMessage(Answer::OK, "SIMAデータ 変換", "画地データ   1 画地作成しました。");
    w.cmdKaisi_Click();
    dialogs->verifyAllUsed();
    const std::string exported = ts::fileBytes(out);
    ASSERT_NE(exported.find("D99,"), std::string::npos);

    // A point number that is no number: refused as the parcels are counted, and again by
    // the start of the export.
    const size_t number = sound.find("    2,K2");
    ts::putBytes(parcels, sound.substr(0, number) + "    x" + sound.substr(number + 5));
    exportParcels("Parcelmaker.dat の 5 行目を読めません。");
    dialogs->verifyAllUsed();
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("Parcelmaker.dat の 5 行目を読めません。"));
    w.cmdKaisi_Click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(ts::fileBytes(out), exported);

    // Cut at a line end inside the parcel: counted, and refused by the export.
    ts::putBytes(parcels, sound.substr(0, sound.find("D99,")));
    exportParcels();
    dialogs->verifyAllUsed();
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                           HasSubstr("Parcelmaker.dat の 6 行目を読めません。（画地（D00 から D99 まで）の途中でファイルが終わっています）"));
    w.cmdKaisi_Click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(ts::fileBytes(out), exported);
}

// Enter walks the number boxes the chosen direction uses: an export has no start number
// to type, so Enter in the last-point box goes straight to the start button.
TEST_F(ExchangeWindowTest, SimaEnterWalksTheBoxesOfTheChosenDirection)
{
    registerAt(1, point("ABC", 1, 1, 1));
    const auto in = root.path() / "in.sim";
    ts::putBytes(in, zv::text::toCp932("G00,01,x,\r\nA00,\r\nA01,    7, P7             ,1,2,3,\r\nA99,\r\n"));
    frmTrv_toSima w;
    w.load();
    w.showModeless();
    auto enterIn = [](QLineEdit* box) {
        keyboard::clickInto(box);
        keyboard::pressEnter();
    };

    dialogs->expectMessage(Answer::OK, "座標データ → SIMAデータ 変換").expectSaveFile((root.path() / "out.sim").string());
    w.Option1->setChecked(true);
    w.Option1_Click();
    w.Option4->setChecked(true);
    w.Option4_Click();
    enterIn(w.Text1);
    EXPECT_TRUE(keyboard::hasFocus(w.Text2));
    keyboard::pressEnter();
    EXPECT_TRUE(keyboard::hasFocus(w.cmdKaisi));

    dialogs->expectMessage(Answer::OK, "SIMAデータ → 座標データ 変換").expectOpenFile(in.string());
    w.Option2->setChecked(true);
    w.Option2_Click();
    w.Option4->setChecked(true);
    w.Option4_Click();
    enterIn(w.Text2);
    EXPECT_TRUE(keyboard::hasFocus(w.Text3));
    keyboard::pressEnter();
    EXPECT_TRUE(keyboard::hasFocus(w.cmdKaisi));
    dialogs->verifyAllUsed();
    w.unload();
}

TEST_F(ExchangeWindowTest, SimaImportBeyondTheCapacityAsksFirst)
{
    install(10);
    const auto in = root.path() / "in.sim";
    std::string sim;
    for (int i = 1; i <= 5; ++i)
        sim += "A01," + std::to_string(i) + ",P,1,2,3,\r\n";
    ts::putBytes(in, sim);
    frmTrv_toSima w;
    w.load();
    dialogs->expectMessage(Answer::OK).expectOpenFile(in.string());
    w.Option2->setChecked(true);
    w.Option2_Click();
    w.Option4->setChecked(true);
    w.Option4_Click();
    w.Text3->setText("6");
    dialogs->expectMessage(Answer::Cancel, "SIMAデータ 変換", HasSubstr("受け取り側の容量が小さくて"));
    w.cmdKaisi_Click();
    EXPECT_EQ(zs::TrvFile::openCurrent(false).lastNo(), 0);
    dialogs->expectMessage(Answer::OK, "SIMAデータ 変換", HasSubstr("受け取り側の容量が小さくて"))
        .expectMessage(Answer::OK, "SIMAデータ 変換", "座標データ   9 番まで書き込まれました。");
    w.cmdKaisi_Click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(zs::TrvFile::openCurrent(false).lastNo(), 9);
}

TEST_F(ExchangeWindowTest, CsvExportThenImportIntoAnEmptySite)
{
    registerAt(1, point("境界1", -12345.678, 98765.432, 12.345));
    registerAt(3, point("K3", 1.5, 2.5, 3.5));
    const auto csv = (root.path() / "p.csv").string();
    {
        frmTrv_toCsv w;
        w.load();
        EXPECT_TRUE(w.Option1->isChecked());
        EXPECT_EQ(zs::gs().CoordDecimals, 3);
        dialogs->expectMessage(Answer::OK, "座標データ → CSV形式（カンマ区切り） 変換").expectSaveFile(csv);
        w.Option4->setChecked(true);
        w.Option4_Click();
        dialogs->expectMessage(Answer::OK, "CSV形式（カンマ区切り）変換",
                               "座標データ   2 点 CSV形式（カンマ区切り）データに変換されました。");
        w.cmdKaisi_Click();
        dialogs->verifyAllUsed();
    }
    const std::string bytes = ts::fileBytes(csv);
    EXPECT_EQ(bytes.size(), 2u * 54u);
    EXPECT_EQ(bytes.substr(52, 2), "\r\n");

    // Into a fresh point file.
    zs::initialiseTrvFile(zs::trvFilePath(zs::gs().GenbaFolder), 1000);
    zs::gs().TrvLastNo = 0;
    frmTrv_toCsv w;
    w.load();
    dialogs->expectMessage(Answer::OK, "CSV形式（カンマ区切り） → 座標データ 変換").expectOpenFile(csv);
    w.Option5->setChecked(true);
    w.Option5_Click();
    EXPECT_EQ(w.Text1->text(), "1");
    dialogs->expectMessage(Answer::OK, "座標データ 変換",
                           "CSV形式（カンマ区切り）データ   2 点 座標データに変換されました。");
    w.cmdKaisi_Click();
    dialogs->verifyAllUsed();
    auto f = zs::TrvFile::openCurrent(false);
    EXPECT_EQ(f.lastNo(), 2);
    EXPECT_EQ(zv::text::trimmed(f.read(1).Name), "境界1");
    EXPECT_DOUBLE_EQ(f.read(1).X, -12345.678);
    EXPECT_DOUBLE_EQ(f.read(1).H, 12.345);
    EXPECT_EQ(zv::text::trimmed(f.read(2).Name), "K3");
    EXPECT_DOUBLE_EQ(f.read(2).Y, 2.5);
}

// The suite's own "Ｘ , Ｙ" export, with a blank line an editor left at its end, read back
// under the window's first form "Ｘ , Ｙ , Ｈ": every point arrives, its height 0.
TEST_F(ExchangeWindowTest, CsvExportWithoutHeightsImportsUnderTheFormWithHeights)
{
    registerAt(1, point("境界1", -12345.678, 98765.432, 12.345));
    registerAt(2, point("K2", 1.5, 2.5, 3.5));
    const auto csv = (root.path() / "p.csv").string();
    {
        frmTrv_toCsv w;
        w.load();
        w.Option2->setChecked(true);
        dialogs->expectMessage(Answer::OK, "座標データ → CSV形式（カンマ区切り） 変換").expectSaveFile(csv);
        w.Option4->setChecked(true);
        w.Option4_Click();
        dialogs->expectMessage(Answer::OK, "CSV形式（カンマ区切り）変換",
                               "座標データ   2 点 CSV形式（カンマ区切り）データに変換されました。");
        w.cmdKaisi_Click();
        dialogs->verifyAllUsed();
    }
    ts::putBytes(csv, ts::fileBytes(csv) + "\r\n");
    zs::initialiseTrvFile(zs::trvFilePath(zs::gs().GenbaFolder), 1000);
    zs::gs().TrvLastNo = 0;
    frmTrv_toCsv w;
    w.load();
    EXPECT_TRUE(w.Option1->isChecked());
    dialogs->expectMessage(Answer::OK, "CSV形式（カンマ区切り） → 座標データ 変換").expectOpenFile(csv);
    w.Option5->setChecked(true);
    w.Option5_Click();
    dialogs->expectMessage(Answer::OK, "座標データ 変換",
                           "CSV形式（カンマ区切り）データ   2 点 座標データに変換されました。");
    w.cmdKaisi_Click();
    dialogs->verifyAllUsed();
    auto f = zs::TrvFile::openCurrent(false);
    EXPECT_EQ(f.lastNo(), 2);
    EXPECT_DOUBLE_EQ(f.read(1).X, -12345.678);
    EXPECT_DOUBLE_EQ(f.read(1).H, 0);
    EXPECT_EQ(zv::text::trimmed(f.read(2).Name), "K2");
    EXPECT_DOUBLE_EQ(f.read(2).Y, 2.5);
}

// A file that is not point data, and a full disk: the import says which file and line
// (or that the disk is full), and the point file stays as it was.
TEST_F(ExchangeWindowTest, CsvImportRefusesWhatItCannotRegisterAndWritesNothing)
{
    registerAt(1, point("OLD", 1, 2, 3));
    const auto csv = (root.path() / "p.csv").string();
    const auto trv = zs::trvFilePath(zs::gs().GenbaFolder);
    const std::string before = ts::fileBytes(trv);
    struct Case {
        const char* what;
        std::string bytes;
        bool refusedWhenPicked;
        rlim_t diskFullAt;   // 0: room enough
        const char* message;
    };
    const Case cases[] = {
        {"binary garbage", ts::binaryGarbage(), true, 0, "p.csv の "},
        {"a coordinate NaN", "K1,1.5,2.5,3.5,\r\nK2,NaN,2.5,3.5,\r\n", false, 0, "p.csv の 2 行目"},
        {"a full disk", "K1,1.5,2.5,3.5,\r\n", false, 1000, "ディスクの空き容量が不足しています。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ts::putBytes(csv, c.bytes);
        zs::gs().TrvLastNo = 1;
        frmTrv_toCsv w;
        w.load();
        dialogs->expectMessage(Answer::OK, "CSV形式（カンマ区切り） → 座標データ 変換").expectOpenFile(csv);
        if (c.refusedWhenPicked)
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr(c.message));
        w.Option5->setChecked(true);
        w.Option5_Click();
        if (!c.refusedWhenPicked) {
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr(c.message));
            std::optional<ts::FileSizeLimit> limit;
            if (c.diskFullAt > 0)
                limit.emplace(c.diskFullAt);
            w.cmdKaisi_Click();
        }
        dialogs->verifyAllUsed();
        EXPECT_EQ(ts::fileBytes(trv), before);
    }
}

TEST_F(ExchangeWindowTest, ResultNumericDataRegistersTheSitesSystemOnly)
{
    {
        auto f = zs::TrvFile::openCurrent();
        f.setLastNo(120);
        f.flush();
    }
    const auto txt = root.path() / "seika.txt";
    ts::putBytes(txt, zv::text::toCp932("A01,1,T1,36,139.5,10,20,9,1.5,\r\nA01,2,T2,36,139.5,10,20,10,1.5,\r\n"
                                        "A01,3,T3,36,139.5,30,40,9,2.5,\r\nA01,4,T4,36,139.5,50,60,9,3.5,\r\n"));
    frm成果数値_toTrv w;
    w.load();
    dialogs->expectOpenFile(txt.string());
    w.cmdSansyou_Click();
    EXPECT_EQ(w.NumericPointCount(), 3);
    EXPECT_EQ(w.Text1->text(), "121");
    dialogs->expectMessage(Answer::OK, "座標ファイル", "123 番まで書き込まれました。");
    w.cmdKaisi_Click();
    dialogs->verifyAllUsed();
    auto f = zs::TrvFile::openCurrent(false);
    EXPECT_EQ(f.lastNo(), 123);
    EXPECT_EQ(zv::text::trimmed(f.read(122).Name), "T3");
    EXPECT_DOUBLE_EQ(f.read(123).Y, 60);

    // A start that would carry the last point beyond the file, or below 1, is refused.
    for (const char* start : {"998", "0"}) {
        w.Text1->setText(start);
        w.StartFrame->show();
        dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("登録範囲を超えています。 Max = 999番まで"));
        w.cmdKaisi_Click();
        dialogs->verifyAllUsed();
    }
    EXPECT_EQ(zs::TrvFile::openCurrent(false).lastNo(), 123);
}

// A result numeric data file with a latitude the angle conversion cannot hold is refused
// when it is chosen, in the common box naming the file and the line: no count, no start
// button, and the point file stays as it was.
TEST_F(ExchangeWindowTest, ResultNumericDataWithADamagedAngleIsRefusedNamingTheLine)
{
    const auto trv = zs::trvFilePath(zs::gs().GenbaFolder);
    const std::string before = ts::fileBytes(trv);
    const auto txt = root.path() / "seika.txt";
    ts::putBytes(txt, zv::text::toCp932("A01,1,T1,36,139.5,0,0,9,1.5,\r\nA01,2,T2,40000.0000,139.5,0,0,9,1.5,\r\n"));
    frm成果数値_toTrv w;
    w.load();
    dialogs->expectOpenFile(txt.string());
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("seika.txt の 2 行目を読めません。（4 番目の項目「40000.0000」が角度の範囲を超えています）"));
    w.cmdSansyou_Click();
    dialogs->verifyAllUsed();
    EXPECT_FALSE(w.cmdKaisi->isEnabled());
    EXPECT_EQ(ts::fileBytes(trv), before);
}

TEST_F(ExchangeWindowTest, TransferCopiesRegisteredPointsIntoAnotherSite)
{
    for (int i = 1; i <= 10; ++i)
        if (i != 2 && i != 5 && i != 9)
            registerAt(i, point("S" + std::to_string(i), i, i, i));
    const auto other = root.path() / "sites" / "Site2";
    std::filesystem::create_directories(other);
    zs::GenbaInfo info;
    info.CreationDate = "2026/12/17";
    info.Trvmax = 500;
    info.AreaNo = 9;
    info.WorkName = "B";
    zs::writeGenbaInfo(other.string() + "/", info);
    zs::initialiseTrvFile(other / "Trvxyz.sav", 500);

    frmTrv_toTrv w;
    w.load();
    ASSERT_EQ(w.lstOkuri->count(), 2);
    w.lstOkuri->setCurrentRow(0);
    w.lstOkuri_Click();
    EXPECT_EQ(w.List3->item(0)->text(), "7");
    w.lstUketori->setCurrentRow(0);
    dialogs->expectMessage(Answer::OK, "エラー", "現場名が送り側と同じです。");
    w.lstUketori_Click();
    w.lstUketori->setCurrentRow(1);
    w.lstUketori_Click();
    EXPECT_EQ(w.Text1->text(), "1");
    EXPECT_EQ(w.Text2->text(), "10");
    EXPECT_EQ(w.Text3->text(), "1");
    // The numbers typed as a surveyor types them: one that is no whole number is refused
    // naming its box as it is left, and nothing is transferred; full-width digits are
    // taken as ASCII.
    w.showModeless();
    const std::pair<QLineEdit*, const char*> refused[] = {
        {w.Text1, "「転送する最初の点番号」の 「1a」"},
        {w.Text2, "「転送する最後の点番号」の 「10,5」"},
        {w.Text3, "「取り込む最初の点番号」の 「101.5」"},
    };
    const char* typed[] = {"1a", "10,5", "101.5"};
    for (size_t i = 0; i < std::size(refused); ++i) {
        SCOPED_TRACE(typed[i]);
        auto [box, named] = refused[i];
        keyboard::clickInto(box);
        keyboard::retypeInto(box, typed[i]);
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(box));
        keyboard::retypeInto(box, box == w.Text1 ? "１" : box == w.Text2 ? "１０" : "１０１");
    }
    dialogs->expectMessage(Answer::OK, "座標データの転送", "107 番まで書き込まれました。");
    keyboard::pressEnter(2);   // to 転送開始, and 転送開始
    dialogs->verifyAllUsed();
    zs::TrvFile f(other / "Trvxyz.sav", 500, false);
    EXPECT_EQ(f.lastNo(), 107);
    EXPECT_EQ(zv::text::trimmed(f.read(107).Name), "S10");
    EXPECT_TRUE(f.read(108).empty());
}

// A window that opens on a point file it cannot read says so in one box and goes: no
// window is left open whose next click would show the box again.
TEST_F(ExchangeWindowTest, AWindowOpeningOnAnUnreadablePointFileGoesAfterItsOneBox)
{
    const std::function<std::unique_ptr<zv::ui::Form>()> windows[] = {
        [] { return std::make_unique<frmTrv_toSima>(); },
        [] { return std::make_unique<frmTrv_toCsv>(); },
        [] { return std::make_unique<frm成果数値_toTrv>(); },
    };
    for (const char* damage : {"empty", "missing"}) {
        const auto file = site() / zs::TrvFileName;
        if (std::string(damage) == "empty")
            ts::putBytes(file, "");
        else
            std::filesystem::remove(file);
        for (const auto& make : windows) {
            const auto w = make();
            SCOPED_TRACE(std::string(damage) + " point file, " + w->objectName().toStdString());
            dialogs->expectMessage(Answer::OK);
            w->showModeless();
            dialogs->verifyAllUsed();
            EXPECT_FALSE(w->isLoaded());
            EXPECT_FALSE(w->isVisible());
        }
    }
}

// The transfer lists the folders of the sites' root: a root that cannot be read (gone, or
// a file in its place) is told in the common box, and the window, with no site to send
// from or to, goes after it.
TEST_F(ExchangeWindowTest, TheTransferGoesAfterItsBoxWhenTheSitesCannotBeListed)
{
    const auto elsewhere = root.path() / "elsewhere";
    ts::putBytes(root.path() / "a file", "not a folder");
    for (const auto& sites : {elsewhere, root.path() / "a file"}) {
        SCOPED_TRACE(sites.string());
        zs::gs().GenbaRoot = sites.string() + "/";
        frmTrv_toTrv w;
        dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr("ｴﾗｰ番号"));
        w.showModeless();
        dialogs->verifyAllUsed();
        EXPECT_FALSE(w.isLoaded());
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(zs::gs().AbortFlag, 0);
    }
}

}  // namespace
}  // namespace zv::zorvatrine::exchange
