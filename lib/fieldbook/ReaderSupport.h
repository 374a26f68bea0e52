#pragma once
// What the record readers share inside this library.
#include "calc/sub_Hr.h"
#include "fieldbook/LabelRows.h"
#include "fieldbook/RecordText.h"
#include "fieldbook/StationObservations.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::fieldbook::detail {

// The bytes of a field-book file, once its lines are checked as text: a line holding a
// control byte (a name "\x01\x1bK1" would be stored as "??K1"), bytes that are not
// text or an endless line is refused naming the file and line; a folder or FIFO in the
// file's place is PathFileAccess.
std::string checkedBookBytes(const std::filesystem::path& file);

// A packed angle D.MMSS in decimal degrees.
inline double degrees(double packed) { return calc::sub_Hr::Hr(packed).degrees; }

// A packed angle `value` read from `item` (at `place`, from 0, on `line` of the book
// `file`), kept packed: refused naming the book, the line and the item's place when its
// degrees reach 32 768, which the angle conversion cannot hold (a damaged reading would
// otherwise raise the bare overflow where the sight is reduced). No bound of its own:
// the books record any circle reading.
inline double bookAngle(double value, std::string_view item, std::string_view file, size_t line, size_t place)
{
    return text::packedAngleItem(value, item, bookName(file), std::max<size_t>(1, line), place);
}

inline size_t ix(int i) { return static_cast<size_t>(i); }

inline bool digitsOnly(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The record loop of the readers. The record handled next is the one the last dispatch
// handed back (a record that ended a station and also begins what follows it), else a
// fresh one from `next`; the loop ends when nothing was handed back and `atEnd` says the
// raw text is used up.
template <typename Record, typename AtEnd, typename Next, typename Dispatch>
void recordLoop(AtEnd atEnd, Next next, Dispatch dispatch)
{
    std::optional<Record> pending;
    for (;;) {
        Record record;
        if (pending) {
            record = std::move(*pending);
            pending.reset();
        } else {
            if (atEnd())
                return;
            record = next();
        }
        pending = dispatch(record);
    }
}

// The pressure unit a pressure text stands in: 1 (hPa) from 850 up, 0 (mmHg) below; a
// pressure that is not finite is refused naming the book and the line.
inline int pressureUnitAt(std::string_view pressure, std::string_view file, size_t line)
{
    return text::numberItem(pressure, bookName(file), std::max<size_t>(1, line)) >= 850 ? 1 : 0;
}

// A row of a comma layout, as it stands, once checked: a tab outside quotes is a comma
// a spreadsheet's text export or an editor's paste turned into one, and the fields around
// it would run together into one (a record of no known kind, passed over without a
// word); such a row is refused naming the book and the line.
inline const std::string& commaRow(const std::string& line, std::string_view file, size_t lineNo)
{
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == '\t' && !quoted)
            throw text::badLine(bookName(file), std::max<size_t>(1, lineNo), "（カンマのはずの所にタブがあります）");
    }
    return line;
}

// The two-character code of a Topcon record line. The instrument-height code is "!,",
// whose comma a spreadsheet's text export turns into a tab like any other: the height
// would then be passed over as an unknown record and read as 0. A code holding a tab
// is refused naming the book and the line.
inline std::string topconCode(const std::string& line, std::string_view file, size_t lineNo)
{
    std::string code = columns(line, 1, 2);
    if (code.find('\t') != std::string::npos)
        throw text::badLine(bookName(file), std::max<size_t>(1, lineNo), "（記録の記号にタブがあります）");
    return code;
}

// The comma records of the APA and SD books read row by row: the fields of a record
// come from its own row, so a row cut short is refused naming the book and the line
// instead of taking its missing fields from the next one. Two readings of these layouts
// do run over a line end, and only through tag(): the tag that tells a set or a station
// has ended (or a second time record follows) is the first field of the next row, and
// fields a record leaves on its row (the rest of a row whose tag no record knows, a row
// with more fields than its record) are taken as tags one after the other.
class RecordRows {
public:
    RecordRows(std::string_view raw, std::string_view fileName)
        : rows_(text::RowReader::fromText(text::fromCp932OrUtf8(raw), bookName(fileName)))
    {
    }

