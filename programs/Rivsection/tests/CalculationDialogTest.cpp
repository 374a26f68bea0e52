// The calculation step as the user reaches it: the step panel's "河川横断計算" opens the
// dialog over the marker table and the observations; its start writes the section
// results, the station records (completed by the station-record pass) and the merge
// marker, and shows the result list; a data error leaves the merge marker as it was.
#include "bas_RivsectionKeisan.h"
#include "FaultInjection.h"
#include "frmRivsectionKeisan.h"
#include "frmRivsectionKekkaLis.h"
#include "frmRivsectionPitch.h"
#include "frmRivsectionSeika.h"
#include "HostileFiles.h"
#include "river/bas_K_DataSeiri.h"
#include "river/KDataFile.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "RivsectionFixture.h"
#include "route/bas_RoadsectionDataFile.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/BinaryRecord.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <gmock/gmock.h>
#include <map>
#include <sys/stat.h>

namespace zv::rivsection::tests {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

namespace df = route::bas_RoadsectionDataFile;
using ::testing::Contains;
using ::testing::ElementsAre;
using ui::Answer;
using ui::testing::ScopedDialogs;

std::string row(const char* tag, const std::string& name, const std::string& v1, const std::string& v2,
                const std::string& v3, const std::string& code)
{
    const std::string cells[5] = {name, v1, v2, v3, code};
    return df::handRow(tag, cells);
}

river::MarkerCells markerCells(const std::string& name, const std::string& td)
{
    // Thalweg TD, left crossing distance, left and right pile heights, interval, left and
    // right TD, planned levee, high-water level, discharge, roughness, planned bed; flag.
    return {name, {td, "25.000", "10.350", "10.400", "50.000", td, td, "13.000", "12.500", "850.0", "0.035", "8.000"}, "2"};
}

class CalculationDialogTest : public RivsectionTest {
protected:
    void SetUp() override
    {
        RivsectionTest::SetUp();
        river::writeMarkerTable(siteFolder(), "河川横断の作業", "一級河川 多摩川",
                                  {markerCells("No.1", "1200.000"), markerCells("No.2", "1400.000"),
                                   markerCells("No.3", "1600.000")});
    }
    void observe(const std::vector<std::string>& blocks)
    {
        std::vector<std::string> lines = df::handHeaderLines(2, "河川横断の作業", "一級河川 多摩川");
        lines.insert(lines.end(), blocks.begin(), blocks.end());
        lines.emplace_back(df::kEndLine);
        putLines(df::kRiverHandFile, lines);
    }
    static std::vector<std::string> station(const std::string& name, const std::string& rightTag = "TrR")
    {
        df::HandConditions c;
        c.station = name;
        c.date = "98/11/03";
        return {df::handTr1("Tr1", c),
                df::handTr2(c),
                "Tr3,",
                df::handTr4("LP", "1.500", "0.150"),
                row("TrL", "2", "1.500", "90.0000", "5.000", "16"),
                row("TrR", "A", "1.500", "90.0000", "10.000", "63"),
                row("TrR", "B", "1.500", "91.0000", "20.000", ""),
                row("TrR", "C", "1.500", "90.0000", "30.000", "63"),
                row(rightTag.c_str(), "RP", "1.500", "90.0000", "50.000", "0.200"),
                df::separator("TrE", 59)};
    }
    frmRivsectionKeisan* open()
    {
        panel()->cmdKeisan->click();
        return frame->findChild<frmRivsectionKeisan*>();
    }
    site::forms::frmKaniGosa* resultList() const { return frame->findChild<site::forms::frmKaniGosa*>(); }
};

TEST_F(CalculationDialogTest, OpensWithTheRiverNameAndItsDefaults)
{
    observe(station("No.1"));
    ASSERT_TRUE(panel()->cmdKeisan->isEnabled());
    frmRivsectionKeisan* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->caption(), "河川横断測量 計算");
    EXPECT_EQ(w->txtKasenMei->toPlainText().toStdString(), "一級河川 多摩川");
    EXPECT_FALSE(w->txtKasenMei->isEnabled());
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_EQ(w->txtPage->text().toStdString(), "1");
    EXPECT_FALSE(w->ProgressBar1->isVisible());
}

