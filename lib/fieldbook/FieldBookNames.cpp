/*
 * Gives the data file name that belongs to a field-book kind (1 to 8) and an instrument model, and
 * unpacks Topcon block text into one record per line. Topcon models have two names per kind, one
 * for the block file and one for the unpacked file; the other models have a single raw file that
 * already serves as the record file. The name functions only build strings and return nullopt for
 * a kind or model they do not know. FcData_Bun alone reads and writes files, at paths its caller
 * chooses.
 */
#include "fieldbook/FieldBookNames.h"

#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <array>

namespace fs = std::filesystem;

namespace zv::fieldbook {

namespace {

enum class Family { None, Topcon, Sokkia, SokkiaSD, Geodimeter, Standard };

// Models are compared as whole strings, half-width kana included. A model added to
// fieldBookModels() but not here or in isTopconModel() falls to None and gets no file name.
Family familyOf(std::string_view model)
{
    if (isTopconModel(model))
        return Family::Topcon;
    if (model == "ｿｷｱ SDR7(SDR3P)")
        return Family::Sokkia;
    if (model == "ｿｷｱ POWER SET(SD_format)")
        return Family::SokkiaSD;
    if (model == "ｼﾞｵｼﾞﾒｰﾀｰ 600")
        return Family::Geodimeter;
    if (model == "ﾆｺﾝ GF-300" || model == "標準ﾌｫｰﾏｯﾄ(APA)")
        return Family::Standard;
    return Family::None;
}

// The kind part of the raw names: kinds 1 to 8.
constexpr std::array<const char*, kFieldBookKinds> kKindParts = {
    "KitiTrv", "Trv", "TrvTenken", "Radialobs", "TSJ", "Odn", "KOdn", "TSL"};

// The Topcon block files do not follow one pattern (kind 3 and kind 8 differ).
constexpr std::array<const char*, kFieldBookKinds> kTopconBlockNames = {
    "FcKitiTrv_Data.dat", "FcTrv_Data.dat", "FcTrv_TenkenData.dat", "FcRadialobs_Data.dat",
    "FcTSJ_Data.dat",     "FcOdn_Data.dat", "FcKOdn_Data.dat",      "FcTSLData.dat"};

// Kinds count from 1 and the tables from 0, so this check has to come before every kind - 1 index.
bool validKind(int kind) { return kind >= 1 && kind <= kFieldBookKinds; }

constexpr char STX = 2;
constexpr char ETX = 3;

}  // namespace

const std::vector<std::string>& fieldBookModels()
{
    static const std::vector<std::string> models = {
        "標準ﾌｫｰﾏｯﾄ(APA)", "ﾄﾌﾟｺﾝ Fc-5",    "ﾄﾌﾟｺﾝ Fc-7",
        "ﾄﾌﾟｺﾝ GTS-6",      "ﾄﾌﾟｺﾝ GTS-700", "ｿｷｱ SDR7(SDR3P)",
        "ｿｷｱ POWER SET(SD_format)", "ﾆｺﾝ GF-300", "ｼﾞｵｼﾞﾒｰﾀｰ 600"};
    return models;
}

bool isTopconModel(std::string_view model)
{
    return model == "ﾄﾌﾟｺﾝ Fc-5" || model == "ﾄﾌﾟｺﾝ Fc-7" || model == "ﾄﾌﾟｺﾝ GTS-6" || model == "ﾄﾌﾟｺﾝ GTS-700";
}

std::optional<std::string> topconBlockFileName(int kind)
{
    if (!validKind(kind))
        return std::nullopt;
    return std::string(kTopconBlockNames[static_cast<size_t>(kind - 1)]);
}

// Differs from the block name in little more than the place of the underscore: kind 2 is
// Fc_TrvData.dat here and FcTrv_Data.dat as a block file.
std::optional<std::string> topconUnpackedFileName(int kind)
{
    if (!validKind(kind))
        return std::nullopt;
    return std::string("Fc_") + kKindParts[static_cast<size_t>(kind - 1)] + "Data.dat";
}

std::optional<std::string> rawDataFileName(int kind, std::string_view model)
{
    if (!validKind(kind))
        return std::nullopt;
    // Each case below either sets the prefix or returns, so it is not null when the name is built.
    // Kind 1 with the Sk_ prefix gives Sk_KitiTrvData.dat.
    const char* prefix = nullptr;
    switch (familyOf(model)) {
    case Family::Topcon:
        return topconBlockFileName(kind);
    case Family::Sokkia:
        prefix = "Sk_";
        break;
    case Family::SokkiaSD:
        prefix = "Sd_";
        break;
    case Family::Geodimeter:
        prefix = "Gd_";
        break;
    case Family::Standard:
        prefix = "Zv_";
        break;
    case Family::None:
        return std::nullopt;
    }
    return std::string(prefix) + kKindParts[static_cast<size_t>(kind - 1)] + "Data.dat";
}

// Records are closed by "_" and not by line ends, so one may run over several lines and one line
// may hold several. Characters after the last "_" are not returned.
std::vector<std::string> unpackTopconBlocks(std::string_view text)
{
    std::vector<std::string> records;
    std::string record;
    // Positions count from 1, so 2 skips one character. It is set back to 1 after the first line.
    size_t first = 2;   // the first line's first character is the lead-in
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        const size_t lineEnd = end == std::string_view::npos ? text.size() : end;
        const std::string_view line = text.substr(pos, lineEnd - pos);
        if (end == std::string_view::npos)
            pos = text.size();
        else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            pos = end + 2;
        else
            pos = end + 1;

        // The line's characters: a lead byte and its trail byte are one character.
        std::vector<std::string_view> chars;
        // The pairing keeps a trail byte from being taken for a mark: ダ is 83 5F in CP932, and 5F
        // alone is the "_" that ends a record.
        for (size_t i = 0; i < line.size();) {
            const size_t len = text::isLeadByte(static_cast<unsigned char>(line[i])) && i + 1 < line.size() ? 2 : 1;
            chars.push_back(line.substr(i, len));
            i += len;
        }
        // Signed, because a short line ending in ETX can bring it below zero; the loop below then
        // does nothing.
        long n = static_cast<long>(chars.size());
        if (n > 0 && chars.back() == std::string_view(&ETX, 1))
            n -= 5;
        // A record line is 80 characters; the instrument drops a trailing blank.
        const std::string_view blank = " ";
        // After an ETX line of 84 characters n is 79: the resize cuts off the five trailing
        // characters, so that the blank lands in position 80.
        if (n == 79) {
            chars.resize(79);
            chars.push_back(blank);
            n = 80;
        }
        for (long i = static_cast<long>(first); i <= n; ++i) {
            const std::string_view c = chars[static_cast<size_t>(i - 1)];
            if (c.size() == 1 && c[0] == STX)
                continue;
            if (c == "_") {
                // A moved-from string has no guaranteed content, so it is cleared before the next
                // record is collected.
                records.push_back(std::move(record));
                record.clear();
                continue;
            }
            record.append(c);
        }
        first = 1;
    }
    return records;
}

void FcData_Bun(const fs::path& input, const fs::path& output)
{
    std::string bytes = text::readBytes(input);
    // A byte-order mark that an editor put before the first block is no data.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.erase(0, 3);
    // The input has been read whole by now. With no closed record in it, the output is written
    // empty.
    std::string out;
    for (const auto& record : unpackTopconBlocks(bytes)) {
        out += record;
        out += "\r\n";
    }
    text::atomicWrite(output, out);
}

// Names the file that holds one record per line: for kind 4 of a Topcon model
// Fc_RadialobsData.dat, where rawDataFileName() gives the block file FcRadialobs_Data.dat.
std::optional<std::string> recordFileName(int kind, std::string_view model)
{
    if (isTopconModel(model))
        return topconUnpackedFileName(kind);
    return rawDataFileName(kind, model);
}

}  // namespace zv::fieldbook
