#include "fieldbook/RadialFieldBook.h"

#include "fieldbook/bas_DensiyatyouData.h"
#include "fieldbook/FieldBookNames.h"
#include "fieldbook/FieldBookReaders.h"
#include "fieldbook/ReaderSupport.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace zv::fieldbook {

using bas_DensiyatyouData::TextAfterBackquote;
using detail::degrees;

RadialFieldSight& RadialFieldStation::sight(int i)
{
    if (i < 1 || i > kMaxRadialSights)
        countError();
    used_ = std::max(used_, i);
    return sights_[static_cast<size_t>(i)];
}

const RadialFieldSight& RadialFieldStation::sight(int i) const
{
    if (i < 1 || i > kMaxRadialSights)
        countError();
    return sights_[static_cast<size_t>(i)];
}

void RadialFieldStation::clearSights()
{
    // Slots a grammar addressed by number may lie above the count: they go too, so no
    // value reaches the next station.
    const int last = std::min(std::max(n, used_), kMaxRadialSights);
    for (int i = 1; i <= last; ++i)
        sights_[static_cast<size_t>(i)] = RadialFieldSight{};
    n = 0;
    used_ = 0;
}

namespace {

// The refusal of a sight beyond the station's table.
std::string tooManySights() { return "（視準の数が " + std::to_string(kMaxRadialSights) + " を超えています）"; }

// A complete station goes to the caller, then its sights are cleared.
void handOver(RadialFieldStation& st, const RadialStationDone& done)
{
    done(st);
    st.clearSights();
}

// ---------------------------------------------------------------------------------
// Topcon: one record a line, the first two characters its code. Header lines up to
// "t'", then the observations in one of two layouts. Read row by row: a record cut
// short or garbled, a value before any sight name, more sights than the station holds
// and a book that ends inside a station are refused naming the book and the line.

class RadialTopconReader {
public:
    RadialTopconReader(std::string_view raw, RadialFieldStation& st, const RadialStationDone& done,
                       std::string_view fileName)
        : in_(text::RowReader::fromText(text::fromCp932OrUtf8(raw), detail::bookName(fileName))), st_(st), done_(done)
    {
    }

    void run()
    {
        detail::recordLoop<std::string>([this] { return in_.atEnd(); }, [this] { return in_.wholeLine(); },
                                        [this](const std::string& line) { return header(line); });
    }

private:
    static std::string tagged(const std::string& line) { return TextAfterBackquote(columnsFrom(line, 3)); }

    // A value the record needs as a plain number: an empty or garbled one is refused.
    double plain(const std::string& value) const { return text::plainNumberItem(value, in_.fileName(), in_.line(), 0); }
    // A packed angle from a degrees field and a four-digit minutes-seconds field, in
    // decimal degrees ("35" and "3020" are 35.3020).
    double packedAngle(const std::string& degreesField, const std::string& minutesSeconds) const
    {
        return degrees(number(detail::packedText(in_, degreesField, minutesSeconds)));
    }
    double distanceOf(const std::string& metres, const std::string& millimetres) const
    {
        return number(detail::distanceText(in_, metres, millimetres));
    }
    // The slot of sight `i`, the sight the record in hand belongs to: a record before
    // any sight name, or a sight beyond the station's table, is refused.
    RadialFieldSight& sight(int i)
    {
        if (i < 1)
            throw in_.error("（視準点の名前の前に観測の記録があります）");
        if (i > kMaxRadialSights)
            throw in_.error(tooManySights());
        return st_.sight(i);
    }

