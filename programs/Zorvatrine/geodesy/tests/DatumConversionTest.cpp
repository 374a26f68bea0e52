// The datum conversion through the outside converter: the conversion input file and its
// point lines, the converter's result file, the registration of its points with code 31,
// and the five steps of the driver window run against a stand-in converter.
#include "HostileFiles.h"
#include "InstalledSite.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "ui/FixedChild.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/MdiFrame.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/LayoutCheck.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/geodesy/bas_CoordCnge.h"
#include "Zorvatrine/geodesy/frmCoord_Data.h"
#include "Zorvatrine/geodesy/frmCoord_Te_Data.h"
#include "Zorvatrine/geodesy/frmCoord_Za_Data.h"
#include "Zorvatrine/geodesy/frmCoordCnge.h"
#include "Zorvatrine/geodesy/frmCoordCnge_toTrv.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::geodesy {
namespace {

namespace C = bas_CoordCnge;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;
using zv::ui::testing::ScopedLauncher;
namespace support = zv::testing_support;

TEST(ConversionInput, PointLinesOfTheThreeMakers)
{
    EXPECT_EQ(C::pointFileLine(-1234.5678, 56789.1234, " T-1 ", 1), "   -1234.568   56789.123    T-1");
    EXPECT_EQ(C::typedLatLonLine(35.04231846, 139.440555, "A1", 1), "   350423.1846  1394405.5500    A1        ");
    EXPECT_EQ(C::typedPlaneLine("1234.5", "-98765.4321", "P7", 1), "        1234.5   -98765.4321    P7        ");
    // A name wider than 10 columns is cut; a full-width character crossing column 10 is
    // dropped and a blank takes its place.
    EXPECT_EQ(C::typedPlaneLine("1", "2", "ABCDEFGHIJKL", 1).substr(32), "ABCDEFGHIJ");
    EXPECT_EQ(C::typedPlaneLine("1", "2", "ABCDEFGHIＪ", 1).substr(32), "ABCDEFGHI ");
    EXPECT_THAT(C::headLines(C::pointFileTitle("CoordData.in"), "作業", 9, C::PointFileColumns),
                ElementsAre("#旧日本測地系 → 世界測地系 座標変換データ作成  [ CoordData.in ]", "#作業名 ： 作業",
                            "#座標系 ：  9", "#実用成果  日本測地系，ベッセル楕円体", "#     X(m)        Y(m)      点名"));
}

TEST(ConversionResult, PointsOfResultLines)
{
    struct Case {
        const char* line;
        const char* prefix;
        int decimals;
        const char* name;
        double X, Y;
    };
    const Case cases[] = {
        {"12345.67891 -2345.6789 K-1", "A", 3, "AK-1", 12345.679, -2345.679},
        {"  1.0  2.0   12345.67891 -2345.6789 K-1  ", "", 4, "K-1", 12345.6789, -2345.6789},
        {"1 2 ABCDEFGHIJKL", "", 3, "ABCDEFGHIJ", 1, 2},
        {"1 2 ABCDEFGHIJKL", "Z", 3, "ZABCDEFGHI", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto p = C::parseResultLine(c.line, c.prefix, c.decimals, "CoordData.out", 12);
        EXPECT_EQ(p.name, c.name);
        EXPECT_DOUBLE_EQ(p.X, c.X);
        EXPECT_DOUBLE_EQ(p.Y, c.Y);
    }
    // A damaged line is refused naming the file, the line and what is wrong.
    const std::pair<std::string, std::string> bad[] = {
        {"1.0 K-1", "（項目が 3 個のはずが 2 個です）"},
        {"", "（項目が 3 個のはずが 0 個です）"},
        {"abc 2.0 K-1", "（X の「abc」が数値ではありません）"},
        {"1.0 2,0 K-1", "（Y の「2,0」が数値ではありません）"},
        {"1.0 1e999 K-1", "（Y の「1e999」が数値ではありません）"},
        {"1.0 2.0 K\x01\x1b" "1", "（点名に制御文字があります）"},
        {"3e9 2.0 K-1", "（X の「3e9」が座標の範囲を超えています）"},
        {"1.0 -2147483648.5 K-1", "（Y の「-2147483648.5」が座標の範囲を超えています）"},
    };
    for (const auto& [line, why] : bad) {
        SCOPED_TRACE(line);
        EXPECT_EQ(zv::testing_support::expectRefusedNamingLine([&] { C::parseResultLine(line, "", 3, "CoordData.out", 14); },
                                                               "CoordData.out", 14, ""),
                  why);
    }
}

class ResultFile : public ::testing::Test {
protected:
    std::filesystem::path put(const std::vector<std::string>& lines)
    {
        std::string bytes;
        for (const auto& l : lines)
            bytes += zv::text::toCp932(l) + "\r\n";
        support::putBytes(temp_ / "result.out", bytes);
        return temp_ / "result.out";
    }
    support::TempFolder temp_;
};

TEST_F(ResultFile, HeadAndCommentLinesArePassedOver)
{
    std::vector<std::string> lines(11, "# head");
    lines.insert(lines.end(), {"#c1", "#c2", "1 2 P1", "# not a comment now", ""});
    const auto result = C::readResultLines(put(lines));
    // The empty line at the end is the file's end, no point line.
    EXPECT_THAT(result.lines, ElementsAre("1 2 P1", "# not a comment now"));
    EXPECT_EQ(result.fileName, "result.out");
    EXPECT_EQ(result.firstLine, 14u);
    // A hundred comment lines: the hundredth is the first point line.
    lines.assign(11, "head");
    for (int i = 0; i < 101; ++i)
        lines.push_back("#" + std::to_string(i));
    EXPECT_THAT(C::readResultLines(put(lines)).lines, ElementsAre("#99", "#100"));
    EXPECT_EQ(C::readResultLines(put(lines)).firstLine, 111u);
    EXPECT_TRUE(C::readResultLines(put({"a", "b"})).lines.empty());
}

TEST_F(ResultFile, ReaderSurvivesDamagedFiles)
{
    std::string good;
    for (int i = 1; i <= 11; ++i)
        good += "head\r\n";
    good += "# comment\r\n  1.0 2.0  12345.679 -2345.679 K-1\r\n  3.0 4.0  1.5 2.5 K-2\r\n";
    // No row check: the point lines are blank-separated columns of the outside tool, and
    // any text before X is ignored, so a line that lost a column reads as one with fewer
    // leading columns; the line's own refusals are those of parseResultLine above.
    support::expectTextReaderSound(temp_ / "result.out", good, [&] {
        std::string s;
        const auto result = C::readResultLines(temp_ / "result.out");
        for (size_t k = 0; k < result.lines.size(); ++k) {
            const auto p = C::parseResultLine(result.lines[k], "", 3, result.fileName, result.firstLine + k);
            s += "|" + p.name + "," + std::to_string(p.X) + "," + std::to_string(p.Y);
        }
        return s;
    });
}

// An installed site with three registered points (number 2 deleted), opened as the main
// program opens it.
class DatumConversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        support::installSite(temp_.path(), {"変換作業", 9, 20, true});
        zv::site::bas_GenbaKanri::ReadCurrentSite();
        zv::site::gs().ViewerPath = "/usr/bin/true";
        C::resetPaths();
        zv::site::TrvFile file(zv::site::trvFilePath(folder()), 20);
        zv::site::registerPoints(file, 1,
                                 {record("T-1", -1234.5678, 56789.1234), record("GONE", 1, 1),
                                  record("T-3", 100.0, 200.0)});
        file.clear(2);
        file.flush();
    }
    void TearDown() override
    {
        C::resetPaths();
        zv::site::resetState();
    }
    static zv::site::TrvRecord record(const std::string& name, double X, double Y)
    {
        zv::site::TrvRecord r;
        r.Name = name;
        r.X = X;
        r.Y = Y;
        r.Code = 1;
        return r;
    }
    std::filesystem::path folder() const { return support::installedSiteFolder(temp_.path()); }
    zv::site::TrvRecord point(int no) const
    {
        zv::site::TrvFile file(zv::site::trvFilePath(folder()), 20, false);
        return file.read(no);
    }
    int32_t lastNo() const
    {
        zv::site::TrvFile file(zv::site::trvFilePath(folder()), 20, false);
        return file.lastNo();
    }
    // Runs the stand-in converter as the user would run the real one.
    std::filesystem::path convert()
    {
        const auto out = folder() / "CoordData.out";
        EXPECT_EQ(QProcess::execute(ZV_FAKE_CONVERTER,
                                    {QString::fromStdString((folder() / "CoordData.in").string()),
                                     QString::fromStdString(out.string())}),
                  0);
        return out;
    }
    support::TempFolder temp_;
};