// Enter in the page box is a step to the start button: the box does not see the key and
// nothing is calculated yet.
TEST_F(CalculationDialogTest, EnterInThePageBoxGoesToTheStartButtonWithoutARun)
{
    observe(station("No.1"));
    frmRivsectionKeisan* w = open();
    ASSERT_NE(w, nullptr);
    QSignalSpy returned(w->txtPage, &QLineEdit::returnPressed);
    keyboard::clickInto(w->txtPage);
    keyboard::pressEnter();
    EXPECT_TRUE(keyboard::hasFocus(w->cmdStart));
    EXPECT_EQ(returned.count(), 0);
    EXPECT_FALSE(siteHas("RivsectionKekka.sav"));
    EXPECT_EQ(resultList(), nullptr);
}

TEST_F(CalculationDialogTest, RunWritesResultsRecordsAndTheMergeMarker)
{
    observe([] {
        std::vector<std::string> b = station("No.1");
        const std::vector<std::string> b3 = station("No.3");
        b.insert(b.end(), b3.begin(), b3.end());
        return b;
    }());
    put("Rivsection.sav", "\"\"\r\n");   // merged with soundings before
    frmRivsectionKeisan* w = open();
    ASSERT_NE(w, nullptr);
    w->Option4->click();
    // The first page typed, Enter on to the start button, Enter runs.
    keyboard::clickInto(w->txtPage);
    keyboard::retypeInto(w->txtPage, "7");
    keyboard::pressEnter();
    keyboard::pressEnter();
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_EQ(testing_support::fileBytes(sitePath("Rivsection.sav")), "\"123\"\r\n");
    ASSERT_NE(resultList(), nullptr);
    EXPECT_TRUE(resultList()->isVisible());
    EXPECT_EQ(resultList()->windowTitle().toStdString(), "河川横断測量計算");
    EXPECT_THAT(resultList()->lines(), Contains(" No.2            データ無し"));
    EXPECT_THAT(resultList()->lines(), Contains("計算が正常に終了しました。"));
    EXPECT_TRUE(w->txtPage->isVisible());
    EXPECT_THAT(lines(bas_RivsectionKeisan::kSyuboFile)[1], ::testing::EndsWith("Page   7"));

    // The writer's lines read back through the station reader.
    river::SectionResultReader reader(siteFolder());
    EXPECT_EQ(reader.riverName(), "一級河川 多摩川");
    const auto h1 = reader.nextHeader();
    ASSERT_TRUE(h1);
    EXPECT_EQ(h1->name, "No.1");
    EXPECT_DOUBLE_EQ(h1->addedDistance, 1200);
    EXPECT_DOUBLE_EQ(h1->leftPileHeight, 10.35);
    EXPECT_DOUBLE_EQ(h1->rightPileHeight, 10.4);
    EXPECT_EQ(h1->surveyDate, "1998.11.03");
    std::vector<std::string> points;
    for (;;) {
        const river::SectionPointLine p = reader.nextPoint(h1->name);
        points.push_back(p.code + "/" + text::writeNumber(p.distance) + "/" + text::writeNumber(p.elevation));
        if (p.code == "99")
            break;
    }
    // Sorted by distance; the points level with the axis stand at the pile head's height.
    EXPECT_THAT(points, ElementsAre("16/20/10.35", "2/25/10.2", "1/25/10.35", "63/35/10.35", "0/44.997/10.001",
                                    "63/55/10.35", "2/75/10.2", "18/75/10.4", "99/0/0"));
    const auto h2 = reader.nextHeader();
    ASSERT_TRUE(h2);
    EXPECT_EQ(h2->name, "No.3");

    // Station records: 216 bytes each, as the calculation and the record pass fill them.
    const std::string bytes = testing_support::fileBytes(sitePath("K_Data.sav"));
    ASSERT_EQ(bytes.size(), 2u * 216);
    text::RecordReader at146(std::string_view(bytes).substr(146));
    EXPECT_EQ(at146.i16(), 2);
    EXPECT_EQ(at146.text(10), "1998.11.03");
    const std::vector<river::KDataRecord> records = river::readKDataRecords(siteFolder());
    EXPECT_EQ(records[0].StationName, "No.1      ");
    EXPECT_DOUBLE_EQ(records[0].ThalwegTD, 1200);
    EXPECT_DOUBLE_EQ(records[0].PlanHWL, 12.5);
    EXPECT_DOUBLE_EQ(records[0].Roughness, 0.035);
    EXPECT_NEAR(records[0].LeftPileGround, 10.2, 1e-9);
    EXPECT_DOUBLE_EQ(records[0].RightPileHead, 10.4);
    EXPECT_EQ(text::trimmed(records[1].StationName), "No.3");
}

