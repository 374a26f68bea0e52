#include "fieldbook/FieldBookReaders.h"

#include "fieldbook/bas_DensiyatyouData.h"
#include "fieldbook/FieldBookNames.h"
#include "fieldbook/ReaderSupport.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <optional>
#include <string>

namespace zv::fieldbook {

using detail::degrees;
using detail::ix;

RecordReader recordReaderFor(std::string_view model)
{
    if (isTopconModel(model)) {
        std::string m(model);
        return [m](std::string_view raw, StationObservations& st, const StationDone& done, bool& open,
                   std::string_view file) { readTopconRecords(m, raw, st, done, open, file); };
    }
    auto plain = [](auto read) -> RecordReader {
        return [read](std::string_view raw, StationObservations& st, const StationDone& done, bool& open,
                      std::string_view file) { read(raw, st, done, open, file); };
    };
    if (model == "ｿｷｱ SDR7(SDR3P)")
        return plain(&readSdr7Records);
    if (model == "ｿｷｱ POWER SET(SD_format)")
        return plain(&readPowerSetRecords);
    if (model == "標準ﾌｫｰﾏｯﾄ(APA)" || model == "ﾆｺﾝ GF-300")
        return plain(&readApaRecords);
    if (model == "ｼﾞｵｼﾞﾒｰﾀｰ 600")
        return plain(&readGeodimeterRecords);
    return {};
}

std::string detail::checkedBookBytes(const std::filesystem::path& file)
{
    text::readTextLines(file);
    return text::readBytes(file);
}

text::RuntimeError stationLeftOpen(std::string_view fileName, std::string_view raw)
{
    size_t lines = static_cast<size_t>(std::count(raw.begin(), raw.end(), '\n'));
    if (!raw.empty() && raw.back() != '\n')
        ++lines;
    return text::badLine(detail::bookName(fileName), std::max<size_t>(1, lines), "（測点の観測の途中でファイルが終わっています）");
}

void readRawFile(std::string_view model, const std::filesystem::path& file, const StationDone& done)
{
    const RecordReader reader = recordReaderFor(model);
    if (!reader)
        throw text::RuntimeError::of(text::err::InvalidCall);
    StationObservations station;
    bool open = false;
    const std::string bytes = detail::checkedBookBytes(file);
    reader(bytes, station, done, open, file.filename().string());
    if (open)
        throw stationLeftOpen(file.filename().string(), bytes);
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
// characters, the first (the sighted point) not empty. The numbers a face stores must
// be plain numbers of their field; a blank second distance (one distance measured) and
// the blank distances of a face-l record of set 2 read as none measured (0), as the
// layout keeps a distance of 0 out of the set.
ApaSighting splitSighting(const std::string& rest, const detail::RecordRows& in)
{
    bas_DensiyatyouData::CommaSlots f;
    bas_DensiyatyouData::SplitCommaFields(rest, f);
    int commas = 0;
    for (char c : columns(rest, 1, 128))
        if (c == ',')
            ++commas;
    if (commas < 8)
        throw in.error("（視準の記録の項目が 9 個のはずが " + std::to_string(commas + 1) + " 個です）");
    if (f[1].empty())
        throw in.error("（視準点の名前がありません）");
    ApaSighting s;
    s.name = f[1];
    s.face = columns(f[4], 1, 2);
    // Field i of the record counts from the tag (field 0); the error names it so.
    auto plain = [&](int i) { return text::plainNumberItem(f[static_cast<size_t>(i)], in.fileName(), in.line(), static_cast<size_t>(i)); };
    auto plainOr0 = [&](int i) { return text::trimmed(f[static_cast<size_t>(i)]).empty() ? 0.0 : plain(i); };
    // A reading beyond what the angle conversion holds is refused at its line.
    auto angle = [&](int i) {
        return degrees(detail::bookAngle(plain(i), f[static_cast<size_t>(i)], in.fileName(), in.line(), static_cast<size_t>(i)));
    };
    const bool full = s.face == "r1" || s.face == "l1";
    s.horizontal = angle(5);
    if (full) {
        s.targetHeight = plain(3);
        s.vertical = angle(6);
        s.distance = plain(7);
        s.distance2 = plainOr0(8);
    } else if (s.face == "l2") {
        s.distance = plainOr0(7);
        s.distance2 = plainOr0(8);
    }
    return s;
}

class ApaReader {
public:
    ApaReader(std::string_view raw, StationObservations& st, const StationDone& done, bool& open, std::string_view file)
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
        if (tag == "A" || tag == "Z") {
            in_.skipRest();
        } else if (tag == "B") {
            const auto f = in_.fields(5);
            st_.InstrumentName = fixed10(f[2]);
            st_.InstrumentNumber = fixed10(f[3]);
            st_.Observer = fixed10(f[4]);
            st_.setDate(fixed10(f[5]), in_.fileName(), in_.line());
            in_.skipRest();
        } else if (tag == "C") {
            const auto f = in_.fields(6);
            // A blank weather or wind code leaves the field blank, as an unknown code does.
            st_.Weather = fixed10(detail::weatherName(in_.integer(1, 0), false));
            st_.Wind = fixed10(detail::windName(in_.integer(2, 0)));
            st_.Temperature = fixed10(f[3]);
            st_.Pressure = fixed10(f[4]);
            st_.MeteoCorrection = fixed10(f[5]);
            st_.PressureUnit = in_.integer(6);
            in_.skipRest();
        } else if (tag == "D") {
            const auto f = in_.fields(7);
            st_.StationName = f[1];
            st_.InstrumentHeight = in_.number(3);
            st_.Eccentricity = fixed10(in_.integer(4) == 0 ? "B=P=C" : "(B=P)≠C");
            std::string counts = columns(f[5], 1, 7);
            counts.append(static_cast<size_t>(7 - charCount(counts)), ' ');
            st_.SetCount = integerOf(columns(counts, 1, 1));
            st_.DirectionCount = detail::integerAt(columns(counts, 5, 7), in_.fileName(), in_.line(), "方向数");
            st_.StartTime = fixed10(f[6]);
            st_.EndTime = fixed10(f[7]);
            in_.skipRest();
        } else if (tag == "E") {
            return setLoop();
        }
        // Any other tag: the next field is read as a tag.
        return std::nullopt;
    }

    void startSet()
    {
        in_.fields(1);
        // A blank flag: no re-measurement.
        st_.RemeasureFlag = in_.integer(1, 0);
        in_.skipRest();
        if (st_.RemeasureFlag == 0)
            ClearStationMarks(st_);
        open_ = true;
    }

    // From an "E" record to the tag that ends the station, which is returned.
    std::string setLoop()
    {
        startSet();
        if (st_.DirectionCount < 1 || st_.DirectionCount > kMaxDirections)
            in_.countError();
        const int dc = st_.DirectionCount;
        for (;;) {
            bool restart = false;
            for (int d = 1; d <= dc && !restart; ++d) {
                // The tag that ends the station is the next row's: the station's records
                // run on to it over the line end.
                const std::string tag = in_.tag("観測の組");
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
                const std::string rest = in_.restOfRow();
                if (tag != "F")
                    in_.recordError();
                forward(d, splitSighting(rest, in_));
            }
            if (restart)
                continue;
            for (int d = dc; d >= 1; --d) {
                const std::string tag = in_.tag("観測の組");
                const std::string rest = in_.restOfRow();
                if (tag != "F")
                    in_.recordError();
                reverse(d, splitSighting(rest, in_));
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
            in_.recordError();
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
            in_.recordError();
        }
    }

    detail::RecordRows in_;
    StationObservations& st_;
    const StationDone& done_;
    bool& open_;
};

}  // namespace

void readApaRecords(std::string_view raw, StationObservations& st, const StationDone& done, bool& open,
                    std::string_view fileName)
{
    ApaReader(raw, st, done, open, fileName).run();
}

}  // namespace zv::fieldbook
