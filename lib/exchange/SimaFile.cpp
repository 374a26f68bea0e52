#include "exchange/SimaFile.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "exchange/PointLabel.h"
#include "parcel/ParcelFile.h"
#include "parcel/ParcelFileWriter.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RecordCodes.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>

namespace zv::exchange {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::fittedNumber;

std::string number5(std::string_view text) { return text::fun_Str_Format::Str_Format(text::trimmed(text), 5, 1); }
std::string name15(std::string_view text) { return text::fun_Str_Format::Str_Format(text::trimmed(text), 15, 0); }

}  // namespace

std::vector<std::string> simaHeaderLines(std::string_view kind, std::string_view kindCode, std::string_view name)
{
    return {"Z00,／ Zorvatrine " + std::string(kind) + " Sima_Format ／,", "Z01,02,",
            "G00," + std::string(kindCode) + "," + std::string(name) + ","};
}

std::string simaSystemComment(int areaNo) { return "Z00,／ 第 " + std::to_string(areaNo) + " 系座標データ ／,"; }

std::string simaPointLine(int32_t number, const site::TrvRecord& record)
{
    return simaPointLine(number, record.Name, record.X, record.Y, record.H, SimaPointWidths{});
}

std::string simaPointLine(int32_t number, std::string_view name, double X, double Y, double H, const SimaPointWidths& w)
{
    const std::string no = std::to_string(number);
    // A number beyond its field would be cut to other digits: refused, never written.
    const std::string point = pointLabel(name, number);
    if (w.number > 0 && static_cast<int>(no.size()) > w.number)
        throw text::RuntimeError(text::err::Overflow, point + "の点番号が大きすぎて " + std::to_string(w.number) +
                                                          " 桁の欄に書けません。");
    const auto numberIn = [&](double value, int width, const char* field) {
        return width > 0 ? fittedNumber(value, width, w.decimals, point, field) : Dbl_Format2(value, width, w.decimals);
    };
    return "A01," + (w.number > 0 ? text::fun_Str_Format::Str_Format(no, w.number, 1) : no) + "," + w.nameLead +
           (w.name > 0 ? text::fun_Str_Format::Str_Format(name, w.name, 0) : std::string(name)) + "," +
           numberIn(X, w.xy, "Ｘ座標") + "," + numberIn(Y, w.xy, "Ｙ座標") + "," +
           (w.blankHeight ? std::string(std::max(w.h, 0), ' ') : numberIn(H, w.h, "標高")) + ",";
}

int simaFieldsAfterCode(std::string_view code)
{
    if (code == "G00" || code == "B01")
        return 3;
    if (code == "Z00")
        return 2;
    if (code == "A00" || code == "A99" || code == "D99" || code == "F99")
        return 1;
    if (code == "A01")
        return 6;
    if (code == "D00")
        return 4;
    if (code == "F00")
        return 5;
    // The longitudinal and cross-section records (SimaSectionRecords.h).
    if (code == "H00" || code == "I00")
        return 2;
    if (code == "H01" || code == "I01")
        return 4;
    if (code == "I02")
        return 3;
    if (code == "H99" || code == "I99")
        return 0;
    return -1;
}

double SimaRecord::number(size_t i) const { return row.plainNumberOr(i, 0); }

int32_t SimaRecord::pointNumber(size_t i) const
{
    if (text::trimmed(field(i)).empty())
        return 0;
    const double value = row.number(i);
    try {
        return text::CLng(value);
    } catch (const text::RuntimeError&) {
        throw row.error("（" + std::to_string(i + 1) + " 番目の項目「" + text::trimmed(field(i)) +
                        "」が点番号の範囲を超えています）");
    }
}

SimaReader::SimaReader(text::RowReader rows) : rows_(std::move(rows)) {}

SimaReader SimaReader::fromFile(const std::filesystem::path& file) { return SimaReader(text::RowReader::fromFile(file)); }

SimaReader SimaReader::fromText(std::string_view utf8, std::string_view fileName)
{
    return SimaReader(text::RowReader::fromText(utf8, fileName));
}