    // Nothing left: no field on the row in hand and no row after it.
    bool atEnd() const { return !inRow() && rows_.atEnd(); }
    // The next field, read as a tag: the next one left on the row in hand, else the first
    // of the next row (an empty row is one empty field). At the end of the book: refused
    // as a book that ends inside `what`.
    std::string tag(std::string_view what)
    {
        if (!inRow()) {
            if (rows_.atEnd())
                throw rows_.endsInside(what);
            line_ = rows_.wholeLine(what);
            items_.emplace(line_, rows_.fileName(), rows_.line());
            count_ = std::max<size_t>(1, text::inputItemCount(line_));
            at_ = 0;
        }
        return text::trimmed(item(at_++));
    }
    // The next `count` fields of the row in hand (numbered from 1 as the layouts count
    // them, entry 0 unused); refused when the row holds fewer.
    std::vector<std::string> fields(int count)
    {
        need(static_cast<size_t>(count));
        std::vector<std::string> f(1);
        for (int i = 0; i < count; ++i)
            f.push_back(text::trimmed(item(at_ + static_cast<size_t>(i))));
        first_ = at_;
        at_ += static_cast<size_t>(count);
        return f;
    }
    // As fields, for the one record whose fields may run on over line ends (the SD
    // books' date record): when the row in hand is used up, the next row's fields follow.
    // The book ending first is refused as one that ends inside `what`.
    std::vector<std::string> fieldsAcrossRows(int count, std::string_view what)
    {
        std::vector<std::string> f(1);
        for (int i = 0; i < count; ++i)
            f.push_back(tag(what));
        return f;
    }
    // Field `i` (from 1) of those fields() last gave, as the number the record needs:
    // refused when empty, no plain number, not finite.
    double number(int i) const { return items_->plainNumber(first_ + static_cast<size_t>(i) - 1); }
    // As number, an empty field being `absent` (a field the record may leave blank).
    double numberOr(int i, double absent) const
    {
        return items_->plainNumberOr(first_ + static_cast<size_t>(i) - 1, absent);
    }
    // Field `i` as a packed angle, kept packed: a number as number() reads it whose
    // degrees the angle conversion holds (bookAngle), or refused naming the book and the
    // line. `absent` (when given) stands for an empty field.
    double angle(int i, std::optional<double> absent = std::nullopt) const
    {
        const size_t k = first_ + static_cast<size_t>(i) - 1;
        const double v = absent ? items_->plainNumberOr(k, *absent) : items_->plainNumber(k);
        return bookAngle(v, items_->raw(k), rows_.fileName(), rows_.line(), k);
    }
    // Field `i` as a 16-bit integer; an empty field is `absent` when one is given.
    int integer(int i, std::optional<int> absent = std::nullopt) const
    {
        const size_t k = first_ + static_cast<size_t>(i) - 1;
        if (absent && text::trimmed(items_->raw(k)).empty())
            return *absent;
        return items_->integer(k);
    }
    // The text of the row in hand after the tag just read (its first field), which the
    // sighting records split by their own rule; the row is then used up.
    std::string restOfRow()
    {
        std::string rest;
        if (inRow() && at_ == 1) {
            const size_t comma = line_.find(',');
            if (comma != std::string::npos)
                rest = line_.substr(comma + 1);
        }
        at_ = count_;
        return rest;
    }
    void skipRest() { at_ = count_; }
    // The row in hand holds nothing (its tag was read from a blank line).
    bool blankRow() const { return items_ && text::trimmed(line_).empty(); }

    // The refusal of the row in hand.
    text::RuntimeError error(std::string_view why) const { return text::badLine(rows_.fileName(), rows_.line(), why); }
    // The record in hand is not the one the layout needs here.
    [[noreturn]] void recordError() const { throw error("（記録の並びが合っていません）"); }
    // More directions than the station model holds.
    [[noreturn]] void countError() const { throw error("（方向の数が多すぎます）"); }
    const std::string& fileName() const { return rows_.fileName(); }
    size_t line() const { return rows_.line(); }

private:
    bool inRow() const { return items_ && at_ < count_; }
    // The field at `k` of the row in hand; "" for the empty field after a comma that ends it.
    std::string item(size_t k) const { return k < items_->size() ? items_->raw(k) : std::string(); }
    void need(size_t count) const
    {
        const size_t have = items_ ? count_ - std::min(at_, count_) : 0;
        if (have < count)
            throw error("（項目が " + std::to_string(at_ + count) + " 個のはずが " + std::to_string(count_) + " 個です）");
    }

