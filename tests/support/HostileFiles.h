#pragma once
// Damaged shapes of a legacy input file, and the check every reader of such a file must
// pass: it reads what is there or raises RuntimeError (which the window turns into the
// common error box); it never throws anything else, never hangs and never writes.
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <mutex>
#include <ostream>
#include <source_location>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace zv::testing_support {

struct HostileCase {
    std::string name;
    std::string bytes;       // the file's content (CP932 bytes)
    bool folder = false;     // a folder stands where the file should be
    bool fifo = false;       // a FIFO stands where the file should be (a read would wait for ever)
};

// A binary file picked by mistake: 64 KB of bytes of every value, the same each run.
inline std::string binaryGarbage()
{
    std::string bytes(1 << 16, '\0');
    uint32_t seed = 81;
    for (char& c : bytes) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return bytes;
}

// `good`, a well-formed file of the reader's format with CR LF line ends, as it stands
// (first), then the usual damage done to it: empty, cut in the middle and at 60 %, no
// final line break, one and three blank lines at the end, every digit a letter, a lone
// lead byte (at the end and before the
// first line end), LF-only and CR-only line ends, an extremely long first line of digits
// and of text, binary garbage, numbers spelled "NaN", "-Inf", "-Infinity", "1.#QNAN" and
// beyond the double range ("1e309") or at its edge ("1e308"), the file re-encoded in
// UTF-8 by another tool (with and without its byte-order mark), every comma a tab, a
// blank line after the first, and a folder or a FIFO in the file's place.
inline std::vector<HostileCase> hostileCases(const std::string& good)
{
    auto replaceAll = [](std::string s, const std::string& from, const std::string& to) {
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
        return s;
    };
    std::string letters = good;
    for (char& c : letters)
        if (c >= '0' && c <= '9')
            c = 'x';
    std::string leadInside = good;
    const size_t firstEnd = leadInside.find("\r\n");
    leadInside.insert(firstEnd == std::string::npos ? leadInside.size() : firstEnd, "\x82");
    const std::string longDigits(300000, '7');
    const std::string longText(1 << 20, 'A');
    // Every number with a decimal point spelled as a C library would print a non-finite
    // one (Val reads these as 0).
    auto numbersAs = [&](const std::string& word) {
        std::string out;
        for (size_t i = 0; i < good.size();) {
            size_t end = i;
            while (end < good.size() && ((good[end] >= '0' && good[end] <= '9') || good[end] == '.'))
                ++end;
            const std::string_view run(good.data() + i, end - i);
            // Digits inside a name ("No.5", "測点1.5") are no number item.
            const unsigned char before = i > 0 ? static_cast<unsigned char>(good[i - 1]) : ' ';
            const bool inName = before >= 0x80 || ((before | 0x20) >= 'a' && (before | 0x20) <= 'z');
            if (!inName && run.find('.') != std::string_view::npos &&
                run.find_first_of("0123456789") != std::string_view::npos) {
                out += word;
                i = end;
            } else {
                out += end > i ? std::string(run) : std::string(1, good[i]);
                i = end > i ? end : i + 1;
            }
        }
        return out;
    };
    std::string noFinalBreak = good;
    while (!noFinalBreak.empty() && (noFinalBreak.back() == '\n' || noFinalBreak.back() == '\r'))
        noFinalBreak.pop_back();
    const std::string utf8 = text::fromCp932(good);
    // The blank lines an editor leaves after a file's last line.
    const std::string ended = good.empty() || good.back() == '\n' || good.back() == '\r' ? good : good + "\r\n";
    return {
        {"unchanged", good},
        {"empty", ""},
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"cut at 60 %", good.substr(0, good.size() * 6 / 10)},
        {"no final line break", noFinalBreak},
        {"one blank line at the end", ended + "\r\n"},
        {"three blank lines at the end", ended + "\r\n\r\n\r\n"},
        {"cut one byte short", good.empty() ? good : good.substr(0, good.size() - 1)},
        {"first line only", good.substr(0, firstEnd == std::string::npos ? good.size() : firstEnd + 2)},
        {"letters for digits", letters},
        {"lone lead byte at the end", good + "\x82"},
        {"lone lead byte before a line end", leadInside},
        {"LF line ends", replaceAll(good, "\r\n", "\n")},
        {"CR line ends", replaceAll(good, "\r\n", "\r")},
        {"long line of digits", longDigits + "\r\n" + good},
        {"long line of text", longText + "\r\n" + good},
        {"long number in quotes", "\"" + longDigits + "\"\r\n" + good},
        {"only line ends", "\r\n\r\n\r\n"},
        {"end-of-file mark", good + "\x1A"},
        {"binary garbage", binaryGarbage()},
        {"NaN for numbers", numbersAs("NaN")},
        {"Inf for numbers", numbersAs("-Inf")},
        {"-Infinity for numbers", numbersAs("-Infinity")},
        {"1.#QNAN for numbers", numbersAs("1.#QNAN")},
        {"-1.#IND for numbers", numbersAs("-1.#IND")},
        {"1e309 for numbers", numbersAs("1e309")},
        {"1e308 for numbers", numbersAs("1e308")},
        {"UTF-8", utf8},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + utf8},
        // A spreadsheet's text export: every comma a tab.
        {"tabs for commas", replaceAll(good, ",", "\t")},
        {"blank line after the first", firstEnd == std::string::npos ? good + "\r\n\r\n" : std::string(good).insert(firstEnd + 2, "\r\n")},
        {"folder", "", true},
        {"FIFO", "", false, true},
    };
}

