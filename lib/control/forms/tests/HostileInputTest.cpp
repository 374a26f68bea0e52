// The network diagram's loading on damaged site files: it reads what is there or raises
// RuntimeError, never crashes, hangs or writes.
#include "control/forms/bas_TrvNet_toDXF.h"
#include "HostileFiles.h"
#include "NetworkDiagramFixture.h"
#include "text/Cp932.h"
#include "text/Files.h"

#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

using namespace zv::testing_support;

class HostileNetworkFiles : public testing::NetworkSiteTest {
protected:
    std::string summary() const
    {
        const auto n = bas_TrvNet_toDXF::readNetwork(site());
        std::string s;
        for (const auto& p : n.points)
            s += p.name + p.kind + "|";
        for (const auto& l : n.lines)
            s += l.from + ">" + l.to + l.fromKnown + l.toKnown + ";";
        return s;
    }
};

TEST_F(HostileNetworkFiles, KnownPointDataFile)
{
    writeSights({{"A", 0, 0, "P"}, {"P", 10, 0, "A"}});
    std::string good;
    for (const char* line : {"** 既知点データ **", "北町", "", "座標系,=, 9,", "平均縮尺係数,=,.9999,", "No,点名,", "",
                             "1,A,0,0,10,35,", "2,B,10,10,10,35,"})
        good += text::toCp932(line) + "\r\n";
    expectTextReaderSound(site() / "T_KititenData.dat", good, [&] { return summary(); });
    expectRowsRefusedNamingTheLine(site() / "T_KititenData.dat", good, [&] { return summary(); });
}

TEST_F(HostileNetworkFiles, ReducedObservationFile)
{
    writeKnownPoints({{"A", 0, 0}});
    writeSights({{"A", 0, 0, "P"}, {"P", 10, 0, "A"}, {"P", 10, 0, "Q"}});
    const std::string good = text::readBytes(site() / "T_Ho_Kek.sav");
    // Fixed-length binary records: no rows or items, so no row damage; a record cut short
    // is refused by the record reader's own table.
    for (const auto& c : hostileCases(good)) {
        SCOPED_TRACE(c.name);
        expectReadsOrRaises(site() / "T_Ho_Kek.sav", c, [&] { return summary(); });
    }
}

}  // namespace
}  // namespace zv::control::forms
