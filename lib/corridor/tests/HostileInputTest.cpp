// What the route and river programs share, against damaged files: the route names and the
// sounding sections as the section graphics step through them. Each reader reads what is
// there or raises RuntimeError, and never crashes, hangs or writes.
#include "corridor/bas_RD_RosenMei.h"
#include "corridor/SectionGraphicsData.h"
#include "HostileFiles.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::corridor {
namespace {

using zv::testing_support::expectTextReadersSound;
using zv::testing_support::TempFolder;
using zv::testing_support::TextReaderRow;

TEST(CorridorHostileInputTest, EveryReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    // The reset comes before GenbaFolder is set, so that it cannot undo the setting.
    site::resetState();
    // The name readers find their files through this text, which ends in a slash; the sounding
    // reader below gets the folder as a path.
    site::gs().GenbaFolder = folder.path().string() + "/";
    const std::filesystem::path f = folder.path();
    const std::string nameLine = text::toCp932("\"第一路線\"\r\n");
    const std::string head = text::toCp932("\"一級河川\",3,\"区間\"\r\n1,2,3\r\n");
    // Each row pairs a file name and its sound CP932 content with a reader that returns what it
    // read as text. Argument 1 reads the route file and 2 the river file.
    const std::vector<TextReaderRow> readers = {
        {"RD_RosenMei.sav", nameLine, [] { return bas_RD_RosenMei::ReadRouteName(1); }, false, true},
        {"K_RosenMei.sav", nameLine, [] { return bas_RD_RosenMei::ReadRouteName(2); }, false, true},
        {"RivsectionKekka.sav", head, [] { return bas_RD_RosenMei::ReadSectionRouteName(2); }, false, true},
        {"RoadsectionKekka.sav", head, [] { return bas_RD_RosenMei::ReadSectionRouteName(1); }, false, true},
        {"K_JyudanKekka.sav", head, [] { return bas_RD_RosenMei::ReadProfileRouteName(2); }, false, true},
        {"RoadprofileKekka.sav", head, [] { return bas_RD_RosenMei::ReadProfileRouteName(1); }, false, true},
        // The sounding sections as the section graphics step through them.
        {section_graphics::kSoundingResultFile,
         text::toCp932("一級河川\r\nNo.0        ,        ,1,,,2026.04.01\r\n12,  -1.000,  10.000\r\n16,   0.500,   9.800\r\n"
                       " 0,   3.000,   8.250\r\n16,   5.500,   9.800\r\n52,   6.000,   9.500\r\n99,         ,\r\n"
                       "No.0        ,        ,2,,,2026.04.02\r\n 1,   0.000,  11.000\r\n 0,   2.000,   9.000\r\n"
                       "99,         ,\r\n,,,,,,,,,** END **\r\n"),
         [f] {
             namespace sg = section_graphics;
             std::string summary;
             int seq = 0;
             // The sample holds two soundings of No.0, so three turns cover both and one further
             // search. The fixed limit also ends the loop if damage keeps the sequence number from
             // advancing.
             for (int shown = 0; shown < 3; ++shown) {
                 // The station is looked up again on each turn and stays the same; only seq moves
                 // the search on, from 0 to the number of the last table found.
                 const sg::StationHit hit = sg::findStation(f, sg::kSounding, sg::firstStation(f, sg::kSounding), seq);
                 if (!hit.found)
                     break;
                 seq = hit.tables.seq;
                 // The lowest bed and the water lines are worked out here too, so damaged values
                 // go through those calculations and not only through the parser.
                 summary += ";" + hit.tables.station + "/" + std::to_string(seq) + "/" + std::to_string(hit.tables.count()) +
                            "/" + text::writeNumber(hit.tables.lowestBed) + "/" +
                            std::to_string(sg::waterLines(hit.tables).size());
             }
             return summary;
         },
         false, true},
    };
    expectTextReadersSound(f, readers);
}

}  // namespace
}  // namespace zv::corridor
