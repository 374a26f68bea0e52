/*
 * Runs the levelling network adjustment from its data file to its results and compares them with
 * small networks worked by hand. A Net becomes data lines in dataLines, run writes them to the
 * temporary folder and calls AdjustNetwork, and a Recorder takes the place of the dialogs, giving
 * the answers and keeping the messages. Files written by one run stay in the folder for the next
 * run of the same test, and several tests depend on that. The solver is also tested alone against
 * a QR solution, and the data check with the same kind of networks.
 */
#include "control/adjust/LevelAdjustment.h"
#include "control/books/LevelCalculationBook.h"
#include "control/checks/bas_Level_DataCheck.h"
#include "control/files/LevelDataFile.h"
#include "control/files/LevelResultFiles.h"
#include "FaultInjection.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace zv::control::level_adjustment {
namespace {

using testing_support::TempFolderTest;

// A compact description of Level_Data.dat for the tests.
struct Sec {
    // One entry of a route: the point a section starts from, its length in km and its two measured
    // height differences in m; rod is in mm. The section runs to the point named in the next
    // entry. The tests fill the members by position, so their order matters.
    std::string name, distance, dh1, dh2, rod = "", latitude = "", observer = "観測A", obsDate = "", oldDate = "",
                                            oldDh = "";
};
struct Route {
    std::string name;
    std::vector<Sec> secs;  // the start point and every intermediate point; the last names the end point
};
struct Net {
    std::vector<std::array<std::string, 3>> known, junctions;  // name, height, latitude
    // Set in the land-subsidence tests, where it makes the run look for the old results file; the
    // worked network leaves it empty.
    std::string referenceDate;
    std::vector<Route> routes;
};

// Lays the net out in file order: banner, known points, junctions, observation header, reference
// date, routes, end line. The running number starts at 2 after the banner and goes up by one per
// line. Nothing is checked here, so a test can write an unfinished route or a repeated junction on
// purpose.
std::vector<std::string> dataLines(const Net& net)
{
    int no = 2;
    std::vector<std::string> l = levelBannerLines("試験網");
    for (const auto& p : net.known)
        l.push_back(levelPointLine(no++, p[0], p[1], p[2]));
    l.push_back(levelJunctionHeader(no++));
    for (const auto& p : net.junctions)
        l.push_back(levelPointLine(no++, p[0], p[1], p[2]));
    l.push_back(levelObservationHeader(no++));
    l.push_back(levelReferenceDateLine(no++, net.referenceDate));
    for (const auto& r : net.routes) {
        l.push_back(levelRouteLine(no++, r.name));
        l.push_back(levelColumnTitleLine(no++));
        // An empty distance makes the end-point line; anything else makes a section line. A route
        // whose entries all have a distance therefore gets no end-point line. The section fields
        // go out in another order than Sec holds them, with the observer last.
        for (const auto& s : r.secs)
            if (s.distance.empty())
                l.push_back(levelEndPointLine(no++, s.name));
            else
                l.push_back(levelSectionLine(no++, {s.obsDate, s.name, s.distance, s.dh1, s.dh2, s.rod, s.latitude,
                                                    s.oldDate, s.oldDh, s.observer}));
    }
    l.push_back(levelEndLine(no));
    return l;
}

// The worked network: known A 10 m and B 12 m, junction J assumed 11 m; A -> J rises
// 1.0100 m over 1 km, J -> B 0.9800 m over 1 km.
Net oneJunction()
{
    Net n;
    n.known = {{"A", "10.0000", ""}, {"B", "12.0000", ""}};
    n.junctions = {{"J", "11.0000", ""}};
    // R1 puts J at 10 + 1.010 = 11.010 m and R2 at 12 - 0.980 = 11.020 m. The routes are equally
    // long, so the adjusted height is the mean, 11.015 m.
    n.routes = {{"R1", {{"A", "1.000", "1.0100", "1.0100"}, {"J", "", "", ""}}},
                {"R2", {{"J", "1.000", "0.9800", "0.9800"}, {"B", "", "", ""}}}};
    return n;
}

// Keeps what a run says or asks, and replies from answer and administrator. The hooks hold this
// object's address, so it must stay in place while they are in use; assigning a fresh Recorder to
// rec empties it without moving it.
struct Recorder {
    std::vector<std::string> boxes, questions;
    std::vector<int> faults;
    std::vector<std::string> faultTexts;
    bool answer = true;
    bool administrator = true;
    Hooks hooks()
    {
        Hooks h;
        // Title and text are joined with a bar so that a test compares both in one string; the
        // icon is not kept.
        h.message = [this](const std::string& title, const std::string& text, BoxIcon) { boxes.push_back(title + "|" + text); };
        h.askContinue = [this](const std::string& text) {
            questions.push_back(text);
            return answer;
        };
        h.administrator = [this](std::string& o, std::string& a) {
            o = "試験測量株式会社";
            a = "PROGRAM 管理者  測量太郎";
            return administrator;
        };
        // Faults are kept apart from the boxes, so a test can tell a run-time error from a data
        // error that was reported in a box.
        h.fault = [this](const text::RuntimeError& e) {
            faults.push_back(e.number());
            faultTexts.push_back(e.description());
        };
        return h;
    }
};

class LevelAdjustmentTest : public TempFolderTest {
protected:
    // Nothing is cleared first: the result files of an earlier run remain, and so do the boxes and
    // questions in rec. A test that checks the messages of a second run therefore replaces rec
    // before it.
    RunResult run(const Net& net, int decimals = 3, int grade = 3)
    {
        writeLines(kLevelDataFile, dataLines(net));
        Settings s;
        s.decimals = decimals;
        s.grade = grade;
        s.calcDate = 2024.0315;
        s.workName = "試験網";
        return AdjustNetwork(folder(), s, rec.hooks());
    }
    std::vector<std::string> lines(const std::string& name) { return text::readLines(folder() / name); }
    Recorder rec;
};

// Compares the beginning only, for messages whose rest is left open. A text shorter than the
// prefix fails the comparison without an exception, as substr cuts at the end.
#define EXPECT_THAT_TEXT(text, prefix) EXPECT_EQ(std::string(text).substr(0, std::string(prefix).size()), prefix)

// Whole lines are compared, so leading blanks and the width of the numbers count.
bool contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(LevelAdjustmentTest, OneJunctionWorkedExample)
{
    // With J assumed at 11 m the misclosures are 11 - 10 - 1.010 = -0.010 and 12 - 11 - 0.980 =
    // 0.020. A correction of 0.015 leaves 0.005 on each route, so pvv is 2 x 25e-6; two routes
    // less one junction leave 1 as divisor, and m0 = sqrt(50e-6) m = 7.07 mm.
    const auto r = run(oneJunction(), 3, 3);
    ASSERT_FALSE(r.stopped);
    EXPECT_TRUE(contains(r.list, " 単位重量の標準偏差(m0)=±7.07 mm"));
    EXPECT_TRUE(contains(r.list, "                                  判定：◯"));
    ASSERT_EQ(rec.questions.size(), 1u);
    EXPECT_EQ(rec.questions[0], "単位重量の標準偏差(m0)=±7.07 mm 判定：◯   計算を続ける ？");
    // Misclosures against the assumed height, then the residuals of 5 mm each.
    EXPECT_TRUE(contains(r.list, "     R1         -0.010"));
    EXPECT_TRUE(contains(r.list, "     R2          0.020"));
    EXPECT_TRUE(contains(r.list, "     R1         1.000       5."));

    // J is written twice, as the end of R1 and the start of R2, with the same adjusted height; the
    // known points keep their 10 and 12 m.
    EXPECT_EQ(lines(kLevelResultFile),
              (std::vector<std::string>{"試験網", "3,    0.0000,年 成果", "1,R1,路線", "2, A         ,   10.000",
                                        "3,      1.000,", "2, J         ,   11.015", "1,R2,路線", "2, J         ,   11.015",
                                        "3,      1.000,", "2, B         ,   12.000"}));

    // The accuracy file keeps m0 with its full digits, while the list and the question show two
    // decimals.
    const auto hensa = readLevelHensa(folder());
    ASSERT_EQ(hensa.observers.size(), 1u);
    EXPECT_NEAR(hensa.m0, 7.0710678, 1e-6);
    EXPECT_DOUBLE_EQ(hensa.totalDistance, 2.0);

    // The junction table: assumed 11.000, correction 0.015, adjusted 11.015.
    bool junction = false;
    // The four texts must stand in one and the same line of part C; spread over several lines they
    // do not count.
    for (const auto& l : r.partC)
        junction = junction || (l.find("J         ") != std::string::npos && l.find("     11.000") != std::string::npos &&
                                l.find("0.015") != std::string::npos && l.find("11.015") != std::string::npos);
    EXPECT_TRUE(junction);
}

TEST_F(LevelAdjustmentTest, JudgementFollowsTheGrade)
{
    // The 7.07 mm that pass for grade 3 fail for grade 2, whose tolerance is 5 mm. A failed
    // judgement does not suppress the question; it only changes the mark shown in it.
    run(oneJunction(), 3, 2);
    ASSERT_EQ(rec.questions.size(), 1u);
    EXPECT_EQ(rec.questions[0], "単位重量の標準偏差(m0)=±7.07 mm 判定：×   計算を続ける ？");
    EXPECT_EQ(judgement(5.0, 2), "◯");  // equal to the tolerance passes
    EXPECT_EQ(judgement(5.0000001, 2), "×");
    EXPECT_EQ(m0Text(2.5), "2.5");
    EXPECT_EQ(m0Text(0), "0");
}

TEST_F(LevelAdjustmentTest, AnsweringNoStopsBeforeAnyResultFile)
{
    rec.answer = false;
    // Written beforehand so that an overwrite would show. The accuracy file is not there at the
    // start, so it must still be absent after the run.
    writeLines(kLevelResultFile, {"earlier run"});
    const auto r = run(oneJunction());
    EXPECT_TRUE(r.stopped);
    EXPECT_TRUE(r.partA.empty() && r.partB.empty() && r.partC.empty() && r.partD.empty());
    EXPECT_FALSE(text::findFile(folder(), kLevelHensaFile));
    EXPECT_EQ(lines(kLevelResultFile), std::vector<std::string>{"earlier run"});
    // The closures and m0 stay in the list.
    EXPECT_TRUE(contains(r.list, " 単位重量の標準偏差(m0)=±7.07 mm"));
}

TEST_F(LevelAdjustmentTest, JoinedBookNumbersItsPagesWithoutGaps)
{
    Net net = oneJunction();
    // A long route spreads its input data and its detail over several pages.
    Route longRoute{"R3", {}};
    // Fifty sections of about 0.04 m climb about 2 m, which is the height difference between A and
    // B, so the long route fits the network.
    for (int i = 0; i < 50; ++i)
        longRoute.secs.push_back({i == 0 ? "A" : "P" + std::to_string(i), "0.100", "0.0400", "0.0402"});
    longRoute.secs.push_back({"B", "", "", ""});
    net.routes.push_back(longRoute);
    const auto r = run(net);
    ASSERT_FALSE(r.stopped);
    level_book::writeCalculationBook(folder(), {&r.partA, &r.partB, &r.partC, &r.partD});
    const auto book = lines(level_book::kBookFile);
    int expected = 1;
    size_t firstHeader = book.size();
    // A page header is told by the word Page eight characters before the end of the line; the last
    // four hold the number, right-aligned. expected is the number the next header must carry, so a
    // gap, a repeat or a new start in a later part fails at that header.
    for (size_t i = 0; i < book.size(); ++i)
        if (book[i].size() >= 8 && book[i].compare(book[i].size() - 8, 4, "Page") == 0) {
            EXPECT_EQ(book[i], std::string(100, ' ') + "Page" + (expected < 10 ? "   " : "  ") + std::to_string(expected));
            firstHeader = std::min(firstHeader, i);
            ++expected;
        }
    // expected is one past the last page found, so this asks for at least eight numbered pages.
    EXPECT_GT(expected, 8);
    // The cover has no header: the first one follows the cover's form feed.
    ASSERT_GT(firstHeader, 0u);
    EXPECT_EQ(book[firstHeader - 1], "\f");
    EXPECT_EQ(book.back(), "                                                                                     ***  END  ***");
}

// A book that cannot be written at any free size leaves the read-only book before it as it
// was, its mark too; room for it gives the new book, read-only.
TEST_F(LevelAdjustmentTest, AFullDiskLeavesTheBookBeforeReadOnlyAsItWas)
{
    const auto r = run(oneJunction());
    ASSERT_FALSE(r.stopped);
    level_book::writeCalculationBook(folder(), {&r.partA, &r.partB, &r.partC, &r.partD});
    const std::string book = testing_support::fileBytes(folder() / level_book::kBookFile);
    // The size of a book written without a limit gives the cases: one byte, half the book, one
    // byte short, and exactly enough, which must succeed.
    for (const size_t limit : {size_t{1}, book.size() / 2, book.size() - 1, book.size()}) {
        SCOPED_TRACE(limit);
        // The mark comes off to put a known old book in place and is then set again, so each limit
        // begins from the same state whatever the round before left.
        text::setReadOnly(folder() / level_book::kBookFile, false);
        text::atomicWriteLines(folder() / level_book::kBookFile, {"old book"});
        text::setReadOnly(folder() / level_book::kBookFile, true);
        const auto before = testing_support::treeState(folder());
        int error = 0;
        {
            // The limit lives as long as this block, so it covers the writing of the book and
            // neither the checks below nor the preparation of the next round.
            testing_support::FileSizeLimit full(limit);
            error = testing_support::errorNumberOf(
                [&] { level_book::writeCalculationBook(folder(), {&r.partA, &r.partB, &r.partC, &r.partD}); });
        }
        if (limit >= book.size()) {
            EXPECT_EQ(error, 0);
            EXPECT_EQ(testing_support::fileBytes(folder() / level_book::kBookFile), book);
            EXPECT_EQ(std::filesystem::status(folder() / level_book::kBookFile).permissions() &
                          std::filesystem::perms::owner_write,
                      std::filesystem::perms::none);
        } else {
            EXPECT_EQ(error, text::err::DiskFull);
            EXPECT_EQ(testing_support::treeState(folder()), before);
        }
    }
}

TEST_F(LevelAdjustmentTest, DataErrorListsEveryFaultyPointOnceWithOneHeading)
{
    Net net = oneJunction();
    net.routes[0].secs[1].name = "JX";      // end point unknown
    net.routes[1].secs.insert(net.routes[1].secs.begin() + 1, Sec{"A", "0.500", "0.1", "0.1"});  // intermediate named like a known point
    // The two faults sit in different routes, so the check has to go on past the first to list
    // both. One box then points to the list, and the m0 question is not reached.
    const auto r = run(net);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(std::count(r.list.begin(), r.list.end(), "        **  データエラーリスト  **"), 1);
    EXPECT_TRUE(contains(r.list, "  R1             JX"));
    EXPECT_TRUE(contains(r.list, "  R2             A"));
    EXPECT_TRUE(contains(r.list, " データを再チェックしてください。"));
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0], "水準網 データエラー|「計算過程表示」を参照してください。");
    EXPECT_TRUE(rec.questions.empty());
}