    std::optional<std::string> header(const std::string& line)
    {
        const std::string code = detail::topconCode(line, in_.fileName(), in_.line());
        const std::string value = columnsFrom(line, 3);
        auto& st = st_;
        if (code == "!!")
            st.date = fixed10(columnsFrom(in_.wholeLine("測点の記録"), 3));
        else if (code == "!%")
            st.instrumentNo = fixed10(value);
        else if (code == "!&")
            st.observer = fixed10(value);
        else if (code == "!#")
            st.weather = value;
        else if (code == "!$")
            st.wind = value;
        else if (code == "t(")
            st.temperature = fixed10(value);
        else if (code == "t)") {
            st.pressure = fixed10(value);
            st.pressureUnit = text::numberItem(value, in_.fileName(), in_.line()) >= 850 ? 1 : 0;
        } else if (code == "tu")
            st.weatherCorrection = fixed10(value);
        else if (code == "!*")
            st.station = TextAfterBackquote(value);
        else if (code == "!,")
            st.instrumentHeight = plain(TextAfterBackquote(value));
        else if (code == "t'") {
            st.startTime = fixed10(value);
            st.endTime = RadialFieldStation::blank10();
            return layoutA();
        }
        return std::nullopt;
    }

    // Tagged lines, one value each; any other code ends the station and is handed back.
    std::optional<std::string> layoutA()
    {
        auto& st = st_;
        for (;;) {
            if (in_.atEnd()) {
                handOver(st, done_);
                return std::nullopt;
            }
            const std::string line = in_.wholeLine();
            if (columns(line, 1, 3) == "t (")
                return layoutB();
            const std::string code = columns(line, 1, 2);
            if (code == "!.") {
                sight(st.n + 1).name = tagged(line);
                ++st.n;
            } else if (code == " <") {
                auto& s = sight(st.n);
                detail::topconColumns(in_, line, {{3, 9}, {11, 17}});
                s.vertical = packedAngle(columns(line, 3, 5), columns(line, 6, 9));
                s.horizontal = packedAngle(columns(line, 11, 13), columns(line, 14, 17));
            } else if (code == " ?") {
                auto& s = sight(st.n);
                detail::topconColumns(in_, line, {{4, 11}, {13, 19}, {21, 27}});
                s.distance1 = distanceOf(columns(line, 4, 8), columns(line, 9, 11));
                s.distance2 = 0;
                s.vertical = packedAngle(columns(line, 13, 15), columns(line, 16, 19));
                s.horizontal = packedAngle(columns(line, 21, 23), columns(line, 24, 27));
            } else if (code == "!/") {
                sight(st.n).targetHeight = plain(tagged(line));
            } else if (code == "!-") {
                sight(st.n).memo = tagged(line);
            } else if (code == "tv") {
                st.endTime = fixed10(columns(line, 3, 7));
            } else {
                handOver(st, done_);
                return line;
            }
        }
    }

    // The first sight as tagged lines, every further one as a compact group. The lines
    // up to the blank one that closes the sights, and the end-time line after it, belong
    // to the station: a book that ends among them is refused.
    std::optional<std::string> layoutB()
    {
        auto& st = st_;
        std::string line = in_.wholeLine("測点の観測");
        if (columns(line, 1, 2) == "t'")
            st.startTime = fixed10(columnsFrom(line, 3));
        in_.wholeLine("測点の観測");
        in_.wholeLine("測点の観測");
        if (in_.atEnd()) {
            handOver(st, done_);
            return std::nullopt;
        }
        line = in_.wholeLine();
        const std::string first = columns(line, 1, 1);
        if (first != "y" && first != "z" && first != "r")
            throw in_.error("（記録の並びが合っていません）");
        bool withHeight = false, withMemo = false;
        if (columns(line, 1, 2) == "r ") {
            sight(st.n + 1).name = tagged(line);
            ++st.n;
        }
        // The count of the tagged sight: the closing step takes back only a count
        // raised past it, so a station of that one sight keeps it.
        int taggedCount = 0;
        std::string hand;
        for (;;) {
            line = in_.wholeLine("測点の観測");
            const std::string code = columns(line, 1, 2);
            if (code == "r!") {
                taggedCount = st.n;
                ++st.n;
                hand = line;
                break;
            }
            if (code == "r0") {
                withHeight = true;
                sight(st.n).targetHeight = plain(tagged(line));
            } else if (code == "r@") {
                withMemo = true;
                sight(st.n).memo = tagged(line);
            } else if (code == "z ") {
                detail::topconColumns(in_, line, {{3, 9}});
                sight(st.n).horizontal = packedAngle(columns(line, 3, 5), columns(line, 6, 9));
            } else if (code == "z0") {
                detail::topconColumns(in_, line, {{3, 9}});
                sight(st.n).vertical = packedAngle(columns(line, 3, 5), columns(line, 6, 9));
            } else if (code == "z@") {
                detail::topconColumns(in_, line, {{3, 10}});
                sight(st.n).distance1 = distanceOf(columns(line, 3, 7), columns(line, 8, 10));
            } else if (code == "y@") {
                detail::topconColumns(in_, line, {{3, 10}});
                sight(st.n).distance2 = distanceOf(columns(line, 3, 7), columns(line, 8, 10));
            } else {
                taggedCount = st.n;
                hand = line;
                break;
            }
        }
        // Compact sights. A name group's following line is dispatched at once, without
        // the count test that otherwise reads a fresh line.
        bool countTest = true;
        for (;;) {
            if (countTest && st.n > 2)
                hand = in_.wholeLine("測点の観測");
            countTest = true;
            const std::string lead = columns(hand, 1, 1);
            if (lead == "r") {
                sight(st.n).name = tagged(hand);
                if (withHeight)
                    sight(st.n).targetHeight = plain(tagged(in_.wholeLine("視準の記録")));
                if (withMemo)
                    sight(st.n).memo = tagged(in_.wholeLine("視準の記録"));
                hand = in_.wholeLine("測点の観測");
                countTest = false;
            } else if (lead == "z") {
                compactGroup(hand);
            } else if (lead == " ") {
                return close(taggedCount);
            } else {
                ++st.n;
            }
        }
    }