TEST_F(DatumConversion, FiveStepsFromThePointFileBackIntoIt)
{
    frmCoordCnge driver(nullptr);
    driver.load();
    ScopedDialogs dialogs;
    ScopedLauncher launcher;

    // 1. The input file from the point file: the deleted point is skipped.
    driver.cmdDataSinki_Click();
    auto* chooser = dynamic_cast<frmCoord_Data*>(driver.chooser());
    ASSERT_NE(chooser, nullptr);
    chooser->cmdZahyou_Click();
    auto* za = dynamic_cast<frmCoord_Za_Data*>(chooser->pointFileWindow());
    ASSERT_NE(za, nullptr);
    EXPECT_EQ(za->List1->text().toStdString(), "1");
    EXPECT_EQ(za->List2->text().toStdString(), "3");
    EXPECT_EQ(za->List3->text().toStdString(), "2");
    dialogs->expectMessage(Answer::OK, "測地系 座標変換", "座標データ   2 点 測地系変換データが作成されました。");
    za->cmdKaisi_Click();
    const auto input = zv::testing_support::fileBytes(folder() / "CoordData.in");
    EXPECT_THAT(zv::text::fromCp932(input), HasSubstr("   -1234.568   56789.123    T-1\r\n"));
    EXPECT_THAT(zv::text::fromCp932(input), ::testing::Not(HasSubstr("GONE")));
    EXPECT_EQ(C::paths().input, (folder() / "CoordData.in").string());

    // 2. Editing the input file opens the file last written.
    driver.cmdDataSyuusei_Click();
    EXPECT_EQ(driver.chooser(), nullptr);
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments, std::vector<std::string>{C::paths().input});

    // 3. The converter the user picks is started on its own, without arguments.
    dialogs->expectMessage(Answer::OK, "測地系 座標変換", HasSubstr("「" + zv::site::gs().GenbaFolder + "*.out」"));
    dialogs->expectOpenFile(ZV_FAKE_CONVERTER, "実行ファイルを選択してください。");
    driver.cmdKeisan_Click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 2u);
    EXPECT_EQ(launcher.recorder()->launches[1].program, ZV_FAKE_CONVERTER);
    EXPECT_TRUE(launcher.recorder()->launches[1].arguments.empty());
    const auto out = convert();

    // 4. The result file chosen is made read-only and shown.
    dialogs->expectOpenFile(out.string(), "変換出力ファイルを選択してください。");
    dialogs->expectMessage(Answer::OK, "測地系 座標変換", HasSubstr("左側余白"));
    driver.cmdKekka_Click();
    EXPECT_EQ(C::paths().result, out.string());
    EXPECT_EQ(std::filesystem::status(out).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);

    // 5. Registration from the next free number, with a prefix; the result file goes.
    driver.cmdZahyou_Click();
    auto* reg = dynamic_cast<frmCoordCnge_toTrv*>(driver.registration());
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->Label1->text().toStdString(), "測地系 座標変換点は 2 点");
    EXPECT_EQ(reg->Label2->text().toStdString(), "座標ファイルは 3 番まで登録済み");
    EXPECT_EQ(reg->Text1->text().toStdString(), "4");
    reg->txtReName->setText("A");
    dialogs->expectMessage(Answer::OK, "座標ファイル", "5 番まで書き込まれました。");
    reg->cmdOK_Click();
    const auto p4 = point(4);
    EXPECT_EQ(zv::text::trimmed(p4.Name), "AT-1");
    EXPECT_DOUBLE_EQ(p4.X, -1134.568);
    EXPECT_DOUBLE_EQ(p4.Y, 56589.123);
    EXPECT_EQ(p4.H, 0);
    EXPECT_EQ(p4.Code, 31);
    EXPECT_EQ(zv::text::trimmed(point(5).Name), "AT-3");
    EXPECT_EQ(lastNo(), 5);
    EXPECT_FALSE(std::filesystem::exists(out));
}

