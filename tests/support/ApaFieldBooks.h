#pragma once
// Raw field books of the APA standard format, as the field-book import copies them into a
// site: every station one set, its sightings read on face right in order, then on face
// left in reverse order. And the small network a control-point survey converts from them:
// the known points K1 and K2 500 m apart and the new point P, 500 m from both, each point
// observing the others it sees.
#include <cstdio>
#include <string>
#include <vector>

namespace zv::testing_support {

struct ApaSighting {
    std::string target;
    std::string right, left;   // horizontal circle readings, packed d.mmss
    std::string distance = "500.000";
    std::string zenithRight = "90.0000", zenithLeft = "270.0000";
    std::string targetHeight = "1.500";
};

struct ApaStation {
    std::string name;
    std::vector<ApaSighting> sightings;
    std::string instrumentHeight = "1.500";
};

inline std::string apaFieldBook(const std::vector<ApaStation>& stations)
{
    std::string book = "A,header\r\nB,x,GF-300,12345,YAMADA,2026.04.01\r\nC,1,2,15.5,1013,12,1\r\n";
    for (const ApaStation& st : stations) {
        // The count field: one set in its first column, the directions in columns 5 to 7.
        char count[16];
        std::snprintf(count, sizeof count, "1   %03zu", st.sightings.size());
        book += "D," + st.name + ",," + st.instrumentHeight + ",0," + count + ",09:00,10:00,\r\nE,0,\r\n";
        const auto line = [&](const ApaSighting& s, const char* face, const std::string& h, const std::string& v) {
            book += "F," + s.target + ",," + s.targetHeight + "," + face + "," + h + "," + v + "," + s.distance + "," +
                    s.distance + ",x\r\n";
        };
        for (const ApaSighting& s : st.sightings)
            line(s, "r1", s.right, s.zenithRight);
        for (auto s = st.sightings.rbegin(); s != st.sightings.rend(); ++s)
            line(*s, "l1", s->left, s->zenithLeft);
    }
    return book + "Z\r\n";
}

// The main observation of the network: K1 and K2 sight P, P sights K1 and K2 60° apart.
inline std::string triangleMainBook()
{
    return apaFieldBook({{"K1", {{"P", "0.0000", "180.0000"}}},
                         {"P", {{"K1", "0.0000", "180.0000"}, {"K2", "300.0000", "120.0000"}}},
                         {"K2", {{"P", "0.0000", "180.0000"}}}});
}

// A check survey that observes P again, a few seconds and millimetres off.
inline std::string triangleCheckBook()
{
    return apaFieldBook(
        {{"P", {{"K1", "0.0000", "180.0002"}, {"K2", "300.0003", "120.0001", "500.004"}}}});
}

}  // namespace zv::testing_support
