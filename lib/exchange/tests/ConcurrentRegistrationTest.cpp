// Two programs registering into one point file at the same moment: a long run (a
// registration, a SIMA import, a transfer from another site) in one process and a single
// point saved in another a few milliseconds later. Whatever the interleaving, the header
// ends at the highest registered point and every record of both is in the file.
#include "exchange/PointTransfer.h"
#include "exchange/SimaFile.h"
#include "FaultInjection.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zv::exchange {
namespace {

namespace fs = std::filesystem;
using testing_support::startChild;
using testing_support::TempFolder;

constexpr int32_t Capacity = 6000;
constexpr int32_t RunFirst = 101;
constexpr int32_t RunCount = 3000;
constexpr int32_t RunLast = RunFirst + RunCount - 1;

site::TrvRecord point(const std::string& name, double x)
{
    site::TrvRecord r;
    r.Name = name;
    r.X = x;
    r.Y = -x;
    r.H = 2.5;
    r.Code = 0;
    return r;
}

int waitFor(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ConcurrentRegistrationTest : public ::testing::Test {
protected:
    TempFolder dir;
    fs::path file() const { return dir / "Trvxyz.sav"; }
    fs::path otherFile() const { return dir / "other" / "Trvxyz.sav"; }
    fs::path simaFile() const { return dir / "import.sim"; }

    void SetUp() override
    {
        // The SIMA file and the other site's points hold the same run of points.
        std::string sima = "A00,\r\n";
        for (int32_t i = 1; i <= RunCount; ++i)
            sima += "A01," + std::to_string(i) + ",R" + std::to_string(i) + "," + std::to_string(i) + ",-" +
                    std::to_string(i) + ",2.5,\r\n";
        sima += "A99,\r\n";
        testing_support::putBytes(simaFile(), sima);
        fs::create_directories(otherFile().parent_path());
        site::initialiseTrvFile(otherFile(), Capacity);
        site::TrvFile other(otherFile(), Capacity);
        std::vector<site::TrvRecord> run;
        for (int32_t i = 1; i <= RunCount; ++i)
            run.push_back(point("R" + std::to_string(i), i));
        site::registerPoints(other, 1, run);
    }

    // The long run of each kind, numbered RunFirst .. RunLast in the point file.
    static std::function<void()> longRun(const std::string& kind, const fs::path& to, const fs::path& sima,
                                         const fs::path& from)
    {
        if (kind == "registration")
            return [to] {
                std::vector<site::TrvRecord> run;
                for (int32_t i = 1; i <= RunCount; ++i)
                    run.push_back(point("R" + std::to_string(i), i));
                site::TrvFile trv(to, Capacity);
                site::registerPoints(trv, RunFirst, run);
            };
        if (kind == "SIMA import")
            return [to, sima] {
                site::TrvFile trv(to, Capacity);
                SimaImport options;
                options.first = 1;
                options.last = RunCount;
                options.start = RunFirst;
                options.pointCount = RunCount;
                importSima(sima, trv, to.parent_path() / "Parcelmaker.dat", options);
            };
        return [to, from] {
            site::TrvFile source(from, Capacity, false);
            site::TrvFile trv(to, Capacity);
            transferPoints(source, 1, RunCount, trv, RunFirst);
        };
    }
};

TEST_F(ConcurrentRegistrationTest, TheLastNumberIsTheHighestPointOfBothProgramsInEveryTrial)
{
    struct Case {
        const char* kind;
        int32_t single;   // the point the other program saves meanwhile
    };
    const Case cases[] = {
        {"registration", 5000}, {"SIMA import", 5000}, {"transfer", 5000},
        {"registration", 50},   {"SIMA import", 50},   {"transfer", 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + ", single point " + std::to_string(c.single));
        const int32_t highest = std::max(c.single, RunLast);
        for (int trial = 0; trial < 20; ++trial) {
            SCOPED_TRACE("trial " + std::to_string(trial));
            site::initialiseTrvFile(file(), Capacity);
            const pid_t child = startChild(longRun(c.kind, file(), simaFile(), otherFile()));
            // Saved from 0 to about 5 ms after the run started, most of them while it runs.
            std::this_thread::sleep_for(std::chrono::microseconds(trial * 250));
            {
                site::TrvFile mine(file(), Capacity);
                site::registerPoints(mine, c.single, {point("S", 7)});
            }
            ASSERT_EQ(waitFor(child), 0);

            site::TrvFile check(file(), Capacity, false);
            ASSERT_EQ(check.lastNo(), highest);
            EXPECT_EQ(check.read(c.single).Name.substr(0, 1), "S");
            EXPECT_EQ(check.read(RunLast).Name.substr(0, 5), "R3000");
            EXPECT_EQ(site::pointsInRange(check, 1, Capacity - 1).count, RunCount + 1);
        }
    }
}

}  // namespace
}  // namespace zv::exchange
