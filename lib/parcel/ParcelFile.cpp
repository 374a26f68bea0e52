#include "parcel/ParcelFile.h"

#include "text/Files.h"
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

ParcelReader ParcelReader::fromFile(const std::filesystem::path& file)
{
    // ItemReader::fromFile names a folder or a FIFO in the file's place as what it is
    // and reads a last line without its line break.
    return ParcelReader(text::ItemReader::fromFile(file), file.filename().string());
}

ParcelReader ParcelReader::fromText(std::string_view utf8)
{
    return ParcelReader(text::ItemReader::fromText(utf8), std::string());
}

bool ParcelReader::next(ParcelRecord& record)
{
    for (;;) {
        if (reader_.eof())
            return false;
        std::string tag = reader_.item();
        const int count = itemsAfterTag(tag);
        if (count < 0)
            continue;
        record.tag = std::move(tag);
        record.file = name_;
        record.line = reader_.line();
        record.items.clear();
        for (int i = 0; i < count; ++i)
            record.items.push_back(reader_.item());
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
    parcel.routeType = text::CInt(record.number(3));
    parcel.category = record.text(4);
    for (;;) {
        bool more = false;
        try {
            more = reader.next(record);
        } catch (const RuntimeError& e) {
            // A "B01" cut short by the end of the file: the block has no end either.
            if (e.number() != err::InputPastEnd)
                throw;
        }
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
        parcel.points.push_back(text::CLng(record.number(1)));
    }
}

std::filesystem::path parcelFilePath(const std::filesystem::path& folder)
{
    return text::sitePath(folder, ParcelFileName);
}

}  // namespace zv::parcel
