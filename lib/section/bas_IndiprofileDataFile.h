#pragma once
// The conversion of a raw field book of the indirect longitudinal survey into the
// observation file "IndiprofileData.dat": the grammar of the instrument family reads the
// raw records, and the writer below numbers every line from the first separator on,
// opens a route block at each new route name, and separates the sights of one
// instrument station from the next with a blank row. No window here: the calling menu
// shows the list lines and the message this returns.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fieldbook/ProfileFieldBook.h"

namespace zv::section::bas_IndiprofileDataFile {

// The import keeps indirect longitudinal field books as this kind of data.
inline constexpr int kDataKind = 5;
inline constexpr const char* kErrorTitle = "観測データファイル作成";

// The raw file the conversion reads for a model (the unpacked file for the Topcon
// models); "" outside the list.
std::string rawFileName(std::string_view model);
// Whether the conversion has a grammar for the model.
bool canConvert(std::string_view model);
// The message for a model whose raw records cannot be converted.
std::string unsupportedMessage(std::string_view model);

// The lines of a conversion with the state the field-book records drive.
class ProfileFileWriter {
public:
    std::vector<std::string> lines;       // the observation file
    std::vector<std::string> listLines;   // the progress list

    void WriteHeaderLines(const std::string& workName);
    // A new route name (10 characters compared) closes the block before it and opens one.
    void WriteRouteHeader(const fieldbook::ProfileFieldValues& v);
    // A station other than the last opens a new group after a blank row.
    void WriteObservationRow(const fieldbook::ProfileFieldValues& v);
    void WriteBlankRow();
    // The closing blank row and the end line.
    void WriteEnd();

    int DataLineNo = 0;
    int RouteRowCount = 0;

private:
    int next();
    std::string lastRouteName_ = "**********";
    std::string lastStation_ = "**********";
};

struct ConversionResult {
    bool ok = false;
    std::string errorMessage;             // the box text ("" when ok)
    std::vector<std::string> listLines;   // lines for the result list
};

// Converts the raw field book of `model` into "IndiprofileData.dat", replacing it. A data
// error keeps the lines written before it (no end line). A model without a grammar or a
// raw file that cannot be read leaves the old observation file as it was.
ConversionResult ConvertFieldBook(const std::filesystem::path& siteFolder, const std::string& model,
                                  const std::string& workName);

}  // namespace zv::section::bas_IndiprofileDataFile
