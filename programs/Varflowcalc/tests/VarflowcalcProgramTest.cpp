// The non-uniform flow program as the surveyor clicks it: the sections typed in the entry
// grid, the discharge and roughness per station, the calculation with the mean bed heights
// and its result list, the books in the viewer and the transfer into the marker table.
#include "corridor/forms/frmGR_Oudan.h"
#include "FaultInjection.h"
#include "frmVarflowcalc.h"
#include "frmVarflowcalc_Q_Data.h"
#include "frmVarflowcalc_toKyorihyo.h"
#include "frmVarflowcalcData.h"
#include "frmVarflowcalcKeisan.h"
#include "hydraulics/bas_VarflowcalcKeisan.h"
#include "hydraulics/forms/frmUniflowcalcData.h"
#include "hydraulics/VarflowcalcQFile.h"
#include "hydraulics/VarflowcalcTransfer.h"
#include "MDIVarflowcalc.h"
#include "ProgramSiteFixture.h"
#include "river/bas_K_HeikinkasyouKeisan.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gmock/gmock.h>
#include <map>

namespace zv::varflowcalc::tests {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using ui::testing::ScopedModals;
using Grid = hydraulics::forms::frmUniflowcalcData;
using Discharge = frmVarflowcalc_Q_Data;
namespace K = hydraulics::bas_VarflowcalcKeisan;
namespace QF = hydraulics::VarflowcalcQFile;

constexpr uint32_t kCyan = 0xFFFF00;
constexpr uint32_t kLightYellow = 0x80FFFF;

// A rectangular channel 10 m wide whose bed rises 0.1 m from one station to the next,
// 100 m upstream.
struct Station {
    std::string name;
    double TD;
    double bed;
};

std::vector<Station> risingChannel()
{
    std::vector<Station> s;
    for (int i = 0; i < 5; ++i)
        s.push_back({"No." + std::to_string(i), 100.0 * i, 10.0 + 0.1 * i});
    return s;
}

// Manning's normal depth of a rectangle `b` wide for Q, n and slope I, by bisection.
double normalDepth(double Q, double b, double n, double I)
{
    auto carried = [&](double h) {
        const double A = b * h, R = A / (b + 2 * h);
        return A * std::cbrt(R * R) * std::sqrt(I) / n;
    };
    double lo = 0.001, hi = 50;
    for (int i = 0; i < 200; ++i)
        (carried((lo + hi) / 2) < Q ? lo : hi) = (lo + hi) / 2;
    return (lo + hi) / 2;
}

class Varflowcalc : public testing_support::ProgramSiteFixture<MDIVarflowcalc> {
protected:
    Varflowcalc() : ProgramSiteFixture(9, "不等流試験") {}

    void SetUp() override
    {
        ProgramSiteFixture::SetUp();
        ASSERT_TRUE(frame->isLoaded());
        menu_ = frame->menu();
        ASSERT_NE(menu_, nullptr);
    }

    std::vector<std::string> lines(const char* file) const { return text::readLines(siteFolder() / file); }

    // The river program's marker table of the stations, in the order given.
    void writeMarkers(const std::vector<Station>& stations)
    {
        std::vector<river::MarkerCells> rows;
        for (const Station& s : stations) {
            river::MarkerCells c;
            c.name = s.name;
            c.numbers = {text::plainNumber(s.TD), "0", "15", "15", "10", text::plainNumber(s.TD),
                         text::plainNumber(s.TD), "15", text::plainNumber(s.bed + 2), "500", "0.04", text::plainNumber(s.bed)};
            c.flag = "0";
            rows.push_back(c);
        }
        river::writeMarkerTable(siteFolder(), "不等流試験", "試験川", rows);
    }

    frmVarflowcalcData* openDataMenu()
    {
        menu_->cmdData->click();
        return menu_->dataMenu();
    }

    // The sections typed in the entry grid from the data menu, each written, then the
    // grid closed.
    void typeSections(frmVarflowcalcData* data, const std::vector<Station>& stations)
    {
        ScopedDialogs dialogs;
        ScopedModals modals;
        dialogs->expectMessage(Answer::OK, "河川横断データ作成", "断面の点が入力されていません。\n\n書き込みを中止します。");
        dialogs->expectMessage(Answer::Yes, "河川横断データ作成", "河川横断データ作成 を終了しますか");
        modals.expect<Grid>([&](Grid& g) {
            EXPECT_EQ(g.pos(), QPoint(405, 140));   // 6070, 2100 twips
            g.txtKasenMei->setText("試験川");
            g.txtSTA->setText("No.0");
            g.cmdWrite->click();   // nothing typed: refused, nothing written
            EXPECT_FALSE(std::filesystem::exists(siteFolder() / river::kSectionResultFile));
            for (const Station& s : stations) {
                g.txtSTA->setText(QString::fromStdString(s.name));
                g.txt_TD->setText(QString::fromStdString(text::plainNumber(s.TD)));
                const std::string top = text::plainNumber(s.bed + 5), bed = text::plainNumber(s.bed);
                const std::pair<std::string, std::string> points[] = {{"0", top}, {"0", bed}, {"10", bed}, {"10", top}};
                int r = 1;
                for (const auto& [d, e] : points) {
                    g.SS1->SetText(1, r, d);
                    g.SS1->SetText(2, r++, e);
                }
                g.cmdWrite->click();
            }
            g.cmdEnd->click();
        });
        data->cmdDan_Data->click();
        EXPECT_EQ(modals.pending(), 0u);
    }