bool SimaReader::next(SimaRecord& record)
{
    while (!rows_.atEnd()) {
        // Record kinds the suite does not read (other tools write many) are passed over
        // unread; one of its own kinds whose comma became a tab is refused, not passed over.
        const std::string& line = rows_.wholeLine();
        const auto known = [](std::string_view code) { return simaFieldsAfterCode(code) >= 0; };
        if (text::recordCode(line, known, rows_.fileName(), rows_.line()).empty())
            continue;
        text::LineItems row(line, rows_.fileName(), rows_.line());
        std::vector<std::string> items = row.items();
        const int count = simaFieldsAfterCode(items[0]);
        items.resize(static_cast<size_t>(count) + 1);
        record.code = std::move(items[0]);
        record.fields.assign(std::make_move_iterator(items.begin() + 1), std::make_move_iterator(items.end()));
        record.row = std::move(row);
        const auto refuse = [&](const std::string& why) { return record.row.error("（" + record.code + "：" + why + "）"); };
        if (record.code == "A01" && (text::trimmed(record.field(3)).empty() || text::trimmed(record.field(4)).empty()))
            throw refuse("Ｘ座標またはＹ座標がありません");
        // Points and parcels are stored in CP932: a character it lacks would be stored as "?".
        if (record.code == "A01" || record.code == "B01" || record.code == "D00" || record.code == "F00")
            for (size_t k = 1; k <= record.fields.size(); ++k) {
                if (!text::fitsCp932(record.fields[k - 1]))
                    throw refuse("「" + record.fields[k - 1] + "」にはシフトJISで書けない文字があります");
                if (k < record.row.size())
                    record.row.name(k);   // a name far beyond any field is refused
            }
        if (record.code == "A00" || record.code == "D00" || record.code == "F00")
            openBlock_ = record.code == "A00" ? "A99" : record.code == "D00" ? "D99" : "F99";
        else if (record.code == openBlock_)
            openBlock_.clear();
        lastPointCut_ = false;
        if (record.code == "A01") {
            const std::size_t items = text::inputItemCount(line);
            // A cut inside a field leaves its blanks or first digits last, never the comma.
            const bool closed = !line.empty() && line.back() == ',';
            openPoints_ += closed ? 0 : 1;
            // Shorter than another A01 line, or the one line without the comma that
            // closes every other.
            lastPointCut_ = items < pointItems_ || (!closed && openPoints_ == 1);
            pointItems_ = std::max(pointItems_, items);
        }
        return true;
    }
    // Other tools end a file of points with its last A01 line: the file's end closes the
    // point block, as it ends the reading of the points. A last A01 line that does not
    // stand whole, as the others do, was cut with the file. A parcel or route without its
    // close was cut too, and its boundary would be taken whole.
    if (openBlock_ == "A99") {
        if (lastPointCut_)
            throw rows_.endsInside("座標（A00 から A99 まで）");
        openBlock_.clear();
        pointsEndWithFile_ = true;
    }
    if (!openBlock_.empty())
        throw rows_.endsInside(openBlock_ == "D99" ? "画地（D00 から D99 まで）" : "路線（F00 から F99 まで）");
    return false;
}

SimaScan scanSimaFile(const std::filesystem::path& file)
{
    SimaScan scan;
    scan.firstNo = 100000;
    auto reader = SimaReader::fromFile(file);
    SimaRecord r;
    std::string lastName;
    while (reader.next(r)) {
        if (r.code == "A01") {
            const int32_t no = r.pointNumber(1);
            ++scan.pointCount;
            scan.firstNo = std::min(scan.firstNo, no);
            scan.lastNo = std::max(scan.lastNo, no);
        } else if (r.code == "D00" || r.code == "F00") {
            ++scan.parcelCount;
            lastName = text::trimmed(r.code == "D00" ? r.field(2) : r.field(3));
        } else if (r.code == "B01" && r.pointNumber(1) <= 0) {
            scan.badPoint = true;
            scan.badName = lastName;
            break;
        }
    }
    if (scan.pointCount == 0)
        scan.firstNo = 0;
    return scan;
}

SimaParcelBlock simaParcelBlock(const std::filesystem::path& parcelFile)
{
    SimaParcelBlock block;
    if (!std::filesystem::exists(parcelFile))
        return block;
    auto reader = parcel::ParcelReader::fromFile(parcelFile);
    parcel::ParcelRecord r;
    std::vector<std::string> lines;
    // The close the open parcel or route awaits ("" outside one): a file that ends before
    // it was cut, and its last parcel must not leave for another program without its end.
    std::string awaited;
    std::string file;
    std::size_t line = 0;
    while (reader.next(r)) {
        file = r.file;
        line = r.line;
        if (r.tag == "D00" || r.tag == "F00")
            awaited = r.tag == "D00" ? "D99" : "F99";
        else if (r.tag == awaited)
            awaited.clear();
        if (r.tag == "D00") {
            ++block.parcelCount;
            lines.push_back("D00," + text::fun_Str_Format::Str_Format(std::to_string(block.parcelCount), 5, 1) + ", " + name15(r.text(2)) +
                            "," + r.text(3) + "," + r.text(4));
        } else if (r.tag == "F00") {
            ++block.parcelCount;
            lines.push_back("F00," + text::fun_Str_Format::Str_Format(std::to_string(block.parcelCount), 5, 1) + ", " + name15(r.text(2)) +
                            "," + name15(r.text(3)) + "," + r.text(4) + ",");
        } else if (r.tag == "B01") {
            lines.push_back("B01," + number5(r.text(1)) + ", " + name15(r.text(2)) + ",");
        } else if (r.tag == "D99" || r.tag == "F99") {
            lines.push_back(r.tag + ",");
        }
    }
    if (!awaited.empty())
        throw text::badLine(file, line,
                            awaited == "D99" ? "（画地（D00 から D99 まで）の途中でファイルが終わっています）"
                                             : "（路線（F00 から F99 まで）の途中でファイルが終わっています）");
    if (block.parcelCount > 0) {
        block.lines.push_back("Z00,／ 画地データ ／,");
        block.lines.insert(block.lines.end(), lines.begin(), lines.end());
    }
    return block;
}

