// Geodimeter 600 field books: one "label=value" pair a line. Header labels fill the
// station, label 98 opens its sets, label 5 starts a sighting whose readings follow up
// to label 93; the first other label where a sighting is due ends the station. Read
// row by row: a line without its "=" (but the station end ">"), a number that is empty or
// garbled, a code beyond the integers and a book ending inside a station are refused
// naming the book and its line.
#include "fieldbook/bas_DensiyatyouData.h"
#include "fieldbook/FieldBookReaders.h"
#include "fieldbook/ReaderSupport.h"

#include <string>

namespace zv::fieldbook {

using detail::degrees;
using detail::ix;

namespace {

class GeodimeterReader {
public:
    GeodimeterReader(std::string_view raw, StationObservations& st, const StationDone& done, bool& open,
                     std::string_view fileName)
        : in_(raw, fileName, ">"), st_(st), done_(done), open_(open)
    {
    }

    // A line handed back is dispatched again by the label and value it left.
    void run()
    {
        detail::recordLoop<std::string>([this] { return in_.atEnd(); }, [this] { return readLine(); },
                                        [this](const std::string& line) -> std::optional<std::string> {
                                            if (header())
                                                return line;
                                            return std::nullopt;
                                        });
    }

private:
    std::string readLine() { return in_.next("測点の観測"); }

    void timeInto(std::string& field) const { detail::geodimeterTime(in_.value(), field); }

    // The label in hand as a header record; true when the set loop ended with a label
    // that is to be dispatched in its turn.
    bool header()
    {
        auto& st = st_;
        const std::string& v = in_.value();
        switch (in_.label()) {
        case 99: st.InstrumentName = fixed10("GDM608DR"); break;
        case 55: st.InstrumentNumber = fixed10(v); break;
        case 53: st.Observer = fixed10(v); break;
        case 51: st.setDate(fixed10(detail::geodimeterDate(v)), in_.fileName(), in_.line()); break;
        case 94: {
            static const char* const names[] = {"晴れ", "曇り", "雨", "雪"};
            for (int i = 1; i <= 4; ++i)
                if (v == std::to_string(i))
                    st.Weather = fixed10(names[i - 1]);
            break;
        }
        case 95: {
            for (int i = 1; i <= 5; ++i)
                if (v == std::to_string(i))
                    st.Wind = fixed10(detail::windName(i));
            break;
        }
        case 56: st.Temperature = fixed10(v); break;
        case 74: st.Pressure = fixed10(detail::geodimeterPressure(in_)); break;
        case 30: st.MeteoCorrection = fixed10(v); break;
        case 96: st.PressureUnit = in_.wholeNumber(v, "気圧の単位"); break;
        case 2: st.StationName = v; break;
        case 3: st.InstrumentHeight = in_.number(); break;
        case 97: st.Eccentricity = fixed10(v == "0" ? "B=P=C" : "(B=P)≠C"); break;
        case 91:
            st.SetCount = in_.wholeNumber(columns(v, 1, 1), "セット数");
            st.DirectionCount = in_.wholeNumber(columns(v, 5, 7), "方向数");
            break;
        case 52:
            timeInto(st.StartTime);
            readLine();
            timeInto(st.EndTime);
            if (in_.label() == 98)
                return setLoop();
            break;
        case 98: return setLoop();
        default: break;
        }
        return false;
    }

    struct Sighting {
        std::string face;
        double horizontal = 0, vertical = 0;
        std::array<double, 4> distances{};
    };

    // The readings of a sighting; target height, face code and angles keep the values of
    // the sighting before when this one lacks them.
    Sighting sighting()
    {
        const auto block = bas_DensiyatyouData::readLabelBlock(in_);
        if (block.targetHeight)
            targetHeight_ = *block.targetHeight;
        if (block.faceSet)
            face_ = columns(*block.faceSet, 1, 2);
        if (block.horizontal)
            horizontal_ = degrees(*block.horizontal);
        if (block.vertical)
            vertical_ = degrees(*block.vertical);
        return {face_, horizontal_, vertical_, block.distances};
    }

