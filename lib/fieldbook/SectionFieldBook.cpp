#include "fieldbook/SectionFieldBook.h"

#include "calc/FittedNumber.h"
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

namespace zv::fieldbook {

using bas_DensiyatyouData::TextAfterBackquote;
using detail::digitsOnly;
using detail::packedText;

namespace {

constexpr double kNone = 0.0001;

std::string right10(const std::string& s) { return text::fun_Str_Format::Str_Format(s, 10, 1); }

// A shot from the working record with the usual measurement texts.
SectionShot shotOf(const SectionFieldValues& v)
{
    SectionShot s;
    s.instrumentPoint = v.instrumentPoint;
    s.instrumentHeight = v.instrumentHeight;
    s.instrumentCode = v.instrumentCode;
    s.targetName = v.targetName;
    // The observation file is read back by its items: a reading its field would cut is
    // refused naming the sight.
    const std::string who = "視準点「" + text::trimmed(v.targetName) + "」";
    s.horizontalText = calc::numberInField(v.horizontal, 10, 4, who, "水平角");
    s.verticalText = calc::numberInField(v.vertical, 10, 4, who, "鉛直角");
    s.distanceText = calc::numberInField(v.distance, 10, 3, who, "斜距離");
    s.targetHeight = v.targetHeight;
    s.code = v.targetCode;
    return s;
}

// ---------------------------------------------------------------------------------
// Topcon: one record a line, the first two characters its tag.

class TopconSection {
public:
    TopconSection(std::string_view raw, SectionFieldValues& v, const SectionFieldSink& sink, std::string_view fileName)
        : in_(text::RowReader::fromText(text::fromCp932OrUtf8(raw), detail::bookName(fileName))), v_(v), sink_(sink)
    {
    }

    void run()
    {
        detail::recordLoop<std::string>([this] { return in_.atEnd(); }, [this] { return in_.wholeLine(); },
                                        [this](const std::string& line) { return record(line); });
    }

private:
    static std::string tagged(const std::string& line) { return TextAfterBackquote(columnsFrom(line, 3)); }
    // A value the record needs as a plain number: an empty or garbled one is refused
    // naming the book and the line, never read as 0.
    double plain(const std::string& value) const { return text::plainNumberItem(value, in_.fileName(), in_.line(), 0); }
    // A packed angle of the line just read: as plain, and refused at its line when the
    // angle conversion cannot hold its degrees.
    double angle(const std::string& value) const { return detail::bookAngle(plain(value), value, in_.fileName(), in_.line(), 0); }

    std::optional<std::string> record(const std::string& line)
    {
        const std::string tag = detail::topconCode(line, in_.fileName(), in_.line());
        const std::string value = columnsFrom(line, 3);
        auto& v = v_;
        if (detail::topconConditionRecord(tag, value, v, in_.fileName(), in_.line()))
            return std::nullopt;
        if (tag == "!!") {
            v.station = value;
            // The date line belongs to the station record, whatever its tag.
            v.date = columnsFrom(in_.wholeLine("測点の記録"), 3);
        } else if (tag == "!*")
            v.instrumentPoint = TextAfterBackquote(value);
        else if (tag == "!,")
            v.instrumentHeight = plain(TextAfterBackquote(value));
        else if (tag == "!+")
            v.instrumentCode = TextAfterBackquote(value);
        else if (tag == "t'")
            sink_.stationHeader(v);
        else if (tag == "!.") {
            v.targetName = TextAfterBackquote(value);
            return measurement();
        }
        return std::nullopt;
    }

