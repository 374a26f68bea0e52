#include "JacicToRiverBed.h"

#include "calc/fun_Dbl_Format2.h"
#include "river/bas_K_DataSeiri.h"
#include "river/JacicFiles.h"
#include "river/KDataFile.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekka.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <system_error>
#include <vector>

namespace zv::bedexchange {

namespace jacic = river::jacic;

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;

// The plain number text; the marker-table row right-aligns it in its column.
std::string importNumber(double v) { return text::trimmed(Dbl_Format2(v, 24, 3)); }

std::string importFileBytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += text::toCp932(line) + "\r\n";
    return bytes;
}

// The marker-table row of one station. The JACIC files carry no spacing of the two
// distance piles; it is the distance between the left (code 1) and right (code 18) pile
// of the section where both were surveyed, else 0.
river::MarkerCells markerCells(const jacic::BaseRow& b, const jacic::SectionStation& s, double td)
{
    double left = 0;
    bool hasLeft = false, hasRight = false;
    double right = 0;
    for (const jacic::SectionPointRow& p : s.points) {
        // Compared as a number: a code far beyond any int is no pile code, never an
        // undefined conversion.
        const double code = std::trunc(text::Val(p.code));
        if (code == 1) {
            left = p.distance;   // the last one wins
            hasLeft = true;
        } else if (code == 18) {
            right = p.distance;
            hasRight = true;
        }
    }
    river::MarkerCells c;
    c.name = b.station;
    c.numbers[0] = importNumber(td);
    c.numbers[1] = importNumber(left);
    c.numbers[2] = importNumber(b.leftPile);
    c.numbers[3] = importNumber(b.rightPile);
    c.numbers[4] = importNumber(hasLeft && hasRight ? right - left : 0);
    c.numbers[5] = importNumber(b.leftBankAdded);
    c.numbers[6] = importNumber(b.rightBankAdded);
    // Planned levee height, high-water discharge, roughness and planned bed are not in
    // the JACIC files: their columns stay blank.
    c.numbers[8] = importNumber(b.planHighWater);
    c.flag = std::to_string(s.header.structureFlag);
    return c;
}

}  // namespace

std::optional<ExportStop> JacicToRiverBed(const std::filesystem::path& siteFolder, const JacicImport& in)
{
    site::gs().AbortFlag = 0;
    const jacic::BaseFile base = jacic::readBaseFile(in.baseFile);
    const std::vector<jacic::SectionStation> sections = jacic::readSectionFile(in.sectionFile);

    std::vector<std::string> markers = river::markerTableHeader(site::gs().WorkName, in.river);
    std::vector<std::string> results{in.river};
    double td = in.firstDistance;
    for (std::size_t k = 0; k < base.rows.size(); ++k) {
        const jacic::BaseRow& b = base.rows[k];
        if (k >= sections.size())
            throw text::RuntimeError(text::err::InputPastEnd, in.sectionFile.filename().string() + " が測点 「" + b.station +
                                                      "」 の前で終わっています。");
        const jacic::SectionStation& s = sections[k];
        if (s.header.station != b.station) {
            site::gs().AbortFlag = 1;
            return ExportStop{kImportTitle, "JACIC_縦・横断データが対応していません。\n\nJACIC_縦断データ 測点 : " + b.station +
                                                "\nJACIC_横縦データ 測点 : " + s.header.station + "\n\n変換を中止します。"};
        }
        if (k > 0)
            td += s.header.distance;
        markers.push_back(river::formatMarkerRow(static_cast<int>(k + 1), markerCells(b, s, td)));
        river::RivsectionKekka::StationHeader h;
        h.name = b.station;
        h.addedDistance = td;
        h.leftPileHead = b.leftPile;
        h.rightPileHead = b.rightPile;
        h.planHighWater = b.planHighWater;
        h.date = b.surveyDate;
        results.push_back(river::RivsectionKekka::HeaderLine(h));
        for (const jacic::SectionPointRow& p : s.points)
            results.push_back(river::RivsectionKekka::PlainPointLine(b.station, p.code, p.distance, p.height));
        results.push_back("99," + std::string(10, ' ') + "," + std::string(10, ' '));
    }
    results.push_back(river::RivsectionKekka::kEndLine);

    // Both files become bytes and are written under temporary names before either old
    // one is replaced, so a name without a CP932 form or a full disk leaves the site as
    // it was.
    const std::pair<const char*, const std::vector<std::string>*> files[] = {
        {river::kMarkerTableFile, &markers}, {river::kSectionResultFile, &results}};
    std::vector<std::string> bytes;
    for (const auto& [name, lines] : files)
        bytes.push_back(importFileBytes(*lines));
    std::vector<std::filesystem::path> temporaries;
    try {
        for (const auto& [name, lines] : files) {
            temporaries.push_back(siteFolder / text::temporaryName(name));
            text::atomicWrite(temporaries.back(), bytes[temporaries.size() - 1]);
        }
    } catch (const text::RuntimeError&) {
        for (const std::filesystem::path& t : temporaries) {
            std::error_code ignored;
            std::filesystem::remove(t, ignored);
        }
        throw;
    }
    for (std::size_t i = 0; i < temporaries.size(); ++i) {
        std::error_code ec;
        std::filesystem::rename(temporaries[i], siteFolder / files[i].first, ec);
        if (ec)
            throw text::RuntimeError(text::err::PathFileAccess, std::string(files[i].first) + " を書き込めません。");
    }

    // The station file is built anew from the imported files: the records of the site's
    // earlier stations (more of them, their mean beds) belong to data that is gone.
    river::writeKDataRecords(siteFolder, std::vector<river::KDataRecord>(base.rows.size(), river::emptyKDataRecord()));
    if (std::optional<river::bas_K_DataSeiri::Message> m = river::bas_K_DataSeiri::K_DataSeiri(siteFolder)) {
        site::gs().AbortFlag = 1;
        return ExportStop{m->title, m->text};
    }
    site::gs().AbortFlag = 0;
    return std::nullopt;
}

}  // namespace zv::bedexchange