// The points' names at their 15 bytes (half-width, full-width, half-width kana) and
// coordinates at the point file's limit come back from the converter's result as they
// went, shifted by the converter (the names as registration cuts them).
TEST_F(DatumConversion, EdgePointsComeBackFromTheConverter)
{
    {
        zv::site::TrvFile file(zv::site::trvFilePath(folder()), 20);
        zv::site::registerPoints(file, 4,
                                 {record("ABCDEFGHIJKLMNO", -999999.999, 999999.999), record("境界杭一二三四", 0, -0.001),
                                  record("ｷｮｳｶｲｸｲNo.12345", 0.001, 0)});
        file.flush();
    }
    ASSERT_EQ(C::WriteFromPointFile(folder(), 20, folder() / "CoordData.in", "作業", 9, 4, 6), 3);
    const auto result = C::readResultLines(convert());
    ASSERT_EQ(result.lines.size(), 3u);
    const std::vector<zv::site::TrvRecord> sent = {point(4), point(5), point(6)};
    for (size_t k = 0; k < sent.size(); ++k) {
        const auto p = C::parseResultLine(result.lines[k], "", 3, result.fileName, result.firstLine + k);
        // Registered back, a name keeps its first 10 columns.
        EXPECT_EQ(p.name, zv::text::trimmed(zv::text::fun_Str_Format::Str_Format(zv::text::trimmed(sent[k].Name), 10, 0)));
        EXPECT_DOUBLE_EQ(p.X, sent[k].X + 100);
        EXPECT_DOUBLE_EQ(p.Y, sent[k].Y - 200);
    }
}