// The first page typed as a surveyor types it, then 計算開始: what is no whole page of the
// books (a comma, a letter, beyond 16 bits) is refused naming the box and nothing is
// calculated; a page typed full-width is taken as its ASCII reading.
TEST_F(CalculationDialogTest, ATypedPageThatIsNoWholeNumberIsRefusedNamingTheBox)
{
    observe(station("No.1"));
    frmRivsectionKeisan* w = open();
    ASSERT_NE(w, nullptr);
    for (const char* typed : {"7,5", "7a", "40000", "７．５"}) {
        SCOPED_TRACE(typed);
        keyboard::clickInto(w->txtPage);
        keyboard::retypeInto(w->txtPage, typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("「観測手簿のページ」"));
        QTest::mouseClick(w->cmdStart, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_EQ(resultList(), nullptr);
        EXPECT_FALSE(siteHas(bas_RivsectionKeisan::kSyuboFile));
        EXPECT_TRUE(keyboard::hasFocus(w->txtPage));
    }
    keyboard::retypeInto(w->txtPage, "７");
    QTest::mouseClick(w->cmdStart, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_THAT(lines(bas_RivsectionKeisan::kSyuboFile)[1], ::testing::EndsWith("Page   7"));
}

TEST_F(CalculationDialogTest, DataErrorLeavesTheMergeMarkerAndShowsTheList)
{
    std::vector<std::string> b = station("No.1");
    const std::vector<std::string> bad = station("No.2", "TrQ");
    b.insert(b.end(), bad.begin(), bad.end());
    observe(b);
    put("Rivsection.sav", "\"\"\r\n");
    frmRivsectionKeisan* w = open();
    ASSERT_NE(w, nullptr);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "測点名：[ No.2 ] データエラー  計算結果を参照してください。");
    w->cmdStart->click();
    EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(testing_support::fileBytes(sitePath("Rivsection.sav")), "\"\"\r\n");
    ASSERT_NE(resultList(), nullptr);
    EXPECT_THAT(resultList()->lines(), Contains(" 測点[ No.2 ] データの並びがおかしい"));
    EXPECT_TRUE(w->txtPage->isVisible());
    // A stopped run makes no output, not even of the stations before the stop.
    for (const char* f : {"RivsectionKekka.sav", "RivsectionSyubo.txt", "K_Data.sav", "RivsectionKyorihyoSeido.sei"})
        EXPECT_FALSE(siteHas(f)) << f;
}

// Answers every box with its first button and keeps what it showed: the damaged shapes of
// an input stop a run with boxes of their own.
class AnsweringDialogs : public ui::testing::ScriptedDialogs {
public:
    ui::Answer message(QWidget*, const std::string& title, const std::string& text, ui::Icon icon,
                       ui::Buttons) override
    {
        shown.push_back(title + " / " + text);
        icons.push_back(icon);
        return ui::Answer::OK;
    }
    std::vector<std::string> shown;
    std::vector<ui::Icon> icons;
};

// A run that stops (a damaged or missing input, a full disk, a run with nothing to
// calculate) leaves every output of the sound run before it byte for byte, also the
// results of the later steps; a run that goes through gives whole files.
TEST_F(CalculationDialogTest, AStoppedRunLeavesEveryEarlierOutputAsItWas)
{
    std::vector<std::string> good = station("No.1");
    const std::vector<std::string> b3 = station("No.3");
    good.insert(good.end(), b3.begin(), b3.end());
    observe(good);
    const std::string goodBytes = testing_support::fileBytes(sitePath(df::kRiverHandFile));
    const std::string markerBytes = testing_support::fileBytes(sitePath("K_KyorihyoData.dat"));
    frmRivsectionKeisan* w = open();
    ASSERT_NE(w, nullptr);
    w->cmdStart->click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    // The later steps' results, which a whole run takes away.
    put("K_JyudanKekka.sav", "\"一級河川 多摩川\"\r\n");
    put("K_Heikinkasyou.txt", "mean bed\r\n");
    const std::vector<std::string> outputs{"RivsectionKekka.sav", "RivsectionSyubo.txt", "K_Data.sav",
                                           "RivsectionKyorihyoSeido.sei", "Rivsection.sav", "K_JyudanKekka.sav",
                                           "K_Heikinkasyou.txt"};
    std::map<std::string, std::string> before;
    for (const auto& f : outputs)
        before[f] = testing_support::fileBytes(sitePath(f));
    // A converted observation file of its header alone, which only a whole run takes away.
    std::vector<std::string> headerOnly = df::handHeaderLines(2, "河川横断の作業", "一級河川 多摩川");
    headerOnly.emplace_back(df::kEndLine);
    ASSERT_LE(headerOnly.size(), 5u);

    struct Case {
        std::string name;
        std::function<void()> spoil;
        rlim_t sizeLimit = 0;   // a full disk: no file grows past this
    };
    std::vector<Case> cases;
    std::vector<std::string> bad = station("No.1");
    const std::vector<std::string> badOrder = station("No.3", "TrQ");
    bad.insert(bad.end(), badOrder.begin(), badOrder.end());
    cases.push_back({"data order", [&] { observe(bad); }});
    cases.push_back({"no marker table", [&] { std::filesystem::remove(sitePath("K_KyorihyoData.dat")); }});
    cases.push_back({"no observed station", [&] {
                         std::vector<std::string> other = station("No.9");
                         observe(other);
                     }});
    cases.push_back({"full disk", [] {}, 600});
    // A section the calculation takes but the station-record pass after it refuses: more
    // ground points than a station record holds.
    cases.push_back({"too many ground points", [&] {
                         std::vector<std::string> crowded = station("No.1");
                         const auto rp = std::find_if(crowded.begin(), crowded.end(),
                                                      [](const std::string& l) { return l.find("RP") != std::string::npos; });
                         std::vector<std::string> ground;
                         for (int i = 1; i <= river::bas_K_DataSeiri::kMaxGroundLines + 1; ++i)
                             ground.push_back(row("TrR", "G" + std::to_string(i), "1.500", "90.0000",
                                                  text::writeNumber(30 + 0.25 * i), "2"));
                         crowded.insert(rp, ground.begin(), ground.end());
                         observe(crowded);
                     }});
    for (const testing_support::HostileCase& c : testing_support::hostileCases(goodBytes))
        cases.push_back({"observations " + c.name, [this, c] {
                             std::error_code ec;
                             const auto file = sitePath(df::kRiverHandFile);
                             std::filesystem::remove_all(file, ec);
                             if (c.folder)
                                 std::filesystem::create_directories(file / "inside");
                             else if (c.fifo)
                                 ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
                             else
                                 put(df::kRiverHandFile, c.bytes);
                         }});

    auto answering = std::make_shared<AnsweringDialogs>();
    auto previous = ui::DialogService::instance().backend();
    ui::DialogService::instance().setBackend(answering);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putLines(df::kRiverFile, headerOnly);
        const std::string headerOnlyBytes = testing_support::fileBytes(sitePath(df::kRiverFile));
        c.spoil();
        answering->shown.clear();
        if (c.sizeLimit) {
            testing_support::FileSizeLimit full(c.sizeLimit);
            w->cmdStart->click();
        } else {
            w->cmdStart->click();
        }
        if (site::gs().AbortFlag) {
            for (const auto& f : outputs)
                EXPECT_EQ(testing_support::fileBytes(sitePath(f)), before[f]) << f;
            EXPECT_EQ(testing_support::fileBytes(sitePath(df::kRiverFile)), headerOnlyBytes);
        } else {
            EXPECT_FALSE(siteHas(df::kRiverFile));
            // A shape the reader takes (other line ends, or a cut it does not notice) made
            // whole files, and the later steps' results of the earlier ones are gone.
            const std::string kekka = testing_support::fileBytes(sitePath("RivsectionKekka.sav"));
            EXPECT_THAT(kekka, ::testing::EndsWith(",,,,,,,,,** END **\r\n"));
            EXPECT_EQ(testing_support::fileBytes(sitePath("K_Data.sav")).size() % 216, 0u);
            for (const char* f : {"K_JyudanKekka.sav", "K_Heikinkasyou.txt"})
                EXPECT_FALSE(siteHas(f)) << f;
            for (const auto& f : outputs)
                before[f] = siteHas(f) ? testing_support::fileBytes(sitePath(f)) : std::string();
        }
        // The box or the list says what stopped the run.
        if (c.name == "data order" || c.name == "no marker table" || c.name == "full disk" ||
            c.name == "too many ground points") {
            EXPECT_EQ(answering->shown.size(), 1u) << ::testing::PrintToString(answering->shown);
        }
        if (c.name == "too many ground points") {
            EXPECT_EQ(site::gs().AbortFlag, 1);
            EXPECT_THAT(answering->shown,
                        ElementsAre(::testing::StartsWith(std::string(river::bas_K_DataSeiri::kTitle) + " / ")));
        }
        if (c.name == "full disk") {
            EXPECT_THAT(answering->shown, ElementsAre(::testing::HasSubstr(text::RuntimeError::describe(text::err::DiskFull))));
        }
        if (c.name == "no observed station") {
            EXPECT_THAT(resultList()->lines(), Contains("0 断面計算しました。"));
        }
        std::error_code ec;
        std::filesystem::remove_all(sitePath(df::kRiverHandFile), ec);
        observe(good);
        put("K_KyorihyoData.dat", markerBytes);
        if (!siteHas("K_JyudanKekka.sav")) {
            // A run that went through took these away: put them back for the next case.
            put("K_JyudanKekka.sav", "\"一級河川 多摩川\"\r\n");
            put("K_Heikinkasyou.txt", "mean bed\r\n");
            before["K_JyudanKekka.sav"] = testing_support::fileBytes(sitePath("K_JyudanKekka.sav"));
            before["K_Heikinkasyou.txt"] = testing_support::fileBytes(sitePath("K_Heikinkasyou.txt"));
        }
    }
    ui::DialogService::instance().setBackend(previous);
}