    // A compact sight: horizontal, vertical, distance 1 and distance 2 lines; the count
    // then stands one past it.
    void compactGroup(const std::string& horizontalLine)
    {
        auto& s = sight(st_.n);
        detail::topconColumns(in_, horizontalLine, {{3, 9}});
        s.horizontal = packedAngle(columns(horizontalLine, 3, 5), columns(horizontalLine, 6, 9));
        std::string line = in_.wholeLine("視準の記録");
        detail::topconColumns(in_, line, {{3, 9}});
        s.vertical = packedAngle(columns(line, 3, 5), columns(line, 6, 9));
        line = in_.wholeLine("視準の記録");
        detail::topconColumns(in_, line, {{3, 10}});
        s.distance1 = distanceOf(columns(line, 3, 7), columns(line, 8, 10));
        line = in_.wholeLine("視準の記録");
        detail::topconColumns(in_, line, {{3, 10}});
        s.distance2 = distanceOf(columns(line, 3, 7), columns(line, 8, 10));
        ++st_.n;
    }

    // The blank line that closes the sights: the end-time line follows somewhere after it.
    std::optional<std::string> close(int taggedCount)
    {
        for (;;) {
            const std::string line = in_.wholeLine("測点の観測");
            if (columns(line, 1, 2) == "t'") {
                st_.endTime = fixed10(columnsFrom(line, 3));
                break;
            }
        }
        if (st_.n > taggedCount)
            --st_.n;
        if (st_.n > kMaxRadialSights)
            throw in_.error(tooManySights());
        handOver(st_, done_);
        return std::nullopt;
    }

