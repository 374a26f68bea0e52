// Sokkia field books: SDR7 (fixed columns, one record a line) and POWER SET in its SD
// format (comma records with a five-character tag).
#include "fieldbook/FieldBookReaders.h"
#include "fieldbook/ReaderSupport.h"

#include <optional>
#include <string>

namespace zv::fieldbook {

using detail::degrees;
using detail::ix;

namespace {

// ---------------------------------------------------------------------------------
// SDR7

struct SdrObservation {
    std::string name;
    double targetHeight = 0, horizontal = 0, vertical = 0, distance = 0;
};

// The numbers of an observation record, through the shared number reader so that a
// non-finite spelling is refused naming the book and the line. The faces whose slope
// distance is kept need it: a record cut before it (its last item) is refused rather
// than read as distance 0.
SdrObservation ReadSdrObservation(const std::string& line, std::string_view file, size_t lineNumber)
{
    // Each field is its whole number, a blank one 0: "7.8.9" or a quoted "7,5" is a
    // damaged record, never the 7.8 or 0 its leading part would give. The book may leave
    // a number short of its field's last column, but a field reaching over either edge of
    // its columns is refused too (the places count the record's items: code, name,
    // height, then the readings).
    constexpr detail::SdrFields::Field name{12, 19, 1}, height{27, 33, 3}, horizontal{37, 44, 4}, vertical{48, 55, 5},
        distance{59, 66, 6};
    // The book may write a number from its field's first column, so a record may end
    // inside the last field: the fields are checked at their edges, not for a cut.
    const detail::SdrFields f(line, file, lineNumber, {}, {name, height, horizontal, vertical, distance});
    SdrObservation o;
    o.name = f.text(name);
    o.targetHeight = f.numberOr(height, 0);
    // The readings as packed angles: one the angle conversion cannot hold is refused at
    // its line.
    o.horizontal = degrees(f.angle(horizontal, 0.0));
    o.vertical = degrees(f.angle(vertical, 0.0));
    const std::string face = columns(line, 4, 5);
    const bool distanceKept = face == "R1" || face == "L1" || face == "L2" || face == "R2";
    if (distanceKept && text::trimmed(f.text(distance)).empty())
        throw text::badLine(detail::bookName(file), lineNumber, "（観測の斜距離（59～66 桁）がありません）");
    o.distance = f.numberOr(distance, 0);
    return o;
}

std::string markOf(const std::string& line)
{
    const std::string m = columns(line, 9, 9);
    return m.empty() ? std::string(" ") : m;
}

bool blankMark(const std::string& mark) { return text::trimmed(mark).empty(); }

// Stores an observation by its face, in the slots of the observation used or, with a
// mark, in those of the first observation that was repeated.
void storeSdr(StationObservations& st, const std::string& face, int d, bool marked, const SdrObservation& o)
{
    const size_t x = ix(d);
    st.SightName[x] = o.name;
    st.TargetHeight[x] = o.targetHeight;
    if (face == "R1") {
        if (marked) {
            st.HzR[4][x] = o.horizontal;
            st.VzR[2][x] = o.vertical;
            st.DistR[3][x] = o.distance;
        } else {
            st.HzR[1][x] = o.horizontal;
            st.VzR[1][x] = o.vertical;
            st.DistR[1][x] = o.distance;
            st.DistR[3][x] = st.DistR[1][x];
        }
    } else if (face == "L1") {
        if (marked) {
            st.HzL[4][x] = o.horizontal;
            st.VzL[2][x] = o.vertical;
            st.DistR[4][x] = o.distance;
        } else {
            st.HzL[1][x] = o.horizontal;
            st.VzL[1][x] = o.vertical;
            st.DistR[2][x] = o.distance;
            st.DistR[4][x] = st.DistR[2][x];
        }
    } else if (face == "L2") {
        if (marked) {
            st.HzL[5][x] = o.horizontal;
            st.DistL[3][x] = o.distance;
        } else {
            st.HzL[2][x] = o.horizontal;
            st.DistL[1][x] = o.distance;
            st.DistL[3][x] = st.DistL[1][x];
        }
    } else if (face == "R2") {
        if (marked) {
            st.HzR[5][x] = o.horizontal;
            st.DistL[4][x] = o.distance;
        } else {
            st.HzR[2][x] = o.horizontal;
            st.DistL[2][x] = o.distance;
            st.DistL[4][x] = st.DistL[2][x];
        }
    } else if (face == "R3") {
        (marked ? st.HzR[6] : st.HzR[3])[x] = o.horizontal;
    } else if (face == "L3") {
        (marked ? st.HzL[6] : st.HzL[3])[x] = o.horizontal;
    }
}

class Sdr7Reader {
public:
    Sdr7Reader(std::string_view raw, StationObservations& st, const StationDone& done, bool& open,
               std::string_view fileName)
        : in_(text::RowReader::fromText(text::fromCp932OrUtf8(raw), detail::bookName(fileName))), file_(fileName), st_(st),
          done_(done), open_(open)
    {
    }