    // The rising channel's sections typed, then every station given Q 20 and n 0.03 at
    // once from the discharge window.
    void typeChannelWithDischarge()
    {
        frmVarflowcalcData* data = openDataMenu();
        ASSERT_NE(data, nullptr);
        typeSections(data, risingChannel());
        ScopedModals modals;
        modals.expect<Discharge>([](Discharge& w) {
            w.txt_Q->setText("20");
            w.txt_N->setText("0.03");
            w.cmdAllData->click();
        });
        data->cmdQ_Data->click();
    }

    frmVarflowcalc* menu_ = nullptr;
};

TEST_F(Varflowcalc, MenusShowTheirStepsAndColourTheChosenOne)
{
    EXPECT_EQ(frame->caption(), "不等流計算  " + site::gs().GenbaFolder);
    std::vector<std::string> captions;
    for (QPushButton* b : {menu_->cmdData, menu_->cmdKeisan, menu_->cmdKekka, menu_->cmdKyorihyou,
                           menu_->cmdHeikinKasyou, menu_->cmdEnd})
        captions.push_back(b->text().toStdString());
    EXPECT_THAT(captions, ElementsAre("データ 作成", "不 等 流 計 算", "計算書表示・出力", "計算結果を距離標データへ",
                                      "平均河床高表示・出力", "終了"));

    frmVarflowcalcData* data = openDataMenu();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(ui::backColor(menu_->SSPanel1), ui::vbGreen);
    captions.clear();
    for (QPushButton* b : {data->cmdDan_Data, data->cmdDan_Hyouzi, data->cmdOudanGR, data->cmdQ_Data,
                           data->cmdQ_Hyouzi, data->cmdEnd})
        captions.push_back(b->text().toStdString());
    EXPECT_THAT(captions, ElementsAre("横断データ 作成", "横断データ 表示・出力", "横断面グラフィックス", "流量データ 作成",
                                      "流量データ 表示・出力", "終了"));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "河川横断データ", "河川横断データがありません。");
        data->cmdDan_Hyouzi->click();
    }
    EXPECT_EQ(ui::backColor(data->SSPanel2), kCyan);

    // A step of the main menu closes the data menu.
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "計算結果のファイルがありません。\n\n「不等流計算」からやり直してください。");
        dialogs->expectMessage(Answer::OK, "エラー", "不等流計算結果のファイルがありません。\n\n「不等流計算」からやり直してください。");
        dialogs->expectMessage(Answer::OK, "エラー",
                               "平均河床高計算結果のファイルがありません。\n\n「不等流計算」からやり直してください。");
        menu_->cmdKekka->click();
        EXPECT_EQ(menu_->dataMenu(), nullptr);
        menu_->cmdKyorihyou->click();
        menu_->cmdHeikinKasyou->click();
    }
    EXPECT_EQ(ui::backColor(menu_->SSPanel5), ui::vbGreen);
    EXPECT_NE(ui::backColor(menu_->SSPanel1), ui::vbGreen);
    EXPECT_EQ(menu_->transferWindow(), nullptr);
}

