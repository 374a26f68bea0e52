#include "route/AxialinePointNames.h"

#include "route/AxialineResults.h"
#include "text/LegacyText.h"

#include <cmath>

namespace zv::route {

namespace {

// The first `count` characters of a UTF-8 text.
std::string_view firstChars(std::string_view s, int count)
{
    size_t at = 0;
    for (int n = 0; n < count && at < s.size(); ++n) {
        const auto c = static_cast<unsigned char>(s[at]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        at = std::min(s.size(), at + len);
    }
    return s.substr(0, at);
}

bool isMainPoint(int16_t code) { return code > 10; }

}  // namespace

bool namesWidthSide(std::string_view name)
{
    return firstChars(name, 18).find_first_of("RL") != std::string_view::npos;
}

std::vector<CentrelinePoint> centrelinePoints(const std::vector<AxialinePoint>& records)
{
    std::vector<CentrelinePoint> points;
    std::string station, plus, stake, main;
    int nameKind = 0;   // 1 station + plus + stake, 2 main point + stake
    int16_t code = 0;
    for (size_t r = 0; r < records.size(); ++r) {
        const AxialinePoint& rec = records[r];
        const std::string name = text::trimmed(rec.STA);
        bool isPoint = true;
        bool passNext = false;
        switch (rec.Code) {
        case 0:
        case 1:
            code = rec.Code == 0 ? 20 : 21;
            station = name;
            plus.clear();
            stake.clear();
            nameKind = 1;
            break;
        case 2: {
            code = 21;
            const AxialinePoint* before = r > 0 ? &records[r - 1] : nullptr;
            if (before && isMainPoint(before->Code) && std::fabs(before->TD - rec.TD) < 0.0001) {
                isPoint = false;   // the main point before it is the same point
                nameKind = 2;
            } else {
                plus = name;
                if (before && before->Code == 0)
                    station.clear();
                nameKind = 1;
            }
            break;
        }
        case 3:
            code = 22;
            stake = name;
            break;
        case 4:
            code = 21;
            plus = name;
            nameKind = 1;
            break;
        case 5:
            // The BP is the first IP: registered as an IP point.
            code = 20;
            station.clear();
            plus = name;
            nameKind = 1;
            break;
        case 9:
            code = 20;
            main = name;
            plus.clear();
            stake.clear();
            nameKind = 2;
            passNext = true;
            break;
        default:
            if (rec.Code >= 11 && rec.Code <= 19) {
                code = 21;
                main = name;
                plus.clear();
                stake.clear();
                nameKind = 2;
            }
            break;
        }
        if (isPoint) {
            CentrelinePoint p;
            p.record = r;
            p.code = code;
            p.X = rec.X;
            p.Y = rec.Y;
            p.TD = rec.TD;
            if (nameKind == 1) {
                p.name = station + plus + stake;
                // A width stake drops the station prefix ("NO." or "STA") to keep its
                // name short: NO.12 and R5 make 12R5. Without a station part there is
                // no prefix to drop (a width stake at the BP keeps "BP").
                if (!station.empty() && namesWidthSide(p.name))
                    p.name = std::string(p.name).substr(firstChars(p.name, 3).size());
            } else if (nameKind == 2) {
                p.name = main + stake;
            } else {
                p.name = name;
            }
            points.push_back(std::move(p));
        }
        stake.clear();
        if (passNext)
            ++r;
    }
    return points;
}

}  // namespace zv::route
