#include "route/CurveBandFile.h"

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::section {

std::vector<CurveBandEntry> readCurveBand(const std::filesystem::path& siteFolder)
{
    auto in = text::ItemReader::fromFile(text::sitePath(siteFolder, kCurveBandFile));
    std::vector<CurveBandEntry> entries;
    while (!in.eof()) {
        CurveBandEntry e;
        e.kind = in.integer();
        if (e.kind != 1 && e.kind != 2 && e.kind != 6)
            throw RuntimeError::of(err::TypeMismatch);
        e.name = in.item();
        e.chainage = in.number();
        e.angleText = in.item();
        e.R = in.number();
        if (e.kind == 1) {
            e.CL = in.number();
            e.TL = in.number();
            e.SL = in.number();
        } else if (e.kind == 2) {
            e.L1 = in.number();
            e.L2 = in.number();
            e.Lc = in.number();
            e.CL = in.number();
            e.A1 = in.number();
            e.A2 = in.number();
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace zv::section