TEST_F(LevelAdjustmentTest, RouteFromAJunctionBackToItselfKeepsOnlyItsMisclosure)
{
    Net net = oneJunction();
    // J is both start and end, so its correction cancels out and cannot change the residual of the
    // loop: 0 - (0.0030 - 0.0010) = -0.002 m, over 4 km.
    net.routes.push_back({"LOOP", {{"J", "2.000", "0.0030", "0.0030"}, {"P", "2.000", "-0.0010", "-0.0010"}, {"J", "", "", ""}}});
    const auto r = run(net);
    ASSERT_FALSE(r.stopped);
    // The junction is adjusted as without the loop; the loop's residual is its misclosure
    // of -2 mm and enters m0: pvv = 25e-6 + 25e-6 + 4e-6 / 4, over 3 - 1.
    EXPECT_TRUE(contains(r.list, "     LOOP       4.000      -2."));
    EXPECT_EQ(lines(kLevelResultFile)[5], "2, J         ,   11.015");
    // The sum of 51e-6 over 2 gives an m0 of about 5.05 mm, less than the 7.07 mm without the
    // loop, because the loop adds a route but no unknown.
    EXPECT_NEAR(readLevelHensa(folder()).m0, std::sqrt((25e-6 + 25e-6 + 1e-6) / 2) * 1000, 1e-9);
}

