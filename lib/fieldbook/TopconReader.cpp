// Topcon field books, read from the unpacked file (one record a line). Columns 1-2 are
// the record code; readings are whole numbers (angles DDDMMSS, distances millimetres).
// A reading line ending in a back-quote marks an observation repeated later in the file.
#include "fieldbook/bas_DensiyatyouData.h"
#include "fieldbook/FieldBookReaders.h"
#include "fieldbook/ReaderSupport.h"

#include <array>
#include <optional>
#include <string>

namespace zv::fieldbook {

using bas_DensiyatyouData::TextAfterBackquote;
using detail::ix;

namespace {

constexpr int kSetOneLines = 75;

bool isDistanceCode(const std::string& c2) { return c2 == "@" || (c2.size() == 1 && c2[0] >= 'A' && c2[0] <= 'H'); }

// A reading line: its value (metres for a distance line, decimal degrees for an angle)
// and whether it ends in a back-quote.
struct Reading {
    double value = 0;
    bool flagged = false;
};

// A reading of the set lines; `file` and `lineNumber` name the line in a refusal of a
// reading that is empty or no number.
Reading TopconValue(std::string line, std::string_view file, size_t lineNumber)
{
    Reading r;
    const std::string t = text::trimmed(line);
    if (!t.empty() && t.back() == '`') {
        line = t.substr(0, t.size() - 1);
        r.flagged = true;
    }
    const std::string value = columnsFrom(line, 3);
    if (text::trimmed(value).empty())
        throw text::badLine(detail::bookName(file), lineNumber, "（読み取り値がありません）");
    const double v = text::plainNumberItem(value, detail::bookName(file), lineNumber, 0);
    // DDDMMSS as a packed angle: a reading whose degrees the angle conversion cannot hold
    // is refused at its line.
    r.value = isDistanceCode(columns(line, 2, 2))
                  ? v / 1000
                  : detail::degrees(detail::bookAngle(v / 10000, value, file, lineNumber, 0));
    return r;
}

// Thrown inside a block by a "t !" line: the block is abandoned.
struct Interrupted {};

class TopconReader {
public:
    TopconReader(std::string_view model, std::string_view raw, StationObservations& st, const StationDone& done,
                 bool& open, std::string_view fileName)
        : in_(text::RowReader::fromText(text::fromCp932OrUtf8(raw), detail::bookName(fileName))), file_(fileName), gts6_(model == "ﾄﾌﾟｺﾝ GTS-6"), st_(st), done_(done), open_(open)
    {
    }

    void run()
    {
        detail::recordLoop<std::string>([this] { return in_.atEnd(); }, [this] { return in_.wholeLine(); },
                                        [this](const std::string& line) -> std::optional<std::string> {
                                            try {
                                                return dispatch(line);
                                            } catch (const Interrupted&) {
                                                // The readings stored so far stay; the loop goes on.
                                                return std::nullopt;
                                            }
                                        });
    }

private:
    std::string next()
    {
        std::string line = in_.wholeLine("測点の観測");
        if (text::trimmed(line) == "t !")
            throw Interrupted{};
        return line;
    }

    void header(const std::string& line)
    {
        const std::string code = detail::topconCode(line, file_, in_.line());
        const std::string value = columnsFrom(line, 3);
        auto& st = st_;
        if (code == "!!") {
            const std::string date = fixed10(columnsFrom(in_.wholeLine("日付の記録"), 3));
            st.setDate(date, in_.fileName(), in_.line());
        }
        else if (code == "!%")
            st.InstrumentNumber = fixed10(value);
        else if (code == "!&")
            st.Observer = fixed10(value);
        else if (code == "!#")
            st.Weather = fixed10(value);
        else if (code == "!$")
            st.Wind = fixed10(value);
        else if (code == "t(")
            st.Temperature = fixed10(value);
        else if (code == "t)")
            st.Pressure = fixed10(value);
        st.PressureUnit = detail::pressureUnitAt(st.Pressure, file_, in_.line());
        if (code == "tu")
            st.MeteoCorrection = fixed10(value);
        else if (code == "!*")
            st.StationName = TextAfterBackquote(value);
        else if (code == "!,") {
            // The whole text is the height (none is 0): "1.5\t" or "1.5.0" is a damaged record.
            const std::string height = TextAfterBackquote(value);
            st.InstrumentHeight = text::trimmed(height).empty()
                                      ? 0
                                      : text::plainNumberItem(height, detail::bookName(file_), in_.line(), 0);
        }
    }