// A line the converter would misread is refused naming the point, and the file written
// before stays as it was.
TEST_F(DatumConversion, ALineTheConverterWouldMisreadIsRefusedNamingThePoint)
{
    {
        zv::site::TrvFile file(zv::site::trvFilePath(folder()), 20);
        zv::site::registerPoints(file, 4, {record("P 1", 1, 2)});
        file.flush();
    }
    const auto out = folder() / "CoordData.in";
    support::putBytes(out, "before\r\n");
    try {
        C::WriteFromPointFile(folder(), 20, out, "作業", 9, 1, 4);
        ADD_FAILURE() << "written";
    } catch (const zv::text::RuntimeError& e) {
        EXPECT_EQ(e.description(), "点「P 1」（4 番）の名前に空白があります。変換データでは空白の後だけが点名と読まれます。");
    }
    EXPECT_EQ(support::fileBytes(out), "before\r\n");
    struct Case {
        std::function<std::string()> line;
        const char* refusal;
    };
    for (const Case& c : {
             Case{[] { return C::typedPlaneLine("1", "-1234567.12345", "P7", 3); },
                  "3 行目の点「P7」のＹ座標は 13 桁までです（14 桁ではＸ座標と続いて読まれます）。"},
             Case{[] { return C::typedPlaneLine("1", "2", "  A B ", 4); },
                  "4 行目の点「A B」の名前に空白があります。変換データでは空白の後だけが点名と読まれます。"},
             Case{[] { return C::typedLatLonLine(35, 139, "ｷｮｳ 1", 5); },
                  "5 行目の点「ｷｮｳ 1」の名前に空白があります。変換データでは空白の後だけが点名と読まれます。"},
         }) {
        try {
            c.line();
            ADD_FAILURE() << c.refusal;
        } catch (const zv::text::RuntimeError& e) {
            EXPECT_EQ(e.description(), c.refusal);
        }
    }
    // A 14-character X leads its line, and a 13-character Y keeps its blank before it.
    EXPECT_EQ(C::typedPlaneLine("-1234567.12345", "-123456.12345", "P", 1),
              "-1234567.12345 -123456.12345    P         ");
}

