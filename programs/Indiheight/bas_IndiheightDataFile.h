#pragma once
// The conversion of a raw field book of the indirect levelling into the observation file
// "IndiheightData.dat": the grammar of the instrument family reads the raw records, and
// the writer below numbers every line from the first route-start line on, opens a route
// block at each new route name, and separates the set-ups of two instrument points with
// a blank row. No window here: the calling menu shows the list lines and the message this
// returns.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fieldbook/ProfileFieldBook.h"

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

class LevelFileWriter {
public:
    std::vector<std::string> lines;       // the observation file
    std::vector<std::string> listLines;   // the progress list

    void WriteHeaderLines(const std::string& workName);
    // A new route name (10 characters compared with the last block's) opens a block.
    void WriteRouteHeader(const fieldbook::ProfileFieldValues& v);
    // An instrument point other than the last opens a new set-up after a blank row.
    void WriteObservation(const fieldbook::ProfileFieldValues& v);
    void WriteBlankRow();
    // The closing blank row and the end line.
    void WriteEnd();

    int DataLineNo = 0;
    int BlockObsCount = 0;

private:
    int next();
    std::string lastRouteName_ = "**********";
    std::string lastStationName_ = "**********";
};

struct ConversionResult {
    bool ok = false;
    std::string errorMessage;             // the box text ("" when ok)
    std::vector<std::string> listLines;   // lines for the result list
};

// Converts the raw field book of `model` into "IndiheightData.dat", replacing it. A data
// error keeps the lines written before it (no end line); a model without a grammar or a
// raw file that cannot be read leaves the old observation file as it was.
ConversionResult ConvertFieldBook(const std::filesystem::path& siteFolder, const std::string& model,
                                  const std::string& workName);

}  // namespace zv::indiheight::bas_IndiheightDataFile