TEST_F(LevelAdjustmentTest, HeightsOfAThousandMetresReadBackWhole)
{
    Net net;
    net.known = {{"A", "1234.0000", ""}, {"B", "1236.0000", ""}};
    net.junctions = {{"J", "1235.0000", ""}};
    net.routes = {{"R1", {{"A", "1.000", "1.0100", "1.0100"}, {"J", "", "", ""}}},
                  {"R2", {{"J", "1.000", "0.9800", "0.9800"}, {"B", "", "", ""}}}};
    ASSERT_FALSE(run(net, 4, 1).stopped);
    // From 1 000 m on a blank parts the thousands. The reader must take 1 235.0150 as 1235.015 and
    // not stop at the blank with 1.
    EXPECT_EQ(lines(kLevelResultFile)[5], "2, J         ,1 235.0150");
    const auto back = readLevelResults(folder() / kLevelResultFile);
    // The work name and the heading are not among these eight lines, so entry 3 here is the sixth
    // line of the file, the J that ends R1.
    ASSERT_EQ(back.lines.size(), 8u);
    EXPECT_DOUBLE_EQ(back.lines[3].height(), 1235.015);
    EXPECT_EQ(back.decimals, 4);
}

TEST_F(LevelAdjustmentTest, DoubleRunAccuracyPerObserver)
{
    Net net = oneJunction();
    // U = 2 mm over 1 km: sigma = sqrt(4 / 1 / 4) = 1 mm.
    net.routes[0].secs[0] = {"A", "1.000", "1.0110", "1.0090", "", "", "観測B"};
    ASSERT_FALSE(run(net).stopped);
    const auto hensa = readLevelHensa(folder());
    // Observers are kept in the order in which the sections first name them: 観測B from R1, then 観測A
    // from R2.
    ASSERT_EQ(hensa.observers.size(), 2u);
    EXPECT_EQ(text::trimmed(hensa.observers[0].observer), "観測B");
    EXPECT_NEAR(hensa.observers[0].sigma, 1.0, 1e-9);
    EXPECT_EQ(hensa.observers[0].positive, 1);
    EXPECT_NEAR(hensa.observers[0].positiveSum, 2.0, 1e-9);
    // The section of 観測A has two equal runs, so it counts as zero and not as positive.
    EXPECT_EQ(hensa.observers[1].zero, 1);
    // Over both sections the sum of U squared by length is 4 + 0, so the total is sqrt(4 / 2 / 4),
    // about 0.71 mm.
    EXPECT_NEAR(hensa.totalSigma, std::sqrt(4.0 / 2 / 4), 1e-9);

    // The records at their offsets: the count, then one record per observer, then the summary.
    const std::string bytes = text::readBytes(folder() / kLevelHensaFile);
    // Two observers make four records of 76 bytes: count, two observers, summary. An offset below
    // is the number of records before it times 76 plus the place inside the record, so m0 of the
    // summary is at 3 x 76 + 68.
    ASSERT_EQ(bytes.size(), 4u * kLevelHensaRecordBytes);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 0);
    double m0 = 0, sections = 0;
    // The bytes are copied because a double may not be read through a cast character pointer. The
    // copy takes the machine's own byte order, which has to be low byte first to agree with the
    // file.
    std::memcpy(&m0, bytes.data() + 3 * 76 + 68, 8);
    EXPECT_DOUBLE_EQ(m0, hensa.m0);
    int16_t n = 0;
    std::memcpy(&n, bytes.data() + 76 + 20, 2);
    sections = n;
    EXPECT_EQ(sections, 1);
}