    text::RowReader rows_;
    std::string line_;
    std::optional<text::LineItems> items_;
    size_t count_ = 0, at_ = 0, first_ = 0;
};

// The fixed fields of one SDR record, the number fields each read as a plain number and
// refused naming the book and the line when empty where a number is due or garbled
// (`place`: the field's place in the record, from 0, for the message). A record the
// instrument wrote ends after a whole field, its digits right-aligned to the field's last
// column, so one ending inside a number field was cut short: its number would read as
// other digits, or its sight be lost without a word. The fields stand apart, with blank
// columns between them: a field reaching over either edge of its columns (a blank
// deleted or added before it in an editor) would read as the digits or letters its
// columns happen to hold, and is refused naming the field. `texts` are checked at their
// edges alone: the record's names, and the numbers of a book that may write a number
// from its field's first column (and so end a record inside its last field).
class SdrFields {
public:
    struct Field {
        int from, to;
        size_t place;
    };
    SdrFields(const std::string& line, std::string_view file, size_t lineNo, std::initializer_list<Field> numbers,
              std::initializer_list<Field> texts = {})
        : line_(line), file_(bookName(file)), lineNo_(lineNo)
    {
        const int length = charCount(line);
        for (const auto& n : numbers) {
            if (length >= n.from && length < n.to)
                throw text::badLine(file_, lineNo_,
                                    "（記録が " + std::to_string(n.place + 1) + " 番目の項目の途中で切れています）");
            checkEdges(n, length);
        }
        for (const auto& t : texts)
            checkEdges(t, length);
    }
    double number(Field f) const { return text::plainNumberItem(columns(line_, f.from, f.to), file_, lineNo_, f.place); }
    std::string text(Field f) const { return columns(line_, f.from, f.to); }
    // As number, a blank field being `blank` (a field the record may leave empty).
    double numberOr(Field f, double blank) const
    {
        return text::trimmed(columns(line_, f.from, f.to)).empty() ? blank : number(f);
    }
    // A packed angle field, kept packed: as number (numberOr with `blank` when given),
    // and refused naming the book and the line when its degrees reach 32 768 (bookAngle).
    double angle(Field f, std::optional<double> blank = std::nullopt) const
    {
        const double v = blank ? numberOr(f, *blank) : number(f);
        return bookAngle(v, columns(line_, f.from, f.to), file_, lineNo_, f.place);
    }

private:
    void checkEdges(Field f, int length) const
    {
        if (length > f.to && columns(line_, f.to + 1, f.to + 1) != " ")
            throw text::badLine(file_, lineNo_,
                                "（" + std::to_string(f.place + 1) + " 番目の項目が欄の後ろまで続いています）");
        if (f.from > 1 && length >= f.from && columns(line_, f.from - 1, f.from - 1) != " ")
            throw text::badLine(file_, lineNo_,
                                "（" + std::to_string(f.place + 1) + " 番目の項目が欄の前から始まっています）");
    }

    const std::string& line_;
    std::string_view file_;
    size_t lineNo_;
};

// The time of a Geodimeter value: "13.45" gives "13:45" (the text before the first point
// within the first five characters, ":", the two after it); without such a point the
// field keeps what it held.
inline void geodimeterTime(std::string_view value, std::string& field)
{
    const std::string head = columns(value, 1, 5);
    const size_t at = head.find('.');
    if (at == std::string::npos)
        return;
    const int p = charCount(head.substr(0, at)) + 1;
    field = fixed10(columns(value, 1, p - 1) + ":" + columns(value, p + 1, p + 2));
}

// The Geodimeter date (a point after the seventh character) and pressure (six
// characters, five below 1000; a value that is not finite is refused naming the book
// and the line).
inline std::string geodimeterDate(std::string_view value) { return columns(value, 1, 7) + "." + columns(value, 8, 9); }
inline std::string geodimeterPressure(const LabelRows& in)
{
    std::string p = columns(in.value(), 1, 6);
    if (in.leadingNumber(p) < 1000)
        p = columns(in.value(), 1, 5);
    return p;
}