// The steps in the order of a job: sections, graphics, discharge, calculation, books,
// transfer.
TEST_F(Varflowcalc, SectionsDischargeCalculationAndTransfer)
{
    const std::vector<Station> st = risingChannel();
    writeMarkers(st);
    const std::string tableBefore = text::readBytes(siteFolder() / river::kMarkerTableFile);

    frmVarflowcalcData* data = openDataMenu();
    ASSERT_NE(data, nullptr);
    typeSections(data, st);
    const auto sections = lines(river::kSectionResultFile);
    ASSERT_EQ(sections.size(), 1u + 5 * 8 + 1);
    EXPECT_THAT(std::vector<std::string>(sections.begin(), sections.begin() + 9),
                ElementsAre("試験川", "No.0         ,     0.000,         ,         ,         ,", "63,         0,        15",
                            "  ,         0,        15", "  ,         0,        10", "  ,        10,        10",
                            "  ,        10,        15", "63,        10,        15", "99,          ,"));

    // The sections in the graphics, with the marker table's high water levels.
    data->cmdOudanGR->click();
    EXPECT_EQ(site::gs().SurveyKind, 2);
    EXPECT_EQ(site::gs().ViewKind, 2);
    QPointer<corridor::forms::frmGR_Oudan> graphics = data->graphics();
    ASSERT_TRUE(graphics);
    EXPECT_EQ(graphics->txtRD_Sokuten->text().toStdString(), "No.0");
    graphics->cmdHyouzi->click();
    EXPECT_EQ(graphics->lblPHWL->text().toStdString(), "H.W.L= 12.000");

    // Discharge and roughness: one station by hand, then all stations alike.
    {
        ScopedDialogs dialogs;
        ScopedModals modals;
        dialogs->expectMessage(Answer::OK, "エラー", "測点を選択してください。");
        dialogs->expectMessage(Answer::OK, "エラー", "流量を入力してください。");
        dialogs->expectMessage(Answer::OK, "エラー", "粗度係数を入力してください。");
        modals.expect<Discharge>([&](Discharge& w) {
            EXPECT_EQ(w.pos(), QPoint(405, 140));   // 6070, 2100 twips
            EXPECT_EQ(w.txtSagyou->text().toStdString(), "不等流試験");
            ASSERT_EQ(w.List2->count(), 5);
            EXPECT_EQ(w.List2->item(4)->text().toStdString(), "No.4");
            w.cmdWrite->click();
            w.List2->setCurrentRow(1);
            emit w.List2->itemClicked(w.List2->item(1));
            EXPECT_EQ(w.txtSTA->text().toStdString(), "No.1      ");
            EXPECT_EQ(w.txtTD->text().toStdString(), "100.000");
            EXPECT_EQ(ui::backColor(w.txt_Q), kLightYellow);
            w.cmdWrite->click();
            w.txt_Q->setText("20");
            w.cmdWrite->click();
            // The roughness typed, Enter on to 書き込み, and Enter writes the row.
            keyboard::clickInto(w.txt_N);
            keyboard::retypeInto(w.txt_N, "0.0125");
            keyboard::pressEnter();
            ASSERT_TRUE(keyboard::hasFocus(w.cmdWrite));
            keyboard::pressEnter();
            EXPECT_EQ(ui::backColor(w.txt_Q), ui::vbWhite);
            EXPECT_THAT(lines(QF::kFileName),
                        ElementsAre(std::string(11, ' ') + "※※  不等流 流量データ作成  ※※       [ Varflowcalc_Q.dat ]",
                                    "作業名 ： 不等流試験", "    0, 測点         追加距離      流 量   粗度係数",
                                    "    1, No.1      ,   100.000,    20.000,     0.013,"));
            // All stations alike start the file again.
            w.txt_N->setText("0.03");
            w.cmdAllData->click();
            EXPECT_FALSE(w.isLoaded());
        });
        data->cmdQ_Data->click();
        EXPECT_EQ(modals.pending(), 0u);
    }
    EXPECT_EQ(data->graphics(), nullptr);   // the discharge step closed the graphics
    auto q = lines(QF::kFileName);
    ASSERT_EQ(q.size(), 3u + 5 + 1);
    EXPECT_EQ(q[3], "    1, No.0      ,     0.000,    20.000,     0.030,");
    EXPECT_EQ(q[7], "    5, No.4      ,   400.000,    20.000,     0.030,");
    EXPECT_EQ(q[8], "    6,,,,,,,** DATA END **,");

    // The calculation from the normal depth at the most downstream section.
    menu_->cmdKeisan->click();
    EXPECT_EQ(menu_->dataMenu(), nullptr);
    frmVarflowcalcKeisan* k = menu_->conditionsWindow();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->cboTitle->currentText().toStdString(), "現在洪水位の計算");
    EXPECT_EQ(k->txt_Alph->text().toStdString(), "1.0");
    EXPECT_EQ(k->txt_Jyu->text().toStdString(), "9.8");
    EXPECT_EQ(k->txt_Ga->text().toStdString(), "0.001");
    EXPECT_FALSE(k->ProgressBar1->isVisibleTo(k));
    const double hn = normalDepth(20, 10, 0.03, 0.001);
    ASSERT_NEAR(hn, 1.6456, 0.0001);
    k->txt_EL->setText("11.6456");
    k->cmdKeisan->click();   // no box: the run and the mean bed heights succeed
    EXPECT_FALSE(k->ProgressBar1->isVisibleTo(k));

    site::forms::frmKaniGosa* list = menu_->resultList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->caption(), "不等流計算");
    EXPECT_NEAR(list->Left(), 7780, 15);
    EXPECT_EQ(list->Top(), 2100);
    const std::vector<std::string> shown = list->lines();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), " 不等流計算 途中経過");
    EXPECT_THAT(std::vector<std::string>(shown.end() - 3, shown.end()), ElementsAre("", " 不等流計算が正常終了しました。", ""));
    const double Fr = 20 / (10 * hn) / std::sqrt(9.8 * hn);
    ASSERT_LT(Fr, 1.0);
    for (int i = 1; i < 5; ++i)
        EXPECT_THAT(shown, ::testing::Contains(::testing::AllOf(::testing::StartsWith(" No." + std::to_string(i)),
                                                                ::testing::EndsWith("  常流"))));
    std::vector<double> levels;
    for (const std::string& l : lines(K::kResultFile))
        levels.push_back(text::Val(text::lineItems(l).at(1)));
    ASSERT_EQ(levels.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(levels[i], st[i].bed + hn, 0.001) << st[i].name;
    EXPECT_TRUE(std::filesystem::exists(siteFolder() / river::bas_K_HeikinkasyouKeisan::kReportFile));

    // The portrait book in the viewer, read-only; the list goes with the step.
    {
        ScopedLauncher launcher;
        menu_->cmdKekka->click();
        EXPECT_EQ(menu_->resultList(), nullptr);
        ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
        EXPECT_THAT(launcher.recorder()->launches[0].arguments, ElementsAre((siteFolder() / K::kTateFile).string()));
        const auto perms = std::filesystem::status(siteFolder() / K::kTateFile).permissions();
        EXPECT_EQ(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);
    }

    // The transfer: every marker takes its level, the discharge and the roughness.
    menu_->cmdKyorihyou->click();
    frmVarflowcalc_toKyorihyo* t = menu_->transferWindow();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->txtSagyou->text().toStdString(), "不等流試験");
    EXPECT_TRUE(t->Option3->isChecked());
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "不等流計算結果→距離標データ", HasSubstr("計算結果の転送が終了しました。"));
        t->cmdKeisan->click();
        EXPECT_THAT(dialogs->records().at(0).text, HasSubstr("K_KyorihyoDataOld.dat"));
    }
    EXPECT_EQ(menu_->transferWindow(), nullptr);
    const auto rows = river::readMarkerTable(siteFolder());
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(rows[i].PlanHWL, levels[i]);
        EXPECT_DOUBLE_EQ(rows[i].PlanDischarge, 20);
        EXPECT_DOUBLE_EQ(rows[i].Roughness, 0.03);
    }
    EXPECT_THAT(lines(river::kMarkerTableFile).at(4), HasSubstr(",   20.000, 0.030000,"));
    EXPECT_EQ(text::readBytes(siteFolder() / hydraulics::VarflowcalcTransfer::kOldTableFile), tableBefore);

    // The results went with the transfer: a second one needs a new calculation.
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "不等流計算結果のファイルがありません。\n\n「不等流計算」からやり直してください。");
    menu_->cmdKyorihyou->click();
    EXPECT_EQ(menu_->transferWindow(), nullptr);
}

