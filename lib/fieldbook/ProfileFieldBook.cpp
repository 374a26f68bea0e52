#include "fieldbook/ProfileFieldBook.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "fieldbook/bas_DensiyatyouData.h"
#include "fieldbook/FieldBookNames.h"
#include "fieldbook/FieldBookReaders.h"
#include "fieldbook/ReaderSupport.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace zv::fieldbook {

using bas_DensiyatyouData::TextAfterBackquote;
using detail::digitsOnly;

namespace {

// A slope distance below this is no measurement: the record adds no sight.
constexpr double kNoDistance = 0.0001;

// The measurement texts of a sight read as numbers: angles with their digit grouping,
// the distance in plain digits.
void setProfileMeasurement(ProfileFieldValues& v, double horizontal, double vertical, double distance)
{
    v.horizontalText = calc::fun_Dbl_Format::Dbl_Format(horizontal, 10, 4);
    v.verticalText = calc::fun_Dbl_Format::Dbl_Format(vertical, 10, 4);
    v.distanceText = calc::fun_Dbl_Format2::Dbl_Format2(distance, 10, 3);
}

// Hands the sight over when its slope distance is a measurement.
void keptProfileSight(ProfileFieldValues& v, double horizontal, double vertical, double distance, const ProfileFieldSink& sink)
{
    if (std::fabs(distance) < kNoDistance)
        return;
    setProfileMeasurement(v, horizontal, vertical, distance);
    sink.sight(v);
}

std::string rightIn10(const std::string& s) { return text::fun_Str_Format::Str_Format(s, 10, 1); }

// The integer part of a Topcon field and its fixed digits after the point: "00123" and
// "456" give "123.456". The fixed digits must all be there: a cut or garbled field would
// otherwise be read as another number, so it is refused naming the book and its line.
std::string topconNumber(const text::RowReader& in, const std::string& whole, const std::string& fraction, size_t digits)
{
    const std::string w = text::trimmed(whole);
    if (fraction.size() != digits || !digitsOnly(fraction) || !digitsOnly(w))
        throw in.error("（測定値の桁が足りないか、数字でない文字があります）");
    // The whole part is the instrument's 16-bit integer: more is no reading of it.
    const long n = std::stol(w.substr(0, std::min<size_t>(w.size(), 9)));
    if (w.size() > 9 || n > 32767)
        throw in.error("（測定値の整数部「" + w + "」が整数の範囲を超えています）");
    return std::to_string(n) + "." + fraction;
}

// ---------------------------------------------------------------------------------
// Topcon: one record a line, the first two characters its code.

class TopconProfile {
public:
    TopconProfile(std::string_view raw, ProfileFieldValues& v, const ProfileFieldSink& sink, std::string_view fileName)
        : in_(text::RowReader::fromText(text::fromCp932OrUtf8(raw), detail::bookName(fileName))), v_(v), sink_(sink)
    {
    }

    void run()
    {
        detail::recordLoop<std::string>([this] { return ended_ || in_.atEnd(); }, [this] { return in_.wholeLine(); },
                                        [this](const std::string& line) { return record(line); });
    }

private:
    static std::string tagged(const std::string& line) { return TextAfterBackquote(columnsFrom(line, 3)); }

    std::optional<std::string> record(const std::string& line)
    {
        const std::string code = columns(line, 1, 2);
        const std::string value = columnsFrom(line, 3);
        auto& v = v_;
        if (detail::topconConditionRecord(code, value, v, in_.fileName(), in_.line()))
            return std::nullopt;
        if (code == "!!") {
            v.route = value;
            // The date line belongs to the route record, whatever its code: the one
            // record of this book that continues on the next line.
            v.date = columnsFrom(in_.wholeLine("路線の記録"), 3);
        } else if (code == "!*")
            v.station = TextAfterBackquote(value);
        else if (code == "t'")
            sink_.routeHeader(v);
        else if (code == "!.") {
            v.target = TextAfterBackquote(value);
            return sight();
        }
        return std::nullopt;
    }

    // The measurement after a target record, then at most two lines of target height and
    // stake. A target without its measurement is a data error: its row would carry the
    // angles and distance of the sight before.
    std::optional<std::string> sight()
    {
        auto& v = v_;
        const std::string line = in_.wholeLine("視準の記録");
        if (columns(line, 1, 2) != " ?")
            throw in_.error("（記録の並びが合っていません）");
        detail::topconColumns(in_, line, {{4, 11}, {13, 19}, {21, 27}});
        v.distanceText = rightIn10(topconNumber(in_, columns(line, 4, 8), columns(line, 9, 11), 3));
        v.verticalText = rightIn10(topconNumber(in_, columns(line, 13, 15), columns(line, 16, 19), 4));
        v.horizontalText = rightIn10(topconNumber(in_, columns(line, 21, 23), columns(line, 24, 27), 4));
        for (int k = 0; k < 2; ++k) {
            if (in_.atEnd()) {
                // The raw text ends with this sight: it is written and the run ends.
                sink_.sight(v);
                ended_ = true;
                return std::nullopt;
            }
            const std::string next = in_.wholeLine();
            const std::string code = columns(next, 1, 2);
            if (code == "!/")
                // The target height is a plain number: an empty or garbled one is refused,
                // never read as 0.
                v.targetHeight = text::plainNumberItem(tagged(next), in_.fileName(), in_.line(), 0);
            else if (code == "!-")
                v.stake = tagged(next);
            else {
                sink_.sight(v);
                return next;   // a record in its own right
            }
        }
        sink_.sight(v);
        return std::nullopt;
    }