    text::RowReader in_;
    RadialFieldStation& st_;
    const RadialStationDone& done_;
};

// ---------------------------------------------------------------------------------
// Sokkia SDR7: fixed columns, the first three characters the record code; "D00" ends
// a station, sights are addressed by their numbers.

// The sight number of a D27 or D21 record (columns 6 to 8): digits naming a sight the
// station can hold, or the record is refused naming the book and its line.
int sdr7SightNumber(const std::string& line, const text::RowReader& in)
{
    const std::string digits = text::trimmed(columns(line, 6, 8));
    if (!detail::digitsOnly(digits))
        throw in.error("（視準の番号「" + digits + "」が数字ではありません）");
    const int n = integerOf(digits);
    if (n < 1 || n > kMaxRadialSights)
        throw in.error("（視準の番号 " + std::to_string(n) + " は 1 から " + std::to_string(kMaxRadialSights) +
                       " のはずです）");
    return n;
}

void sdr7Record(const std::string& line, const text::RowReader& in, RadialFieldStation& st)
{
    const std::string rec = columns(line, 1, 3);
    if (rec == "K01") {
        constexpr detail::SdrFields::Field height{26, 33, 2};
        st.station = columns(line, 12, 19);
        st.instrumentHeight = detail::SdrFields(line, in.fileName(), in.line(), {height}, {{12, 19, 1}}).numberOr(height, 0);
        st.eccentricity = fixed10(columns(line, 35, 42));
    } else if (rec == "K02") {
        st.instrumentName = fixed10("ｿｷｱ" + columns(columns(line, 12, 19), 1, 7));
        st.instrumentNo = fixed10(columns(line, 23, 31));
    } else if (rec == "K04") {
        st.date = fixed10(columns(line, 12, 19));
        st.observer = fixed10(columns(line, 23, 30));
    } else if (rec == "K05") {
        detail::sdrWeatherColumns(in, line);
        st.weather = columns(line, 12, 19);
        st.wind = columns(line, 23, 30);
        st.temperature = fixed10(text::trimmed(columns(line, 40, 44)));
        st.pressureUnit = 1;
        st.pressure = fixed10(text::trimmed(columns(line, 51, 55)));
        st.weatherCorrection = fixed10(text::trimmed(columns(line, 62, 66)));
    } else if (rec == "K06") {
        st.startTime = fixed10(columns(line, 45, 49));
    } else if (rec == "K07") {
        st.endTime = fixed10(columns(line, 45, 49));
    } else if (rec == "D27") {
        constexpr detail::SdrFields::Field height{27, 33, 3}, horizontalField{37, 44, 4}, verticalField{48, 55, 5},
            distanceField{59, 66, 6};
        constexpr detail::SdrFields::Field name{12, 19, 1};
        const detail::SdrFields f(line, in.fileName(), in.line(), {height, horizontalField, verticalField, distanceField},
                                  {name});
        st.n = sdr7SightNumber(line, in);
        auto& s = st.sight(st.n);
        // Blank fields read 0, as a record without a measurement leaves them (a kept
        // sight's target height may be blank too: a book records none for a sight
        // without a target); a kept sight needs its angles.
        // An angle the conversion cannot hold is refused even where the sum drops the
        // record: a damaged reading never makes a sight vanish without a word.
        const double horizontal = f.angle(horizontalField, 0);
        const double vertical = f.angle(verticalField, 0);
        const double distance = f.numberOr(distanceField, 0);
        if (horizontal + vertical + distance >= 0.0001) {
            s.name = columns(line, 12, 19);
            s.targetHeight = f.numberOr(height, 0);
            s.horizontal = degrees(f.angle(horizontalField));
            s.vertical = degrees(f.angle(verticalField));
            s.distance1 = distance;
            s.memo = columns(line, 68, 77);
        } else {
            f.numberOr(height, 0);   // a garbled height is refused all the same
        }
    } else if (rec == "D21") {
        constexpr detail::SdrFields::Field distanceField{59, 66, 6};
        const detail::SdrFields f(line, in.fileName(), in.line(), {distanceField});
        st.n = sdr7SightNumber(line, in);
        st.sight(st.n).distance2 = f.number(distanceField);
    }
}

// ---------------------------------------------------------------------------------
// Sokkia SD format: comma fields, each record its code and a fixed number of fields.

class RadialSdReader {
public:
    RadialSdReader(std::string_view raw, RadialFieldStation& st, const RadialStationDone& done, std::string_view file)
        : in_(raw, file), st_(st), done_(done)
    {
    }

    void run()
    {
        detail::recordLoop<std::string>([this] { return in_.atEnd(); }, [this] { return in_.tag({}); },
                                        [this](const std::string& code) { return record(code); });
    }

private:
    std::vector<std::string> fields(int count) { return in_.fields(count); }