// An observer's sections are held in 16 bits by the accuracy records: 32 767 of them go
// into the record as they are, one more is refused naming the observer before the m0
// question and before any file (the records of the run before stay).
TEST_F(LevelAdjustmentTest, AnObserverPastTheRecordsSectionCountIsRefusedNamingTheObserver)
{
    // This run leaves the result and accuracy files that the loop reads. The case of 32767 runs
    // first and replaces them, so the refused case is compared with the files of that larger run.
    ASSERT_FALSE(run(oneJunction()).stopped);
    struct Case {
        int sections;
        bool refused;
    };
    for (const Case c : {Case{32767, false}, Case{32768, true}}) {
        SCOPED_TRACE(c.sections);
        // Routes A -> B of up to 200 sections of 5 mm each, all of observer 観測B, beside
        // the worked network of observer 観測A.
        Net net = oneJunction();
        // 32767 sections make 163 routes of 200 and one of 167; 32768 only lengthens the last one
        // to 168.
        for (int left = c.sections, k = 0; left > 0; ++k) {
            Route r{"S" + std::to_string(k), {}};
            const int n = std::min(left, 200);
            for (int i = 0; i < n; ++i)
                r.secs.push_back({i == 0 ? "A" : "P" + std::to_string(i), "0.010", "0.0050", "0.0050", "", "", "観測B"});
            // In a full route 199 sections climb 0.995 m, so the last one is given 2 - 0.995 =
            // 1.005 m. The route then ends on B and adds no misclosure.
            r.secs.push_back({"B", "", "", ""});
            // The route's last section closes it on B.
            r.secs[static_cast<size_t>(n - 1)].dh1 = r.secs[static_cast<size_t>(n - 1)].dh2 =
                text::writeNumber(2.0 - 0.005 * (n - 1));
            net.routes.push_back(std::move(r));
            left -= n;
        }
        rec = Recorder{};
        const std::string results = text::readBytes(folder() / kLevelResultFile);
        const std::string hensa = text::readBytes(folder() / kLevelHensaFile);
        const RunResult r = run(net);
        if (c.refused) {
            EXPECT_TRUE(r.stopped);
            EXPECT_EQ(rec.boxes, std::vector<std::string>{"エラー|観測B 観測者　観測データ鎖部数 Over Flow  Max= 32767鎖部"});
            EXPECT_TRUE(rec.questions.empty());
            EXPECT_EQ(text::readBytes(folder() / kLevelResultFile), results);
            EXPECT_EQ(text::readBytes(folder() / kLevelHensaFile), hensa);
        } else {
            ASSERT_FALSE(r.stopped) << (rec.boxes.empty() ? "" : rec.boxes[0]);
            const auto read = readLevelHensa(folder());
            ASSERT_EQ(read.observers.size(), 2u);
            EXPECT_EQ(text::trimmed(read.observers[1].observer), "観測B");
            EXPECT_EQ(read.observers[1].sections, 32767);
            // Both runs of each of these sections are equal, so the count of zero differences
            // reaches the same limit as the count of sections.
            EXPECT_EQ(read.observers[1].zero, 32767);
        }
    }
}