// A point row cut short by a hand edit (its slope distance and code lost) is refused with
// the common box naming the file and the line; no result, record or merge marker is
// written, where it used to be read as a point at distance 0.
TEST_F(CalculationDialogTest, DamagedObservationFileIsRefusedNamingFileAndLine)
{
    observe(station("No.1"));
    std::vector<std::string> l = text::readLines(sitePath(df::kRiverHandFile));
    std::size_t damaged = 0;
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i].starts_with("TrL")) {
            l[i] = "TrL, 2 , 1.500, 90.0000,";
            damaged = i + 1;
        }
    ASSERT_NE(damaged, 0u);
    text::atomicWriteLines(sitePath(df::kRiverHandFile), l);
    put("Rivsection.sav", "\"\"\r\n");
    frmRivsectionKeisan* w = open();
    ASSERT_NE(w, nullptr);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, ::testing::_,
                           ::testing::HasSubstr("RivsectionData_T.dat の " + std::to_string(damaged) + " 行目を読めません。"));
    w->cmdStart->click();
    EXPECT_EQ(dialogs->records().size(), 1u);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_FALSE(siteHas("RivsectionKekka.sav"));
    // The station records' file is opened before the run; it holds no station.
    EXPECT_TRUE(!siteHas("K_Data.sav") || river::readKDataRecords(siteFolder()).empty());
    EXPECT_EQ(testing_support::fileBytes(sitePath("Rivsection.sav")), "\"\"\r\n");
}