    std::optional<std::string> record(const std::string& code)
    {
        auto& st = st_;
        if (code == "A00NM") {
            const auto f = fields(6);
            const std::string c = columns(f[5], 3, 3);
            if (!detail::digitsOnly(c))
                throw in_.error("（気圧の単位（5 番目の項目の 3 文字目）が数字ではありません）");
            st.pressureUnit = c == "1" ? 0 : 3;
        } else if (code == "B00NM") {
            fields(4);
        } else if (code == "B10NM" || code == "E10NM" || code == "E20NM" || code == "E20TP" || code == "E30TP" ||
                   code == "D00TP") {
            in_.skipRest();
        } else if (code == "B20NM") {
            const auto f = fields(7);
            st.instrumentName = fixed10("ｿｷｱ" + columns(f[2], 1, 7));
            st.instrumentNo = fixed10(f[3]);
        } else if (code == "C00TP") {
            const auto f = fields(6);
            st.station = f[1];
            st.instrumentHeight = in_.number(5);
        } else if (code == "C10NM") {
            const auto f = fields(4);
            st.pressure = fixed10(f[1]);
            st.temperature = fixed10(f[2]);
            st.weatherCorrection = fixed10(f[4]);
            st.pressureUnit = detail::pressureUnitAt(f[1], in_.fileName(), in_.line());
        } else if (code == "G00TS") {
            const std::string f = fields(1)[1];
            st.date = fixed10(columns(f, 1, 8));
            st.startTime = fixed10(columns(f, 10, 14));
            if (in_.atEnd())
                return std::nullopt;
            // The end time is the next record's, when that is a second time record: the
            // field read next (the next row's tag) tells.
            std::string next = in_.tag({});
            if (next != "G00TS")
                return next;
            st.endTime = fixed10(columns(fields(1)[1], 10, 14));
        } else if (code == "C20NM") {
            const auto f = fields(3);
            // A blank code leaves the field blank, as an unknown code does.
            st.weather = detail::weatherName(in_.integer(1, 0), true);
            st.wind = detail::windName(in_.integer(2, 0));
            st.observer = fixed10(f[3]);
        } else if (code == "E00TP" || code == "E01TP") {
            return sights(code);
        }
        return std::nullopt;
    }

    // From the first sight record to the code that ends the station, which is handed
    // back. Every station is output with the sights it read, also a single one: sights
    // never pass on to the next station.
    std::string sights(std::string code)
    {
        auto& st = st_;
        bool previous = false;
        for (;;) {
            // A blank line among the sights is no record that ends the station: the
            // sights after it would start a station of their own.
            if (code.empty() && in_.blankRow())
                throw in_.error("（空の行があります）");
            if (code == "E00TP" || code == "E01TP") {
                const bool angles = code == "E00TP";
                const auto f = fields(angles ? 9 : 7);
                const std::string& name = f[2];
                const bool repeat = previous && name == st.sight(st.n).name;
                if (!repeat) {
                    if (st.n == kMaxRadialSights)
                        throw in_.error(tooManySights());
                    ++st.n;
                }
                auto& s = st.sight(st.n);
                s.name = name;
                if (angles) {
                    s.horizontal = degrees(in_.angle(4));
                    s.vertical = degrees(in_.angle(5));
                    if (!repeat)
                        s.distance1 = in_.number(6);
                    s.targetHeight = in_.number(7);
                    s.memo = f[8];
                } else {
                    s.distance1 = in_.number(3);
                    s.distance2 = in_.number(4);
                    s.targetHeight = in_.number(5);
                    s.memo = f[6];
                }
                previous = true;
            } else if (code == "E30TP") {
                in_.skipRest();
            } else {
                handOver(st, done_);
                return code;
            }
            // The next record's tag: a station's sights run on row after row to the code
            // that ends it.
            code = in_.tag("測点の視準");
        }
    }

    detail::RecordRows in_;
    RadialFieldStation& st_;
    const RadialStationDone& done_;
};

// ---------------------------------------------------------------------------------
// APA standard format (and the Nikon GF-300): one record a line, comma-ended fields,
// the first a letter; "E,0," opens the sights, "F" lines are sights.

class RadialApaReader {
public:
    RadialApaReader(std::string_view raw, RadialFieldStation& st, const RadialStationDone& done, std::string_view file)
        : book_(detail::bookName(file)), in_(text::RowReader::fromText(text::fromCp932OrUtf8(raw), book_)), st_(st),
          done_(done)
    {
    }