TEST_F(Varflowcalc, DischargeWindowEndsTheFileHoweverItCloses)
{
    const std::vector<Station> st = risingChannel();
    frmVarflowcalcData* data = openDataMenu();
    ASSERT_NE(data, nullptr);

    // Without sections the window does not open and writes nothing.
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー",
                               "横断測量の結果ファイルがありません。\n\n「 断面データの作成 」からやり直してください。");
        data->cmdQ_Data->click();
    }
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / QF::kFileName));

    typeSections(data, {st[0], st[1]});
    struct Case {
        const char* what;
        std::function<void(Discharge&)> drive;
        std::vector<std::string> tail;   // the file's last lines
    };
    const Case cases[] = {
        {"no row, 終了", [](Discharge& w) { w.cmdEnd->click(); }, {"    0,,,,,,,** DATA END **,"}},
        {"one row, close box",
         [](Discharge& w) {
             w.List2->setCurrentRow(0);
             emit w.List2->itemClicked(w.List2->item(0));
             w.txt_Q->setText("850.5");
             w.txt_N->setText("0.035");
             w.cmdWrite->click();
             w.close();
         },
         {"    1, No.0      ,     0.000,   850.500,     0.035,", "    2,,,,,,,** DATA END **,"}},
    };
    bool first = true;
    for (const Case& c : cases) {
        ScopedDialogs dialogs;
        ScopedModals modals;
        if (!first)
            dialogs->expectMessage(Answer::OK, "流量データ作成", "今までの流量データが失われます。");
        first = false;
        modals.expect<Discharge>([&](Discharge& w) {
            c.drive(w);
            EXPECT_FALSE(w.isLoaded()) << c.what;
        });
        data->cmdQ_Data->click();
        const auto q = lines(QF::kFileName);
        ASSERT_GE(q.size(), c.tail.size()) << c.what;
        EXPECT_EQ(std::vector<std::string>(q.end() - static_cast<long>(c.tail.size()), q.end()), c.tail) << c.what;
        EXPECT_EQ(q.size(), c.tail.size() == 1 ? 1u : 3u + c.tail.size()) << c.what;
    }

    // Cancel keeps the file; the marker table's values are taken row by row.
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "流量データ作成", "今までの流量データが失われます。");
        data->cmdQ_Data->click();
    }
    EXPECT_EQ(lines(QF::kFileName).size(), 5u);
    writeMarkers(st);
    ScopedDialogs dialogs;
    ScopedModals modals;
    dialogs->expectMessage(Answer::OK, "流量データ作成", "今までの流量データが失われます。");
    modals.expect<Discharge>([](Discharge& w) { w.cmdKyorihyuData->click(); });
    data->cmdQ_Data->click();
    const auto q = lines(QF::kFileName);
    ASSERT_EQ(q.size(), 3u + 5 + 1);
    EXPECT_EQ(q[4], "    2, No.1      ,   100.000,   500.000,     0.040,");
    EXPECT_EQ(q[8], "    6,,,,,,,** DATA END **,");
}