// A shot's angle the angle conversion cannot hold (its degrees a 16-bit integer), the
// vertical angle of a shot or the horizontal angle of a shot from an off-line point, is
// refused with the common box naming the file and the line, never the bare overflow; no
// result is written and the merge marker stays.
TEST_F(CalculationDialogTest, AnAngleBeyondTheConversionIsRefusedNamingFileAndLine)
{
    std::vector<std::string> vertical = station("No.1");
    for (auto& l : vertical)
        if (l.starts_with("TrR") && l.find("91.0000") != std::string::npos)
            l = row("TrR", "B", "1.500", "40000.0000", "20.000", "");
    std::vector<std::string> offLine = station("No.1");
    offLine.insert(offLine.end() - 1, {"Tr3,", df::handTr4("*1", "1.500", "1250.000"),
                                       "TrS, 3         ,     1.500,   90.0000,    10.000, 16       ,40000.0000"});
    put("Rivsection.sav", "\"\"\r\n");
    observe(station("No.1"));
    frmRivsectionKeisan* w = open();
    ASSERT_NE(w, nullptr);
    for (const auto& blocks : {vertical, offLine}) {
        observe(blocks);
        const std::vector<std::string> lines = text::readLines(sitePath(df::kRiverHandFile));
        const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("40000") != std::string::npos; });
        ASSERT_NE(at, lines.end());
        const std::string line = std::to_string(at - lines.begin() + 1);
        SCOPED_TRACE("line " + line);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_,
                               ::testing::AllOf(::testing::HasSubstr("RivsectionData_T.dat の " + line + " 行目を読めません。"),
                                                ::testing::HasSubstr("「40000.0000」が角度の範囲を超えています")));
        w->cmdStart->click();
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_FALSE(siteHas("RivsectionKekka.sav"));
        EXPECT_TRUE(!siteHas("K_Data.sav") || river::readKDataRecords(siteFolder()).empty());
        EXPECT_EQ(testing_support::fileBytes(sitePath("Rivsection.sav")), "\"\"\r\n");
    }
}