namespace detail {

// Ends the test program when a read does not return in time: a hang would otherwise
// stall the whole run without naming the case.
class Watchdog {
public:
    Watchdog(std::string what, std::chrono::seconds limit) : what_(std::move(what))
    {
        thread_ = std::thread([this, limit] {
            std::unique_lock lock(mutex_);
            if (!done_cv_.wait_for(lock, limit, [this] { return done_; })) {
                std::fprintf(stderr, "HANG: %s did not return within %lld s\n", what_.c_str(),
                             static_cast<long long>(limit.count()));
                std::fflush(stderr);
                std::_Exit(3);
            }
        });
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_all();
        thread_.join();
    }

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    std::thread thread_;
};

// Every file under `folder` with its bytes (a folder as a name alone).
inline std::map<std::string, std::string> snapshot(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = std::filesystem::relative(it->path(), folder).string();
        // A FIFO is named, never read: reading it would wait for a writer.
        files[name] = it->is_directory()      ? std::string("<folder>")
                      : !it->is_regular_file() ? std::string("<other>")
                                               : fileBytes(it->path());
    }
    return files;
}

}  // namespace detail

// What a read gave: the error number raised (0 when it returned) and, when it returned,
// the reader's account of what it read.
struct ReadOutcome {
    int error = 0;
    std::string summary;
    std::string message;   // the error's description, when it raised
    bool operator==(const ReadOutcome&) const = default;
};

inline void PrintTo(const ReadOutcome& o, std::ostream* os)
{
    *os << "{error " << o.error << ", \"" << o.summary.substr(0, 200) << "\"}";
}

// Puts the damaged shape `c` at `file` in place of whatever stands there: its bytes, a
// folder holding one small file, or a FIFO.
inline void putHostile(const std::filesystem::path& file, const HostileCase& c)
{
    std::error_code ec;
    std::filesystem::remove_all(file, ec);
    if (c.folder) {
        std::filesystem::create_directories(file);
        putBytes(file / "inside.txt", "1\r\n");
    } else if (c.fifo) {
        EXPECT_EQ(::mkfifo(file.c_str(), 0644), 0) << file;
    } else {
        putBytes(file, c.bytes);
    }
}