    text::RowReader in_;
    ProfileFieldValues& v_;
    const ProfileFieldSink& sink_;
    bool ended_ = false;
};

// ---------------------------------------------------------------------------------
// Sokkia SDR: fixed columns, the record code the first three characters.

void profileSdrRecord(const std::string& line, const text::RowReader& in, ProfileFieldValues& v,
                      const ProfileFieldSink& sink)
{
    const std::string lead = columns(line, 1, 2);
    if (lead != "D2" && lead != "J0" && lead != "K0")
        return;
    const std::string rec = columns(line, 1, 3);
    if (detail::sdrConditionRecord(rec, line, in, v))
        return;
    if (rec == "J01") {
        v.route = columns(line, 12, 19);
    } else if (rec == "K01") {
        v.station = columns(line, 12, 19);
    } else if (rec == "K09") {
        sink.routeHeader(v);
    } else if (rec == "D27") {
        constexpr detail::SdrFields::Field height{27, 33, 3}, horizontal{37, 44, 4}, vertical{48, 55, 5},
            distanceField{59, 66, 6};
        const detail::SdrFields f(line, in.fileName(), in.line(), {height, horizontal, vertical, distanceField},
                                  {{12, 19, 1}});
        v.target = columns(line, 12, 19);
        v.stake = columns(line, 68, 76);
        // A blank distance is no measurement (no sight); a measured sight needs its
        // angles and target height.
        const double distance = f.numberOr(distanceField, 0);
        if (std::fabs(distance) >= kNoDistance) {
            v.targetHeight = f.number(height);
            keptProfileSight(v, f.angle(horizontal), f.angle(vertical), distance, sink);
        } else {
            v.targetHeight = f.numberOr(height, 0);
        }
    }
}

// ---------------------------------------------------------------------------------
// Sokkia SD format: items across lines; a known tag is followed by its items.

// `dateEndsOnTag`: the levelling books' date record may end on the tag that follows it
// (its third item is then taken as that tag).
void profileSdRecords(std::string_view raw, ProfileFieldValues& v, const ProfileFieldSink& sink, bool dateEndsOnTag,
                      std::string_view fileName)
{
    detail::RecordRows in(raw, fileName);
    auto items = [&in](int count) { return in.fields(count); };
    bool dateExpected = false;
    std::string pendingTag;
    while (!pendingTag.empty() || !in.atEnd()) {
        const std::string tag = pendingTag.empty() ? in.tag({}) : pendingTag;
        pendingTag.clear();
        if (detail::sdConditionRecord(tag, in, v))
            continue;
        if (tag == "A00NM") {
            const auto f = items(6);
            const std::string unit = columns(f[5], 3, 3);
            if (!digitsOnly(unit))
                throw in.error("（気圧の単位（5 番目の項目の 3 文字目）が数字ではありません）");
            v.pressureUnit = unit == "1" ? 0 : 3;
        } else if (tag == "B00NM") {
            v.route = items(1)[1];
        } else if (tag == "B20NM") {
            const auto f = items(3);
            v.model = detail::sokkiaModel(f[2]);
            v.number = f[3];
            dateExpected = true;
        } else if (tag == "G00TS") {
            if (dateExpected) {
                // The date record's three items may run on to the next row, whose tag
                // is then its third item: the one record of these books read across a
                // line end.
                const auto f = in.fieldsAcrossRows(3, "日付の記録");
                v.date = columns(f[1], 1, 8);
                dateExpected = false;
                if (dateEndsOnTag && (f[3] == "C20NM" || f[3] == "D00TP" || f[3] == "E00TP"))
                    pendingTag = f[3];
            }
        } else if (tag == "C00TP") {
            v.station = items(6)[1];
        } else if (tag == "D00TP") {
            items(4);
            sink.routeHeader(v);
        } else if (tag == "E00TP") {
            const auto f = items(9);
            v.station = f[1];
            v.target = f[2];
            v.stake = f[8];
            // A blank distance is no measurement (no sight); a measured sight needs its
            // angles and target height.
            const double distance = in.numberOr(6, 0);
            if (std::fabs(distance) >= kNoDistance) {
                v.targetHeight = in.number(7);
                keptProfileSight(v, in.angle(4), in.angle(5), distance, sink);
            } else {
                v.targetHeight = in.numberOr(7, 0);
            }
        }
    }
}

// ---------------------------------------------------------------------------------
// Comma records (APA standard format, Nikon): the first field the record kind.

void profileCommaRecords(std::string_view raw, ProfileFieldValues& v, const ProfileFieldSink& sink,
                         std::string_view fileName)
{
    const std::string book(detail::bookName(fileName));
    // Row by row, each line checked as text (a control byte in a record is refused).
    text::RowReader in = text::RowReader::fromText(text::fromCp932OrUtf8(raw), book);
    bas_DensiyatyouData::CommaSlots f{};
    while (!in.atEnd()) {
        const std::string& line = in.wholeLine();
        const int stored = bas_DensiyatyouData::SplitCommaFields(detail::commaRow(line, book, in.line()), f);
        const std::string kind = f[1];
        // A following line without a complete field is not taken for the same kind again.
        f[1].clear();
        // A record must close with a comma every field it uses: a field it lacks would
        // otherwise keep the value of the record before.
        auto need = [&](int count) {
            if (stored < count)
                throw text::badLine(book, in.line(), "（項目が " + std::to_string(count) + " 個のはずが " +
                                                         std::to_string(stored) + " 個です）");
        };
        auto plain = [&](int i) { return text::plainNumberItem(f[static_cast<size_t>(i)], book, in.line(), static_cast<size_t>(i - 1)); };
        auto plainOr0 = [&](int i) { return text::trimmed(f[static_cast<size_t>(i)]).empty() ? 0.0 : plain(i); };
        // A packed angle the angle conversion cannot hold is refused at its line.
        auto angle = [&](int i) {
            return detail::bookAngle(plain(i), f[static_cast<size_t>(i)], book, in.line(), static_cast<size_t>(i - 1));
        };
        if (kind == "B") {
            need(6);
            v.route = f[2];
            v.model = f[3];
            v.number = f[4];
            v.observer = f[5];
            v.date = f[6];
        } else if (kind == "C") {
            need(7);
            detail::commaConditions(f, v, book, in.line());
        } else if (kind == "D") {
            need(2);
            v.station = f[2];
        } else if (kind == "E") {
            sink.routeHeader(v);
        } else if (kind == "F") {
            need(8);
            v.target = f[2];
            v.stake = f[3];
            // A blank distance is no measurement (no sight); a measured sight needs its
            // angles and target height.
            const double distance = plainOr0(8);
            if (std::fabs(distance) >= kNoDistance) {
                v.targetHeight = plain(4);
                keptProfileSight(v, angle(6), angle(7), distance, sink);
            } else {
                v.targetHeight = plainOr0(4);
            }
        }
    }
}

}  // namespace