// A land-subsidence network: latitudes, rod corrections and a reference date.
Net subsidenceNetwork()
{
    Net net;
    net.known = {{"A", "10.0000", "3530.0"}, {"B", "12.0000", "3531.0"}};
    net.junctions = {{"J", "11.0000", "3530.5"}};
    net.referenceDate = "2020.0401";
    // The section from P1 has no old date, and R3 joins the two known points without touching J.
    // The observation dates all lie before the reference date.
    net.routes = {{"R1",
                   {{"A", "0.600", "0.5000", "0.5004", "0.2", "", "観測A", "2019.0801", "2010.0801", "0.4900"},
                    {"P1", "0.400", "0.5100", "0.5096", "0.1", "3530.2", "観測A", "2019.0801", "", "0.0001"},
                    {"J", "", "", ""}}},
                  {"R2", {{"J", "1.000", "0.9800", "0.9810", "0.3", "", "観測B", "2019.0802", "2010.0802", "0.9700"},
                          {"B", "", "", ""}}},
                  {"R3", {{"A", "2.000", "2.0040", "2.0030", "0.0", "", "観測B", "2019.0803", "2010.0803", "2.0000"},
                          {"B", "", "", ""}}}};
    return net;
}

TEST_F(LevelAdjustmentTest, VariationAgainstOldResults)
{
    // Without the old results: the box, and the run finishes without the variation book.
    auto r = run(subsidenceNetwork(), 3, 1);
    ASSERT_FALSE(r.stopped);
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0], "水準網平均計算|観測の基準日を指定しましたが\n変動比較計算をする旧成果表（Level_Seika_Old.dat）がありません。\n\n変動計算を中止します。");

    // Old results 1 mm lower at J, 0 at P1 (printed without an old height).
    auto old = lines(kLevelResultFile);
    // The old file is made from the new one, so that the two match line for line as the comparison
    // needs. These checks pin the lines changed below: P1, and J at the end of R1. The J line that
    // opens R2 keeps its height.
    ASSERT_EQ(old[5].substr(0, 5), "2, P1");
    ASSERT_EQ(old[7].substr(0, 4), "2, J");
    // The height begins after 14 characters: the mark with comma and blank, ten columns of name,
    // and a comma. Only the part behind them is replaced.
    const auto lowered = [](const std::string& line, double by) {
        const double h = text::Val(line.substr(14));
        return line.substr(0, 14) + text::plainNumber(h - by);
    };
    old[5] = old[5].substr(0, 14) + "0";
    old[7] = lowered(old[7], 0.001);
    writeLines(kLevelOldResultFile, old);
    rec = Recorder{};
    r = run(subsidenceNetwork(), 3, 1);
    ASSERT_FALSE(r.stopped);
    EXPECT_TRUE(rec.boxes.empty());
    const auto& d = r.partD;
    // Counting starts at this title, so lines of part D before it cannot add to the counts.
    const auto title = std::find(d.begin(), d.end(), "                                         地盤沈下調査水準測量成果表 (変動計算簿)");
    ASSERT_NE(title, d.end());
    int ones = 0, bare = 0;
    for (auto it = title; it != d.end(); ++it) {
        // A variation of 1 mm shows as a line ending in three blanks and a 1; the point without an
        // old height is told by the length of its line, 61 characters.
        ones += it->size() > 4 && it->substr(it->size() - 4) == "   1";
        bare += it->find("P1") != std::string::npos && it->size() == 31 + 10 + 9 + 11;
    }
    EXPECT_EQ(ones, 1);
    EXPECT_EQ(bare, 1);
    // For looking at the pages by eye: with ZV_SCREENSHOTS naming a folder, the book is copied
    // there over an earlier copy. The folder must exist, as copy_file does not create it. Without
    // the variable nothing is written here.
    if (const char* dir = std::getenv("ZV_SCREENSHOTS")) {
        level_book::writeCalculationBook(folder(), {&r.partA, &r.partB, &r.partC, &r.partD});
        std::filesystem::copy_file(folder() / level_book::kBookFile, std::filesystem::path(dir) / level_book::kBookFile,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // A point name that does not match stops the run, which then writes neither results
    // nor accuracy records: those of the run before stay byte for byte.
    const std::string results = text::readBytes(folder() / kLevelResultFile);
    const std::string hensa = text::readBytes(folder() / kLevelHensaFile);
    old[7] = "2, X         ,   11.000";
    writeLines(kLevelOldResultFile, old);
    rec = Recorder{};
    // Four decimals instead of three: had this run written its results, the file would differ, so
    // equal bytes show that the name check comes before the writing.
    r = run(subsidenceNetwork(), 4, 1);
    EXPECT_TRUE(r.stopped);
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_THAT_TEXT(rec.boxes[0], "データエラー|変動計算の測点名が対応しない !!  ");
    EXPECT_EQ(text::readBytes(folder() / kLevelResultFile), results);
    EXPECT_EQ(text::readBytes(folder() / kLevelHensaFile), hensa);
}

// Old results that end before the new ones are refused naming the old file's last line and
// the new line left without its counterpart, and the run gives no book.
TEST_F(LevelAdjustmentTest, OldResultsCutShortAreRefusedNamingTheLine)
{
    ASSERT_FALSE(run(subsidenceNetwork(), 3, 1).stopped);
    auto old = lines(kLevelResultFile);
    ASSERT_GT(old.size(), 7u);
    // Six lines remain, ending with P1, so the seventh new line, a section length, has nothing to
    // be compared with. A wrong name gives a box; this case comes through the fault hook instead.
    old.resize(6);
    writeLines(kLevelOldResultFile, old);
    rec = Recorder{};
    const auto r = run(subsidenceNetwork(), 3, 1);
    EXPECT_TRUE(r.stopped);
    EXPECT_TRUE(r.partD.empty());
    ASSERT_EQ(rec.faultTexts.size(), 1u);
    EXPECT_EQ(rec.faultTexts[0], "Level_Seika_Old.dat の 6 行目を読めません。（新成果表 Level_Seika_New.dat の 7 行目に対応する行の前でファイルが終わっています）");
}

// ---- The solver against an independent QR solution of the weighted observation equations.

struct Synthetic {
    // One row per route and one column per junction: P holds the weights, l the misclosures and A
    // the coefficients, so that the residuals are v = A x + l with x the corrections to the
    // assumed heights.
    Eigen::VectorXd P, l;
    Eigen::MatrixXd A;
    Eigen::VectorXd trueCorrection;
};

// Makes a network whose answer is known beforehand. At least one known point is needed, and each
// junction gets a route even when routeCount is smaller. A seed repeats its network with the same
// standard library; another library may draw other numbers, so the tests must not rest on
// particular values.
Synthetic syntheticNetwork(unsigned seed, int knownCount, int junctionCount, int routeCount, double noise)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> height(5, 200), length(0.5, 8), offset(-0.3, 0.3);
    std::normal_distribution<double> err(0, noise);
    const int points = knownCount + junctionCount;
    std::vector<double> H(static_cast<size_t>(points));
    for (auto& h : H)
        h = height(gen);
    Synthetic s;
    s.trueCorrection = Eigen::VectorXd(junctionCount);
    std::vector<double> assumed(H);
    for (int j = 0; j < junctionCount; ++j) {
        const double o = offset(gen);
        // The junction is assumed o too high, or too low when o is negative, so the adjustment has
        // to find -o.
        assumed[static_cast<size_t>(knownCount + j)] += o;
        s.trueCorrection(j) = -o;
    }
    // These ties make the network solvable: each junction has a row in which it alone appears, so
    // the columns of A are independent whatever the random routes add.
    std::vector<std::pair<int, int>> ends;
    // Every junction tied to a known point, then random routes.
    for (int j = 0; j < junctionCount; ++j)
        ends.push_back({j % knownCount, knownCount + j});
    std::uniform_int_distribution<int> pick(0, points - 1);
    // A route between two known points, or from a point to itself, would give a row of zeros in A
    // and say nothing about the heights, so such a draw is repeated.
    while (static_cast<int>(ends.size()) < routeCount) {
        const int a = pick(gen), b = pick(gen);
        if (a != b && (a >= knownCount || b >= knownCount))
            ends.push_back({a, b});
    }
    const int n = static_cast<int>(ends.size());
    s.P = Eigen::VectorXd(n);
    s.l = Eigen::VectorXd(n);
    s.A = Eigen::MatrixXd::Zero(n, junctionCount);
    for (int i = 0; i < n; ++i) {
        const auto [a, b] = ends[static_cast<size_t>(i)];
        const double S = length(gen);
        // The noise grows with the square root of the length, and the weight 1 / S matches that,
        // so m0 estimates the noise of one km: 0.002 m should give about 2 mm.
        const double observed = H[static_cast<size_t>(b)] - H[static_cast<size_t>(a)] + err(gen) * std::sqrt(S);
        s.P(i) = 1 / S;
        // Assumed less observed difference. A junction assumed 0.1 m too high at the end of an
        // error-free route from a known point gives l = 0.1; with the coefficient 1, the
        // correction -0.1 brings the residual to 0.
        s.l(i) = assumed[static_cast<size_t>(b)] - assumed[static_cast<size_t>(a)] - observed;
        if (a >= knownCount)
            s.A(i, a - knownCount) = -1;
        if (b >= knownCount)
            s.A(i, b - knownCount) = 1;
    }
    return s;
}