// "00123" and "456" give "123.456": the metres must be digits of a whole number up to
// 32767 (as the instrument's field holds) and the millimetres three digits, or the
// record is refused naming the book and its line.
inline std::string distanceText(const text::RowReader& in, const std::string& metres, const std::string& millimetres)
{
    const std::string m = text::trimmed(metres);
    if (millimetres.size() != 3 || !digitsOnly(millimetres) || !digitsOnly(m))
        throw in.error("（測定値の桁が足りないか、数字でない文字があります）");
    const long whole = std::stol(m.substr(0, std::min<size_t>(m.size(), 9)));
    if (m.size() > 9 || whole > 32767)
        throw in.error("（距離の m の桁「" + m + "」が整数の範囲を超えています）");
    return std::to_string(whole) + "." + millimetres;
}

// The digit groups of a Topcon measurement line (`spans`: each value's first and last
// column, degrees and minutes-seconds or metres and millimetres together): a digit in the
// column before or after a value means the value has left its columns (a blank deleted or
// added in an editor), and its columns would hold other digits, read as another angle or
// distance. Refused naming the book, the line and the value. The first two columns are
// the record's code and are not looked at.
inline void topconColumns(const text::RowReader& in, const std::string& line,
                          std::initializer_list<std::pair<int, int>> spans)
{
    const auto digitAt = [&](int column) {
        const std::string c = columns(line, column, column);
        return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
    };
    int place = 0;
    for (const auto& [from, to] : spans) {
        ++place;
        if ((from - 1 > 2 && digitAt(from - 1)) || digitAt(to + 1))
            throw in.error("（" + std::to_string(place) + " 番目の測定値が欄（" + std::to_string(from) + "～" +
                           std::to_string(to) + " 桁）からはみ出しています）");
    }
}

// The numbers of the SDR weather record K05 (temperature in columns 40-44, pressure in
// 51-55, ppm correction in 62-66), kept as the texts of their columns. What a book holds
// in the columns between them is not laid down, so those are not required blank; but a
// digit or point in a field's last column followed by another in the next column, or a
// digit or point in its first column after a digit, point or sign, is one number across
// the field's edge (a blank deleted or added before it in an editor): its columns would
// hold another number, a digit or the sign short. Refused naming the book, the line and
// the field.
inline void sdrWeatherColumns(const text::RowReader& in, const std::string& line)
{
    const auto at = [&](int column) {
        const std::string c = columns(line, column, column);
        return c.size() == 1 ? c[0] : ' ';
    };
    const auto number = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
    static constexpr struct {
        int from, to;
        const char* name;
    } fields[] = {{40, 44, "気温"}, {51, 55, "気圧"}, {62, 66, "気象補正"}};
    for (const auto& f : fields) {
        const char before = at(f.from - 1);
        if ((number(at(f.to)) && number(at(f.to + 1))) ||
            (number(at(f.from)) && (number(before) || before == '-' || before == '+')))
            throw in.error("（" + std::string(f.name) + "の数字が欄（" + std::to_string(f.from) + "～" +
                           std::to_string(f.to) + " 桁）からはみ出しています）");
    }
}

// "95" and "0423" give "95.0423"; the degrees must be digits and the minutes and seconds
// four digits, or the record is refused naming the book and its line.
inline std::string packedText(const text::RowReader& in, const std::string& degreesField,
                              const std::string& minutesSeconds)
{
    if (minutesSeconds.size() != 4 || !digitsOnly(minutesSeconds) || !digitsOnly(text::trimmed(degreesField)))
        throw in.error("（測定値の桁が足りないか、数字でない文字があります）");
    if (std::stoi(minutesSeconds.substr(0, 2)) >= 60 || std::stoi(minutesSeconds.substr(2, 2)) >= 60)
        throw in.error("（角度「" + text::trimmed(degreesField) + " " + minutesSeconds + "」の分か秒が 60 以上です）");
    return std::to_string(integerOf(degreesField)) + "." + minutesSeconds;
}

// Weather and wind codes of the comma formats.
inline std::string weatherName(int code, bool powerSet)
{
    if (powerSet) {
        switch (code) {
        case 1: return "晴れ";
        case 2: return "曇り";
        case 3: return "小雨";
        case 4: return "雨";
        case 5: return "雪";
        default: return {};
        }
    }
    switch (code) {
    case 1: return "晴れ";
    case 2: return "曇り";
    case 3: return "雨";
    case 4: return "雪";
    default: return {};
    }
}