// The book, the results, the check table and the station records are one run's: a disk
// that fills while any of them is written leaves the four of the run before, and a run
// that fits leaves the four of the new run, never the records of one beside the results
// of the other.
TEST_F(CalculationDialogTest, AFullDiskReplacesTheResultsAndTheStationRecordsTogetherOrNotAtAll)
{
    const std::vector<std::string> outputs{"RivsectionSyubo.txt", "RivsectionKekka.sav",
                                           "RivsectionKyorihyoSeido.sei", "K_Data.sav"};
    const auto state = [&] {
        std::map<std::string, std::string> m;
        for (const auto& f : outputs)
            m[f] = testing_support::fileBytes(sitePath(f));
        return m;
    };
    std::vector<std::string> two = station("No.1");
    const std::vector<std::string> b3 = station("No.3");
    two.insert(two.end(), b3.begin(), b3.end());
    observe(two);
    frmRivsectionKeisan* w = open();
    ASSERT_NE(w, nullptr);
    auto answering = std::make_shared<AnsweringDialogs>();
    auto previous = ui::DialogService::instance().backend();
    ui::DialogService::instance().setBackend(answering);
    w->cmdStart->click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const std::map<std::string, std::string> before = state();
    // The new run has one station: every output differs from the old one.
    observe(station("No.1"));
    w->cmdStart->click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const std::map<std::string, std::string> after = state();
    for (const auto& f : outputs)
        ASSERT_NE(before.at(f), after.at(f)) << f;

    // Just below and at each new file's size, so that each of them in turn is the first
    // that does not fit, and one size where all of them fit.
    std::vector<rlim_t> limits{1};
    size_t largest = 0;
    for (const auto& f : outputs) {
        limits.push_back(after.at(f).size() - 1);
        limits.push_back(after.at(f).size());
        largest = std::max(largest, after.at(f).size());
    }
    limits.push_back(largest + 1);
    limits.push_back(1 << 20);   // room for the copy of the site too
    for (const rlim_t limit : limits) {
        SCOPED_TRACE(limit);
        for (const auto& f : outputs)
            put(f, before.at(f));
        answering->shown.clear();
        {
            testing_support::FileSizeLimit full(limit);
            w->cmdStart->click();
        }
        const std::map<std::string, std::string> now = state();
        // The run goes on a copy of the site: it needs room for the largest file there as
        // well as for the largest new one.
        size_t needed = largest;
        for (const auto& e : std::filesystem::directory_iterator(siteFolder()))
            if (e.is_regular_file())
                needed = std::max(needed, static_cast<size_t>(e.file_size()));
        if (limit < needed) {
            EXPECT_EQ(site::gs().AbortFlag, 1);
            EXPECT_EQ(now, before);
            EXPECT_THAT(answering->shown, ElementsAre(::testing::HasSubstr(text::RuntimeError::describe(text::err::DiskFull))));
        } else {
            EXPECT_EQ(site::gs().AbortFlag, 0);
            EXPECT_EQ(now, after);
        }
    }
    ui::DialogService::instance().setBackend(previous);
}