// A roughness of 0 (it divides the flow), a discharge typed with a comma or a work name
// the file cannot hold is refused naming the field, and no row is written for it.
TEST_F(Varflowcalc, DischargeWindowRefusesARoughnessOfZeroAndACommaNamingTheField)
{
    frmVarflowcalcData* data = openDataMenu();
    ASSERT_NE(data, nullptr);
    typeSections(data, {risingChannel()[0], risingChannel()[1]});
    ScopedModals modals;
    modals.expect<Discharge>([](Discharge& w) {
        ScopedDialogs dialogs;
        w.txt_Q->setText("20");
        w.txt_N->setText("0");
        dialogs->expectMessage(Answer::OK, "エラー", "粗度係数には 0 より大きい値を入力してください。");
        w.cmdAllData->click();
        w.txt_Q->setText("20,5");
        w.txt_N->setText("０．０３");
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「流量」の 「20,5」"));
        w.cmdAllData->click();
        // The work name heads the file: "𠮷" would be written as "?".
        w.txt_Q->setText("20");
        ui::testing::keyboard::clickInto(w.txtSagyou);
        ui::testing::keyboard::retypeInto(w.txtSagyou, "𠮷川");
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「作業名」の「𠮷」"));
        w.cmdAllData->click();
        EXPECT_TRUE(ui::testing::keyboard::hasFocus(w.txtSagyou));
        w.cmdEnd->click();
    });
    data->cmdQ_Data->click();
    EXPECT_EQ(modals.pending(), 0u);
    const auto q = text::readLines(siteFolder() / QF::kFileName);
    EXPECT_THAT(q, ::testing::Not(::testing::Contains(HasSubstr("20.5"))));
    EXPECT_THAT(q, ::testing::Not(::testing::Contains(HasSubstr("川"))));
    EXPECT_THAT(q, ::testing::Not(::testing::Contains(HasSubstr("  20.000"))));
}

TEST_F(Varflowcalc, AllStationsOnAFullDiskKeepTheRowsWrittenAndTheWindowOpen)
{
    frmVarflowcalcData* data = openDataMenu();
    ASSERT_NE(data, nullptr);
    typeSections(data, risingChannel());
    ScopedDialogs dialogs;
    ScopedModals modals;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", "ｴﾗｰ番号  61  ｴﾗｰが発生しました。\n\nディスクの空き容量が不足しています。");
    modals.expect<Discharge>([&](Discharge& w) {
        w.List2->setCurrentRow(0);
        emit w.List2->itemClicked(w.List2->item(0));
        w.txt_Q->setText("20");
        w.txt_N->setText("0.03");
        w.cmdWrite->click();
        const std::string oneRow = testing_support::fileBytes(siteFolder() / QF::kFileName);
        {
            testing_support::FileSizeLimit full(oneRow.size() + 60);
            w.cmdAllData->click();
        }
        EXPECT_TRUE(w.isLoaded());
        EXPECT_EQ(testing_support::fileBytes(siteFolder() / QF::kFileName), oneRow);
        w.cmdEnd->click();
    });
    data->cmdQ_Data->click();
    EXPECT_EQ(modals.pending(), 0u);
    const auto q = lines(QF::kFileName);
    ASSERT_EQ(q.size(), 3u + 1 + 1);
    EXPECT_EQ(q[3], "    1, No.0      ,     0.000,    20.000,     0.030,");
    EXPECT_EQ(q[4], "    2,,,,,,,** DATA END **,");
}