// Each row is multiplied by the root of its weight, so that the plain sum of squares is pvv, and l
// changes its sign on the way to the right-hand side. The QR works on the weighted matrix itself
// and forms no normal equations.
Eigen::VectorXd qrReference(const Synthetic& s)
{
    const Eigen::VectorXd w = s.P.cwiseSqrt();
    const Eigen::MatrixXd WA = w.asDiagonal() * s.A;
    const Eigen::VectorXd Wl = -(w.asDiagonal() * s.l);
    return WA.colPivHouseholderQr().solve(Wl);
}

TEST(LevelJunctionSolver, ErrorFreeNetworksRecoverTheTrueHeights)
{
    // Without noise the residuals vanish, so beyond rounding a difference or an m0 can only come
    // from the solver. The limits are 1e-10 m for a height and 1e-6 mm for m0.
    for (unsigned seed = 1; seed <= 5; ++seed) {
        const auto s = syntheticNetwork(seed, 3, 12, 40, 0.0);
        const auto sol = solveJunctions(s.P, s.l, s.A);
        EXPECT_LT((sol.x - s.trueCorrection).cwiseAbs().maxCoeff(), 1e-10) << seed;
        EXPECT_LT(sol.m0, 1e-6) << seed;
    }
}

TEST(LevelJunctionSolver, NoisyNetworksMatchTheQrSolution)
{
    for (unsigned seed = 11; seed <= 15; ++seed) {
        const auto s = syntheticNetwork(seed, 4, 30, 90, 0.002);
        const auto sol = solveJunctions(s.P, s.l, s.A);
        const Eigen::VectorXd ref = qrReference(s);
        EXPECT_LT((sol.x - ref).cwiseAbs().maxCoeff(), 1e-10) << seed;
        // Residuals and pvv are formed from the reference solution, not from the solver's own
        // residuals, so its sums are tested as well. The divisor is 90 - 30 = 60, and the factor
        // 1000 turns m into mm.
        const Eigen::VectorXd v = s.A * ref + s.l;
        const double pvv = (s.P.array() * v.array().square()).sum();
        EXPECT_NEAR(sol.pvv, pvv, 1e-12);
        EXPECT_NEAR(sol.m0, std::sqrt(pvv / (s.l.size() - s.A.cols())) * 1000, 1e-8);
        EXPECT_GT(sol.m0, 0.5);
    }
}