    // One record at the top level; returns a line to dispatch again.
    std::optional<std::string> dispatch(const std::string& line)
    {
        header(line);
        const std::string head = columns(line, 1, 3);
        const std::string code = columns(line, 1, 2);
        if (head == "t (") {
            directionList();
            return std::nullopt;
        }
        if (head == "t /")
            return setBlock(next());
        if (code == "v " || code == "w ")
            return setBlock(line);
        if (code == "s ") {
            std::string end;
            do
                end = in_.wholeLine("測点の終わりの記録");
            while (columns(end, 1, 2) != "t'");
            st_.EndTime = fixed10(columnsFrom(end, 3));
            complete();
        }
        return std::nullopt;
    }

    void complete()
    {
        done_(st_);
        open_ = false;
    }

    void directionList()
    {
        auto& st = st_;
        int d = 1;
        std::string line;
        auto take = [&] {
            line = next();
            st.StartTime = fixed10(columnsFrom(line, 3));
            return columns(line, 1, 1) == "r";
        };
        if (take()) {
            for (;;) {
                if (d > kMaxDirections + 1)
                    throw in_.error("（方向の数が多すぎます）");
                st.SightName[ix(d)] = TextAfterBackquote(st.StartTime);
                // The target height line that follows the sight name: an empty or
                // damaged height would be a target at the station's own height.
                const std::string height = TextAfterBackquote(columnsFrom(next(), 3));
                st.TargetHeight[ix(d)] = text::plainNumberItem(height, detail::bookName(file_), in_.line(), 0);
                ++d;
                if (!take())
                    break;
                if (isDistanceCode(columns(line, 2, 2)) && !take())
                    break;
            }
        }
        st.DirectionCount = d - 1;
        if (st.DirectionCount < 2)
            throw in_.error("（記録の並びが合っていません）");
        ClearStationMarks(st);
        buffer_.fill(std::string());
        open_ = true;
        const std::string counts = next();
        st.SetCount = detail::requiredIntegerAt(columns(counts, 12, 13), file_, in_.line(), "セット数");
    }

    std::optional<std::string> setBlock(const std::string& first)
    {
        const std::string code = columns(first, 1, 2);
        if (code == "z ")
            return setOne(first);
        if (code == "w ")
            laterSet(first, 2);
        else if (code == "v ")
            laterSet(first, 3);
        return std::nullopt;
    }

    // Reading k (from 1) of the set in the buffer; a set short of the readings its
    // directions need is refused naming the line that ended it.
    Reading at(size_t k) const
    {
        if (k < 1 || k > buffer_.size() || buffer_[k - 1].empty())
            throw text::badLine(detail::bookName(file_), std::max<size_t>(1, blockEnd_), "（組の読み取り値が足りません）");
        return TopconValue(buffer_[k - 1], file_, bufferLine_[k - 1]);
    }
    bool distanceAt(size_t k) const
    {
        return k >= 1 && k <= buffer_.size() && isDistanceCode(columns(buffer_[k - 1], 2, 2));
    }