TEST_F(DatumConversion, RegistrationRefusesBadStartsAndKeepsTheResultOnFailure)
{
    C::WriteFromPointFile(folder(), 20, folder() / "CoordData.in", "作業", 9, 1, 3);
    const auto out = convert();
    C::paths().result = out.string();
    ScopedDialogs dialogs;
    frmCoordCnge_toTrv reg;
    reg.load();
    struct Case {
        const char* start;
        const char* text;
    };
    for (const Case& c : {Case{"20", "登録可能点番 = 19 番までです。"}, Case{"0", "登録開始番号は 1 番からです。"},
                          Case{"-5", "登録開始番号は 1 番からです。"}}) {
        SCOPED_TRACE(c.start);
        reg.Text1->setText(c.start);
        dialogs->expectMessage(Answer::OK, "座標ファイル登録", HasSubstr(c.text));
        reg.cmdOK_Click();
        EXPECT_TRUE(reg.isLoaded());
    }
    // Start 19 with two points: the question; Cancel offers the next free number again.
    reg.Text1->setText("19");
    dialogs->expectMessage(Answer::Cancel, "座標ファイル登録", HasSubstr("全部転送出来ないかもしれません"));
    reg.cmdOK_Click();
    EXPECT_EQ(reg.Text1->text().toStdString(), "4");
    EXPECT_EQ(lastNo(), 3);

    // A line that gives no point: the error naming the file and the line, nothing
    // written, the result file kept.
    zv::text::setReadOnly(out, false);
    std::string bytes = support::fileBytes(out) + "1.0 K-9\r\n";
    support::putBytes(out, bytes);
    const auto damagedLine = std::count(bytes.begin(), bytes.end(), '\n');
    frmCoordCnge_toTrv again;
    again.load();
    again.Text1->setText("10");
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                           HasSubstr("CoordData.out の " + std::to_string(damagedLine) +
                                     " 行目を読めません。（項目が 3 個のはずが 2 個です）"));
    again.cmdOK_Click();
    EXPECT_TRUE(point(10).empty());
    EXPECT_TRUE(std::filesystem::exists(out));

    // OK at the question registers up to the last usable number only.
    support::putBytes(out, bytes.substr(0, bytes.size() - 9));
    frmCoordCnge_toTrv last;
    last.load();
    last.Text1->setText("19");
    dialogs->expectMessage(Answer::OK, "座標ファイル登録", HasSubstr("全部転送出来ないかもしれません"));
    dialogs->expectMessage(Answer::OK, "座標ファイル", "19 番まで書き込まれました。");
    last.cmdOK_Click();
    EXPECT_EQ(zv::text::trimmed(point(19).Name), "T-1");
    EXPECT_EQ(lastNo(), 19);
}

// The start and the name prefix typed as a surveyor types them, then ＯＫ clicked: a start
// that is no whole number and a prefix that is not one half-width character are refused
// naming the box, and nothing is registered; full-width digits are taken as ASCII.
TEST_F(DatumConversion, RegistrationRefusesAStartOrPrefixThatIsNoValueOfItsBox)
{
    namespace keyboard = zv::ui::testing::keyboard;
    C::WriteFromPointFile(folder(), 20, folder() / "CoordData.in", "作業", 9, 1, 3);
    C::paths().result = convert().string();
    ScopedDialogs dialogs;
    frmCoordCnge_toTrv reg;
    reg.showModeless();
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* named;
    } cases[] = {{reg.Text1, "5,5", "「登録開始番号」の 「5,5」"},
                 {reg.Text1, "5a", "「登録開始番号」の 「5a」"},
                 {reg.txtReName, "あ", "「点名の先頭の文字」の 「あ」 は長すぎて"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        QTest::mouseClick(reg.cmdOK, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(c.box));
        EXPECT_EQ(lastNo(), 3);
        keyboard::retypeInto(c.box, c.box == reg.Text1 ? "５" : "");
    }
    dialogs->expectMessage(Answer::OK, "座標ファイル", "6 番まで書き込まれました。");
    QTest::mouseClick(reg.cmdOK, Qt::LeftButton);
    dialogs->verifyAllUsed();
    EXPECT_EQ(zv::text::trimmed(point(5).Name), "T-1");
}