// The cases of hostileCases(good) named `names`, in that order (a name the table lacks
// fails the test).
inline std::vector<HostileCase> hostileCasesNamed(const std::string& good, const std::vector<std::string>& names)
{
    const std::vector<HostileCase> all = hostileCases(good);
    std::vector<HostileCase> picked;
    for (const std::string& name : names) {
        const auto it = std::find_if(all.begin(), all.end(), [&](const HostileCase& c) { return c.name == name; });
        if (it == all.end())
            ADD_FAILURE() << "no damaged shape named " << name;
        else
            picked.push_back(*it);
    }
    return picked;
}

// Puts `c` at `file`, runs `read` and checks that it returned or raised RuntimeError,
// that it returned in time, and that nothing under the file's folder changed.
inline ReadOutcome expectReadsOrRaises(const std::filesystem::path& file, const HostileCase& c,
                                       const std::function<std::string()>& read)
{
    std::error_code ec;
    putHostile(file, c);
    const auto before = detail::snapshot(file.parent_path());
    ReadOutcome outcome;
    {
        detail::Watchdog watchdog(file.filename().string() + " / " + c.name, std::chrono::seconds(60));
        try {
            outcome.summary = read();
        } catch (const text::RuntimeError& e) {
            outcome.error = e.number();
            outcome.message = e.description();
        } catch (const std::exception& e) {
            ADD_FAILURE() << file.filename() << " / " << c.name << ": threw " << typeid(e).name() << ": " << e.what();
        } catch (...) {
            ADD_FAILURE() << file.filename() << " / " << c.name << ": threw a non-standard exception";
        }
    }
    const auto after = detail::snapshot(file.parent_path());
    std::string changed;
    for (const auto& [name, bytes] : before)
        if (auto it = after.find(name); it == after.end() || it->second != bytes)
            changed += " " + name;
    for (const auto& [name, bytes] : after)
        if (!before.count(name))
            changed += " +" + name;
    EXPECT_EQ(changed, "") << file.filename() << " / " << c.name << ": files changed";
    std::filesystem::remove_all(file, ec);
    return outcome;
}

// The table check of one text reader: every damaged shape of `good` reads or raises; the
// file with LF or CR line ends, without its final line break or with empty lines after
// its last line reads as the good one does (the empty lines are the file's end; a reader
// that takes the lines as they stand, `linesAsTheyStand` — a report, a text in an editor,
// a list whose empty line is a record, a count of the file's lines — reads them as lines,
// never refuses them), and the file in UTF-8 reads as the good one does or is refused,
// never garbled.
// A reader of numbers that must be right (`refuseNonFinite`) also refuses every number
// spelled as a non-finite value or beyond the double range, and survives a 10 MB line.
inline void expectTextReaderSound(const std::filesystem::path& file, const std::string& good,
                                  const std::function<std::string()>& read, bool refuseNonFinite = false,
                                  bool linesAsTheyStand = false)
{
    ReadOutcome expected;
    std::vector<HostileCase> cases = hostileCases(good);
    if (refuseNonFinite)
        cases.push_back({"10 MB line of text", std::string(10 << 20, 'A') + "\r\n" + good});
    for (const auto& c : cases) {
        SCOPED_TRACE(file.filename().string() + " / " + c.name);
        const ReadOutcome outcome = expectReadsOrRaises(file, c, read);
        if (c.name == "unchanged") {
            EXPECT_EQ(outcome.error, 0);
            expected = outcome;
        } else if (c.name == "LF line ends" || c.name == "CR line ends" || c.name == "no final line break") {
            EXPECT_EQ(outcome, expected);
        } else if (c.name.ends_with("blank lines at the end") || c.name.ends_with("blank line at the end")) {
            // A file an editor saved is sound: read as the good file, or, where the reader
            // takes the lines as they stand, with the empty lines as lines.
            EXPECT_EQ(outcome.error, 0) << outcome.message;
            if (!linesAsTheyStand) {
                EXPECT_EQ(outcome, expected);
            }
        } else if (c.name.starts_with("UTF-8")) {
            if (outcome.error == 0) {
                EXPECT_EQ(outcome, expected);
            }
        } else if (refuseNonFinite && c.name.ends_with(" for numbers") && c.name != "1e308 for numbers" &&
                   c.bytes != good) {
            EXPECT_NE(outcome.error, 0) << "read as " << outcome.summary.substr(0, 200);
        }
    }
}

