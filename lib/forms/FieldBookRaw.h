#pragma once
// The raw field-book files of a site: the fixed names under which the import keeps the
// text received from an electronic field book or total station (by kind of data and
// instrument family), the import of a file the user chose, and the unpacking of the
// Topcon block format into one record a line. Nothing here shows a window: failures
// are zv::RuntimeError.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::forms {

// The text of the model list before a model is chosen.
inline constexpr const char* kNoFieldBookModel = "電子野帳の機種";

// The nine instrument models in list order.
const std::vector<std::string>& fieldBookModels();

// The four Topcon models, whose raw text is in the block format.
bool isTopconModel(std::string_view model);

// Kinds of data 1 to 8 (0 = not chosen).
inline constexpr int kFieldBookKinds = 8;

// The raw-data file name of a kind and model, as the import writes it (for the Topcon
// models the block file); nothing for a kind outside 1 to 8 or a model outside the list.
std::optional<std::string> rawDataFileName(int kind, std::string_view model);
// The Topcon block file and the unpacked file of a kind; nothing outside 1 to 8.
std::optional<std::string> topconBlockFileName(int kind);
std::optional<std::string> topconUnpackedFileName(int kind);

// The records of a Topcon block text (CP932 bytes, lines ended by CR LF, CR or LF), each
// without its "_": the first character of the text is a lead-in, STX characters carry
// no data, a line ending in ETX loses its five-character trailer, and a line that then
// holds 79 characters gets a blank as its 80th. Characters count as CP932 characters (a
// double-byte character is one). What follows the last "_" is not a record.
std::vector<std::string> unpackTopconBlocks(std::string_view cp932);

// Unpacks the block file `input` into `output`, one record a line ended by CR LF, bytes
// as received. The output is replaced whole (a failure leaves the old one).
void FcData_Bun(const std::filesystem::path& input, const std::filesystem::path& output);

// The import of a chosen file into the site folder: the file is copied under its own
// name and under the raw-data name `rawName`. The raw-data file is the import's own and
// is replaced; a file of the chosen name already in the site folder is never
// overwritten, nor are the site's identity and point files, and a file is never copied
// onto itself.
struct RawImportResult {
    // Set when the copy under the file's own name was not made because the site folder
    // already holds a different file of that name (or the name is one of the site's own
    // files); the name as found in the site folder.
    std::string keptName;
};
RawImportResult importRawFile(const std::filesystem::path& chosen, const std::filesystem::path& siteFolder,
                              const std::string& rawName);

}  // namespace zv::forms
