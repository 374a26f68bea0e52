#pragma once
// The conversion of a raw field book of an indirect survey (longitudinal or levelling)
// into its observation file. Both keep the same block rules: every line is numbered from
// the first route block on, a new route name opens a block (after a blank row closing the
// one before), and the sights of one instrument station are separated from the next
// station's by a blank row. What differs -- the line layouts, the list texts and the file
// names -- the survey's own writer and call give. No window here.
#include "fieldbook/ProfileFieldBook.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::fieldbook {

class ProfileConversionWriter {
public:
    virtual ~ProfileConversionWriter() = default;

    std::vector<std::string> lines;       // the observation file
    std::vector<std::string> listLines;   // the progress list
    int DataLineNo = 0;
    int BlockRowCount = 0;   // sights written in the open route block

    virtual void WriteHeaderLines(const std::string& workName) = 0;
    // A new route name (as `key` cuts it) closes the block before it and opens one.
    void WriteRouteHeader(const ProfileFieldValues& v);
    // A station other than the last opens a new group after a blank row.
    void WriteSight(const ProfileFieldValues& v);
    void WriteBlankRow();
    // The closing blank row and the end line.
    void WriteEnd();

    // The station as the data-error list shows it.
    virtual std::string errorStation(const std::string& station) const { return station; }

protected:
    // The next line number; it must fit the five columns by which the end line is found.
    int next();
    // The name as route and station names are compared (ten characters).
    virtual std::string key(std::string_view name) const = 0;
    // The route block's header lines and list lines; `route` is the key.
    virtual void writeRouteLines(const ProfileFieldValues& v, const std::string& route) = 0;
    // The sight's row and list line; `station` is the key.
    virtual void writeSightLines(const ProfileFieldValues& v, const std::string& station) = 0;
    virtual std::string blankRow(int lineNo) const = 0;
    virtual std::string endLine(int lineNo) const = 0;

private:
    std::string lastRouteName_ = "**********";
    std::string lastStation_ = "**********";
};

struct ProfileConversionResult {
    bool ok = false;
    std::string errorMessage;             // the box text ("" when ok)
    std::vector<std::string> listLines;   // lines for the result list
};

// Reads `rawFile` of the site with `reader` through `w` and replaces `dataFile` whole with
// the lines once the book was read to its end. A data error, an empty reader (no grammar
// for the model), a raw file that cannot be read or a write that fails leaves the old
// observation file as it was (or none where there was none); the list lines of a data
// error hold the progress up to it, and an empty reader shows `unsupportedMessage`.
ProfileConversionResult convertProfileFieldBook(const std::filesystem::path& siteFolder, const ProfileReader& reader,
                                                const std::string& rawFile, const std::string& dataFile,
                                                const std::string& unsupportedMessage, const std::string& workName,
                                                ProfileConversionWriter& w);

}  // namespace zv::fieldbook
