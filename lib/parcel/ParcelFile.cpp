#include "parcel/ParcelFile.h"

#include "text/Files.h"
#include "text/RuntimeError.h"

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

double ParcelRecord::number(size_t i) const { return text::Val(text(i)); }

ParcelReader ParcelReader::fromFile(const std::filesystem::path& file)
{
    if (!std::filesystem::is_regular_file(file))
        throw RuntimeError::of(err::FileNotFound);
    return ParcelReader(text::ItemReader::fromFile(file));
}

ParcelReader ParcelReader::fromText(std::string_view utf8) { return ParcelReader(text::ItemReader::fromText(utf8)); }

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
        record.items.clear();
        for (int i = 0; i < count; ++i)
            record.items.push_back(reader_.item());
        return true;
    }
}

std::filesystem::path parcelFilePath(const std::filesystem::path& folder)
{
    return text::sitePath(folder, ParcelFileName);
}

}  // namespace zv::parcel