TEST_F(DatumConversion, RegistrationWithoutAResultFileCloses)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("変換結果のファイルが判りません。"));
    frmCoordCnge_toTrv reg;
    reg.load();
    EXPECT_FALSE(reg.isLoaded());
    C::paths().result = (folder() / "missing.out").string();
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("変換結果のファイルが判りません。"));
    frmCoordCnge_toTrv again;
    again.load();
    EXPECT_FALSE(again.isLoaded());
}

TEST_F(DatumConversion, PointFileWindowRefusesRangesAndAMissingPlace)
{
    ScopedDialogs dialogs;
    frmCoord_Za_Data za;
    za.load();
    za.Text1->setText("0");
    za.Text1_LostFocus();
    EXPECT_EQ(za.Text1->text().toStdString(), "1");
    za.Text2->setText("99");
    za.Text2_LostFocus();
    EXPECT_EQ(za.Text2->text().toStdString(), "3");
    za.Text1->setText("5");
    dialogs->expectMessage(Answer::OK, "エラー", "[ 5 番から ]\n\n入力番号  1 ～ 3");
    za.cmdKaisi_Click();
    EXPECT_FALSE(std::filesystem::exists(folder() / "CoordData.in"));
    // A start above the end writes the head lines only.
    za.Text1->setText("3");
    za.Text2->setText("1");
    dialogs->expectMessage(Answer::OK, "測地系 座標変換", HasSubstr("   0 点"));
    za.cmdKaisi_Click();
    EXPECT_EQ(zv::text::readLines(folder() / "CoordData.in").size(), 5u);
    dialogs->expectOpenFile("", "変換データの書き込み場所を選択してください。");
    za.cmdSansyou_Click();
    EXPECT_EQ(za.txtFile2->text().toStdString(), "");
    dialogs->expectMessage(Answer::OK, "エラー", "変換データの書き込み場所とファイル名を指定してください。");
    za.cmdKaisi_Click();
}

// The range typed as a surveyor types it, then 作成開始: a point number with a comma,
// letters or decimals is refused naming the box and nothing is written; full-width digits
// are taken as ASCII.
TEST_F(DatumConversion, PointFileWindowRefusesARangeNumberThatIsNoWholeNumber)
{
    namespace keyboard = zv::ui::testing::keyboard;
    ScopedDialogs dialogs;
    frmCoord_Za_Data za;
    za.showModeless();
    za.activateWindow();
    const std::pair<const char*, const char*> cases[] = {
        {"1,5", "「変換する最初の点番号」の 「1,5」"},
        {"1a", "「変換する最初の点番号」の 「1a」"},
        {"1.5", "「変換する最初の点番号」の 「1.5」"},
    };
    for (auto [typed, named] : cases) {
        SCOPED_TRACE(named);
        keyboard::clickInto(za.Text1);
        keyboard::retypeInto(za.Text1, typed);
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named));
        QTest::mouseClick(za.cmdKaisi, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(za.Text1));
        EXPECT_EQ(za.Text1->text().toStdString(), typed);
        EXPECT_FALSE(std::filesystem::exists(folder() / "CoordData.in"));
    }
    keyboard::retypeInto(za.Text1, "１");
    keyboard::pressEnter();
    keyboard::retypeInto(za.Text2, "３");
    keyboard::pressEnter();
    EXPECT_EQ(za.Text1->text().toStdString(), "1");
    EXPECT_EQ(za.Text2->text().toStdString(), "3");
    dialogs->expectMessage(Answer::OK, "測地系 座標変換", "座標データ   2 点 測地系変換データが作成されました。");
    QTest::mouseClick(za.cmdKaisi, Qt::LeftButton);
    dialogs->verifyAllUsed();
    EXPECT_TRUE(std::filesystem::exists(folder() / "CoordData.in"));
}