    void run()
    {
        detail::recordLoop<std::string>([this] { return in_.atEnd(); }, [this] { return in_.wholeLine(); },
                                        [this](const std::string& line) { return header(line); });
    }

private:
    // Fields a short line does not reach keep those of the line before; a letter that
    // stands alone on its line is still that line's record.
    void split(const std::string& line)
    {
        stored_ = bas_DensiyatyouData::SplitCommaFields(detail::commaRow(line, book_, in_.line()), f_);
        if (stored_ == 0)
            f_[1] = text::trimmed(line);
    }
    // The records that use a field must close it with a comma: one they lack would keep
    // the field of the line before, and is refused naming the book and the line.
    void need(int count) const
    {
        if (stored_ < count)
            throw in_.error("（項目が " + std::to_string(count) + " 個のはずが " + std::to_string(stored_) + " 個です）");
    }
    double plain(int i) const { return text::plainNumberItem(f_[static_cast<size_t>(i)], book_, in_.line(), static_cast<size_t>(i - 1)); }
    // Field `i` as a packed angle in decimal degrees; one the angle conversion cannot hold
    // is refused at its line.
    double angle(int i) const
    {
        return degrees(detail::bookAngle(plain(i), f_[static_cast<size_t>(i)], book_, in_.line(), static_cast<size_t>(i - 1)));
    }

    std::optional<std::string> header(const std::string& line)
    {
        split(line);
        auto& st = st_;
        const std::string& tag = f_[1];
        if (tag == "B") {
            need(6);
            st.instrumentName = fixed10(f_[3]);
            st.instrumentNo = fixed10(f_[4]);
            st.observer = fixed10(f_[5]);
            st.date = fixed10(f_[6]);
        } else if (tag == "C") {
            need(7);
            st.weather = detail::weatherName(detail::integerAt(f_[2], book_, in_.line(), "天候の番号"), false);
            st.wind = detail::windName(detail::integerAt(f_[3], book_, in_.line(), "風の番号"));
            st.temperature = fixed10(f_[4]);
            st.pressure = fixed10(f_[5]);
            st.weatherCorrection = fixed10(f_[6]);
            st.pressureUnit = detail::requiredIntegerAt(f_[7], book_, in_.line(), "気圧の単位（7 番目の項目）");
        } else if (tag == "D") {
            need(8);
            st.station = f_[2];
            st.instrumentHeight = plain(4);
            st.eccentricity = fixed10(detail::integerAt(f_[5], book_, in_.line(), "偏心の印") != 0 ? "B=P≠C" : "B=P=C");
            st.startTime = fixed10(f_[7]);
            st.endTime = fixed10(f_[8]);
        } else if (tag == "E" && f_[2] == "0") {
            return sights();
        }
        return std::nullopt;
    }

    std::optional<std::string> sights()
    {
        auto& st = st_;
        for (;;) {
            // The sights run on row after row to the record that ends the station.
            const std::string line = in_.wholeLine("測点の視準");
            split(line);
            const std::string& tag = f_[1];
            if (tag == "F") {
                need(9);
                if (st.n == kMaxRadialSights)
                    throw in_.error(tooManySights());
                ++st.n;
                auto& s = st.sight(st.n);
                s.name = f_[2];
                s.memo = f_[3];
                s.targetHeight = plain(4);
                s.horizontal = angle(6);
                s.vertical = angle(7);
                s.distance1 = plain(8);
                // A blank second distance is none measured.
                s.distance2 = text::trimmed(f_[9]).empty() ? 0.0 : plain(9);
            } else if (tag == "A" || tag == "B" || tag == "C" || tag == "D" || tag == "Z") {
                handOver(st, done_);
                if (tag == "Z")
                    return std::nullopt;
                return line;
            }
        }
    }