void readProfileTopcon(std::string_view raw, ProfileFieldValues& v, const ProfileFieldSink& sink,
                       std::string_view fileName)
{
    TopconProfile(raw, v, sink, fileName).run();
}

void readProfileSdr(std::string_view raw, ProfileFieldValues& v, const ProfileFieldSink& sink, std::string_view fileName)
{
    text::RowReader in = text::RowReader::fromText(text::fromCp932OrUtf8(raw), detail::bookName(fileName));
    while (!in.atEnd()) {
        const std::string line = in.wholeLine();
        profileSdrRecord(line, in, v, sink);
    }
}

void readProfileSdFormat(std::string_view raw, ProfileFieldValues& v, const ProfileFieldSink& sink,
                         std::string_view fileName)
{
    profileSdRecords(raw, v, sink, false, fileName);
}

void readLevellingSdFormat(std::string_view raw, ProfileFieldValues& v, const ProfileFieldSink& sink,
                           std::string_view fileName)
{
    profileSdRecords(raw, v, sink, true, fileName);
}

void readProfileComma(std::string_view raw, ProfileFieldValues& v, const ProfileFieldSink& sink,
                      std::string_view fileName)
{
    profileCommaRecords(raw, v, sink, fileName);
}

ProfileReader profileReaderFor(std::string_view model)
{
    if (isTopconModel(model))
        return readProfileTopcon;
    if (model == "ｿｷｱ SDR7(SDR3P)")
        return readProfileSdr;
    if (model == "ｿｷｱ POWER SET(SD_format)")
        return readProfileSdFormat;
    if (model == "ﾆｺﾝ GF-300" || model == "標準ﾌｫｰﾏｯﾄ(APA)")
        return readProfileComma;
    return {};
}

ProfileReader levellingReaderFor(std::string_view model)
{
    if (model == "ｿｷｱ POWER SET(SD_format)")
        return readLevellingSdFormat;
    return profileReaderFor(model);
}

}  // namespace zv::fieldbook