    void run()
    {
        while (!in_.atEnd()) {
            const std::string line = in_.wholeLine();
            const std::string two = columns(line, 1, 2);
            if (two == "J0" || two == "K0")
                header(line);
        }
    }

private:
    void header(const std::string& line)
    {
        auto& st = st_;
        const std::string rec = columns(line, 1, 3);
        if (rec == "K01") {
            st.StationName = columns(line, 12, 19);
            // A blank height is 0; one cut inside its field or garbled is refused.
            constexpr detail::SdrFields::Field height{26, 33, 2};
            st.InstrumentHeight = detail::SdrFields(line, file_, in_.line(), {height}, {{12, 19, 1}}).numberOr(height, 0);
            st.Eccentricity = fixed10(columns(line, 35, 42));
        } else if (rec == "K02") {
            st.InstrumentName = fixed10("ｿｷｱ" + columns(line, 12, 18));
            st.InstrumentNumber = fixed10(columns(line, 23, 31));
        } else if (rec == "K03") {
            st.SetCount = integerOf(columns(line, 36, 36));
        } else if (rec == "K04") {
            st.setDate(fixed10(columns(line, 12, 19)), in_.fileName(), in_.line());
            st.Observer = fixed10(columns(line, 23, 30));
        } else if (rec == "K05") {
            detail::sdrWeatherColumns(in_, line);
            st.Weather = fixed10(columns(line, 12, 19));
            st.Wind = fixed10(columns(line, 23, 30));
            st.Temperature = fixed10(text::trimmed(columns(line, 40, 44)));
            st.Pressure = fixed10(text::trimmed(columns(line, 51, 55)));
            st.MeteoCorrection = fixed10(text::trimmed(columns(line, 62, 66)));
            st.PressureUnit = 1;
        } else if (rec == "K06") {
            st.StartTime = fixed10(columns(line, 12, 16));
        } else if (rec == "K07") {
            st.EndTime = fixed10(columns(line, 12, 16));
        } else if (rec == "K09") {
            observations();
        }
    }

    static bool observation(const std::string& line, std::initializer_list<const char*> faces)
    {
        if (columns(line, 1, 2) != "D0")
            return false;
        const std::string face = columns(line, 4, 5);
        for (const char* f : faces)
            if (face == f)
                return true;
        return false;
    }