TEST_F(Varflowcalc, CalculationChecksItsFieldsAndShowsTheStopsOfARun)
{
    const std::vector<Station> st = risingChannel();
    typeChannelWithDischarge();
    menu_->cmdKeisan->click();
    frmVarflowcalcKeisan* k = menu_->conditionsWindow();
    ASSERT_NE(k, nullptr);
    // Books of an earlier run, read-only as the viewer step leaves them.
    for (const char* book : {K::kTateFile, K::kYokoFile, river::bas_K_HeikinkasyouKeisan::kReportFile}) {
        text::atomicWriteLines(siteFolder() / book, {"前の計算"});
        text::setReadOnly(siteFolder() / book, true);
    }

    // Enter walks the fields to the start button, each field entered with its text chosen.
    keyboard::clickInto(k->cboTitle);
    for (QWidget* next : std::initializer_list<QWidget*>{k->txt_Alph, k->txt_Jyu, k->txt_Ga, k->txt_EL, k->cmdKeisan}) {
        keyboard::pressEnter();
        EXPECT_TRUE(keyboard::hasFocus(next)) << next->objectName().toStdString();
        if (auto* box = qobject_cast<QLineEdit*>(next)) {
            EXPECT_EQ(box->selectedText(), box->text());
        }
    }

    // Enter on the start button starts: the empty elevation is asked for.
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "不等流計算", HasSubstr(" を入力してください。"));
        keyboard::pressEnter();
    }

    // Each empty field is named in turn, before any file is touched.
    k->txt_EL->setText("11.6456");
    for (QLineEdit* box : {k->txt_Alph, k->txt_Jyu, k->txt_Ga, k->txt_EL}) {
        const QString kept = box->text();
        box->clear();
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "不等流計算", HasSubstr(" を入力してください。"));
        k->cmdKeisan->click();
        box->setText(kept);
    }
    EXPECT_TRUE(std::filesystem::exists(siteFolder() / K::kTateFile));

    // Precision 0 never settles: the run stops, its lines are shown, and the books of the
    // earlier run stay as they were.
    const bool meanBedReport = std::filesystem::exists(siteFolder() / river::bas_K_HeikinkasyouKeisan::kReportFile);
    k->txt_Ga->setText("0");
    k->cmdKeisan->click();
    site::forms::frmKaniGosa* list = menu_->resultList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    const auto shown = list->lines();
    EXPECT_THAT(shown, ::testing::Contains(" 計算が収束しません。"));
    EXPECT_THAT(std::vector<std::string>(shown.end() - 4, shown.end()), ElementsAre("", "", " 計算を中止します。", ""));
    EXPECT_THAT(shown, ::testing::Not(::testing::Contains(" 不等流計算が正常終了しました。")));
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(std::filesystem::exists(siteFolder() / river::bas_K_HeikinkasyouKeisan::kReportFile), meanBedReport);
    for (const char* book : {K::kTateFile, K::kYokoFile})
        EXPECT_EQ(lines(book).at(0), "前の計算");

    // A good run on a site without the marker table: the mean bed heights fail with their
    // box and no result list is shown; the flow books stay.
    k->txt_Ga->setText("0.001");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー");
        k->cmdKeisan->click();
    }
    EXPECT_EQ(menu_->resultList(), nullptr);
    EXPECT_EQ(lines(K::kResultFile).size(), 5u);

    // The end button closes the calculation window with its list.
    writeMarkers(st);
    k->cmdKeisan->click();
    ASSERT_NE(menu_->resultList(), nullptr);
    k->cmdEnd->click();
    EXPECT_EQ(menu_->resultList(), nullptr);
    EXPECT_EQ(menu_->conditionsWindow(), nullptr);
}

// The title and the conditions typed as a surveyor types them, Enter walking the chain:
// a title the books cannot hold and a condition that is no plain number are refused
// naming the field as it is left, and no book is made; full-width digits are taken as
// ASCII.
TEST_F(Varflowcalc, TypedConditionsAreTakenAsTypedOrRefusedNamingTheField)
{
    typeChannelWithDischarge();
    writeMarkers(risingChannel());
    menu_->cmdKeisan->click();
    frmVarflowcalcKeisan* k = menu_->conditionsWindow();
    ASSERT_NE(k, nullptr);
    ScopedDialogs dialogs;
    const auto refused = [&](QWidget* box, const char* typed, const char* named) {
        keyboard::retypeInto(box, typed);
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(box)) << typed;
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / K::kTateFile)) << typed;
    };
    keyboard::clickInto(k->cboTitle);
    refused(k->cboTitle, "𠮷川の洪水位", "「ﾀｲﾄﾙ名」の「𠮷」");
    keyboard::retypeInto(k->cboTitle, "現在洪水位の計算");
    keyboard::pressEnter(4);   // the coefficient, gravity and precision as proposed
    refused(k->txt_EL, "11,6456", "「計算開始水位」の 「11,6456」");
    refused(k->txt_EL, "11.6456m", "「計算開始水位」の 「11.6456m」");
    keyboard::retypeInto(k->txt_EL, "１１．６４５６");
    keyboard::pressEnter(2);   // to 計算開始, and 計算開始
    EXPECT_EQ(k->txt_EL->text().toStdString(), "11.6456");
    EXPECT_TRUE(std::filesystem::exists(siteFolder() / K::kTateFile));
    EXPECT_EQ(lines(K::kResultFile).size(), 5u);
}