// On a real disk that fills up every file the run needs counts: the copy of the site it
// runs on, the new book, results, check table and station records, and their replacements
// in the site. Wherever the disk fills, the four of the run before stay, with the one
// full-disk box; a disk with room for all takes the four new ones.
TEST_F(CalculationDialogTest, ASmallDiskFillingAnywhereLeavesTheResultsAndTheStationRecordsOfTheRunBefore)
{
    const std::vector<std::string> outputs{"RivsectionSyubo.txt", "RivsectionKekka.sav",
                                           "RivsectionKyorihyoSeido.sei", "K_Data.sav"};
    std::vector<std::string> two = station("No.1");
    const std::vector<std::string> b3 = station("No.3");
    two.insert(two.end(), b3.begin(), b3.end());
    observe(two);
    frmRivsectionKeisan* w = open();
    ASSERT_NE(w, nullptr);
    auto answering = std::make_shared<AnsweringDialogs>();
    auto previous = ui::DialogService::instance().backend();
    ui::DialogService::instance().setBackend(answering);
    w->cmdStart->click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    std::map<std::string, std::string> old;
    for (const auto& f : outputs)
        old[f] = testing_support::fileBytes(sitePath(f));
    // The new run has one station: every output differs from the old one.
    observe(station("No.1"));
    const auto before = testing_support::treeState(siteFolder());
    w->cmdStart->click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    std::vector<std::uintmax_t> sizes;
    for (const auto& e : std::filesystem::directory_iterator(siteFolder()))
        if (e.is_regular_file())
            sizes.push_back(e.file_size());
    for (const auto& f : outputs) {
        ASSERT_NE(testing_support::fileBytes(sitePath(f)), old.at(f)) << f;
        sizes.push_back(std::filesystem::file_size(sitePath(f)));
        put(f, old.at(f));
    }
    ASSERT_TRUE(testing_support::treeState(siteFolder()) == before);
    for (const std::uintmax_t free : testing_support::fillingFreeSizes(sizes)) {
        SCOPED_TRACE(free);
        testing_support::SmallDisk disk(siteFolder(), free);
        if (!disk.available()) {
            ui::DialogService::instance().setBackend(previous);
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        }
        answering->shown.clear();
        w->cmdStart->click();
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_TRUE(testing_support::treeState(siteFolder()) == before) << "all old";
        EXPECT_THAT(answering->shown, ElementsAre(::testing::HasSubstr(text::RuntimeError::describe(text::err::DiskFull))));
    }
    ui::DialogService::instance().setBackend(previous);
}