SimaExportResult exportSima(const std::filesystem::path& target, site::TrvFile& points,
                            const std::filesystem::path& parcelFile, const SimaExport& options,
                            const std::function<void()>& progress)
{
    SimaExportResult result;
    // The parcel file is read before the target is written, so a damaged one leaves no
    // half-written exchange file behind.
    SimaParcelBlock block;
    if (options.parcels)
        block = simaParcelBlock(parcelFile);
    text::TextWriter out(target);
    for (const auto& line : simaHeaderLines(SimaPointKind, SimaPointKindCode, text::trimmed(options.workName)))
        out.line(line);
    if (options.points) {
        out.line(simaSystemComment(options.areaNo));
        out.line("A00,");
        for (int32_t no = options.first; no <= options.last; ++no) {
            const auto record = points.read(no);
            if (progress)
                progress();
            if (record.empty())
                continue;
            // A name another program stored with a comma or a line break would be read
            // back as another point: the export stops naming it, the target left as it was.
            site::checkPointName(no, record.Name);
            out.line(simaPointLine(no, record));
            ++result.pointsWritten;
        }
        out.line("A99,");
    }
    for (const auto& line : block.lines) {
        out.line(line);
        if (progress && (line.starts_with("D00") || line.starts_with("F00")))
            progress();
    }
    result.parcelsWritten = block.parcelCount;
    out.close();
    return result;
}

namespace {

// Names of the point-file records of a range, kept up to date as points are written, so
// that a boundary point finds the highest-numbered point of its name.
class NameIndex {
public:
    void load(site::TrvFile& file, int32_t from, int32_t to)
    {
        from_ = std::max(from, 1);
        to_ = std::min(to, file.capacity() - 1);
        for (int32_t no = from_; no <= to_; ++no) {
            const auto r = file.read(no);
            if (!r.empty())
                put(no, text::trimmed(r.Name));
        }
    }
    void written(int32_t no, const std::string& name)
    {
        if (no < from_ || no > to_)
            return;
        if (auto it = byNo_.find(no); it != byNo_.end()) {
            byName_[it->second].erase(no);
            byNo_.erase(it);
        }
        put(no, name);
    }
    int32_t find(const std::string& name) const
    {
        auto it = byName_.find(name);
        return it == byName_.end() || it->second.empty() ? 0 : *it->second.rbegin();
    }

private:
    void put(int32_t no, const std::string& name)
    {
        byNo_[no] = name;
        byName_[name].insert(no);
    }
    int32_t from_ = 1, to_ = 0;
    std::map<int32_t, std::string> byNo_;
    std::map<std::string, std::set<int32_t>> byName_;
};

std::string nameOrNumber(const std::string& name, const std::string& number)
{
    const std::string n = text::trimmed(name);
    return n.empty() ? text::trimmed(number) : n;
}

}  // namespace