// The check of a step that rewrites a file where it stands (its end line cut before an
// append): `rewrite` runs in `site`, a folder of its own, on a link there to the table's
// `file` (the rewrite replaces what it rewrote, so the account is what it left behind: the
// link kept and the lines behind it, or the file put in its place). Every damaged shape is
// rewritten as it reads or refused; a byte that is not CP932 and a character CP932 has not
// are refused naming the line, never written back as "?".
inline void expectRewriteInPlaceSound(const std::filesystem::path& file, const std::filesystem::path& site,
                                      const std::string& good, const std::function<void()>& rewrite)
{
    const auto linked = site / file.filename();
    const auto cut = [&] {
        std::filesystem::remove(linked);
        std::filesystem::create_symlink(file, linked);
        rewrite();
        if (std::filesystem::is_symlink(linked)) {
            std::string kept = "kept";
            for (const std::string& line : text::readLines(linked))
                kept += "\n" + line;
            return kept;
        }
        return std::filesystem::exists(linked) ? text::readBytes(linked) : std::string("removed");
    };
    expectTextReaderSound(file, good, cut);
    for (const auto& c : hostileCasesNamed(good, {"lone lead byte before a line end", "binary garbage"}))
        EXPECT_NE(expectReadsOrRaises(file, c, cut).error, 0) << c.name;
    std::string beyond = text::fromCp932(good);
    beyond.insert(beyond.find("\r\n"), "\xF0\x9F\x98\x80");
    EXPECT_NE(expectReadsOrRaises(file, {"UTF-8 beyond CP932", beyond}, cut).error, 0);
}

// Every damaged shape of `good` put at `file` in turn reads or raises (the bare check of
// expectReadsOrRaises, for a reader whose outcome on the good file is not compared).
inline void expectReadsOrRaisesOnEveryCase(const std::filesystem::path& file, const std::string& good,
                                           const std::function<std::string()>& read)
{
    for (const auto& c : hostileCases(good)) {
        SCOPED_TRACE(c.name);
        expectReadsOrRaises(file, c, read);
    }
}

namespace detail {

// The lines of `bytes` split at CR LF (the good files are written so), each without it.
inline std::vector<std::string> crlfLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline std::string joinCrlf(const std::vector<std::string>& lines, size_t count)
{
    std::string out;
    for (size_t i = 0; i < count && i < lines.size(); ++i)
        out += lines[i] + "\r\n";
    return out;
}

// True for an item (untrimmed) that reads as a plain decimal number with a point, which
// is how the writers write measured values ("12.500", " -0.25 ").
inline bool isDecimalItem(std::string_view item)
{
    while (!item.empty() && item.front() == ' ')
        item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ')
        item.remove_suffix(1);
    if (!item.empty() && (item.front() == '-' || item.front() == '+'))
        item.remove_prefix(1);
    bool digit = false, point = false;
    for (const char c : item) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit && point;
}

// True for an item (untrimmed) that reads as a plain whole or decimal number ("12",
// " -3 ", "0.500"): the numbers of a layout that holds no measured value with a point
// (counters, codes, dates written as digits).
inline bool isNumberItem(std::string_view item)
{
    while (!item.empty() && item.front() == ' ')
        item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ')
        item.remove_suffix(1);
    if (!item.empty() && (item.front() == '-' || item.front() == '+'))
        item.remove_prefix(1);
    if (!item.empty() && item.find_first_not_of("0123456789") == std::string_view::npos)
        return true;
    return isDecimalItem(item);
}

// The places (offset of the item's first byte, its length) of the comma-separated items
// of `line`, quotes not considered (the damage is done to bare number items only).
inline std::vector<std::pair<size_t, size_t>> itemSpans(const std::string& line)
{
    std::vector<std::pair<size_t, size_t>> spans;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        const size_t end = comma == std::string::npos ? line.size() : comma;
        spans.emplace_back(start, end - start);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return spans;
}

}  // namespace detail