    // The record after a target name. A line of neither measurement form is a data
    // error: writing the shot would give it the measurement of the shot before, and a
    // station header in that place would be lost.
    std::optional<std::string> measurement()
    {
        auto& v = v_;
        const std::string line = in_.wholeLine("視準の記録");
        const std::string tag = columns(line, 1, 2);
        if (tag == " ?") {
            detail::topconColumns(in_, line, {{4, 11}, {13, 19}, {21, 27}});
            const std::string distance = detail::distanceText(in_, columns(line, 4, 8), columns(line, 9, 11));
            const std::string vertical = packedText(in_, columns(line, 13, 15), columns(line, 16, 19));
            const std::string horizontal = packedText(in_, columns(line, 21, 23), columns(line, 24, 27));
            v.distance = number(distance);
            v.vertical = number(vertical);
            v.horizontal = number(horizontal);
            for (int k = 0; k < 2; ++k) {
                const std::string next = in_.wholeLine("視準の記録");
                const std::string t = columns(next, 1, 2);
                if (t == "!/")
                    v.targetHeight = plain(tagged(next));
                else if (t == "!-")
                    v.targetCode = tagged(next);
                else
                    return next;   // the measurement is dropped; the line starts afresh
            }
            SectionShot s = shotOf(v);
            s.distanceText = right10(distance + " ");
            s.verticalText = right10(vertical);
            s.horizontalText = right10(horizontal);
            sink_.shot(s);
        } else if (tag == "!?") {
            // The five values stand on this line and the four after it: the one record
            // of this book read on over line ends, each line read explicitly.
            v.horizontal = angle(columnsFrom(line, 3));
            v.vertical = angle(columnsFrom(in_.wholeLine("視準の記録"), 3));
            v.distance = plain(columnsFrom(in_.wholeLine("視準の記録"), 3));
            v.targetHeight = plain(TextAfterBackquote(columnsFrom(in_.wholeLine("視準の記録"), 3)));
            const std::string code = TextAfterBackquote(columnsFrom(in_.wholeLine("視準の記録"), 3));
            if (columns(code, 1, 1) == "P") {
                // The pile: its step number and offset.
                SectionShot s = shotOf(v);
                double offset = 0;
                SplitStation(code, s.targetHeight, offset, in_.fileName(), in_.line());
                s.targetName = "P";
                s.verticalText = calc::numberInField(offset, 9, 3, "杭「" + text::trimmed(code) + "」", "離れ") + " ";
                s.distanceText = std::string(10, ' ');
                s.code.clear();
                sink_.shot(s);
            } else {
                v.targetCode = code;
                sink_.shot(shotOf(v));
            }
        } else {
            throw in_.error("（記録の並びが合っていません）");
        }
        return std::nullopt;
    }