TEST(LevelJunctionSolver, KnownPointsOnlyAndSquareNetworks)
{
    // No junction: v = l and m0 = sqrt(sum P l^2 / n).
    Eigen::VectorXd P(2), l(2);
    P << 1, 0.5;
    l << 0.003, -0.004;
    // A matrix of two rows and no columns is allowed and leaves nothing to solve. pvv = 1 x 9e-6 +
    // 0.5 x 16e-6 = 17e-6, which over two routes gives about 2.92 mm.
    const auto none = solveJunctions(P, l, Eigen::MatrixXd::Zero(2, 0));
    EXPECT_EQ(none.x.size(), 0);
    EXPECT_EQ(none.v, l);
    EXPECT_NEAR(none.m0, std::sqrt((9e-6 + 8e-6) / 2) * 1000, 1e-12);
    // As many routes as junctions: m0 = 0.
    Eigen::MatrixXd A(1, 1);
    A << 1;
    // One route less one junction leaves 0, which cannot be a divisor, so m0 is given as 0. The
    // correction -0.003 cancels the misclosure exactly.
    const auto square = solveJunctions(P.head(1), l.head(1), A);
    EXPECT_EQ(square.m0, 0);
    EXPECT_NEAR(square.x(0), -0.003, 1e-15);
    // A junction tied to nothing cannot be solved.
    Eigen::MatrixXd B = Eigen::MatrixXd::Zero(2, 2);
    // Both routes touch the first junction only. The second column stays zero, so no height
    // follows for that junction and the solver has to raise an error instead of returning numbers.
    B(0, 0) = 1;
    B(1, 0) = -1;
    EXPECT_THROW(solveJunctions(P, l, B), text::RuntimeError);
}

// ---- The data check ------------------------------------------------------------------

TEST_F(LevelAdjustmentTest, DataCheckSummarisesEveryRoute)
{
    writeLines(kLevelDataFile, dataLines(oneJunction()));
    const auto r = bas_Level_DataCheck::CheckData(folder());
    EXPECT_EQ(r.outcome, 0);
    EXPECT_EQ(r.workName, "試験網");
    EXPECT_EQ(r.lines, (std::vector<std::string>{"", " 試験網", "", " R1     路線 チェック終了", " R2     路線 チェック終了", "",
                                                 " 観測データのチェックが正常終了しました。", ""}));
    // A summary record has the route, its two ends, the length and the height difference first. A
    // number below one is written as .98, without a leading zero, and must read back as 0.98.
    EXPECT_EQ(lines(kLevelSummaryFile),
              (std::vector<std::string>{"\"R1    \",\"A         \",\"J         \",1,1.01,0,0,0",
                                        "\"R2    \",\"J         \",\"B         \",1,.98,0,0,0"}));
    const auto back = readLevelSummary(folder());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_DOUBLE_EQ(back[1].heightDifference, 0.98);
}

TEST_F(LevelAdjustmentTest, DataCheckListsMisnamedPointsAndSummarisesNoLaterRoute)
{
    Net net = oneJunction();
    net.routes[0].secs[1].name = "JX";
    writeLines(kLevelDataFile, dataLines(net));
    const auto r = bas_Level_DataCheck::CheckData(folder());
    EXPECT_EQ(r.outcome, 1);
    EXPECT_TRUE(contains(r.lines, "  R1             JX"));
    EXPECT_FALSE(contains(r.lines, " R2     路線 チェック終了"));
    EXPECT_TRUE(contains(r.lines, " 観測データを再チェックしてください。"));
    // Neither the faulty R1 nor the sound R2 behind it may leave a record.
    EXPECT_TRUE(lines(kLevelSummaryFile).empty());
}