// Where a row-aware reader's damage is done: the data row (from 0) with the most decimal
// number items after the first line (the banner or header of most layouts), and the
// line of a file's end marker (npos when it has none).
struct RowDamage {
    std::string name;
    std::string bytes;
    size_t line = 0;      // the line (from 1) a refusal must name; 0: any line
    // The file ends inside the row, and the layout has no end line to tell it by: a
    // reader of such a layout cannot tell the cut from a file that ends there, so a
    // different reading is not a fault of the reader (it must still not crash).
    bool cutWithoutEnd = false;
};

namespace detail {

// `item` with its digits, point and sign as full-width characters (CP932 bytes), as a
// number typed in a word processor and pasted into the file would stand.
inline std::string fullWidthDigits(std::string_view item)
{
    std::string out;
    for (const char c : item) {
        if (c >= '0' && c <= '9')
            out += {'\x82', static_cast<char>(0x4F + (c - '0'))};
        else if (c == '.')
            out += "\x81\x44";
        else if (c == '-')
            out += "\x81\x7C";
        else
            out += c;
    }
    return out;
}

}  // namespace detail

// The row damage of `good`: a data row cut short before its last number and in its
// middle, one extra line after the first, the file cut inside a row at about 60 %, the
// file cut before its end marker (`endMarker`, the start of the end line, when the
// layout has one; else an end line the file holds), control bytes in a row, a number
// with trailing letters, tabs for the row's first comma, for all its commas and for
// every comma of the file, a blank line after the row, the row's last number as
// "7.8.9", as a quoted "7,5" and in full-width digits, and the file cut inside that
// number.
inline std::vector<RowDamage> rowDamageCases(const std::string& good, const std::string& endMarker = {})
{
    const std::vector<std::string> lines = detail::crlfLines(good);
    std::vector<RowDamage> cases;
    // The data row to damage: the one with the most decimal items, the first of those;
    // in a layout without decimals, the one with the most whole numbers.
    size_t row = lines.size(), best = 0;
    bool (*isNumber)(std::string_view) = detail::isDecimalItem;
    for (const auto kind : {detail::isDecimalItem, detail::isNumberItem}) {
        for (size_t i = 1; i < lines.size(); ++i) {
            size_t count = 0;
            for (const auto& [at, length] : detail::itemSpans(lines[i]))
                count += kind(std::string_view(lines[i]).substr(at, length));
            if (count > best)
                best = count, row = i;
        }
        isNumber = kind;
        if (best > 0)
            break;
    }
    if (row < lines.size()) {
        const auto spans = detail::itemSpans(lines[row]);
        size_t lastNumber = 0;
        for (size_t k = 0; k < spans.size(); ++k)
            if (isNumber(std::string_view(lines[row]).substr(spans[k].first, spans[k].second)))
                lastNumber = k;
        auto withRow = [&](const std::string& text) {
            std::vector<std::string> changed = lines;
            changed[row] = text;
            return detail::joinCrlf(changed, changed.size());
        };
        // Cut just before the last number: the commas before it stay, the number goes (a
        // row whose only number is its first item would be left blank: a line lost, which
        // no reader can tell from a shorter file).
        if (lastNumber > 0)
            cases.push_back({"row cut before its last number", withRow(lines[row].substr(0, spans[lastNumber].first)),
                             row + 1});
        const size_t middle = spans.size() / 2;
        if (middle > 0)
            cases.push_back({"row cut in its middle", withRow(lines[row].substr(0, spans[middle].first - 1)), row + 1});
        std::string trailing = lines[row];
        trailing.insert(spans[lastNumber].first + spans[lastNumber].second, "x");
        cases.push_back({"number with trailing letters", withRow(trailing), row + 1});
        std::string control = lines[row];
        control.insert(spans[0].first + spans[0].second / 2, "\x01\x1b");
        cases.push_back({"control bytes in a row", withRow(control), row + 1});
        // The commas a spreadsheet's text export or an editor's paste turns into tabs:
        // the row's first (after its record code, where the layout starts rows with one),
        // all of the row's, all of the file's.
        if (spans.size() > 1) {
            std::string oneTab = lines[row];
            oneTab[spans[1].first - 1] = '\t';
            cases.push_back({"tab for the row's first comma", withRow(oneTab), row + 1});
            std::string allTabs = lines[row];
            std::replace(allTabs.begin(), allTabs.end(), ',', '\t');
            cases.push_back({"tabs for the row's commas", withRow(allTabs), row + 1});
            std::string fileTabs = good;
            std::replace(fileTabs.begin(), fileTabs.end(), ',', '\t');
            cases.push_back({"tabs for every comma of the file", fileTabs, 0});
        }
        {
            std::vector<std::string> blank = lines;
            blank.insert(blank.begin() + static_cast<std::ptrdiff_t>(row) + 1, "");
            // A layout of one value a line reads a blank line as an empty value and finds the
            // surplus line at its end: the refusal may name that line.
            cases.push_back({"blank line after the row", detail::joinCrlf(blank, blank.size()), 0});
        }
        // The row's last number spelled as no number is: with two points, with a decimal
        // comma in quotes, in full-width digits.
        const auto withLastNumber = [&](const std::string& spelled) {
            std::string changed = lines[row];
            changed.replace(spans[lastNumber].first, spans[lastNumber].second, spelled);
            return withRow(changed);
        };
        const std::string lastItem = lines[row].substr(spans[lastNumber].first, spans[lastNumber].second);
        cases.push_back({"number as 7.8.9", withLastNumber("7.8.9"), row + 1});
        cases.push_back({"number as a quoted 7,5", withLastNumber("\"7,5\""), row + 1});
        cases.push_back({"number in full-width digits", withLastNumber(detail::fullWidthDigits(lastItem)), row + 1});
    }
    if (!lines.empty()) {
        std::vector<std::string> extra = lines;
        extra.insert(extra.begin() + 1, lines.size() > 1 ? lines[1] : lines[0]);
        cases.push_back({"one extra line after the first", detail::joinCrlf(extra, extra.size()), 0});
    }
    // Cut inside the row that holds the 60 % mark, just after one of its commas, so that
    // the row loses its last items: a cut row, not a short file.
    {
        const size_t mark = good.size() * 6 / 10;
        const size_t lineStart = good.rfind("\r\n", mark == 0 ? 0 : mark - 1);
        const size_t from = lineStart == std::string::npos ? 0 : lineStart + 2;
        const size_t comma = good.find(',', from);
        const size_t lineEnd = good.find("\r\n", from);
        if (comma != std::string::npos && (lineEnd == std::string::npos || comma < lineEnd)) {
            size_t cutLine = 1;
            for (size_t i = 0; i < from; ++i)
                cutLine += good[i] == '\n';
            cases.push_back({"cut at 60 % inside a row", good.substr(0, comma + 1), cutLine});
        }
    }
    // Without a marker given, an end line the good file holds ("** DATA END **",
    // "** END **") is the marker: no layout that writes one leaves the damage untried.
    std::string marker = endMarker;
    if (marker.empty())
        for (const std::string& line : lines)
            if (line.find("DATA END") != std::string::npos || line.find("** END **") != std::string::npos) {
                marker = line;
                break;
            }
    if (!marker.empty())
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].starts_with(marker)) {
                cases.push_back({"cut before its end marker", detail::joinCrlf(lines, i), 0});
                break;
            }
    // The file cut inside the damaged row's last number (a copy or a transfer broken off):
    // its first digits stay, what follows is lost.
    if (row < lines.size()) {
        const auto spans = detail::itemSpans(lines[row]);
        size_t lastNumber = spans.size();
        for (size_t k = 0; k < spans.size(); ++k)
            if (isNumber(std::string_view(lines[row]).substr(spans[k].first, spans[k].second)))
                lastNumber = k;
        if (lastNumber < spans.size() && spans[lastNumber].second > 1) {
            std::string cut = detail::joinCrlf(lines, row);
            cut += lines[row].substr(0, spans[lastNumber].first + spans[lastNumber].second / 2);
            // A reader that misses its end line names the line after the last one.
            cases.push_back({"cut inside the row's last number", cut, 0, marker.empty()});
        }
    }
    return cases;
}