// The work name typed as a surveyor types it, then 作成開始: a character the data file
// cannot hold is refused naming 作業名 and nothing is written; a name it can hold heads the
// data file as typed.
TEST_F(DatumConversion, PointFileWindowRefusesAWorkNameTheFileCannotHold)
{
    namespace keyboard = zv::ui::testing::keyboard;
    ScopedDialogs dialogs;
    frmCoord_Za_Data za;
    za.showModeless();
    za.activateWindow();
    keyboard::clickInto(za.txtSagyou);
    keyboard::retypeInto(za.txtSagyou, "𠮷田地区");
    dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「作業名」の「𠮷」は Shift-JIS にない文字"));
    QTest::mouseClick(za.cmdKaisi, Qt::LeftButton);
    dialogs->verifyAllUsed();
    EXPECT_TRUE(keyboard::hasFocus(za.txtSagyou));
    EXPECT_FALSE(std::filesystem::exists(folder() / "CoordData.in"));
    EXPECT_EQ(za.txtSagyou->toPlainText().toStdString(), "𠮷田地区");
    // Enter in the box breaks the line, which would split the data file's work-name line.
    keyboard::retypeInto(za.txtSagyou, "吉田");
    keyboard::pressEnter();
    keyboard::type("地区");
    dialogs->expectMessage(Answer::OK, "入力エラー", "「作業名」に改行があります。\n\n「作業名」は１行で入力してください。");
    QTest::mouseClick(za.cmdKaisi, Qt::LeftButton);
    dialogs->verifyAllUsed();
    EXPECT_TRUE(keyboard::hasFocus(za.txtSagyou));
    EXPECT_FALSE(std::filesystem::exists(folder() / "CoordData.in"));
    keyboard::press(Qt::Key_A, Qt::ControlModifier);  // both lines
    keyboard::press(Qt::Key_Delete);

    keyboard::retypeInto(za.txtSagyou, "吉田地区");
    dialogs->expectMessage(Answer::OK, "測地系 座標変換", "座標データ   2 点 測地系変換データが作成されました。");
    QTest::mouseClick(za.cmdKaisi, Qt::LeftButton);
    dialogs->verifyAllUsed();
    const auto lines = zv::text::readLines(folder() / "CoordData.in");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "#作業名 ： 吉田地区");
}

// The windows of the conversion read whole (the driver is checked with the main program's
// registered windows).
class DatumConversionWindowLayout : public DatumConversion {};