    std::string book_;
    text::RowReader in_;
    RadialFieldStation& st_;
    const RadialStationDone& done_;
    bas_DensiyatyouData::CommaSlots f_{};
    int stored_ = 0;
};

// ---------------------------------------------------------------------------------
// Geodimeter 600: "label=value" lines; label 52 (the times) opens the sights, each a
// label-5 line (the point) and its block up to label 93.

class RadialGeodimeterReader {
public:
    RadialGeodimeterReader(std::string_view raw, RadialFieldStation& st, const RadialStationDone& done,
                           std::string_view fileName)
        : in_(raw, fileName), st_(st), done_(done)
    {
    }

    // A line handed back is dispatched again by the label and value it left.
    void run()
    {
        detail::recordLoop<std::string>([this] { return in_.atEnd(); }, [this] { return in_.next(); },
                                        [this](const std::string& line) -> std::optional<std::string> {
                                            if (header())
                                                return line;
                                            return std::nullopt;
                                        });
    }

private:
    static std::string weatherOf(const std::string& v, const std::string& kept)
    {
        for (int i = 1; i <= 4; ++i)
            if (v == std::to_string(i))
                return detail::weatherName(i, false);
        return kept;
    }

    bool header()
    {
        auto& st = st_;
        const std::string& v = in_.value();
        switch (in_.label()) {
        case 99: st.instrumentName = fixed10(v); break;
        case 55: st.instrumentNo = fixed10(v); break;
        case 53: st.observer = fixed10(v); break;
        case 51: st.date = fixed10(detail::geodimeterDate(v)); break;
        case 94: st.weather = weatherOf(v, st.weather); break;
        case 95:
            for (int i = 1; i <= 5; ++i)
                if (v == std::to_string(i))
                    st.wind = detail::windName(i);
            break;
        case 56: st.temperature = fixed10(v); break;
        case 74: st.pressure = fixed10(detail::geodimeterPressure(in_)); break;
        case 30: st.weatherCorrection = fixed10(v); break;
        case 96: st.pressureUnit = in_.wholeNumber(v, "気圧の単位"); break;
        case 2: st.station = v; break;
        case 3: st.instrumentHeight = in_.number(); break;
        case 97: st.eccentricity = fixed10(v == "0" ? "B=P=C" : "(B=P)≠C"); break;
        case 52:
            detail::geodimeterTime(in_.value(), st.startTime);
            in_.next("観測の時刻");
            detail::geodimeterTime(in_.value(), st.endTime);
            return sights();
        default: break;
        }
        return false;
    }

    // True when the line in hand is to be handled at the top level. Names and values
    // of a sight go to the same slot, the sight's place in the file, so a block
    // numbered out of file order never pairs one sight's name with another's values.
    bool sights()
    {
        auto& st = st_;
        int k = 1;
        for (;;) {
            if (in_.atEnd()) {
                handOver(st, done_);
                return false;
            }
            in_.next();
            if (k == 1 && (in_.label() == 50 || in_.label() == 94 || in_.label() == 2))
                return true;
            if (in_.label() != 5) {
                handOver(st, done_);
                return true;
            }
            if (k > kMaxRadialSights)
                throw in_.error(tooManySights());
            const std::string name = in_.value();
            block();
            auto& s = st.sight(k);
            s.name = name;
            s.targetHeight = targetHeight_;
            s.horizontal = degrees(horizontal_);
            s.vertical = degrees(vertical_);
            s.distance1 = distances_[0];
            s.distance2 = distances_[1];
            s.memo = code_;
            st.n = k;
            ++k;
        }
    }

    // One sight's block, up to its label 93: the values without a label in the block
    // keep those of the sight before, the four distances start at 0; the set number in
    // characters 3 to 5 of label 92 must be a number.
    void block()
    {
        size_t setLine = 0;
        const auto b = bas_DensiyatyouData::readLabelBlock(in_, &setLine);
        if (b.code)
            code_ = *b.code;
        if (b.targetHeight)
            targetHeight_ = *b.targetHeight;
        if (b.horizontal)
            horizontal_ = *b.horizontal;
        if (b.vertical)
            vertical_ = *b.vertical;
        distances_ = b.distances;
        if (b.faceSet) {
            const std::string set = text::trimmed(columns(*b.faceSet, 3, 5));
            const auto refused = [&](const std::string& why) { return text::badLine(in_.fileName(), setLine, why); };
            if (set.empty() ||
                !(std::isdigit(static_cast<unsigned char>(set[0])) || set[0] == '-' || set[0] == '+' || set[0] == '.'))
                throw refused("（ラベル 92 の 3 から 5 文字目「" + set + "」が視準の番号ではありません）");
            const double number = text::numberItem(set, in_.fileName(), setLine);
            try {
                text::CInt(number);
            } catch (const text::RuntimeError&) {
                throw refused("（視準の番号「" + set + "」が整数の範囲を超えています）");
            }
        }
    }