// The row check of one reader: every row damage of `good` is refused with a message
// naming the file and a line (the damaged one where it is known), or reads exactly as
// the good file does where the damage leaves the data whole (an item the reader does
// not use). `readsDifferently` lists damage names after which a different reading is
// the layout's own (an extra line that is a valid record, say), each still not a crash.
inline void expectRowsRefusedNamingTheLine(const std::filesystem::path& file, const std::string& good,
                                           const std::function<std::string()>& read,
                                           const std::string& endMarker = {},
                                           const std::vector<std::string>& readsDifferently = {})
{
    const ReadOutcome expected = expectReadsOrRaises(file, {"unchanged", good}, read);
    ASSERT_EQ(expected.error, 0) << file.filename() << ": the good file is refused: " << expected.message;
    for (const RowDamage& c : rowDamageCases(good, endMarker)) {
        SCOPED_TRACE(file.filename().string() + " / " + c.name);
        const ReadOutcome outcome = expectReadsOrRaises(file, {c.name, c.bytes}, read);
        if (std::find(readsDifferently.begin(), readsDifferently.end(), c.name) != readsDifferently.end())
            continue;
        if (outcome.error == 0) {
            if (!c.cutWithoutEnd) {
                EXPECT_EQ(outcome, expected) << "the damaged file read differently, without a word";
            }
            continue;
        }
        const std::string named = file.filename().string() + " の ";
        EXPECT_NE(outcome.message.find(named), std::string::npos) << "the refusal names no file: " << outcome.message;
        if (c.line != 0)
            EXPECT_NE(outcome.message.find(named + std::to_string(c.line) + " 行目"), std::string::npos)
                << "the refusal names another line than " << c.line << ": " << outcome.message;
        else
            EXPECT_NE(outcome.message.find(" 行目"), std::string::npos) << "the refusal names no line: " << outcome.message;
    }
}