TEST_F(DatumConversionWindowLayout, WindowsReadWhole)
{
    C::WriteFromPointFile(folder(), 20, folder() / "CoordData.in", "作業", 9, 1, 3);
    C::paths().result = convert().string();
    using zv::ui::testing::WindowHost;
    const std::vector<zv::ui::testing::WindowEntry> windows{
        {"frmCoord_Data", [](WindowHost& host) -> QWidget* {
             // A fixed child of the main frame, as the conversion's steps open it.
             zv::ui::MdiFrame* frame = host.frame();
             return host.open(new frmCoord_Data(frame), [frame](zv::ui::Form* w) { zv::ui::showFixedChild(frame, w); });
         }},
        {"frmCoord_Za_Data", [](WindowHost& host) -> QWidget* { return host.show(new frmCoord_Za_Data()); }},
        {"frmCoord_Te_Data", [](WindowHost& host) -> QWidget* { return host.show(new frmCoord_Te_Data()); }},
        {"frmCoordCnge_toTrv", [](WindowHost& host) -> QWidget* {
             // A fixed child of the main frame, as the conversion's steps open it.
             zv::ui::MdiFrame* frame = host.frame();
             return host.open(new frmCoordCnge_toTrv(frame), [frame](zv::ui::Form* w) { zv::ui::showFixedChild(frame, w); });
         }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        zv::ui::testing::expectReadsWhole(w);
    }
}

TEST_F(DatumConversion, TypedPointsAreAppendedFromTheOpenTabOnly)
{
    frmCoord_Te_Data typed;
    typed.load();
    typed.SS1->SetText(1, 1, "1234.5");
    typed.SS1->SetText(2, 1, "-98765.4321");
    typed.SS1->SetText(3, 1, "P7");
    typed.SS2->SetText(1, 1, "35.04231846");
    typed.SS2->SetText(2, 1, "139.440555");
    typed.SS2->SetText(3, 1, "A1");
    typed.SSTab->setCurrentIndex(1);
    typed.cmdWrite_Click();
    EXPECT_FALSE(typed.isLoaded());
    EXPECT_THAT(zv::text::readLines(folder() / "CoordData.in"),
                ElementsAre("#日本測地系 → 世界測地系 座標変換データ作成  [ CoordData.in ]", "#作業名 ： 変換作業",
                            "#座標系 ：  9", "#実用成果  日本測地系，ベッセル楕円体", "#       緯度          経度      点名",
                            "   350423.1846  1394405.5500    A1        "));
    EXPECT_EQ(C::paths().input, (folder() / "CoordData.in").string());

    // A latitude that is no number refuses the writing.
    frmCoord_Te_Data bad;
    bad.load();
    bad.SSTab->setCurrentIndex(1);
    bad.SS2->SetText(1, 1, "35.1");
    bad.SS2->SetText(3, 1, "B1");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "入力データ", "1 行目の緯度・経度が数値ではありません。");
    bad.cmdWrite_Click();
    EXPECT_TRUE(bad.isLoaded());
    EXPECT_EQ(zv::text::readLines(folder() / "CoordData.in").size(), 6u);
}

// A coordinate cell holds a number kept as typed: a plane coordinate that is no plain
// number and a latitude or longitude that is no packed angle are refused naming the row
// and column as 書き込み is clicked, and nothing is written; full-width digits, point and
// minus are written as their ASCII reading.
TEST_F(DatumConversion, TypedCoordinatesAreWrittenAsTypedOrRefusedNamingTheCell)
{
    namespace keyboard = zv::ui::testing::keyboard;
    frmCoord_Te_Data w;
    w.showModeless();
    w.activateWindow();
    struct Case {
        int tab, col;
        const char* typed;
        const char* named;
        const char* sound;
    };
    const Case cases[] = {
        {0, 1, "1234,5", "1 行目の「Ｘ(m)」の 「1234,5」", "1234.5"},
        {0, 2, "1e3", "1 行目の「Ｙ(m)」の 「1e3」", "-98765.4321"},
        {0, 1, "12a.5", "1 行目の「Ｘ(m)」の 「12a.5」", "1234.5"},
        {1, 1, "35.6", "1 行目の「緯度」の 「35.6」 は角度として読めません", "35.04231846"},
        {1, 2, "139,44", "1 行目の「経度」の 「139,44」", "139.440555"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        w.SSTab->setCurrentIndex(c.tab);
        zv::ui::Grid* grid = c.tab == 0 ? w.SS1 : w.SS2;
        grid->SetFocus();
        grid->SetActiveCell(3, 1);
        keyboard::type("P7");
        grid->SetActiveCell(c.col, 1);
        keyboard::type(c.typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(w.isLoaded());
        EXPECT_FALSE(std::filesystem::exists(folder() / "CoordData.in"));
        keyboard::retypeInto(grid, c.sound);
    }
    w.SSTab->setCurrentIndex(0);
    w.SS1->SetFocus();
    w.SS1->SetActiveCell(1, 1);
    keyboard::type("１２３４．５");
    w.SS1->SetActiveCell(2, 1);
    keyboard::type("－９８７６５．４３２１");
    w.SS1->SetActiveCell(3, 1);
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    const auto lines = zv::text::readLines(folder() / "CoordData.in");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5], "        1234.5   -98765.4321    P7        ");
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy
