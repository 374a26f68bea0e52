// The discharge file's writer: rows added, the whole rewrite of every station with its end
// line, and that rewrite under a full disk, a kill and a folder that may not be written.
#include "FaultInjection.h"
#include "hydraulics/VarflowcalcQFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace zv::hydraulics {
namespace {

using testing_support::fileBytes;
using testing_support::TempFolder;
namespace qf = VarflowcalcQFile;

// Stations No.0, No.1 and so on, 20 m apart, with one discharge and a roughness of 0.03, so a
// block of rows can be recognised by its discharge.
std::vector<qf::Row> dischargeRows(int count, double Q)
{
    std::vector<qf::Row> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({"No." + std::to_string(i), 20.0 * i, Q, 0.03});
    return rows;
}

const std::string kDischargeBanner = std::string(11, ' ') + "※※  不等流 流量データ作成  ※※       [ Varflowcalc_Q.dat ]";

TEST(VarflowcalcQWriter, RowsAddedThenAWholeRewriteWithItsEndLine)
{
    TempFolder site;
    qf::Writer first(site.path(), "一回目");
    // Single rows and blocks share one running number: this row is 1 and the two added next are 2
    // and 3, although the station No.0 occurs twice. The end line takes the following number, 4.
    first.row("No.0", 0, 10, 0.035);
    first.addRows(dischargeRows(2, 11));
    EXPECT_EQ(first.rows(), 3);
    first.end();
    EXPECT_EQ(text::readLines(site / qf::kFileName),
              (std::vector<std::string>{kDischargeBanner, "作業名 ： 一回目", "    0, 測点         追加距離      流 量   粗度係数",
                                        "    1, No.0      ,     0.000,    10.000,     0.035,",
                                        "    2, No.0      ,     0.000,    11.000,     0.030,",
                                        "    3, No.1      ,    20.000,    11.000,     0.030,",
                                        "    4,,,,,,,** DATA END **,"}));

    qf::Writer all(site.path(), "二回目");
    // Replaces the earlier file as a whole, including its work name, and numbers the rows from 1
    // again.
    all.replace(dischargeRows(2000, 5));
    all.end();   // the rewrite holds its end line already
    const auto lines = text::readLines(site / qf::kFileName);
    // Three heading lines, 2000 rows and a single end line; a second one from end() would make the
    // count 2005.
    ASSERT_EQ(lines.size(), 3u + 2000 + 1);
    EXPECT_EQ(lines[1], "作業名 ： 二回目");
    EXPECT_EQ(lines[3], "    1, No.0      ,     0.000,     5.000,     0.030,");
    // The last station lies at 1999 × 20 = 39980 m. The reader's count of 2000 below leaves out
    // the end line, although that line carries the number 2001.
    EXPECT_EQ(lines[2002], " 2000, No.1999   , 39980.000,     5.000,     0.030,");
    EXPECT_EQ(lines[2003], " 2001,,,,,,,** DATA END **,");
    qf::Reader back(site.path());
    EXPECT_EQ(back.countRows(), 2000);

    // No station: the end line alone, as when the window closes before any row.
    qf::Writer none(site.path(), "三回目");
    // With no rows the banner, work name and column heading are left out too, and the end line has
    // the number 0.
    none.replace({});
    EXPECT_EQ(text::readLines(site / qf::kFileName), std::vector<std::string>{"    0,,,,,,,** DATA END **,"});
}

TEST(VarflowcalcQWriter, AFailedOrKilledRewriteLeavesTheFormerFile)
{
    TempFolder site;
    const auto file = site / qf::kFileName;
    qf::Writer former(site.path(), "前回");
    former.addRows(dischargeRows(3, 7));
    former.end();
    // The exact bytes of the former file are what each failure below has to leave behind.
    const std::string before = fileBytes(file);
    const std::vector<qf::Row> rows = dischargeRows(2000, 9);

    {
        // The limit leaves room for the former file and 100 bytes more, far less than 2000 rows
        // need, so the rewrite fails part way. The inner block confines the limit object to this
        // one case.
        testing_support::FileSizeLimit full(before.size() + 100);
        qf::Writer all(site.path(), "今回");
        EXPECT_EQ(testing_support::errorNumberOf([&] { all.replace(rows); }), text::err::DiskFull);
    }
    EXPECT_EQ(fileBytes(file), before);

    // Without write permission on the folder no new file can be created in it, so the rewrite must
    // fail with the file-access error rather than DiskFull.
    std::filesystem::permissions(site.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const int number =
        testing_support::errorNumberBoundByModes([&] { qf::Writer(site.path(), "今回").replace(rows); });
    // Put back at once, because the trials below write into the same folder.
    std::filesystem::permissions(site.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(number, text::err::PathFileAccess);
    EXPECT_EQ(fileBytes(file), before);

    const auto rewrite = [&] { qf::Writer(site.path(), "今回").replace(rows); };
    // The timed run is also the reference: it gives the longest delay for the kills and leaves the
    // finished file, whose bytes are taken next.
    const auto whole = testing_support::durationOf(rewrite);
    const std::string complete = fileBytes(file);
    // A fixed seed, so the generator gives the same sequence on each run.
    std::mt19937 random(29);
    for (int trial = 0; trial < 8; ++trial) {
        // Each trial starts from the former file again; otherwise a rewrite completed in one trial
        // would hide what the next kill leaves.
        testing_support::putBytes(file, before);
        testing_support::killedPartWay(
            rewrite, std::chrono::microseconds(std::uniform_int_distribution<long>(0, whole.count())(random)));
        const std::string now = fileBytes(file);
        // Only two states are allowed, all old or all new. The size in the message helps to tell a
        // cut file from a mixed one.
        EXPECT_TRUE(now == before || now == complete) << "trial " << trial << ": " << now.size() << " bytes";
    }
}

}  // namespace
}  // namespace zv::hydraulics