SimaImportResult importSima(const std::filesystem::path& source, site::TrvFile& points,
                            const std::filesystem::path& parcelFile, const SimaImport& options,
                            const std::function<void()>& progress)
{
    SimaImportResult result;
    auto reader = SimaReader::fromFile(source);
    // A data error anywhere in the file stops the import before anything is written.
    // The points of the range are counted on the way: the last number the run reaches.
    int32_t runEnd = options.start - 1;
    {
        auto check = SimaReader::fromFile(source);
        SimaRecord r;
        while (check.next(r)) {
            if (r.code == "A01") {
                const int32_t no = r.pointNumber(1);
                if (no >= options.first && no <= options.last) {
                    runEnd = std::min(runEnd + 1, points.capacity() - 1);
                    // A quoted name may hold a comma: refused here, before any point is written.
                    if (options.points)
                        site::checkPointName(runEnd, nameOrNumber(r.field(2), r.field(1)));
                }
            }
        }
        result.pointsEndWithFile = check.pointsEndWithFile();
    }
    const bool takePoints = options.points && options.pointCount >= 1;
    result.lastNo = points.lastNo();

    NameIndex names;
    if (options.parcels) {
        if (takePoints)
            names.load(points, options.start, options.start + options.pointCount);
        else
            names.load(points, 1, result.lastNo);
    }

    std::unique_ptr<text::TextWriter> parcels;
    if (options.parcels) {
        parcels = std::make_unique<text::TextWriter>(parcelFile, text::TextWriter::Mode::Append);
        if (!options.parcelFileReady)
            for (const auto& line : parcel::parcelFileTitleLines(options.workName))
                parcels->line(line);
    }

    // The lines of the parcel or route being read; written when it ends whole.
    std::vector<std::string> block;
    bool inBlock = false, blockBad = false;
    auto flushBlock = [&] {
        if (!blockBad)
            for (const auto& line : block)
                parcels->line(line);
        block.clear();
        inBlock = blockBad = false;
    };

    int32_t next = options.start;
    SimaRecord r;
    while (reader.next(r)) {
        if (r.code == "A01") {
            if (!takePoints)
                continue;
            const int32_t no = r.pointNumber(1);
            if (no < options.first || no > options.last)
                continue;
            if (next >= points.capacity()) {
                result.stoppedAtCapacity = true;
                break;
            }
            site::TrvRecord p;
            p.Name = nameOrNumber(r.field(2), r.field(1));
            p.X = calc::sub_Marume::Marume(r.number(3), 6);
            p.Y = calc::sub_Marume::Marume(r.number(4), 6);
            p.H = calc::sub_Marume::Marume(r.number(5), 6);
            p.Code = 0;
            // The header counts the point before its record is written, raised under the
            // point file's lock a few dozen points ahead: a number another program raised
            // it to meanwhile is kept.
            if (next > result.lastNo)
                result.lastNo = points.raiseLastNo(std::max(next, std::min(next + site::TrvFile::RaiseAhead - 1, runEnd)));
            points.write(next, p);
            // The stored name is cut to the name field; matching uses what is stored.
            names.written(next, text::trimmed(points.read(next).Name));
            if (progress)
                progress();
            ++next;
            continue;
        }
        if (!options.parcels)
            continue;
        if (r.code == "D00" || r.code == "F00") {
            if (inBlock)
                flushBlock();
            inBlock = true;
            if (r.code == "D00")
                block.push_back(parcel::parcelStartLine(text::trimmed(r.field(1)), text::trimmed(r.field(2)),
                                                        r.field(3), r.field(4)));
            else
                block.push_back("F00," + number5(r.field(1)) + "," + name15(r.field(2)) + "," + name15(r.field(3)) +
                                "," + r.field(4) + ",");
            ++result.parcelsWritten;
            if (progress)
                progress();
        } else if (r.code == "B01") {
            const std::string name = nameOrNumber(r.field(2), r.field(1));
            // Stored names are cut to the name field: match on what a point of this name holds.
            const int32_t no = names.find(text::trimmed(text::fun_Str_Format::Str_Format(name, 15, 0)));
            if (no <= 0) {
                result.unmatchedNames.push_back(name);
                if (inBlock && !blockBad) {
                    blockBad = true;
                    --result.parcelsWritten;
                }
                continue;
            }
            const std::string line = parcel::boundaryPointLine(std::to_string(no), name);
            if (inBlock)
                block.push_back(line);
            else
                parcels->line(line);
        } else if (r.code == "D99" || r.code == "F99") {
            // A close with no parcel or route open (a D99 line standing twice) closes
            // nothing: written alone it would end no parcel in the parcel file.
            if (!inBlock)
                continue;
            block.push_back(r.code + ",");
            flushBlock();
        }
    }
    if (inBlock)
        flushBlock();
    points.flush();
    result.lastWritten = next - 1;
    result.pointsRead = next - options.start;
    if (parcels) {
        try {
            parcels->close();
        } catch (const text::RuntimeError& e) {
            // The points stay registered (the other programs may already use them): the
            // error says so, so that the import is not run again over them blindly.
            if (result.lastWritten < options.start)
                throw;
            throw text::RuntimeError(e.number(), e.description() + "\n\n座標データは " + std::to_string(options.start) +
                                                     " 番から " + std::to_string(result.lastWritten) +
                                                     " 番まで登録されました。画地データは " +
                                                     parcelFile.filename().string() + " に書き込まれていません。");
        }
    }
    return result;
}

}  // namespace zv::exchange