// A gravity of 0 or below divides the velocity head and the Froude number by nothing (or
// takes a root of a negative number): typed along the Enter chain and started by its
// last Enter, it is refused naming the field, which gets the focus, and the books of the
// run before stay.
TEST_F(Varflowcalc, AGravityOfZeroOrBelowIsRefusedNamingTheField)
{
    typeChannelWithDischarge();
    writeMarkers(risingChannel());
    menu_->cmdKeisan->click();
    frmVarflowcalcKeisan* k = menu_->conditionsWindow();
    ASSERT_NE(k, nullptr);
    for (const char* book : {K::kTateFile, K::kYokoFile})
        text::atomicWriteLines(siteFolder() / book, {"前の計算"});
    for (const char* gravity : {"0", "-9.8", "０．０"}) {
        SCOPED_TRACE(gravity);
        keyboard::clickInto(k->cboTitle);
        keyboard::pressEnter(2);  // the coefficient as proposed
        ASSERT_TRUE(keyboard::hasFocus(k->txt_Jyu));
        keyboard::enterInto(k->txt_Jyu, gravity);
        keyboard::pressEnter();   // the precision as proposed
        keyboard::enterInto(k->txt_EL, "11.6456");
        ASSERT_TRUE(keyboard::hasFocus(k->cmdKeisan));
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "不等流計算", "重力加速度には 0 より大きい値を入力してください。");
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(k->txt_Jyu));
        for (const char* book : {K::kTateFile, K::kYokoFile})
            EXPECT_THAT(lines(book), ElementsAre("前の計算")) << book;
    }
}

// The two books and the result file of a run belong together: a full disk at any of
// them leaves all three of the run before, with the one full-disk box; a run that fits
// replaces all three.
TEST_F(Varflowcalc, AFullDiskReplacesTheBooksAndTheResultsTogetherOrNotAtAll)
{
    const std::vector<Station> st = risingChannel();
    typeChannelWithDischarge();
    writeMarkers(st);
    menu_->cmdKeisan->click();
    frmVarflowcalcKeisan* k = menu_->conditionsWindow();
    ASSERT_NE(k, nullptr);
    k->txt_EL->setText("11.6456");
    k->txt_Ga->setText("0.001");
    k->cmdKeisan->click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const char* const outputs[] = {K::kTateFile, K::kYokoFile, K::kResultFile};
    std::map<std::string, std::string> made;
    std::vector<size_t> sizes;
    for (const char* f : outputs) {
        made[f] = testing_support::fileBytes(siteFolder() / f);
        sizes.push_back(made[f].size());
    }
    std::sort(sizes.begin(), sizes.end());
    ASSERT_LT(sizes.front(), sizes.back());

    // Each limit lets the smaller files through and stops at the largest.
    for (const size_t limit : {sizes.front(), sizes[1], sizes.back() - 1}) {
        SCOPED_TRACE(limit);
        for (const char* f : outputs) {
            text::setReadOnly(siteFolder() / f, false);
            text::atomicWriteLines(siteFolder() / f, {"前の計算"});
        }
        const std::map<std::string, std::string> before = testing_support::treeState(siteFolder());
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ディスクの空き容量が不足しています。"));
            {
                testing_support::FileSizeLimit full(limit);
                k->cmdKeisan->click();
            }
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_TRUE(testing_support::treeState(siteFolder()) == before) << "all old";
    }
    k->cmdKeisan->click();
    for (const char* f : outputs)
        EXPECT_EQ(testing_support::fileBytes(siteFolder() / f), made[f]) << f;
}

// A discharge another tool printed as "not a number" stops the run naming its line, and
// no book is begun from the stations before it.
TEST_F(Varflowcalc, ADischargeSpelledNaNStopsTheRunNamingItsLineAndMakesNoBook)
{
    typeChannelWithDischarge();
    std::vector<std::string> q = lines(hydraulics::VarflowcalcQFile::kFileName);
    ASSERT_GT(q.size(), 5u);
    const std::size_t damaged = 5;   // the second station's row
    const auto at = q[damaged - 1].find("20.000");
    ASSERT_NE(at, std::string::npos) << q[damaged - 1];
    q[damaged - 1].replace(at, 6, "   NaN");
    text::atomicWriteLines(siteFolder() / hydraulics::VarflowcalcQFile::kFileName, q);

    menu_->cmdKeisan->click();
    frmVarflowcalcKeisan* k = menu_->conditionsWindow();
    ASSERT_NE(k, nullptr);
    k->txt_EL->setText("11.6456");
    k->txt_Ga->setText("0.001");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("Varflowcalc_Q.dat の 5 行目を読めません。"));
    k->cmdKeisan->click();
    EXPECT_EQ(site::gs().AbortFlag, 1);
    if (site::forms::frmKaniGosa* list = menu_->resultList()) {
        EXPECT_THAT(list->lines(), ::testing::Not(::testing::Contains(" 不等流計算が正常終了しました。")));
    }
    for (const char* book : {K::kTateFile, K::kYokoFile, K::kResultFile})
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / book)) << book;
}