    void observations()
    {
        auto& st = st_;
        ClearStationMarks(st);
        open_ = true;
        // Set 1, forward half: face r records up to the first face l one.
        int count = 0;
        std::string turn;
        for (;;) {
            std::string line = in_.wholeLine("測点の観測");
            st.RemeasureMark[1] = markOf(line);
            if (observation(line, {"L1"})) {
                turn = std::move(line);
                break;
            }
            if (!observation(line, {"R1"}))
                throw in_.error("（記録の並びが合っていません）");
            if (count == kMaxDirections)
                throw in_.error("（方向の数が多すぎます）");
            ++count;
            storeSdr(st, "R1", count, !blankMark(markOf(line)), observationAt(line));
        }
        if (count == 0)
            throw in_.error("（記録の並びが合っていません）");
        st.DirectionCount = count;
        const bool setOneMarked = !blankMark(st.RemeasureMark[1]);
        storeSdr(st, "L1", count, setOneMarked, observationAt(turn));
        for (int d = count - 1; d >= 1; --d) {
            const std::string line = in_.wholeLine("測点の観測");
            if (!observation(line, {"L1"}))
                throw in_.error("（記録の並びが合っていません）");
            storeSdr(st, "L1", d, setOneMarked, observationAt(line));
        }
        // Later sets, named by their faces, up to the "D1" record.
        for (;;) {
            for (int d = 1; d <= count; ++d) {
                const std::string line = in_.wholeLine("測点の観測");
                if (columns(line, 1, 2) == "D1") {
                    done_(st);
                    open_ = false;
                    return;
                }
                if (!observation(line, {"R1", "L2", "R3"}))
                    throw in_.error("（記録の並びが合っていません）");
                later(line, d);
            }
            for (int d = count; d >= 1; --d) {
                const std::string line = in_.wholeLine("測点の観測");
                if (!observation(line, {"L1", "R2", "L3"}))
                    throw in_.error("（記録の並びが合っていません）");
                later(line, d);
            }
        }
    }

    // `line` is the one last read (the turn record of set 1 is used as soon as it is read).
    SdrObservation observationAt(const std::string& line) const { return ReadSdrObservation(line, file_, in_.line()); }

    void later(const std::string& line, int d)
    {
        const std::string face = columns(line, 4, 5);
        const bool marked = !blankMark(markOf(line));
        if (marked)
            st_.RemeasureMark[ix(face[1] - '0')] = "*";
        storeSdr(st_, face, d, marked, observationAt(line));
    }

    text::RowReader in_;
    std::string file_;
    StationObservations& st_;
    const StationDone& done_;
    bool& open_;
};

// ---------------------------------------------------------------------------------
// POWER SET, SD format

struct SdRecord {
    std::string tag, name, face;
    double horizontal = 0, vertical = 0, distance = 0, targetHeight = 0;
};

class PowerSetReader {
public:
    PowerSetReader(std::string_view raw, StationObservations& st, const StationDone& done, bool& open,
                   std::string_view file)
        : in_(raw, file), st_(st), done_(done), open_(open)
    {
    }

    void run()
    {
        detail::recordLoop<std::string>([this] { return in_.atEnd(); }, [this] { return in_.tag({}); },
                                        [this](const std::string& tag) { return dispatch(tag); });
    }

private:
    std::optional<std::string> dispatch(const std::string& tag)
    {
        auto& st = st_;
        if (tag == "A00NM") {
            std::string f5 = in_.fields(6)[5];
            f5 = columns(f5, 1, 5);
            f5.append(static_cast<size_t>(5 - charCount(f5)), ' ');
            int unit = 0;
            try {
                unit = requiredInteger(columns(f5, 3, 3));
            } catch (const text::RuntimeError&) {
                throw in_.error("（気圧の単位（5 番目の項目の 3 文字目）が数字ではありません）");
            }
            st.PressureUnit = unit - 1 == 0 ? 0 : 1;
        } else if (tag == "B00NM") {
            in_.fields(1);
            in_.skipRest();
        } else if (tag == "B10NM" || tag == "E10NM" || tag == "E20NM" || tag == "E20SC" || tag == "E30SC") {
            in_.skipRest();
        } else if (tag == "B20NM") {
            const auto f = in_.fields(7);
            st.InstrumentName = fixed10("ｿｷｱ" + columns(f[2], 1, 7));
            st.InstrumentNumber = fixed10(f[3]);
        } else if (tag == "C00SC") {
            const auto f = in_.fields(6);
            st.StationName = f[1];
            st.InstrumentHeight = in_.number(5);
        } else if (tag == "C10NM") {
            const auto f = in_.fields(4);
            st.Pressure = fixed10(f[1]);
            st.Temperature = fixed10(f[2]);
            st.MeteoCorrection = fixed10(f[4]);
            st.PressureUnit = detail::pressureUnitAt(st.Pressure, in_.fileName(), in_.line());
        } else if (tag == "G00TS") {
            const std::string first = in_.fields(1)[1];
            st.setDate(fixed10(columns(first, 1, 8)), in_.fileName(), in_.line());
            st.StartTime = fixed10(columns(first, 10, 14));
            // A file may end here: nothing is lost.
            if (in_.atEnd())
                return std::nullopt;
            // The end time is the next record's, when that is a second time record: the
            // field read next (the next row's tag) tells.
            std::string next = in_.tag({});
            if (next != "G00TS")
                return next;
            st.EndTime = fixed10(columns(in_.fields(1)[1], 10, 14));
        } else if (tag == "C20NM") {
            const auto f = in_.fields(3);
            // A blank code leaves the field blank, as an unknown code does.
            st.Weather = fixed10(detail::weatherName(in_.integer(1, 0), true));
            st.Wind = fixed10(detail::windName(in_.integer(2, 0)));
            st.Observer = fixed10(f[3]);
        } else if (tag == "C30NM") {
            const auto f = in_.fields(9);
            const int eccentric = in_.integer(4);
            st.SetCount = integerOf(columns(f[2], 1, 1));
            static const char* const names[] = {"B=P=C", "(B=P)≠C", "(B=C)≠P", "B≠(C=P)", "B≠P≠C"};
            if (eccentric >= 0 && eccentric <= 4)
                st.Eccentricity = fixed10(names[eccentric]);
        } else if (tag == "E00SC") {
            observations();
        }
        return std::nullopt;
    }