// The check of one refusal naming file and line: `read` raises RuntimeError `number` whose
// description starts "<file> の <line> 行目を読めません。" and, where `holding` is given,
// goes on "（" with a reason that holds it ("が角度の範囲を超えています", or the angle in
// 「」 where the case names it). Anything else (a read that succeeds, another number,
// another file or line, another exception) fails the test, saying what came instead.
// Returns what follows "読めません。" (the bracketed reason, or "" when refused without
// one or not refused) for a case that compares the whole of it. A failure names the line
// of the call.
inline std::string expectRefusedNamingLine(const std::function<void()>& read, std::string_view file, size_t line,
                                           std::string_view holding, int number = text::err::TypeMismatch,
                                           const std::source_location where = std::source_location::current())
{
    const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "the refusal checked here");
    const std::string start = std::string(file) + " の " + std::to_string(line) + " 行目を読めません。";
    try {
        read();
    } catch (const text::RuntimeError& e) {
        const std::string& said = e.description();
        EXPECT_EQ(e.number(), number) << "refused with another error number: " << said;
        if (!said.starts_with(start)) {
            ADD_FAILURE() << "the refusal does not start \"" << start << "\": " << said;
            return {};
        }
        const std::string reason = said.substr(start.size());
        if (!holding.empty()) {
            EXPECT_TRUE(reason.starts_with("（")) << "the refusal gives no reason in brackets: " << said;
            EXPECT_NE(reason.find(holding), std::string::npos)
                << "the refusal's reason does not hold \"" << holding << "\": " << said;
        }
        return reason;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "expected the refusal \"" << start << "\", threw " << typeid(e).name() << ": " << e.what();
        return {};
    }
    ADD_FAILURE() << "read without a word; expected the refusal \"" << start << "\""
                  << (holding.empty() ? "" : " holding \"" + std::string(holding) + "\"");
    return {};
}

