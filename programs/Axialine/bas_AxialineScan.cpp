#include "bas_AxialineScan.h"

#include "route/bas_AxialineKeisan.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::axialine::bas_AxialineScan {

namespace {

// Columns of a line counted as the printed book counts them (CP932 bytes).
std::string columns(const std::string& line, size_t from, size_t count = std::string::npos)
{
    const std::string bytes = text::toCp932(line);
    if (from >= bytes.size())
        return {};
    return text::fromCp932(bytes.substr(from, count));
}

bool isLabel(const std::string& line) { return !line.empty() && line[0] == '('; }

}  // namespace

void MakeCoordinateBook()
{
    const std::filesystem::path folder = site::gs().GenbaFolder;
    const std::filesystem::path cent = text::sitePath(folder, route::bas_AxialineKeisan::kCentBook);
    try {
        const std::vector<std::string> in = text::readLines(cent);
        std::vector<std::string> out;
        if (!in.empty()) {
            std::string current = in.front();
            for (size_t k = 1; k < in.size(); ++k) {
                const std::string& next = in[k];
                if (isLabel(next))
                    // The 9-column label takes columns 24 to 32 of the row before it.
                    out.push_back(columns(current, 0, 23) + next + columns(current, 32));
                else if (!isLabel(current))
                    out.push_back(current);
                current = next;
            }
            // The last line, the computation's closing "*", is not part of the book.
        }
        text::atomicWriteLines(text::sitePath(folder, kCoordinateBook), out);
    } catch (const text::RuntimeError&) {
        try {
            text::removeFile(cent);
        } catch (const text::RuntimeError&) {
        }
        throw;
    }
    text::removeFile(cent);
}

}  // namespace zv::axialine::bas_AxialineScan