    // The seven fields after the tag, and the rest of the line. The readings and the
    // distance are plain numbers of their fields; the target height one as well where
    // the record is one of set 1 forward, which keeps it.
    SdRecord fields(std::string tag, bool keepsHeight = false)
    {
        SdRecord r;
        r.tag = std::move(tag);
        if (r.tag == "E10SC" || r.tag == "E20SC") {
            in_.skipRest();
            return r;
        }
        const auto f = in_.fields(7);
        r.name = f[2];
        r.face = columns(f[3], 1, 1);
        r.horizontal = degrees(in_.angle(4));
        r.vertical = degrees(in_.angle(5));
        r.distance = in_.number(6);
        r.targetHeight = keepsHeight ? in_.number(7) : in_.numberOr(7, 0);
        in_.skipRest();
        return r;
    }
    SdRecord record() { return fields(in_.tag("観測の組")); }

    void observations()
    {
        auto& st = st_;
        ClearStationMarks(st);
        st.SetCount = 1;
        open_ = true;
        // Set 1, forward half: face r records up to the first face l one.
        std::string tag = "E00SC";
        int dc = 0;
        for (int d = 1;; ++d) {
            if (d > kMaxDirections + 1)
                in_.countError();
            const SdRecord r = fields(tag, true);
            const size_t x = ix(d);
            st.SightName[x] = r.name;
            st.TargetHeight[x] = r.targetHeight;
            if (r.tag == "E00SC" && r.face == "R") {
                st.HzR[1][x] = r.horizontal;
                st.VzR[1][x] = r.vertical;
                st.DistR[1][x] = r.distance;
                // The next record's tag: the station's records run on row after row.
                tag = in_.tag("観測の組");
                continue;
            }
            if (r.tag != "E00SC" || r.face != "L")
                in_.recordError();
            dc = d - 1;
            if (dc < 1)
                in_.recordError();
            const size_t last = ix(dc);
            st.HzL[1][last] = r.horizontal;
            st.VzL[1][last] = r.vertical;
            st.DistR[2][last] = r.distance;
            break;
        }
        st.DirectionCount = dc;
        for (int d = dc - 1; d >= 1; --d) {
            const std::string t = in_.tag("観測の組");
            const SdRecord r = fields(t, true);
            const size_t x = ix(d);
            st.SightName[x] = r.name;
            st.TargetHeight[x] = r.targetHeight;
            st.DistR[2][x] = r.distance;
            if (r.tag != "E00SC" || r.face != "L")
                in_.recordError();
            st.HzL[1][x] = r.horizontal;
            st.VzL[1][x] = r.vertical;
        }
        // Later sets: a set header, then a pass whose set is told by its first record.
        for (;;) {
            setHeader();
            double first = 0;
            for (int d = 1; d <= dc; ++d) {
                const std::string t = in_.tag("観測の組");
                if (t == "E10SC" || t == "E20SC") {
                    // The end record names no sighting: the station is complete as read.
                    in_.skipRest();
                    done_(st);
                    open_ = false;
                    return;
                }
                const SdRecord r = fields(t);
                const size_t x = ix(d);
                st.SightName[x] = r.name;
                if (d == 1)
                    first = r.horizontal;
                if (r.tag == "E00SC" && r.face == "R" && first < 40) {
                    passSet_ = 1;
                    st.HzR[1][x] = r.horizontal;
                    st.VzR[1][x] = r.vertical;
                    st.DistR[1][x] = st.DistR[3][x] = r.distance;
                } else if (r.tag == "E00SC" && r.face == "L") {
                    st.HzL[2][x] = r.horizontal;
                    st.DistL[1][x] = st.DistL[3][x] = r.distance;
                } else if (r.tag == "E00SC" && r.face == "R" && first > 90) {
                    passSet_ = 3;
                    st.HzR[3][x] = r.horizontal;
                } else {
                    in_.recordError();
                }
            }
            for (int d = dc; d >= 1; --d) {
                const SdRecord r = record();
                const size_t x = ix(d);
                st.SightName[x] = r.name;
                if (r.tag == "E00SC" && r.face == "L" && passSet_ == 1) {
                    st.HzL[1][x] = r.horizontal;
                    st.VzL[1][x] = r.vertical;
                    st.DistR[2][x] = st.DistR[4][x] = r.distance;
                    st.SetCount = 1;
                } else if (r.tag == "E00SC" && r.face == "R") {
                    st.HzR[2][x] = r.horizontal;
                    st.DistL[2][x] = st.DistL[4][x] = r.distance;
                    st.SetCount = 2;
                } else if (r.tag == "E00SC" && r.face == "L" && passSet_ == 3) {
                    st.HzL[3][x] = r.horizontal;
                    st.SetCount = 3;
                } else {
                    in_.recordError();
                }
            }
        }
    }

