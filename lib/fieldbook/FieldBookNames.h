#pragma once
// The raw field-book files of a site by name: the instrument models, the fixed names
// under which the import keeps the text received from a field book (by kind of data and
// instrument family), and the unpacking of the Topcon block format into one record a
// line. The readers of the raw records and the import window both use these.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::fieldbook {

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
// The file the record readers read for a kind and model: the unpacked file for the
// Topcon models, otherwise the raw-data file; nothing outside the kinds and models.
std::optional<std::string> recordFileName(int kind, std::string_view model);

// The records of a Topcon block text (CP932 bytes, lines ended by CR LF, CR or LF), each
// without its "_": the first character of the text is a lead-in, STX characters carry
// no data, a line ending in ETX loses its five-character trailer, and a line that then
// holds 79 characters gets a blank as its 80th. Characters count as CP932 characters (a
// double-byte character is one). What follows the last "_" is not a record.
std::vector<std::string> unpackTopconBlocks(std::string_view cp932);

// Unpacks the block file `input` into `output`, one record a line ended by CR LF, bytes
// as received. The output is replaced whole (a failure leaves the old one).
void FcData_Bun(const std::filesystem::path& input, const std::filesystem::path& output);

}  // namespace zv::fieldbook
