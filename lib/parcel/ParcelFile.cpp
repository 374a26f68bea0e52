#include "parcel/ParcelFile.h"

#include "text/Files.h"
#include "text/RecordCodes.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::parcel {

int itemsAfterTag(std::string_view tag)
{
    if (tag == "G00")
        return 3;
    if (tag == "Z00")
        return 2;
    if (tag == "D00")
        return 4;
    if (tag == "F00")
        return 5;
    if (tag == "B01")
        return 3;
    if (tag == "D99" || tag == "F99")
        return 1;
    return -1;
}

double ParcelRecord::number(size_t i) const { return text::numberItem(text(i), file, line); }

long ParcelRecord::pointNumber(size_t i) const
{
    if (!row)
        return text::CLng(text::numberItem(text(i), file, line));
    return row->longInteger(first + i - 1);
}

int ParcelRecord::integer(size_t i) const
{
    if (!row)
        return text::CInt(text::numberItem(text(i), file, line));
    return row->integer(first + i - 1);
}

ParcelReader ParcelReader::fromFile(const std::filesystem::path& file)
{
    // RowReader::fromFile names a folder or a FIFO in the file's place as what it is and
    // reads a last line without its line break.
    return ParcelReader(text::RowReader::fromFile(file));
}

ParcelReader ParcelReader::fromText(std::string_view utf8) { return ParcelReader(text::RowReader::fromText(utf8, "")); }

bool ParcelReader::next(ParcelRecord& record)
{
    for (;;) {
        if (!row_ || at_ >= row_->size()) {
            if (rows_.atEnd())
                return false;
            const std::string& line = rows_.wholeLine();
            row_.emplace(line, rows_.fileName(), rows_.line());
            trailingComma_ = line.ends_with(',');
            at_ = 0;
        }
        std::string tag = row_->raw(at_++);
        const int count = itemsAfterTag(tag);
        // A tag the layout does not know is passed over; one of its own whose comma
        // became another character ("B01 1") is a record lost, and refused.
        if (count < 0) {
            (void)text::recordCode(tag, [](std::string_view t) { return itemsAfterTag(t) >= 0; }, rows_.fileName(),
                                   rows_.line());
            continue;
        }
        // The record's items stand on its own line; a line cut short never takes the
        // missing items from the next (a "B01," would read as point 0 and eat a point).
        // A comma at the line's end stands before one more, empty, item ("D99,").
        const std::size_t have = row_->size() + (trailingComma_ ? 1 : 0);
        const std::size_t need = at_ + static_cast<std::size_t>(count);
        if (have < need)
            throw row_->error("（項目が " + std::to_string(need) + " 個のはずが " + std::to_string(have) + " 個です）");
        record.tag = std::move(tag);
        record.file = rows_.fileName();
        record.line = row_->lineNumber();
        record.items.clear();
        for (std::size_t i = at_; i < need; ++i) {
            record.items.push_back(row_->raw(i));
            // Names and texts: no control bytes, nothing near a megabyte.
            if (i < row_->size())
                (void)row_->name(i);
        }
        record.row = row_;
        record.first = at_;
        // A point number is a plain whole number wherever the record is used: "3x" is a
        // damaged row, not point 3, even for a reader that only passes the items on.
        if (record.tag == "B01")
            (void)record.pointNumber(1);
        at_ += static_cast<std::size_t>(count);
        return true;
    }
}

bool nextAreaParcel(ParcelReader& reader, AreaParcel& parcel)
{
    ParcelRecord record;
    do {
        if (!reader.next(record))
            return false;
    } while (record.tag != "D00");
    parcel = AreaParcel{};
    parcel.name = record.text(2);
    parcel.routeType = record.integer(3);
    parcel.category = record.text(4);
    for (;;) {
        const bool more = reader.next(record);
        if (!more) {
            parcel.fault = AreaParcel::Fault::Order;
            return true;
        }
        if (record.tag == "D99")
            return true;
        if (record.tag != "B01") {
            parcel.fault = AreaParcel::Fault::Order;
            return true;
        }
        if (static_cast<int>(parcel.points.size()) >= MaxAreaPoints) {
            parcel.fault = AreaParcel::Fault::Overflow;
            return true;
        }
        parcel.points.push_back(static_cast<int32_t>(record.pointNumber(1)));
    }
}

std::filesystem::path parcelFilePath(const std::filesystem::path& folder)
{
    return text::sitePath(folder, ParcelFileName);
}

}  // namespace zv::parcel