    void startSets()
    {
        st_.RemeasureFlag = in_.wholeNumber(in_.value(), "再測の印");
        if (st_.RemeasureFlag == 0)
            ClearStationMarks(st_);
        open_ = true;
    }

    void complete()
    {
        done_(st_);
        open_ = false;
    }

    // Face-l distances taken from a sighting only where none are there yet.
    void fillDistances(size_t x, const Sighting& s)
    {
        for (size_t k = 1; k <= 2; ++k)
            if (st_.DistL[k][x] < 0.0001 && s.distances[k - 1] > 0.0001)
                st_.DistL[k][x] = s.distances[k - 1];
    }

    bool setLoop()
    {
        auto& st = st_;
        startSets();
        if (st.DirectionCount < 1 || st.DirectionCount > kMaxDirections)
            throw in_.error("（方向の数が多すぎます）");
        const int dc = st.DirectionCount;
        for (;;) {
            bool restart = false;
            for (int d = 1; d <= dc; ++d) {
                const std::string line = readLine();
                if (line == ">") {
                    complete();
                    return true;
                }
                if (in_.label() == 98) {
                    startSets();
                    restart = true;
                    break;
                }
                if (in_.label() != 5) {
                    complete();
                    return true;
                }
                const size_t x = ix(d);
                st.SightName[x] = in_.value();
                const Sighting s = sighting();
                const bool remeasure = st.RemeasureFlag == 1;
                if (s.face == "r1") {
                    st.TargetHeight[x] = targetHeight_;
                    if (remeasure) {
                        st.RemeasureMark[1] = "*";
                        detail::keepFirstSetOne(st, d, true);
                    }
                    st.HzR[1][x] = s.horizontal;
                    st.VzR[1][x] = s.vertical;
                    st.DistR[1][x] = s.distances[0];
                    st.DistR[2][x] = s.distances[1];
                    st.DistL[1][x] = s.distances[2];
                    st.DistL[2][x] = s.distances[3];
                } else if (s.face == "l2") {
                    if (remeasure) {
                        st.RemeasureMark[2] = "*";
                        st.HzR[5][x] = st.HzR[2][x];
                        st.HzL[5][x] = st.HzL[2][x];
                    }
                    st.HzL[2][x] = s.horizontal;
                    fillDistances(x, s);
                } else if (s.face == "r3") {
                    if (remeasure) {
                        st.RemeasureMark[3] = "*";
                        st.HzR[6][x] = st.HzR[3][x];
                        st.HzL[6][x] = st.HzL[3][x];
                    }
                    st.HzR[3][x] = s.horizontal;
                } else {
                    throw in_.error("（記録の並びが合っていません）");
                }
            }
            if (restart)
                continue;
            for (int d = dc; d >= 1; --d) {
                readLine();
                // Another label leaves the sets with the station still open.
                if (in_.label() != 5)
                    return true;
                const size_t x = ix(d);
                st.SightName[x] = in_.value();
                const Sighting s = sighting();
                if (s.face == "l1") {
                    st.HzL[1][x] = s.horizontal;
                    st.VzL[1][x] = s.vertical;
                    fillDistances(x, s);
                } else if (s.face == "r2") {
                    st.HzR[2][x] = s.horizontal;
                    fillDistances(x, s);
                } else if (s.face == "l3") {
                    st.HzL[3][x] = s.horizontal;
                } else {
                    throw in_.error("（記録の並びが合っていません）");
                }
            }
        }
    }

    detail::LabelRows in_;
    StationObservations& st_;
    const StationDone& done_;
    bool& open_;
    double targetHeight_ = 0, horizontal_ = 0, vertical_ = 0;
    std::string face_;
};

}  // namespace

void readGeodimeterRecords(std::string_view raw, StationObservations& st, const StationDone& done, bool& open,
                           std::string_view fileName)
{
    GeodimeterReader(raw, st, done, open, fileName).run();
}

}  // namespace zv::fieldbook
