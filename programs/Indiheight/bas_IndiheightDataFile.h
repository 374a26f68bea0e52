#pragma once
// The conversion of a raw field book of the indirect levelling into the observation file
// "IndiheightData.dat": the grammar of the instrument family reads the raw records, and
// the writer below numbers every line from the first route-start line on, opens a route
// block at each new route name, and separates the set-ups of two instrument points with
// a blank row. No window here: the calling menu shows the list lines and the message this
// returns.
#include "fieldbook/ProfileConversion.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::indiheight::bas_IndiheightDataFile {

// The import keeps indirect levelling field books as this kind of data.
inline constexpr int kDataKind = 8;
inline constexpr const char* kErrorTitle = "観測データファイル作成";

// The raw file the conversion reads for a model (the unpacked file for the Topcon
// models); "" outside the list.
std::string rawFileName(std::string_view model);
// Whether the conversion has a grammar for the model.
bool canConvert(std::string_view model);
std::string unsupportedMessage(std::string_view model);

// The lines of the levelling observation file; the block rules are the shared ones.
class LevelFileWriter : public fieldbook::ProfileConversionWriter {
public:
    void WriteHeaderLines(const std::string& workName) override;
    std::string errorStation(const std::string& station) const override;

protected:
    std::string key(std::string_view name) const override;
    void writeRouteLines(const fieldbook::ProfileFieldValues& v, const std::string& route) override;
    void writeSightLines(const fieldbook::ProfileFieldValues& v, const std::string& station) override;
    std::string blankRow(int lineNo) const override;
    std::string endLine(int lineNo) const override;
};

using ConversionResult = fieldbook::ProfileConversionResult;

// Converts the raw field book of `model` into "IndiheightData.dat", replacing it whole
// when the book was read to its end. A data error, a model without a grammar, a raw file
// that cannot be read or a full disk leaves the old observation file as it was.
ConversionResult ConvertFieldBook(const std::filesystem::path& siteFolder, const std::string& model,
                                  const std::string& workName);

}  // namespace zv::indiheight::bas_IndiheightDataFile