    // Face r forward, face l backward, with zenith readings and distances; returns the
    // line that ended the block.
    std::string setOne(const std::string& first)
    {
        buffer_.fill(std::string());
        buffer_[0] = first;
        bufferLine_[0] = in_.line();
        size_t filled = 1;
        std::string end;
        for (;;) {
            std::string line = next();
            if (columns(line, 1, 1) == "r")
                continue;
            const std::string t = text::trimmed(line);
            if (t == "t /" || t.rfind("w ", 0) == 0 || t.rfind("l+", 0) == 0 || columns(line, 1, 2) == "s ") {
                end = std::move(line);
                break;
            }
            if (filled == buffer_.size())
                throw in_.error("（記録の並びが合っていません）");
            bufferLine_[filled] = in_.line();
            buffer_[filled++] = std::move(line);
        }
        blockEnd_ = in_.line();

        auto& st = st_;
        const int dc = std::min(st.DirectionCount, kMaxDirections + 1);
        size_t k = 1;
        for (int d = 1; d <= dc; ++d) {
            const size_t x = ix(d);
            st.HzR[1][x] = at(k).value;
            const Reading v = at(k + 1);
            st.VzR[1][x] = v.value;
            k += 2;
            if (v.flagged) {
                st.RemeasureMark[1] = "*";
                st.HzR[4][x] = st.HzR[1][x];
                st.VzR[2][x] = st.VzR[1][x];
            }
            if (distanceAt(k)) {
                st.DistR[1][x] = at(k).value;
                const Reading second = at(k + 1);
                st.DistR[2][x] = second.value;
                k += 2;
                if (second.flagged) {
                    st.DistR[3][x] = st.DistR[1][x];
                    st.DistR[4][x] = st.DistR[2][x];
                }
            }
        }
        for (int d = dc; d >= 1; --d) {
            const size_t x = ix(d);
            st.HzL[1][x] = at(k).value;
            const Reading v = at(k + 1);
            st.VzL[1][x] = v.value;
            k += 2;
            if (v.flagged) {
                st.HzL[4][x] = st.HzL[1][x];
                st.VzL[2][x] = st.VzL[1][x];
            }
            if (distanceAt(k)) {
                st.DistL[1][x] = at(k).value;
                st.DistL[2][x] = at(k + 1).value;
                k += 2;
                if (v.flagged) {
                    st.DistL[3][x] = st.DistL[1][x];
                    st.DistL[4][x] = st.DistL[2][x];
                }
            }
        }
        return end;
    }

    // Set 2 ("w ": face l forward, face r backward) or set 3 ("v ": face r forward,
    // face l backward), horizontal readings only; the first observation of a flagged
    // set goes to slot set + 3 as well.
    void laterSet(const std::string& first, int set)
    {
        auto& st = st_;
        auto& fwd = set == 2 ? st.HzL : st.HzR;
        auto& back = set == 2 ? st.HzR : st.HzL;
        const size_t s = ix(set), keep = ix(set + 3);
        const int dc = std::min(st.DirectionCount, kMaxDirections + 1);
        fwd[s][1] = TopconValue(first, file_, in_.line()).value;
        bool lastFlagged = false;
        for (int d = 2; d <= dc; ++d) {
            const std::string line = next();
            const Reading r = TopconValue(line, file_, in_.line());
            fwd[s][ix(d)] = r.value;
            if (r.flagged) {
                st.RemeasureMark[s] = "*";
                fwd[keep][1] = fwd[s][1];
                fwd[keep][ix(d)] = fwd[s][ix(d)];
            }
            lastFlagged = r.flagged;
        }
        for (int d = dc; d >= 1; --d) {
            const std::string line = next();
            back[s][ix(d)] = TopconValue(line, file_, in_.line()).value;
            if (lastFlagged)
                back[keep][ix(d)] = back[s][ix(d)];
        }
        // A GTS-6 ends its station with the re-measured last set.
        if (gts6_ && lastFlagged && st.SetCount == set)
            complete();
    }

    text::RowReader in_;
    std::string file_;
    bool gts6_;
    StationObservations& st_;
    const StationDone& done_;
    bool& open_;
    std::array<std::string, kSetOneLines> buffer_{};
    std::array<size_t, kSetOneLines> bufferLine_{};   // the book's line of each buffered reading
    size_t blockEnd_ = 0;                            // the line that ended the buffered set
};

}  // namespace

void readTopconRecords(std::string_view model, std::string_view raw, StationObservations& st, const StationDone& done,
                       bool& open, std::string_view fileName)
{
    TopconReader(model, raw, st, done, open, fileName).run();
}

}  // namespace zv::fieldbook
