#include "contour/BreakLineFile.h"

#include "text/Files.h"

namespace zv::contour {

std::filesystem::path breakLineFilePath(const std::filesystem::path& siteFolder) {
    return text::sitePath(siteFolder, kBreakLineFile);
}

parcel::ParcelReader openBreakLineFile(const std::filesystem::path& siteFolder) {
    return parcel::ParcelReader::fromFile(breakLineFilePath(siteFolder));
}

}  // namespace zv::contour