// One row of a table of text readers: the file's name in the table's folder, a
// well-formed file of its format, and the read, which returns its account of what it
// read.
struct TextReaderRow {
    std::string file;
    std::string good;
    std::function<std::string()> read;
    bool refuseNonFinite = false;   // a reader whose numbers reach a book or a drawing
    // A reader that reads row by row: the row damage of rowDamageCases is refused naming
    // file and line (expectRowsRefusedNamingTheLine), with the layout's end marker and the
    // damage after which a different reading is the layout's own.
    bool rowAware = false;
    std::string endMarker = {};
    std::vector<std::string> readsDifferently = {};
};

// Every row through expectTextReaderSound, its file in `folder`.
inline void expectTextReadersSound(const std::filesystem::path& folder, const std::vector<TextReaderRow>& rows)
{
    for (const auto& row : rows) {
        expectTextReaderSound(folder / row.file, row.good, row.read, row.refuseNonFinite);
        if (row.rowAware)
            expectRowsRefusedNamingTheLine(folder / row.file, row.good, row.read, row.endMarker, row.readsDifferently);
    }
}

// `good`, a well-formed file of fixed records of `recordBytes` bytes whose first record
// holds a little-endian double at byte `numberAt`, as it stands (first), then the damage
// done to such files: empty, cut at 60 %, one byte short and one over, that double made
// NaN, +Inf and -Inf (and the largest finite double, which is a number), 64 KB and 10 MB
// of garbage, garbage cut to whole records, and a folder or a FIFO in the file's place.
inline std::vector<HostileCase> hostileRecordCases(const std::string& good, size_t recordBytes, size_t numberAt)
{
    auto withNumber = [&](double value) {
        std::string bytes = good;
        if (bytes.size() >= numberAt + sizeof value)
            std::memcpy(bytes.data() + numberAt, &value, sizeof value);   // the suite runs on little-endian hosts
        return bytes;
    };
    std::string tenMegabytes;
    while (tenMegabytes.size() < (10u << 20))
        tenMegabytes += binaryGarbage();
    const std::string garbage = binaryGarbage();
    return {
        {"unchanged", good},
        {"largest double", withNumber(1.7976931348623157e308)},
        {"empty", ""},
        {"cut at 60 %", good.substr(0, good.size() * 6 / 10)},
        {"cut one byte short", good.substr(0, good.size() - 1)},
        {"one byte over", good + " "},
        {"NaN number", withNumber(std::numeric_limits<double>::quiet_NaN())},
        {"+Inf number", withNumber(std::numeric_limits<double>::infinity())},
        {"-Inf number", withNumber(-std::numeric_limits<double>::infinity())},
        {"binary garbage", garbage},
        {"10 MB of garbage", tenMegabytes},
        {"garbage of whole records", garbage.substr(0, garbage.size() / recordBytes * recordBytes)},
        {"folder", "", true},
        {"FIFO", "", false, true},
    };
}

// The table check of one reader of fixed records: the good file and the largest double
// read, an empty file reads (as no records) or raises, every other damage raises (a
// damaged record file is refused, never read as records of nonsense), and a FIFO in the
// file's place raises without waiting for a writer.
inline void expectRecordReaderSound(const std::filesystem::path& file, const std::string& good, size_t recordBytes,
                                    size_t numberAt, const std::function<std::string()>& read)
{
    for (const auto& c : hostileRecordCases(good, recordBytes, numberAt)) {
        SCOPED_TRACE(file.filename().string() + " / " + c.name);
        const ReadOutcome outcome = expectReadsOrRaises(file, c, read);
        if (c.name == "unchanged" || c.name == "largest double") {
            EXPECT_EQ(outcome.error, 0);
        } else if (c.name != "empty") {
            EXPECT_NE(outcome.error, 0) << "read as " << outcome.summary.substr(0, 200);
        }
    }
}

}  // namespace zv::testing_support