    text::RowReader in_;
    SectionFieldValues& v_;
    const SectionFieldSink& sink_;
};

// ---------------------------------------------------------------------------------
// Sokkia SDR: fixed columns, the record code the first three characters.

void sdrRecord(const std::string& line, const text::RowReader& in, SectionFieldValues& v, const SectionFieldSink& sink)
{
    const std::string lead = columns(line, 1, 2);
    if (lead != "D2" && lead != "J0" && lead != "K0")
        return;
    const std::string rec = columns(line, 1, 3);
    if (detail::sdrConditionRecord(rec, line, in, v))
        return;
    if (rec == "K01") {
        constexpr detail::SdrFields::Field height{26, 33, 2};
        v.instrumentPoint = columns(line, 12, 19);
        v.instrumentHeight = detail::SdrFields(line, in.fileName(), in.line(), {height}, {{12, 19, 1}}).numberOr(height, 0);
    } else if (rec == "K08") {
        v.station = columns(line, 12, 21);
    } else if (rec == "K09") {
        sink.stationHeader(v);
    } else if (rec == "D27") {
        constexpr detail::SdrFields::Field height{27, 33, 3}, horizontal{37, 44, 4}, vertical{48, 55, 5},
            distance{59, 66, 6};
        const detail::SdrFields f(line, in.fileName(), in.line(), {height, horizontal, vertical, distance}, {{12, 19, 1}});
        v.targetName = columns(line, 12, 19);
        v.targetCode = columns(line, 68, 76);
        // A blank distance is no measurement (no shot); a shot needs its readings and
        // target height.
        v.distance = f.numberOr(distance, 0);
        if (std::fabs(v.distance) >= kNone) {
            v.targetHeight = f.number(height);
            v.horizontal = f.angle(horizontal);
            v.vertical = f.angle(vertical);
        } else {
            v.targetHeight = f.numberOr(height, 0);
            v.horizontal = f.angle(horizontal, 0);
            v.vertical = f.angle(vertical, 0);
        }
        const double sum = std::fabs(v.horizontal) + std::fabs(v.vertical) + std::fabs(v.distance);
        if (sum >= kNone && std::fabs(v.distance) >= kNone)
            sink.shot(shotOf(v));
    }
}

// ---------------------------------------------------------------------------------
// Sokkia SD format: items across lines; a known name is followed by its items.

void sdRecords(std::string_view raw, SectionFieldValues& v, const SectionFieldSink& sink, std::string_view fileName)
{
    detail::RecordRows in(raw, fileName);
    auto items = [&in](int count) { return in.fields(count); };
    bool dateArmed = false;
    while (!in.atEnd()) {
        const std::string name = in.tag({});
        if (detail::sdConditionRecord(name, in, v))
            continue;
        if (name == "A00NM") {
            const auto f = items(6);
            const std::string c = columns(f[5], 3, 3);
            if (!digitsOnly(c))
                throw in.error("（気圧の単位（5 番目の項目の 3 文字目）が数字ではありません）");
            v.pressureUnit = c == "1" ? 0 : 1;
        } else if (name == "B20NM") {
            const auto f = items(3);
            v.model = detail::sokkiaModel(f[2]);
            v.number = f[3];
            dateArmed = true;
        } else if (name == "C00TP") {
            const auto f = items(6);
            v.instrumentPoint = f[1];
            v.instrumentHeight = in.number(5);
            v.station = f[6];
        } else if (name == "G00TS") {
            if (dateArmed) {
                // The date record's three items may run on to the next row: the one
                // record of these books read across a line end.
                const auto f = in.fieldsAcrossRows(3, "日付の記録");
                v.date = columns(f[1], 1, 8);
                dateArmed = false;
            }
        } else if (name == "D00TP") {
            items(4);
            sink.stationHeader(v);
        } else if (name == "E00TP") {
            const auto f = items(9);
            v.instrumentPoint = f[1];
            v.targetName = f[2];
            v.targetCode = f[8];
            // A blank distance is no measurement (no shot); a shot needs its readings
            // and target height.
            v.distance = in.numberOr(6, 0);
            if (std::fabs(v.distance) >= kNone) {
                v.horizontal = in.angle(4);
                v.vertical = in.angle(5);
                v.targetHeight = in.number(7);
                sink.shot(shotOf(v));
            } else {
                v.horizontal = in.angle(4, 0);
                v.vertical = in.angle(5, 0);
                v.targetHeight = in.numberOr(7, 0);
            }
        }
    }
}

// ---------------------------------------------------------------------------------
// Comma records (APA standard format, Nikon): the first field the record letter.

void commaRecords(std::string_view raw, SectionFieldValues& v, const SectionFieldSink& sink, std::string_view fileName)
{
    const std::string book(detail::bookName(fileName));
    // Row by row, each line checked as text (a control byte in a record is refused).
    text::RowReader in = text::RowReader::fromText(text::fromCp932OrUtf8(raw), book);
    bas_DensiyatyouData::CommaSlots f{};
    while (!in.atEnd()) {
        const std::string& line = in.wholeLine();
        const int stored = bas_DensiyatyouData::SplitCommaFields(detail::commaRow(line, book, in.line()), f);
        const std::string letter = f[1];
        // A line without a complete field keeps the earlier fields: it must not be taken
        // for the same record again (a blank line after a shot would repeat the shot).
        f[1].clear();
        // A record must close with a comma every field it uses: a field it lacks would
        // otherwise keep the value of the record before.
        auto need = [&](int count) {
            if (stored < count)
                throw text::badLine(book, in.line(), "（項目が " + std::to_string(count) + " 個のはずが " +
                                                         std::to_string(stored) + " 個です）");
        };
        auto plain = [&](int i) { return text::plainNumberItem(f[static_cast<size_t>(i)], book, in.line(), static_cast<size_t>(i - 1)); };
        // A packed angle the angle conversion cannot hold is refused at its line.
        auto angle = [&](int i) {
            return detail::bookAngle(plain(i), f[static_cast<size_t>(i)], book, in.line(), static_cast<size_t>(i - 1));
        };
        if (letter == "B") {
            need(6);
            v.station = f[2];
            v.model = text::fun_Str_Format::Str_Format(text::trimmed(f[3]), 10, 0);
            v.number = f[4];
            v.observer = f[5];
            v.date = f[6];
        } else if (letter == "C") {
            need(7);
            detail::commaConditions(f, v, book, in.line());
        } else if (letter == "D") {
            need(4);
            v.instrumentPoint = f[2];
            v.instrumentCode = f[3];
            v.instrumentHeight = plain(4);
        } else if (letter == "E") {
            sink.stationHeader(v);
        } else if (letter == "F") {
            need(8);
            v.targetName = f[2];
            v.targetCode = f[3];
            v.targetHeight = plain(4);
            v.horizontal = angle(6);
            v.vertical = angle(7);
            v.distance = plain(8);
            sink.shot(shotOf(v));
        }
    }
}

// ---------------------------------------------------------------------------------
// Label records (Geodimeter): "label=value" lines, read row by row.

class LabelSection {
public:
    LabelSection(std::string_view raw, SectionFieldValues& v, const SectionFieldSink& sink, std::string_view fileName)
        : in_(raw, fileName), v_(v), sink_(sink)
    {
    }

    void run()
    {
        while (!in_.atEnd()) {
            in_.next();
            record();
        }
    }

private:
    void record()
    {
        auto& v = v_;
        const std::string& value = in_.value();
        switch (in_.label()) {
        case 54: v.station = value; break;
        case 99: v.model = value; break;
        case 55: v.number = value; break;
        case 53: v.observer = value; break;
        case 51: v.date = detail::geodimeterDate(value); break;
        case 94:
            for (int i = 1; i <= 4; ++i)
                if (value == std::to_string(i))
                    v.weather = detail::weatherName(i, false);
            break;
        case 95:
            for (int i = 1; i <= 5; ++i)
                if (value == std::to_string(i))
                    v.wind = detail::windName(i);
            break;
        case 56: v.temperature = value; break;
        case 74: v.pressure = detail::geodimeterPressure(in_); break;
        case 30: v.ppm = value; break;
        case 96:
            v.pressureUnit = in_.wholeNumber(value, "気圧の単位");
            sink_.stationHeader(v);
            break;
        case 2: v.instrumentPoint = value; break;
        case 3: v.instrumentHeight = in_.number(); break;
        case 91: count_ = in_.wholeNumber(columns(value, 5, 7), "観測の数"); break;
        case 52: observations(); break;
        default: break;
        }
    }