// Faults of the data that a reader cannot see from one line: each is named in the check's
// data-error list (the routes checked before it keep their lines) and stops the
// adjustment with the same list instead of a run-time error.
TEST_F(LevelAdjustmentTest, EmptyRoutesAndRepeatedJunctionsAreNamedDataErrors)
{
    const std::vector<std::string> unfinished = {"", "下記の路線は、終点までの観測データがありません。", ""};
    const std::vector<std::string> repeated = {"", "下記の交点は、交点データに重複しています。", ""};
    struct Case {
        const char* name;
        std::function<void(Net&)> change;
        std::vector<std::string> checked;             // routes the check passed
        std::vector<std::string> heading, listed;
    };
    // E1 stands before R2, so R2 is not reported as checked, while E9 comes last and both routes
    // pass. S1 has a section but no entry with an empty distance, hence no end point. The repeated
    // junction is found before any route is checked.
    const std::vector<Case> cases = {
        {"a route without sections between two",
         [](Net& n) { n.routes.insert(n.routes.begin() + 1, Route{"E1", {}}); },
         {" R1     路線 チェック終了"}, unfinished, {"  路線名", "  E1    "}},
        {"the last route without sections", [](Net& n) { n.routes.push_back(Route{"E9", {}}); },
         {" R1     路線 チェック終了", " R2     路線 チェック終了"}, unfinished, {"  路線名", "  E9    "}},
        {"a route with its start line only",
         [](Net& n) { n.routes.insert(n.routes.begin(), Route{"S1", {{"A", "1.000", "0.5000", "0.5000"}}}); },
         {}, unfinished, {"  路線名", "  S1    "}},
        {"a junction given twice", [](Net& n) { n.junctions.push_back({"J", "11.5000", ""}); }, {}, repeated,
         {"  交点名", "  J"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Net net = oneJunction();
        c.change(net);
        writeLines(kLevelDataFile, dataLines(net));
        const auto check = bas_Level_DataCheck::CheckData(folder());
        EXPECT_FALSE(check.fault) << (check.fault ? check.fault->description() : "");
        EXPECT_EQ(check.outcome, 1);
        // Built in the order in which the check prints: work name, routes passed, the error list
        // with its heading, the names at fault, and the request to check again.
        std::vector<std::string> expected = {"", " 試験網", ""};
        expected.insert(expected.end(), c.checked.begin(), c.checked.end());
        expected.insert(expected.end(), {"", "        **  データエラーリスト  **"});
        expected.insert(expected.end(), c.heading.begin(), c.heading.end());
        expected.insert(expected.end(), c.listed.begin(), c.listed.end());
        expected.insert(expected.end(), {"", " 観測データを再チェックしてください。", ""});
        EXPECT_EQ(check.lines, expected);
        // One summary record per route passed, so records written before the fault was met stay in
        // the file.
        EXPECT_EQ(readLevelSummary(folder()).size(), c.checked.size());

        rec = Recorder{};
        const auto r = run(net);
        EXPECT_TRUE(r.stopped);
        EXPECT_TRUE(rec.faults.empty());
        ASSERT_EQ(rec.boxes.size(), 1u);
        EXPECT_EQ(rec.boxes[0], "水準網 データエラー|「計算過程表示」を参照してください。");
        EXPECT_TRUE(contains(r.list, c.listed.back()));
        EXPECT_TRUE(rec.questions.empty());
    }
}

TEST_F(LevelAdjustmentTest, DataCheckCarriesOldHeightDifferencesToTheReferenceDate)
{
    Net net = oneJunction();
    net.known[0][2] = "3530.0";
    net.referenceDate = "2020.0101";
    // Old 1.0000 on 2010.0101, now 1.0100 on 2015.0101 (plus 0.5 mm rod): carried forward
    // over the 1826 days to the reference date in proportion to the 1826 days before.
    net.routes[0].secs[0] = {"A", "1.000", "1.0100", "1.0100", "0.5", "", "観測A", "2015.0101", "2010.0101", "1.0000"};
    // Without an old date the last field is taken as the variation itself: 0.0020 goes over
    // unchanged and is not scaled by days.
    net.routes[1].secs[0] = {"J", "1.000", "0.9800", "0.9800", "", "", "観測A", "2015.0101", "", "0.0020"};
    writeLines(kLevelDataFile, dataLines(net));
    const auto r = bas_Level_DataCheck::CheckData(folder());
    ASSERT_EQ(r.outcome, 0) << (r.fault ? r.fault->description() : "");
    const auto s = readLevelSummary(folder());
    ASSERT_EQ(s.size(), 2u);
    // The rod's 0.5 mm enters as 0.0005 m, so the change is 1.0105 - 1.0000 = 0.0105 m. Both spans
    // are 1826 days, five years with one leap day each, so the factor is 1.
    EXPECT_NEAR(s[0].variation, (0.0005 + 1.01 - 1.0) * 1826 / 1826, 1e-12);
    EXPECT_NEAR(s[1].variation, 0.002, 1e-15);
    EXPECT_NEAR(s[0].rodCorrection, 0.0005, 1e-15);
}

}  // namespace
}  // namespace zv::control::level_adjustment
