/*
 * Looks up and updates single keys in an INI file, going to the disk on every call: nothing is
 * cached, so a lookup sees what was last saved. Lookups and updates both take the file apart with
 * readLines and sort its lines with isSection and isKey. The integer calls are thin layers over
 * the string calls. An update changes or adds one key in memory, writes the whole text beside the
 * old file and renames it into place.
 */
#include "Profile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zv::sernavisor {

namespace {

std::string trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

bool sameName(const std::string& a, const std::string& b)
{
    // The size test comes first because this form of std::equal would read past the end of a
    // shorter b.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The file's lines; none when it is missing or is not a plain file. Opened without
// waiting, so a FIFO under the file's name never holds the program up.
std::vector<std::string> readLines(const std::string& path)
{
    std::vector<std::string> lines;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return lines;
    struct stat st {};
    std::string text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            // A signal that interrupts the read is not the end of the file, so the read is tried
            // again.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            text.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    // A byte-order mark an editor put first is no part of the first line.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    // CR LF, LF and a CR alone each end a line.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find_first_of("\r\n", start);
        // A last line without a terminator still counts, while a terminator at the very end adds
        // no empty line after it.
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

bool isSection(const std::string& line, std::string& name)
{
    const std::string t = trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    const size_t close = t.find(']');
    if (close == std::string::npos) return false;
    // Text after the bracket is ignored: "[ ComPort ] x" gives "ComPort".
    name = trim(t.substr(1, close - 1));
    return true;
}

bool isKey(const std::string& line, const std::string& key, std::string& value)
{
    // The first equals sign splits the line, so a value may hold more of them: "a = b=c" gives the
    // key "a" and the value "b=c".
    const size_t eq = line.find('=');
    if (eq == std::string::npos || !sameName(trim(line.substr(0, eq)), key)) return false;
    value = trim(line.substr(eq + 1));
    return true;
}

} // namespace

// A key that is present with nothing after its equals sign gives an empty string; def is for a key
// that is not found.
std::string Profile::getString(const std::string& section, const std::string& key, const std::string& def) const
{
    std::string name, value;
    bool inSection = false;
    for (const auto& line : readLines(path_)) {
        // Worked out again at each header, so a section that appears twice is searched in both
        // places and the first matching key wins.
        if (isSection(line, name)) inSection = sameName(name, section);
        else if (inSection && isKey(line, key, value)) {
            // Taking off one matching pair of quotes lets a value keep blanks at its ends.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            return value;
        }
    }
    return def;
}

int Profile::getInt(const std::string& section, const std::string& key, int def) const
{
    // Passed as the default to tell a missing key from a present one: the first gives def, the
    // second is parsed, "-12abc" to -12 and "abc" to 0.
    const std::string marker = "\x01";
    const std::string v = getString(section, key, marker);
    if (v == marker) return def;
    // Leading sign and digits as the profile functions read them; anything else is 0.
    size_t i = 0;
    bool negative = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) negative = v[i++] == '-';
    long long n = 0;
    for (; i < v.size() && std::isdigit(static_cast<unsigned char>(v[i])); ++i) {
        n = n * 10 + (v[i] - '0');
        // Stopping here keeps n far from overflow; the lowest result is therefore -INT_MAX.
        if (n > INT_MAX) { n = INT_MAX; break; }
    }
    return static_cast<int>(negative ? -n : n);
}

bool Profile::writeString(const std::string& section, const std::string& key, const std::string& value) const
{
    auto lines = readLines(path_);
    std::string name, old;
    int sectionLine = -1, insertAt = -1;
    bool done = false;
    for (size_t i = 0; i < lines.size() && !done; ++i) {
        if (isSection(lines[i], name)) {
            // The next header ends the section that was found, so the search must not run on into
            // another one.
            if (sectionLine >= 0) break;
            if (sameName(name, section)) sectionLine = insertAt = static_cast<int>(i);
        } else if (sectionLine >= 0) {
            if (isKey(lines[i], key, old)) {
                lines[i] = key + "=" + value;
                done = true;
            } else if (!trim(lines[i]).empty()) {
                // Remembers the last line with text, so a new key lands before the blank lines
                // that part two sections: with [A], x=1, a blank line and [B], it goes in at index
                // 2.
                insertAt = static_cast<int>(i);
            }
        }
    }
    if (!done) {
        if (sectionLine < 0) {
            if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
            lines.push_back("[" + section + "]");
            lines.push_back(key + "=" + value);
        } else {
            lines.insert(lines.begin() + insertAt + 1, key + "=" + value);
        }
    }
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    // The inner scope closes the stream before the rename, which replaces the old file in one
    // step; when writing fails, the settings stay as they were.
    const std::string tmp = path_ + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f << out;
        if (!f.flush()) return false;
    }
    return std::rename(tmp.c_str(), path_.c_str()) == 0;
}

bool Profile::writeInt(const std::string& section, const std::string& key, int value) const
{
    return writeString(section, key, std::to_string(value));
}

} // namespace zv::sernavisor