    // An observation set: the first observation is the backsight and is not written.
    // The set's lines belong to it: a book that ends before the count of observations is
    // read, or inside one, is refused naming its last line.
    void observations()
    {
        auto& v = v_;
        in_.next("観測の記録");
        if (in_.label() != 52)
            return;
        for (int k = 1; k <= count_; ++k) {
            v.distance = 0;
            for (int n = 0; n < 10; ++n) {
                in_.next("視準の記録");
                if (in_.label() == 93)
                    break;
                switch (in_.label()) {
                case 5: v.targetName = in_.value(); break;
                case 4:
                    v.targetCode = in_.value();
                    codeLine_ = in_.line();
                    break;
                case 6: v.targetHeight = in_.number(); break;
                case 7: v.horizontal = in_.angle(); break;
                case 8: v.vertical = in_.angle(); break;
                case 9: v.distance = in_.number(); break;
                default: break;
                }
            }
            if (k == 1)
                continue;
            SectionShot s = shotOf(v);
            if (text::trimmed(v.targetName) == "P") {
                // A pile step: its height is the leading number of the code, named by
                // the line the code stands on.
                s.verticalText = calc::numberInField(v.targetHeight, 10, 4, "杭「" + text::trimmed(v.targetCode) + "」", "高さ");
                s.distanceText = std::string(10, ' ');
                s.targetHeight = text::numberItem(v.targetCode, in_.fileName(), std::max<size_t>(1, codeLine_));
                s.code.clear();
            }
            sink_.shot(s);
        }
    }

    detail::LabelRows in_;
    SectionFieldValues& v_;
    const SectionFieldSink& sink_;
    int count_ = 0;
    size_t codeLine_ = 0;
};

}  // namespace

void SplitStation(std::string_view code, double& stepNumber, double& offset, std::string_view fileName, size_t line)
{
    const std::string book(detail::bookName(fileName));
    const size_t at = code.find_last_of("-+");
    if (at == std::string_view::npos)
        throw text::badLine(book, std::max<size_t>(1, line), "（杭の記録に符号付きの距離がありません）");
    stepNumber = text::plainNumberItem(columnsFrom(code.substr(0, at), 2), book, std::max<size_t>(1, line), 0);
    offset = text::plainNumberItem(code.substr(at), book, std::max<size_t>(1, line), 0);
}

void readSectionTopcon(std::string_view raw, SectionFieldValues& v, const SectionFieldSink& sink,
                       std::string_view fileName)
{
    TopconSection(raw, v, sink, fileName).run();
}

void readSectionSdr(std::string_view raw, SectionFieldValues& v, const SectionFieldSink& sink, std::string_view fileName)
{
    text::RowReader in = text::RowReader::fromText(text::fromCp932OrUtf8(raw), detail::bookName(fileName));
    while (!in.atEnd()) {
        const std::string line = in.wholeLine();
        sdrRecord(line, in, v, sink);
    }
}

void readSectionSdFormat(std::string_view raw, SectionFieldValues& v, const SectionFieldSink& sink,
                         std::string_view fileName)
{
    sdRecords(raw, v, sink, fileName);
}

void readSectionComma(std::string_view raw, SectionFieldValues& v, const SectionFieldSink& sink,
                      std::string_view fileName)
{
    commaRecords(raw, v, sink, fileName);
}

void readSectionLabels(std::string_view raw, SectionFieldValues& v, const SectionFieldSink& sink,
                       std::string_view fileName)
{
    LabelSection(raw, v, sink, fileName).run();
}

SectionReader sectionReaderFor(std::string_view model)
{
    if (isTopconModel(model))
        return readSectionTopcon;
    if (model == "ｿｷｱ SDR7(SDR3P)")
        return readSectionSdr;
    if (model == "ｿｷｱ POWER SET(SD_format)")
        return readSectionSdFormat;
    if (model == "標準ﾌｫｰﾏｯﾄ(APA)" || model == "ﾆｺﾝ GF-300")
        return readSectionComma;
    if (model == "ｼﾞｵｼﾞﾒｰﾀｰ 600")
        return readSectionLabels;
    return {};
}

}  // namespace zv::fieldbook
