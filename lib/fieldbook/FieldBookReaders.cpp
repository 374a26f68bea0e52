#include "fieldbook/FieldBookReaders.h"

#include <optional>
#include <string>

#include "fieldbook/FieldBookNames.h"
#include "fieldbook/ReaderSupport.h"
#include "fieldbook/bas_DensiyatyouData.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::fieldbook {

using detail::degrees;
using detail::ix;

RecordReader recordReaderFor(std::string_view model)
{
    if (isTopconModel(model)) {
        std::string m(model);
        return [m](std::string_view raw, StationObservations& st, const StationDone& done, bool& open) {
            readTopconRecords(m, raw, st, done, open);
        };
    }
    if (model == "ｿｷｱ SDR7(SDR3P)")
        return [](std::string_view raw, StationObservations& st, const StationDone& done, bool& open) {
            readSdr7Records(raw, st, done, open);
        };
    if (model == "ｿｷｱ POWER SET(SD_format)")
        return readPowerSetRecords;
    if (model == "標準ﾌｫｰﾏｯﾄ(APA)" || model == "ﾆｺﾝ GF-300")
        return readApaRecords;
    if (model == "ｼﾞｵｼﾞﾒｰﾀｰ 600")
        return readGeodimeterRecords;
    return {};
}

std::string detail::checkedBookBytes(const std::filesystem::path& file)
{
    text::readTextLines(file);
    return text::readBytes(file);
}

bool readRawFile(std::string_view model, const std::filesystem::path& file, const StationDone& done)
{
    const RecordReader reader = recordReaderFor(model);
    if (!reader)
        throw RuntimeError::of(err::InvalidCall);
    StationObservations station;
    bool open = false;
    // The readers that name the book in a refusal of a damaged row are given its name.
    const std::string name = file.filename().string();
    if (isTopconModel(model))
        readTopconRecords(model, detail::checkedBookBytes(file), station, done, open, name);
    else if (model == "ｿｷｱ SDR7(SDR3P)")
        readSdr7Records(detail::checkedBookBytes(file), station, done, open, name);
    else
        reader(detail::checkedBookBytes(file), station, done, open);
    return open;
}

void ClearStationMarks(StationObservations& st)
{
    for (int s = 1; s <= kMaxSets; ++s)
        st.RemeasureMark[ix(s)] = " ";
    for (int k = 1; k <= 4; ++k)
        for (int d = 1; d <= kMaxDirections; ++d)
            st.DistR[ix(k)][ix(d)] = st.DistL[ix(k)][ix(d)] = 0;
}

// ---------------------------------------------------------------------------------
// APA standard format: comma records whose first field is the tag. A station ends
// only when the forward half of a set meets the tag of the next record, which is then
// read as the next record.

namespace {

struct ApaSighting {
    std::string name;
    double targetHeight = 0;
    std::string face;
    double horizontal = 0, vertical = 0, distance = 0, distance2 = 0;
};

// The text after an "F" tag: at least eight comma-ended fields within the first 128
// characters, the first (the sighted point) not empty.
ApaSighting splitSighting(const std::string& rest)
{
    bas_DensiyatyouData::CommaSlots f;
    bas_DensiyatyouData::SplitCommaFields(rest, f);
    int commas = 0;
    for (char c : columns(rest, 1, 128))
        if (c == ',')
            ++commas;
    if (commas < 8 || f[1].empty())
        recordError();
    ApaSighting s;
    s.name = f[1];
    s.targetHeight = number(f[3]);
    s.face = columns(f[4], 1, 2);
    s.horizontal = degrees(number(f[5]));
    s.vertical = degrees(number(f[6]));
    s.distance = number(f[7]);
    s.distance2 = number(f[8]);
    return s;
}

class ApaReader {
public:
    ApaReader(std::string_view raw, StationObservations& st, const StationDone& done, bool& open)
        : in_(raw), st_(st), done_(done), open_(open)
    {
    }