TEST_F(Varflowcalc, TransferStopsOnStationsInAnotherOrderAndLeavesTheTable)
{
    std::vector<Station> st = risingChannel();
    writeMarkers(st);
    typeChannelWithDischarge();
    menu_->cmdKeisan->click();
    ASSERT_NE(menu_->conditionsWindow(), nullptr);
    menu_->conditionsWindow()->txt_EL->setText("11.6456");
    menu_->conditionsWindow()->cmdKeisan->click();
    ASSERT_NE(menu_->resultList(), nullptr);

    // The river program rewrites the table with two markers swapped.
    std::swap(st[1], st[2]);
    writeMarkers(st);
    const std::string table = text::readBytes(siteFolder() / river::kMarkerTableFile);
    menu_->cmdKyorihyou->click();
    frmVarflowcalc_toKyorihyo* t = menu_->transferWindow();
    ASSERT_NE(t, nullptr);
    t->Option1->click();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("不等流横断データと距離標データの並びが違います。"));
        t->cmdKeisan->click();
        EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
    }
    EXPECT_EQ(menu_->transferWindow(), t);   // the window stays for another try
    EXPECT_EQ(text::readBytes(siteFolder() / river::kMarkerTableFile), table);
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / hydraulics::VarflowcalcTransfer::kOldTableFile));
    EXPECT_TRUE(std::filesystem::exists(siteFolder() / K::kResultFile));

    // Its end button closes it.
    t->cmdEnd->click();
    EXPECT_EQ(menu_->transferWindow(), nullptr);
}

// The transfer writes the copy of the table before beside the table rewritten: a full
// disk at the table leaves both as they were (no copy appears), with the one box.
TEST_F(Varflowcalc, TransferOnAFullDiskLeavesTheTableAndItsCopyAsTheyWere)
{
    std::vector<Station> st = risingChannel();
    writeMarkers(st);
    typeChannelWithDischarge();
    menu_->cmdKeisan->click();
    ASSERT_NE(menu_->conditionsWindow(), nullptr);
    menu_->conditionsWindow()->txt_EL->setText("11.6456");
    menu_->conditionsWindow()->cmdKeisan->click();
    ASSERT_NE(menu_->resultList(), nullptr);

    // The table as an editor saved it, with LF line ends: the transfer writes it again with
    // CR LF, a little longer than its copy.
    std::string table = text::readBytes(siteFolder() / river::kMarkerTableFile);
    for (size_t at; (at = table.find("\r\n")) != std::string::npos;)
        table.erase(at, 1);
    testing_support::putBytes(siteFolder() / river::kMarkerTableFile, table);
    const std::map<std::string, std::string> before = testing_support::treeState(siteFolder());
    menu_->cmdKyorihyou->click();
    frmVarflowcalc_toKyorihyo* t = menu_->transferWindow();
    ASSERT_NE(t, nullptr);
    t->Option1->click();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr("ディスクの空き容量が不足しています。"));
        {
            // The copy of the table fits, the table rewritten with its numbers not.
            testing_support::FileSizeLimit full(table.size());
            t->cmdKeisan->click();
        }
        dialogs->verifyAllUsed();
    }
    EXPECT_TRUE(testing_support::treeState(siteFolder()) == before);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "不等流計算結果→距離標データ", HasSubstr("計算結果の転送が終了しました。"));
        t->cmdKeisan->click();
    }
    EXPECT_EQ(text::readBytes(siteFolder() / hydraulics::VarflowcalcTransfer::kOldTableFile), table);
    EXPECT_GT(text::readBytes(siteFolder() / river::kMarkerTableFile).size(), table.size());
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / K::kResultFile));
}

TEST_F(Varflowcalc, EndsResetTheSectionGraphicsState)
{
    writeMarkers(risingChannel());
    frmVarflowcalcData* data = openDataMenu();
    ASSERT_NE(data, nullptr);
    typeSections(data, risingChannel());
    data->cmdOudanGR->click();
    ASSERT_NE(data->graphics(), nullptr);
    EXPECT_EQ(ui::backColor(data->SSPanel3), kCyan);
    data->cmdEnd->click();
    EXPECT_EQ(site::gs().SurveyKind, 0);
    EXPECT_EQ(site::gs().ViewKind, 0);
    EXPECT_EQ(menu_->dataMenu(), nullptr);

    data = openDataMenu();
    data->cmdOudanGR->click();
    EXPECT_EQ(site::gs().SurveyKind, 2);
    menu_->cmdEnd->click();
    EXPECT_EQ(site::gs().SurveyKind, 0);
    EXPECT_EQ(site::gs().ViewKind, 0);
    EXPECT_FALSE(frame->isLoaded());
}

}  // namespace
}  // namespace zv::varflowcalc::tests
