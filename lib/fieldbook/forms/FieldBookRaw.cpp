#include "fieldbook/forms/FieldBookRaw.h"

#include "site/GenbaKanriFile.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cctype>
#include <system_error>

namespace fs = std::filesystem;

namespace zv::fieldbook::forms {

namespace {

std::string lowerAscii(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The site's identity and point files: an import never writes them.
bool isSiteOwnFile(const std::string& name)
{
    const std::string lower = lowerAscii(name);
    return lower == lowerAscii(site::GenbaKanriFileName) || lower == lowerAscii(site::TrvFileName);
}

bool sameFile(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

}  // namespace

RawImportResult importRawFile(const fs::path& chosen, const fs::path& siteFolder, const std::string& rawName)
{
    std::error_code ec;
    if (!fs::is_regular_file(chosen, ec))
        throw text::fileNotFound(chosen.filename().string());
    const std::string bytes = text::readBytes(chosen);
    RawImportResult result;

    // Under its own name, unless that is the raw-data name (written below), the file
    // itself, or a file the site folder already holds.
    const std::string ownName = chosen.filename().string();
    if (lowerAscii(ownName) != lowerAscii(rawName)) {
        const auto existing = text::findFile(siteFolder, ownName);
        if (existing && sameFile(*existing, chosen)) {
            // Chosen from the site folder: it is already there.
        } else if (existing) {
            if (text::readBytes(*existing) != bytes)
                result.keptName = existing->filename().string();
        } else if (isSiteOwnFile(ownName)) {
            result.keptName = ownName;
        } else {
            text::atomicWrite(siteFolder / ownName, bytes);
        }
    }

    // Under the raw-data name: the import's own file, replaced, unless it is the chosen
    // file itself.
    const fs::path rawPath = text::sitePath(siteFolder, rawName);
    if (!sameFile(rawPath, chosen))
        text::atomicWrite(siteFolder / rawName, bytes);
    return result;
}

}  // namespace zv::fieldbook::forms
