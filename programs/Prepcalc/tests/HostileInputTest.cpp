// The report counters file against damaged files: the reader reads what is there or
// raises RuntimeError, never crashes, hangs or writes, and refuses a damaged row naming
// the file and line.
#include "Bas_Z_Prepcalc.h"
#include "HostileFiles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::prepcalc {
namespace {

using zv::testing_support::expectTextReaderSound;
using zv::testing_support::TempFolder;

TEST(PrepcalcHostileInputTest, ReportCountersReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    std::string good;
    for (int k = 1; k <= KindCount; ++k)
        good += std::to_string(k) + "," + std::to_string(k % 10) + "\r\n";
    const auto read = [&] {
        const auto counters = Bas_Z_Prepcalc::readCounters(folder.path());
        std::string summary;
        for (int k = 1; k <= KindCount; ++k)
            summary += std::to_string(counters[k].first) + "," + std::to_string(counters[k].second) + ";";
        return summary;
    };
    expectTextReaderSound(folder / Bas_Z_Prepcalc::SavFileName, good, read, true);
    testing_support::expectRowsRefusedNamingTheLine(folder / Bas_Z_Prepcalc::SavFileName, good, read);
}

}  // namespace
}  // namespace zv::prepcalc