    // "D10SC", text, set number, text, re-measure flag, text: with flag 1 the set's
    // first observation is kept in its re-measure slots.
    void setHeader()
    {
        auto& st = st_;
        const std::string tag = in_.tag("観測の組");
        in_.fields(5);
        const int set = in_.integer(2);
        const int flag = in_.integer(4);
        if (tag != "D10SC" || flag != 1)
            return;
        for (int d = 1; d <= st.DirectionCount; ++d) {
            const size_t x = ix(d);
            if (set == 1) {
                st.RemeasureMark[1] = "*";
                detail::keepFirstSetOne(st, d, false);
            } else if (set == 2) {
                st.RemeasureMark[2] = "*";
                st.HzR[5][x] = st.HzR[2][x];
                st.HzL[5][x] = st.HzL[2][x];
                st.DistL[3][x] = st.DistL[1][x];
                st.DistL[4][x] = st.DistL[2][x];
            } else if (set == 3) {
                st.RemeasureMark[3] = "*";
                st.HzR[6][x] = st.HzR[3][x];
                st.HzL[6][x] = st.HzL[3][x];
            }
        }
    }

    detail::RecordRows in_;
    StationObservations& st_;
    const StationDone& done_;
    bool& open_;
    int passSet_ = 0;
};

}  // namespace

void readSdr7Records(std::string_view raw, StationObservations& st, const StationDone& done, bool& open,
                     std::string_view fileName)
{
    Sdr7Reader(raw, st, done, open, fileName).run();
}

void readPowerSetRecords(std::string_view raw, StationObservations& st, const StationDone& done, bool& open,
                         std::string_view fileName)
{
    PowerSetReader(raw, st, done, open, fileName).run();
}

}  // namespace zv::fieldbook