inline std::string windName(int code)
{
    switch (code) {
    case 1: return "無風";
    case 2: return "軟風";
    case 3: return "和風";
    case 4: return "疾風";
    case 5: return "強風";
    default: return {};
    }
}

// Copies of set 1 into its re-measure slots (horizontal 4, vertical 2, distances 3 and 4).
inline void keepFirstSetOne(StationObservations& st, int d, bool withFaceLDistances)
{
    const size_t x = ix(d);
    st.HzR[4][x] = st.HzR[1][x];
    st.HzL[4][x] = st.HzL[1][x];
    st.VzR[2][x] = st.VzR[1][x];
    st.VzL[2][x] = st.VzL[1][x];
    st.DistR[3][x] = st.DistR[1][x];
    st.DistR[4][x] = st.DistR[2][x];
    if (withFaceLDistances) {
        st.DistL[3][x] = st.DistL[1][x];
        st.DistL[4][x] = st.DistL[2][x];
    }
}

// The observation conditions the working records of the route and cross-section books
// share (model, number, date, observer, weather, wind, temperature, pressure and its
// unit, ppm): the records that carry nothing else are read the same in both. Each
// function takes the record and tells whether it was one of these.

// The model name of a Sokkia record: the maker's name before it, ten characters in all.
inline std::string sokkiaModel(std::string_view name) { return columns("ｿｷｱ" + std::string(name), 1, 10); }

// Topcon: the two-character code and the text after it, on `line` of the book `file`.
template <typename Values>
bool topconConditionRecord(const std::string& code, const std::string& value, Values& v, std::string_view file,
                           size_t line)
{
    if (code == "!%")
        v.number = value;
    else if (code == "!&")
        v.observer = value;
    else if (code == "!#")
        v.weather = value;
    else if (code == "!$")
        v.wind = value;
    else if (code == "t(")
        v.temperature = value;
    else if (code == "t)") {
        v.pressure = value;
        v.pressureUnit = pressureUnitAt(value, file, line);
    } else if (code == "tu")
        v.ppm = value;
    else
        return false;
    return true;
}

// Sokkia SDR: the three-character record code and the fixed-column line.
template <typename Values>
bool sdrConditionRecord(const std::string& rec, const std::string& line, const text::RowReader& in, Values& v)
{
    if (rec == "K02") {
        v.model = sokkiaModel(columns(line, 12, 19));
        v.number = columns(line, 23, 31);
    } else if (rec == "K04") {
        v.date = columns(line, 12, 19);
        v.observer = columns(line, 23, 30);
    } else if (rec == "K05") {
        sdrWeatherColumns(in, line);
        v.weather = columns(line, 12, 19);
        v.wind = columns(line, 23, 30);
        v.temperature = text::trimmed(columns(line, 40, 44));
        v.pressure = text::trimmed(columns(line, 51, 55));
        v.ppm = text::trimmed(columns(line, 62, 66));
        v.pressureUnit = 1;   // the SDR records its pressure in hPa
    } else {
        return false;
    }
    return true;
}

// Sokkia SD format: the tag and the rows `in` the record's items are read from.
template <typename Values>
bool sdConditionRecord(const std::string& tag, RecordRows& in, Values& v)
{
    if (tag == "C20NM") {
        const auto f = in.fields(3);
        v.weather = weatherName(integerAt(f[1], in.fileName(), in.line(), "天候の番号"), true);
        v.wind = windName(integerAt(f[2], in.fileName(), in.line(), "風の番号"));
        v.observer = f[3];
    } else if (tag == "C10NM") {
        const auto f = in.fields(4);
        v.pressure = f[1];
        v.temperature = f[2];
        v.ppm = f[4];
        v.pressureUnit = pressureUnitAt(f[1], in.fileName(), in.line());
    } else {
        return false;
    }
    return true;
}

// The "C" record of the comma formats (its fields numbered from 1), on `line` of the
// book `file`.
template <typename Values, typename Fields>
void commaConditions(const Fields& f, Values& v, std::string_view file, size_t line)
{
    v.weather = weatherName(integerAt(f[2], file, line, "天候の番号"), false);
    v.wind = windName(integerAt(f[3], file, line, "風の番号"));
    v.temperature = f[4];
    v.pressure = f[5];
    v.ppm = f[6];
    v.pressureUnit = requiredIntegerAt(f[7], file, line, "気圧の単位（7 番目の項目）");
}

}  // namespace zv::fieldbook::detail
