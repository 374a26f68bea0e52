/*
 * Reads and updates "key=value" lines grouped under "[name]" headers in a text file. Every public
 * call loads the file afresh into a vector of lines, and locate turns a section and key into
 * indexes in that vector, so nothing is cached between calls. Reads go through lookup, while
 * writes edit the vector in setEntry and pass it whole to atomicWriteLines, which keeps unrelated
 * lines and comments in their order. A missing file counts as having no lines, so readers return
 * their default and writers begin a new profile.
 */
#include "text/Profile.h"

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace zv::text {

namespace {

std::string_view trim(std::string_view s)
{
    const char* blanks = " \t\r\n";
    size_t a = s.find_first_not_of(blanks);
    if (a == std::string_view::npos)
        return {};
    size_t b = s.find_last_not_of(blanks);
    return s.substr(a, b - a + 1);
}

// Folds only ASCII letters; the bytes of other UTF-8 characters must match exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The name of a "[name]" line, if the line is one.
std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    // Text after the first ']' is ignored, so "[A] x" names section A; without a ']' the line is
    // no header and stays part of the current section.
    size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trim(line.substr(1, close - 1));
}

// Both views point into the line that was parsed and are valid only while that string is
// unchanged.
struct Entry {
    std::string_view key;
    std::string_view value;
};

// The key and value of a "key=value" line, if the line is one.
std::optional<Entry> entryOf(std::string_view line)
{
    // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
    size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    std::string_view key = trim(line.substr(0, eq));
    if (key.empty() || key.front() == ';')
        return std::nullopt;
    return Entry{key, trim(line.substr(eq + 1))};
}

std::vector<std::string> linesOf(const fs::path& file)
{
    try {
        return readLines(file);
    } catch (const RuntimeError& e) {
        // Only a missing file becomes empty. Other errors must propagate, or a writer would
        // replace a file it could not read with just the new entry.
        if (e.number() == err::FileNotFound)
            return {};
        throw;
    }
}

// The indexes hold only until a line is inserted, so setEntry locates again for each entry.
struct Location {
    std::optional<size_t> section;   // line of the section header
    std::optional<size_t> key;       // line of the key in that section
    size_t lastEntry = 0;            // last non-blank line of the section (header included)
};

Location locate(const std::vector<std::string>& lines, std::string_view section, std::string_view key)
{
    Location at;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (auto name = sectionName(lines[i])) {
            if (inSection)
                break;   // the first section of the name counts
            if (equalsIgnoringCase(*name, trim(section))) {
                inSection = true;
                at.section = i;
                at.lastEntry = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        // Trailing blank lines do not count: with "[A]", "x=1", "", "[B]" this stays at 1, and a
        // new key goes in at index 2, ahead of the gap.
        if (!trim(lines[i]).empty())
            at.lastEntry = i;
        // The first of duplicate keys wins; the scan still runs on to find the section's last
        // entry.
        if (!at.key) {
            auto entry = entryOf(lines[i]);
            if (entry && equalsIgnoringCase(entry->key, trim(key)))
                at.key = i;
        }
    }
    return at;
}

std::optional<std::string> lookup(const fs::path& file, std::string_view section, std::string_view key)
{
    const auto lines = linesOf(file);
    const Location at = locate(lines, section, key);
    if (!at.key)
        return std::nullopt;
    std::string_view value = entryOf(lines[*at.key])->value;
    // One matching outer pair of quotes is removed, which lets a value keep blanks at its ends;
    // the size check leaves a lone quote as it is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

}  // namespace

std::string profileString(const fs::path& file, std::string_view section, std::string_view key,
                          std::string_view defaultValue)
{
    if (auto value = lookup(file, section, key))
        return *value;
    return std::string(defaultValue);
}

int profileInt(const fs::path& file, std::string_view section, std::string_view key, int defaultValue)
{
    auto value = lookup(file, section, key);
    // A missing or empty value gives the default, but text without leading digits gives 0, and
    // "12abc" gives 12.
    if (!value || value->empty())
        return defaultValue;
    std::string_view s = *value;
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Wraps like the 32-bit arithmetic of the original profile functions.
    uint32_t result = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        result = result * 10u + static_cast<uint32_t>(s[i] - '0');
    // Unsigned negation is defined for every value: "-1" becomes 4294967295, which converts to -1.
    if (negative)
        result = 0u - result;
    return static_cast<int32_t>(result);
}

namespace {

// Sets one key in the lines of a profile file, as writeProfileString describes.
void setEntry(std::vector<std::string>& lines, std::string_view section, std::string_view key, std::string_view value)
{
    const Location at = locate(lines, section, key);
    const std::string entry = std::string(trim(key)) + "=" + std::string(value);
    if (at.key) {
        // Keep the key as the file spells it.
        const std::string& old = lines[*at.key];
        // Blanks around '=' are not kept: "Key = 1" set to 2 becomes "Key=2".
        std::string spelled(trim(std::string_view(old).substr(0, old.find('='))));
        lines[*at.key] = spelled + "=" + std::string(value);
    } else if (at.section) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at.lastEntry + 1), entry);
    } else {
        if (!lines.empty() && !trim(lines.back()).empty())
            lines.emplace_back();
        lines.push_back("[" + std::string(trim(section)) + "]");
        lines.push_back(entry);
    }
}

}  // namespace

void writeProfileString(const fs::path& file, std::string_view section, std::string_view key,
                        std::string_view value)
{
    auto lines = linesOf(file);
    setEntry(lines, section, key, value);
    atomicWriteLines(file, lines);
}

void writeProfileStrings(const fs::path& file, std::string_view section,
                         const std::vector<std::pair<std::string, std::string>>& entries)
{
    // One load and one write cover all entries, so they reach the file together; a key repeated in
    // the list ends with its last value.
    auto lines = linesOf(file);
    for (const auto& [key, value] : entries)
        setEntry(lines, section, key, value);
    atomicWriteLines(file, lines);
}

void writeProfileInt(const fs::path& file, std::string_view section, std::string_view key, int value)
{
    writeProfileString(file, section, key, std::to_string(value));
}

}  // namespace zv::text