    detail::LabelRows in_;
    RadialFieldStation& st_;
    const RadialStationDone& done_;
    double targetHeight_ = 0, horizontal_ = 0, vertical_ = 0;
    std::array<double, 4> distances_{};
    std::string code_;
};

}  // namespace

void readRadialTopcon(std::string_view raw, RadialFieldStation& st, const RadialStationDone& done,
                      std::string_view fileName)
{
    RadialTopconReader(raw, st, done, fileName).run();
}

void readRadialSdr7(std::string_view raw, RadialFieldStation& st, const RadialStationDone& done,
                    std::string_view fileName)
{
    text::RowReader in = text::RowReader::fromText(text::fromCp932OrUtf8(raw), detail::bookName(fileName));
    // A sight read since the last "D00": the station must close before the book ends,
    // or its sights would be lost without a word.
    bool sightsOpen = false;
    while (!in.atEnd()) {
        const std::string line = in.wholeLine();
        if (columns(line, 1, 3) == "D00") {
            handOver(st, done);
            sightsOpen = false;
            continue;
        }
        const std::string two = columns(line, 1, 2);
        if (two == "D2" || two == "J0" || two == "K0")
            sdr7Record(line, in, st);
        sightsOpen = sightsOpen || two == "D2";
    }
    if (sightsOpen)
        throw in.endsInside("測点の観測");
}

void readRadialSdFormat(std::string_view raw, RadialFieldStation& st, const RadialStationDone& done,
                        std::string_view fileName)
{
    RadialSdReader(raw, st, done, fileName).run();
}

void readRadialApa(std::string_view raw, RadialFieldStation& st, const RadialStationDone& done,
                   std::string_view fileName)
{
    RadialApaReader(raw, st, done, fileName).run();
}

void readRadialGeodimeter(std::string_view raw, RadialFieldStation& st, const RadialStationDone& done,
                          std::string_view fileName)
{
    RadialGeodimeterReader(raw, st, done, fileName).run();
}

RadialReader radialReaderFor(std::string_view model)
{
    if (isTopconModel(model))
        return readRadialTopcon;
    if (model == "ｿｷｱ SDR7(SDR3P)")
        return readRadialSdr7;
    if (model == "ｿｷｱ POWER SET(SD_format)")
        return readRadialSdFormat;
    if (model == "標準ﾌｫｰﾏｯﾄ(APA)" || model == "ﾆｺﾝ GF-300")
        return readRadialApa;
    if (model == "ｼﾞｵｼﾞﾒｰﾀｰ 600")
        return readRadialGeodimeter;
    return {};
}

void readRadialRawFile(std::string_view model, const std::filesystem::path& file, const RadialStationDone& done)
{
    const RadialReader reader = radialReaderFor(model);
    if (!reader)
        throw text::RuntimeError::of(text::err::InvalidCall);
    RadialFieldStation st;
    applyRadialPresets(model, st);
    reader(detail::checkedBookBytes(file), st, done, file.filename().string());
}

void applyRadialPresets(std::string_view model, RadialFieldStation& st)
{
    if (isTopconModel(model)) {
        st.instrumentName = RadialFieldStation::blank10();
        st.eccentricity = RadialFieldStation::blank10();
    } else if (model == "ｿｷｱ POWER SET(SD_format)" || model == "ｼﾞｵｼﾞﾒｰﾀｰ 600") {
        st.eccentricity = fixed10("B=P=C");
    }
}

}  // namespace zv::fieldbook