    void run()
    {
        detail::recordLoop<std::string>([this] { return in_.eof(); }, [this] { return in_.item(); },
                                        [this](const std::string& tag) { return dispatch(tag); });
    }

private:
    std::optional<std::string> dispatch(const std::string& tag)
    {
        if (tag == "A" || tag == "Z") {
            in_.skipRest();
        } else if (tag == "B") {
            in_.item();
            st_.InstrumentName = fixed10(in_.item());
            st_.InstrumentNumber = fixed10(in_.item());
            st_.Observer = fixed10(in_.item());
            st_.ObsDate = fixed10(in_.item());
            in_.skipRest();
        } else if (tag == "C") {
            const int weather = in_.integer();
            const int wind = in_.integer();
            st_.Weather = fixed10(detail::weatherName(weather, false));
            st_.Wind = fixed10(detail::windName(wind));
            st_.Temperature = fixed10(in_.item());
            st_.Pressure = fixed10(in_.item());
            st_.MeteoCorrection = fixed10(in_.item());
            st_.PressureUnit = in_.integer();
            in_.skipRest();
        } else if (tag == "D") {
            st_.StationName = in_.item();
            in_.item();
            st_.InstrumentHeight = in_.number();
            st_.Eccentricity = fixed10(in_.integer() == 0 ? "B=P=C" : "(B=P)≠C");
            std::string counts = columns(in_.item(), 1, 7);
            counts.append(static_cast<size_t>(7 - charCount(counts)), ' ');
            st_.SetCount = integerOf(columns(counts, 1, 1));
            st_.DirectionCount = integerOf(columns(counts, 5, 7));
            st_.StartTime = fixed10(in_.item());
            st_.EndTime = fixed10(in_.item());
            in_.skipRest();
        } else if (tag == "E") {
            return setLoop();
        }
        // Any other tag: the next field is read as a tag.
        return std::nullopt;
    }

    void startSet()
    {
        st_.RemeasureFlag = in_.integer();
        in_.skipRest();
        if (st_.RemeasureFlag == 0)
            ClearStationMarks(st_);
        open_ = true;
    }

    std::string restOfLine() { return in_.restOfLine(); }

    // From an "E" record to the tag that ends the station, which is returned.
    std::string setLoop()
    {
        startSet();
        const int dc = detail::directionsForSets(st_);
        for (;;) {
            bool restart = false;
            for (int d = 1; d <= dc && !restart; ++d) {
                const std::string tag = in_.item();
                if (tag == "E") {
                    startSet();
                    restart = true;
                    break;
                }
                if (tag == "A" || tag == "B" || tag == "C" || tag == "D" || tag == "Z") {
                    done_(st_);
                    open_ = false;
                    return tag;
                }
                const std::string rest = restOfLine();
                if (tag != "F")
                    recordError();
                forward(d, splitSighting(rest));
            }
            if (restart)
                continue;
            for (int d = dc; d >= 1; --d) {
                const std::string tag = in_.item();
                const std::string rest = restOfLine();
                if (tag != "F")
                    recordError();
                reverse(d, splitSighting(rest));
            }
        }
    }

    void forward(int d, const ApaSighting& s)
    {
        auto& st = st_;
        const size_t x = ix(d);
        st.SightName[x] = s.name;
        const bool remeasure = st.RemeasureFlag == 1;
        if (s.face == "r1") {
            if (remeasure) {
                st.RemeasureMark[1] = "*";
                detail::keepFirstSetOne(st, d, true);
            }
            st.TargetHeight[x] = s.targetHeight;
            st.HzR[1][x] = s.horizontal;
            st.VzR[1][x] = s.vertical;
            st.DistR[1][x] = s.distance;
            st.DistR[2][x] = s.distance2;
        } else if (s.face == "l2") {
            if (remeasure) {
                st.RemeasureMark[2] = "*";
                st.HzR[5][x] = st.HzR[2][x];
                st.HzL[5][x] = st.HzL[2][x];
            }
            st.HzL[2][x] = s.horizontal;
            if (s.distance > 0.0001)
                st.DistL[1][x] = s.distance;
            if (s.distance2 > 0.0001)
                st.DistL[2][x] = s.distance2;
        } else if (s.face == "r3") {
            if (remeasure) {
                st.RemeasureMark[3] = "*";
                st.HzR[6][x] = st.HzR[3][x];
                st.HzL[6][x] = st.HzL[3][x];
            }
            st.HzR[3][x] = s.horizontal;
        } else {
            recordError();
        }
    }

    void reverse(int d, const ApaSighting& s)
    {
        auto& st = st_;
        const size_t x = ix(d);
        st.SightName[x] = s.name;
        if (s.face == "l1") {
            st.HzL[1][x] = s.horizontal;
            st.VzL[1][x] = s.vertical;
            st.DistL[1][x] = s.distance;
            st.DistL[2][x] = s.distance2;
        } else if (s.face == "r2") {
            st.HzR[2][x] = s.horizontal;
        } else if (s.face == "l3") {
            st.HzL[3][x] = s.horizontal;
        } else {
            recordError();
        }
    }

    detail::FieldStream in_;
    StationObservations& st_;
    const StationDone& done_;
    bool& open_;
};

}  // namespace

void readApaRecords(std::string_view raw, StationObservations& st, const StationDone& done, bool& open)
{
    ApaReader(raw, st, done, open).run();
}

}  // namespace zv::fieldbook
