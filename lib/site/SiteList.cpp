/*
 * Turns the facts about one site folder into a fixed-column display line and the keys that go with
 * it. addSite builds both from one SiteEntry and appends them to parallel vectors, so an index
 * means the same site in each. pickSiteName goes the other way, from a line back to a name.
 * Columns and dates are cut by UTF-8 character, not by byte.
 */
#include "site/SiteList.h"

#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

namespace zv::site {

namespace {

// Characters `from` (1-based) to `from + count - 1` of a UTF-8 text, as far as it goes.
std::string midChars(const std::string& s, size_t from, size_t count)
{
    // With no stop found, end stays at the text's end, so a short text gives what it has.
    size_t index = 0, begin = std::string::npos, end = s.size();
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            continue;   // continuation byte
        ++index;
        if (index == from)
            begin = i;
        // For characters 6-7 of "2024/03/05", begin is byte 5 and the eighth character stops the
        // scan at byte 7, giving "03".
        if (index == from + count) {
            end = i;
            break;
        }
    }
    return begin == std::string::npos ? std::string() : s.substr(begin, end - begin);
}

using text::trimmed;

}  // namespace

std::string siteDateKey(const std::string& creationDate)
{
    // "2024/03/05" becomes "2024.0305", whose text order is date order.
    return midChars(creationDate, 1, 4) + "." + midChars(creationDate, 6, 2) + midChars(creationDate, 9, 2);
}

bool canCarrySiteName(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\\"") != std::string::npos)
        return false;
    // Without the unsigned cast, UTF-8 bytes from 0x80 up would count as control characters where
    // char is signed.
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return trimmed(name) == name && text::fromCp932(text::toCp932(name)) == name;
}

std::string siteLine(const SiteEntry& site)
{
    if (!site.notChoosable.empty()) {
        std::string shown = site.name;
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                c = '?';
        return text::fun_Str_Format::Str_Format(shown, 16, 0) + "|" + site.notChoosable;
    }
    const std::string capacity = std::to_string(site.Trvmax).substr(0, 5);
    return text::fun_Str_Format::Str_Format(site.name, 16, 0) + "|" + text::fun_Str_Format::Str_Format(std::to_string(site.AreaNo), 2, 1) + "|" +
           text::fun_Str_Format::Str_Format(site.Remarks, 26, 0) + "|" + text::fun_Str_Format::Str_Format(std::to_string(site.TrvLastNo), 5, 1) + " / " +
           text::fun_Str_Format::Str_Format(capacity, 5, 0) + "|" + text::fun_Str_Format::Str_Format(site.Administrator, 6, 0) + "|" +
           midChars(site.CreationDate, 3, 8);
}

bool pickSiteName(const std::string& line, std::string& name)
{
    const std::string head = midChars(line, 1, 20);
    const auto bar = head.find('|');
    if (bar == std::string::npos)
        return false;
    // A line with a notChoosable note also has a bar, so true does not mean the site can be
    // chosen.
    name = trimmed(head.substr(0, bar));
    return true;
}

void addSite(SiteList& list, const SiteEntry& site)
{
    list.SiteLines.push_back(siteLine(site));
    list.SiteFolders.push_back(site.name);
    list.SiteChoosable.push_back(site.notChoosable.empty());
    list.SiteDateKeys.push_back(siteDateKey(site.CreationDate));
    list.SiteSystems.push_back(site.AreaNo);
    list.SiteAdmins.push_back(text::fun_Str_Format::Str_Format(site.Administrator, 6, 0));
    list.SiteCount = static_cast<int>(list.SiteLines.size());
}

}  // namespace zv::site