// The pitch step after a calculation: "横断面ピッチ割" opens the pitch dialog, a pitch
// typed out of range is held to 1 .. 100, and the start writes the pitch file and closes.
TEST_F(CalculationDialogTest, PitchStepDividesTheCalculatedSections)
{
    observe(station("No.1"));
    open()->cmdStart->click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    ASSERT_TRUE(panel()->cmdOudanPitch->isEnabled());
    panel()->cmdOudanPitch->click();
    auto* w = frame->findChild<frmRivsectionPitch*>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->caption(), "河川横断面ピッチ割");
    EXPECT_EQ(w->txtPitch->text().toStdString(), "10");
    w->txtPitch->setText("250");
    w->txtPitch_LostFocus();
    EXPECT_EQ(w->txtPitch->text().toStdString(), "100");
    w->txtPitch->setText("0.5");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "河川横断面ピッチ割",
                           "ピッチ割計算が正常に終了しました。\n\nピッチ割ファイル（ RivsectionKekkaPitch.sav ）が作成されました。");
    w->cmdStart->click();
    EXPECT_EQ(dialogs->records().size(), 1u);
    EXPECT_EQ(w->txtPitch->text().toStdString(), "1");
    EXPECT_FALSE(w->isVisible());
    // Pitch 1 between the calculated points 20 and 25: new points at 21 .. 24.
    const std::vector<std::string> out = lines("RivsectionKekkaPitch.sav");
    EXPECT_THAT(out, Contains(" 0,    21.000,    10.320"));
    EXPECT_THAT(out, Contains(" 0,    24.000,    10.230"));
    EXPECT_EQ(out.back(), ",,,,,,,,,** END **");

    // The results list's table with pitch values is written from the pitch file and shown.
    ui::testing::ScopedLauncher launcher;
    panel()->cmdKekka->click();
    auto* list = frame->findChild<frmRivsectionKekkaLis*>();
    ASSERT_NE(list, nullptr);
    list->List1_Click(16);
    ASSERT_NE(list->tableDialog(), nullptr);
    list->tableDialog()->Option2->click();
    list->tableDialog()->cmdStart->click();
    EXPECT_EQ(site::gs().AbortFlag, 0);
    const std::vector<std::string> table = lines("RivsectionSeikaPitch.txt");
    EXPECT_THAT(table, Contains("                                     河　川　横  断  測  量  成　果　表 (ピッチ値付き)"));
    EXPECT_THAT(table, Contains(::testing::HasSubstr(" 0    21.000      10.320")));
    EXPECT_THAT(table, Contains(::testing::HasSubstr("最低河床高")));
    EXPECT_EQ(launcher.recorder()->launches.size(), 1u);
}

// A pitch typed as no number is refused naming the box and no pitch file is written; one
// typed full-width is taken as its ASCII reading.
TEST_F(CalculationDialogTest, TypedPitchThatIsNoNumberIsRefusedNamingTheBox)
{
    observe(station("No.1"));
    open()->cmdStart->click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    panel()->cmdOudanPitch->click();
    auto* w = frame->findChild<frmRivsectionPitch*>();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    for (const char* typed : {"1,5", "2a", "1e1", "1.2.3"}) {
        keyboard::clickInto(w->txtPitch);
        keyboard::retypeInto(w->txtPitch, typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(std::string("「計算ピッチ」の 「") + typed));
        QTest::mouseClick(w->cmdStart, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(dialogs->records().size(), 1u) << typed;
        EXPECT_FALSE(siteHas("RivsectionKekkaPitch.sav")) << typed;
        EXPECT_TRUE(keyboard::hasFocus(w->txtPitch)) << typed;
    }
    keyboard::retypeInto(w->txtPitch, "１");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "河川横断面ピッチ割", ::testing::HasSubstr("正常に終了"));
    QTest::mouseClick(w->cmdStart, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_THAT(lines("RivsectionKekkaPitch.sav"), Contains(" 0,    21.000,    10.320"));
}

TEST_F(CalculationDialogTest, PitchStepWithoutResultsSaysWhereToStart)
{
    panel()->cmdOudanPitch->click();
    auto* w = frame->findChild<frmRivsectionPitch*>();
    ASSERT_NE(w, nullptr);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー",
                           "河川横断測量の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。");
    w->cmdStart->click();
    EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Critical);
    EXPECT_FALSE(siteHas("RivsectionKekkaPitch.sav"));
}

}  // namespace
}  // namespace zv::rivsection::tests
