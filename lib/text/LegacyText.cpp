#include "text/LegacyText.h"

#include "text/Cp932.h"
#include "text/Files.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>
#include <unordered_map>

namespace fs = std::filesystem;

namespace zv::text {

namespace {

fs::path existingSpelling(const fs::path& file)
{
    std::error_code ec;
    if (fs::exists(file, ec))
        return file;
    if (auto twin = findFile(file.parent_path(), file.filename().string()))
        return *twin;
    return file;
}

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// ---------------------------------------------------------------------------------
// Reading whole files

std::string readBytes(const fs::path& file)
{
    const fs::path path = existingSpelling(file);
    // A FIFO or a device under a data file's name would hang the read or never end it.
    int fd = openRegularFile(path, O_RDONLY, Links::Follow);
    if (fd < 0)
        throwOpenError(path);
    std::string bytes;
    struct stat st {};
    ::fstat(fd, &st);
    if (st.st_size > 0)
        bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            throw RuntimeError::of(err::PathFileAccess);
        }
        if (n == 0)
            break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

BlockReader::BlockReader(const fs::path& file, size_t blockSize) : blockSize_(blockSize)
{
    const fs::path path = existingSpelling(file);
    fd_ = openRegularFile(path, O_RDONLY, Links::Follow);
    if (fd_ < 0)
        throwOpenError(path);
}

BlockReader::~BlockReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool BlockReader::next(std::string& block)
{
    block.swap(rest_);
    rest_.clear();
    for (;;) {
        // A cut after the last CR or LF before the block's last byte: the byte after it
        // tells whether a CR is the first half of a CR LF.
        if (block.size() >= blockSize_ || end_) {
            if (end_) {
                if (block.empty())
                    return false;
                return true;
            }
            for (size_t e = block.size() - 1; e-- > 0;) {
                if (block[e] != '\r' && block[e] != '\n')
                    continue;
                const size_t cut = block[e] == '\r' && block[e + 1] == '\n' ? e + 2 : e + 1;
                rest_.assign(block, cut, std::string::npos);
                block.resize(cut);
                return true;
            }
        }
        const size_t at = block.size();
        const size_t want = std::max(blockSize_, size_t(1) << 16);
        block.resize(at + want);
        ssize_t n;
        do
            n = ::read(fd_, block.data() + at, want);
        while (n < 0 && errno == EINTR);
        if (n < 0)
            throw RuntimeError::of(err::PathFileAccess);
        block.resize(at + static_cast<size_t>(n));
        if (n == 0)
            end_ = true;
    }
}

namespace {

// The place of the first CR or LF from `start` (the text's size when none), eight bytes
// at a time: a word is asked byte by byte only when it holds a byte of either value.
size_t lineEndFrom(std::string_view text, size_t start)
{
    constexpr std::uint64_t Ones = 0x0101010101010101ull, HighBits = 0x8080808080808080ull;
    const auto holds = [](std::uint64_t w, std::uint64_t byte) {
        const std::uint64_t x = w ^ (Ones * byte);
        return ((x - Ones) & ~x & HighBits) != 0;
    };
    const char* p = text.data();
    const size_t n = text.size();
    size_t i = start;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (holds(w, '\n') || holds(w, '\r'))
            break;
    }
    while (i < n && p[i] != '\r' && p[i] != '\n')
        ++i;
    return i;
}

// The lines of a text without their ends. CR LF, LF and a CR alone (as old Macintosh
// editors end lines) all end a line: a CR-only file read as one long line would lose
// every line after the first.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = lineEndFrom(text, start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

}  // namespace

std::vector<std::string_view> textLineViews(std::string_view text) { return splitLines(text); }

std::vector<std::string> textLines(std::string_view text)
{
    const std::vector<std::string_view> views = splitLines(text);
    return std::vector<std::string>(views.begin(), views.end());
}

std::vector<std::string> readLines(const fs::path& file)
{
    const std::string text = fromCp932OrUtf8(readBytes(file));
    const std::vector<std::string_view> views = splitLines(text);
    return std::vector<std::string>(views.begin(), views.end());
}

// ---------------------------------------------------------------------------------
// TextWriter

// A new file's text goes to its temporary a block at a time once it passes a block, so a
// book of a megabyte is never held whole (nor faulted into fresh pages twice, once here
// and once by the system's copy); a smaller file is written at close() in one piece.
constexpr size_t StreamBlock = size_t(64) << 10;

struct TextWriter::Impl {
    fs::path file;
    Mode mode;
    std::string bytes;
    bool closed = false;
    int exceptionsAtStart = 0;  // errors already unwinding when the writer was made
    std::unique_ptr<StreamedFile> stream;   // a new file's temporary, once a block was written
    size_t lines = 0;                       // the lines ended so far
    // The CP932 bytes of the non-ASCII runs met so far: a book repeats a few marks and
    // headings thousands of times, and each conversion is a call of the codec.
    struct RunHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, RunHash, std::equal_to<>> runs;
    // A run of one character (a mark such as "″" or "◯", a kanji of a spaced heading) is
    // taken from a small table by its bytes instead, without hashing a text.
    struct OneCharacter {
        std::uint32_t key = 0;   // its UTF-8 bytes, the first in the lowest byte; 0 when empty
        std::uint8_t size = 0;
        char bytes[2] = {};
    };
    std::array<OneCharacter, 256> oneCharacters{};

    void append(std::string_view utf8);
    void appendRun(std::string_view run);
    // A block collected goes to the new file's temporary.
    void spill()
    {
        if (mode != Mode::Create || bytes.size() < StreamBlock)
            return;
        if (!stream)
            stream = std::make_unique<StreamedFile>(file, StreamBlock);
        stream->write(bytes);
        bytes.clear();
    }
};

void TextWriter::Impl::appendRun(std::string_view run)
{
    constexpr size_t MostRuns = 4096;
    const auto lead = static_cast<unsigned char>(run[0]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == run.size()) {
        std::uint32_t key = 0;
        for (size_t b = 0; b < length; ++b)
            key |= std::uint32_t(static_cast<unsigned char>(run[b])) << (8 * b);
        OneCharacter& slot = oneCharacters[(key * 2654435761u) >> 24];
        if (slot.key != key) {
            const std::string converted = toCp932(run);
            if (converted.size() > sizeof slot.bytes) {
                bytes += converted;
                return;
            }
            slot.key = key;
            slot.size = static_cast<std::uint8_t>(converted.size());
            std::memcpy(slot.bytes, converted.data(), converted.size());
        }
        bytes.append(slot.bytes, slot.size);
        return;
    }
    if (const auto found = runs.find(run); found != runs.end()) {
        bytes += found->second;
    } else {
        std::string converted = toCp932(run);
        bytes += converted;
        if (runs.size() < MostRuns)
            runs.emplace(std::string(run), std::move(converted));
    }
}

void TextWriter::Impl::append(std::string_view utf8)
{
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        // ASCII is the same in both codes: a run of it is copied as it stands.
        const size_t j = i + asciiPrefix(utf8.substr(i));
        bytes.append(utf8.data() + i, j - i);
        if (j == n)
            break;
        // The codec converts run by run too, so a run converted alone gives its bytes.
        size_t k = j;
        while (k < n && static_cast<unsigned char>(utf8[k]) >= 0x80)
            ++k;
        appendRun(utf8.substr(j, k - j));
        i = k;
    }
}

TextWriter::TextWriter(const fs::path& file, Mode mode)
    : impl_(new Impl{file, mode, {}, false, std::uncaught_exceptions(), {}, 0, {}})
{
    // Room for a block and a long line after it, so that the text is not copied on the way.
    impl_->bytes.reserve(StreamBlock + (size_t(16) << 10));
    std::error_code ec;
    const fs::path folder = file.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        delete impl_;
        throw pathNotFound(folder);
    }
    if (fs::is_directory(file, ec)) {
        delete impl_;
        throw RuntimeError::of(err::PathFileAccess);
    }
}

TextWriter::~TextWriter()
{
    if (impl_->mode == Mode::Create && std::uncaught_exceptions() > impl_->exceptionsAtStart)
        impl_->closed = true;  // an error cut the text short: the old file stays whole
    try {
        close();
    } catch (...) {
        // A destructor cannot report; close() is where callers learn of failures.
    }
    delete impl_;
}

void TextWriter::line(std::string_view utf8)
{
    if (holdsLineBreak(utf8))
        refuseLineBreak(utf8);
    impl_->append(utf8);
    impl_->bytes += "\r\n";
    ++impl_->lines;
    impl_->spill();
}

void TextWriter::text(std::string_view utf8)
{
    if (holdsLineBreak(utf8))
        refuseLineBreak(utf8);
    impl_->append(utf8);
}

TextWriter::Prepared::Prepared(std::string_view utf8)
{
    if (holdsLineBreak(utf8))
        throw lineBreakRefusal(utf8, {}, 0);
    // The codec converts each character alone, so the whole text converted at once has
    // the bytes the writer's run-by-run conversion gives it.
    bytes_ = toCp932(utf8);
}

void TextWriter::line(const Prepared& prepared)
{
    impl_->bytes += prepared.bytes_;
    impl_->bytes += "\r\n";
    ++impl_->lines;
    impl_->spill();
}

void TextWriter::text(const Prepared& prepared) { impl_->bytes += prepared.bytes_; }

void TextWriter::refuseLineBreak(std::string_view utf8)
{
    const size_t line = 1 + impl_->lines;
    const std::string name = impl_->file.filename().string();
    discard();
    throw lineBreakRefusal(utf8, name, line);
}

void TextWriter::formFeed() { impl_->bytes += '\f'; }

void TextWriter::close()
{
    if (impl_->closed)
        return;
    impl_->closed = true;
    if (impl_->mode == Mode::Create) {
        if (const auto stream = std::move(impl_->stream)) {
            stream->write(impl_->bytes);
            stream->commit();
            return;
        }
        atomicWrite(impl_->file, impl_->bytes);
        return;
    }
    atomicAppend(existingSpelling(impl_->file), impl_->bytes);
}

std::string TextWriter::release()
{
    impl_->closed = true;
    if (const auto stream = std::move(impl_->stream)) {
        std::string bytes = stream->withdraw();
        bytes += impl_->bytes;
        return bytes;
    }
    return std::move(impl_->bytes);
}

void TextWriter::discard()
{
    impl_->closed = true;
    impl_->bytes.clear();
    impl_->stream.reset();
}

// ---------------------------------------------------------------------------------
// ItemReader

ItemReader::ItemReader(std::string utf8, std::string fileName) : text_(std::move(utf8)), file_(std::move(fileName))
{
    // An end-of-file mark left by old editors ends the data.
    if (!text_.empty() && text_.back() == '\x1A')
        text_.pop_back();
}

ItemReader ItemReader::fromFile(const fs::path& file)
{
    std::string text = fromCp932OrUtf8(readBytes(file));
    // A last line without its line break reads as one with it: its trailing comma is
    // followed by one more, empty, item as on every other line.
    if (!text.empty() && text.back() == '\x1A')
        text.pop_back();
    if (!text.empty() && text.back() != '\n' && text.back() != '\r')
        text += "\r\n";
    ItemReader in(std::move(text), file.filename().string());
    // Control bytes and bytes that are not CP932 would pass into names and texts
    // unseen: the file is refused at the first line holding one.
    const std::vector<std::string_view> lines = splitLines(in.text_);
    for (size_t i = 0; i < lines.size(); ++i)
        if (const std::string why = notText(lines[i]); !why.empty())
            throw badLine(in.file_, i + 1, why);
    return in;
}

ItemReader ItemReader::fromText(std::string_view utf8, std::string_view name)
{
    return ItemReader(std::string(utf8), std::string(name));
}

std::size_t ItemReader::line() const
{
    // Counted on from where the last call stopped (number() asks for every item, so a
    // count from the start each time would make reading a long file quadratic).
    if (itemStart_ < countedTo_) {
        countedTo_ = 0;
        countedLine_ = 1;
    }
    for (size_t i = countedTo_; i < itemStart_ && i < text_.size(); ++i)
        if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 >= text_.size() || text_[i + 1] != '\n')))
            ++countedLine_;
    countedTo_ = itemStart_;
    return countedLine_;
}

bool ItemReader::eof() const { return pos_ >= text_.size(); }

std::string ItemReader::item()
{
    if (eof())
        throw RuntimeError::of(err::InputPastEnd);
    const size_t n = text_.size();
    while (pos_ < n && isBlank(text_[pos_]))
        ++pos_;
    itemStart_ = pos_;
    std::string value;
    if (pos_ < n && text_[pos_] == '"') {
        size_t start = ++pos_;
        while (pos_ < n && text_[pos_] != '"' && !isLineEnd(text_[pos_]))
            ++pos_;
        value.assign(text_, start, pos_ - start);
        if (pos_ < n && text_[pos_] == '"')
            ++pos_;
        while (pos_ < n && text_[pos_] != ',' && !isLineEnd(text_[pos_]))
            ++pos_;
    } else {
        size_t start = pos_;
        while (pos_ < n && text_[pos_] != ',' && !isLineEnd(text_[pos_]))
            ++pos_;
        size_t stop = pos_;
        while (stop > start && isBlank(text_[stop - 1]))
            --stop;
        value.assign(text_, start, stop - start);
    }
    if (pos_ < n) {
        if (text_[pos_] == ',') {
            ++pos_;
        } else if (text_[pos_] == '\r') {
            ++pos_;
            if (pos_ < n && text_[pos_] == '\n')
                ++pos_;
        } else {
            ++pos_;
        }
    }
    return value;
}

double ItemReader::number()
{
    const std::string value = item();
    return numberItem(value, file_, line());
}

int ItemReader::integer() { return CInt(number()); }

long ItemReader::longInteger() { return CLng(number()); }

std::string ItemReader::lineInput()
{
    if (eof())
        throw RuntimeError::of(err::InputPastEnd);
    const size_t n = text_.size();
    size_t start = pos_;
    itemStart_ = pos_;
    while (pos_ < n && !isLineEnd(text_[pos_]))
        ++pos_;
    std::string value(text_, start, pos_ - start);
    if (pos_ < n && text_[pos_] == '\r')
        ++pos_;
    if (pos_ < n && text_[pos_] == '\n')
        ++pos_;
    return value;
}

// ---------------------------------------------------------------------------------
// Writers

namespace {

// Up to 15 significant digits, no trailing zeros, exponent form outside 1E-04 .. 1E+15.
std::string basicNumber(double value)
{
    checked(value);
    if (value == 0.0)
        return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == 'e')
            c = 'E';
    return s;
}

}  // namespace

std::string plainNumber(double value) { return basicNumber(value); }

std::string writeNumber(double value)
{
    std::string s = basicNumber(value);
    if (s.size() > 1 && s[0] == '0' && s[1] == '.')
        s.erase(0, 1);
    else if (s.size() > 2 && s[0] == '-' && s[1] == '0' && s[2] == '.')
        s.erase(1, 1);
    return s;
}

std::string printNumber(double value)
{
    std::string s = writeNumber(value);
    if (s[0] != '-')
        s.insert(0, 1, ' ');
    s += ' ';
    return s;
}

std::vector<std::string> lineItems(std::string_view utf8)
{
    std::vector<std::string> items;
    auto in = ItemReader::fromText(utf8);
    while (!in.eof())
        items.push_back(in.item());
    return items;
}

std::string writeItems(const std::vector<Item>& items)
{
    std::string line;
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            line += ',';
        first = false;
        std::visit(
            [&line](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, const char*>) {
                    std::string_view text;
                    if constexpr (std::is_same_v<T, std::string>)
                        text = v;
                    else if (v)
                        text = v;
                    if (holdsLineBreak(text))
                        throw lineBreakRefusal(text, {}, 0);
                    // The reader takes a quote inside the item for its end: the rest of
                    // the item would be read as further items.
                    if (text.find('"') != std::string_view::npos)
                        throw RuntimeError(err::InvalidCall, "行に書く項目「" + std::string(text) +
                                                                 "」に「\"」があります。\n"
                                                                 "「\"」は読むときに項目を閉じるため、項目の中には書けません。");
                    line += '"';
                    line += text;
                    line += '"';
                } else if constexpr (std::is_same_v<T, double>) {
                    line += writeNumber(v);
                } else {
                    line += std::to_string(v);
                }
            },
            item);
    }
    return line;
}

// ---------------------------------------------------------------------------------
// Val and the integer conversions

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string asciiUpper(std::string_view text)
{
    std::string upper(text);
    for (auto& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

namespace {

// The plain decimal most items are ("-12345.678": a sign, digits and one point, nothing
// else), read without the general path's copy. Its digits make an integer m below 2^53
// and its k decimals a power of ten 10^k exact in a double (k <= 22), so m / 10^k, one
// correctly rounded division, is the double nearest the decimal, as the general path's
// conversion gives it. Anything else is left to the general path (false).
bool plainDecimal(std::string_view text, double& value)
{
    static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    size_t i = 0;
    const size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    uint64_t m = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (m == 0 && c == '0') {
                // Leading zeros add nothing to the integer.
            } else if (++digits > 19) {
                return false;
            }
            m = m * 10 + uint64_t(c - '0');
            if (point)
                ++decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (digits == 0) {
        // Zeros only: the general path's zero (never a negative one); no digit at all
        // is the general path's to read.
        const bool anyZero = text.find('0') != std::string_view::npos;
        value = 0.0;
        return anyZero;
    }
    if (m > (uint64_t(1) << 53) || decimals > 22)
        return false;
    const double v = double(m) / Powers[decimals];
    value = negative ? -v : v;
    return true;
}

}  // namespace

double Val(std::string_view text)
{
    if (double plain; plainDecimal(text, plain))
        return plain;
    const size_t n = text.size();
    size_t i = 0;
    auto skip = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n'))
            ++i;
    };
    auto digitValue = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return 99;
    };

    skip();
    if (i < n && text[i] == '&') {
        ++i;
        skip();
        int base = 0;
        if (i < n && (text[i] == 'H' || text[i] == 'h'))
            base = 16;
        else if (i < n && (text[i] == 'O' || text[i] == 'o'))
            base = 8;
        else
            return 0.0;
        ++i;
        uint64_t value = 0;
        for (skip(); i < n && digitValue(text[i]) < base; ++i, skip()) {
            value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digitValue(text[i]));
            if (value > 0xFFFFFFFFull)
                throw RuntimeError::of(err::Overflow);
        }
        if (value <= 0xFFFF)
            return static_cast<int16_t>(static_cast<uint16_t>(value));
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    }

    // Gather the number without its blanks, then convert it independently of the locale.
    std::string clean;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool point = false;
    bool anyDigit = false;
    int leadExponent = 0;   // decimal exponent of the first significant digit, roughly
    bool significant = false;
    int intDigits = 0;
    for (skip(); i < n; ++i, skip()) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            clean += c;
            if (c != '0')
                significant = true;
            if (!point && significant)
                ++intDigits;
            if (point && !significant)
                --leadExponent;
        } else if (c == '.' && !point) {
            point = true;
            clean += c;
        } else {
            break;
        }
    }
    if (!anyDigit || !significant)
        return 0.0;
    long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        size_t save = i;
        ++i;
        skip();
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            ++i;
            skip();
        }
        if (i < n && text[i] >= '0' && text[i] <= '9') {
            for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i, skip())
                if (exponent < 100000)
                    exponent = exponent * 10 + (text[i] - '0');
            if (expNegative)
                exponent = -exponent;
        } else {
            i = save;
        }
    }
    clean += 'e';
    clean += std::to_string(exponent);
    double value = 0.0;
    auto r = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        long magnitude = (intDigits > 0 ? intDigits : leadExponent) + exponent;
        if (magnitude > 0)
            throw RuntimeError::of(err::Overflow);
        return 0.0;
    }
    if (std::isinf(value))
        throw RuntimeError::of(err::Overflow);
    return negative ? -value : value;
}

namespace {

template <typename T>
T roundedInteger(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError::of(err::Overflow);
    double r = std::nearbyint(value);   // the default rounding: halves to even
    if (r < static_cast<double>(std::numeric_limits<T>::min()) || r > static_cast<double>(std::numeric_limits<T>::max()))
        throw RuntimeError::of(err::Overflow);
    return static_cast<T>(r);
}

}  // namespace

int16_t CInt(double value) { return roundedInteger<int16_t>(value); }

int32_t CLng(double value) { return roundedInteger<int32_t>(value); }

// ---------------------------------------------------------------------------------
// Refused items and lines

RuntimeError badLine(std::string_view fileName, std::size_t line, std::string_view why)
{
    const std::string where = fileName.empty() ? std::string() : std::string(fileName) + " の ";
    return RuntimeError(err::TypeMismatch, where + std::to_string(line) + " 行目を読めません。" + std::string(why));
}

RuntimeError limitReached(std::string_view limit, std::string_view detail)
{
    return RuntimeError(err::Subscript,
                        std::string(limit) + "です。" + (detail.empty() ? std::string() : "（" + std::string(detail) + "）"));
}

RuntimeError limitReachedAt(std::string_view fileName, std::size_t line, std::string_view limit)
{
    return RuntimeError(err::Subscript, badLine(fileName, line, "（" + std::string(limit) + "です）").description());
}

bool spellsNonFinite(std::string_view item)
{
    size_t i = 0;
    while (i < item.size() && (item[i] == ' ' || item[i] == '\t'))
        ++i;
    if (i < item.size() && (item[i] == '+' || item[i] == '-'))
        ++i;
    const auto startsWith = [&](std::string_view word) {
        if (item.size() - i < word.size())
            return false;
        for (size_t k = 0; k < word.size(); ++k)
            if ((item[i + k] | 0x20) != word[k])
                return false;
        return true;
    };
    if (startsWith("nan") || startsWith("inf"))
        return true;
    // Windows prints a non-finite value as a digit, a point and a word after "#"
    // ("1.#QNAN", "-1.#IND", "1.#INF00"); Val stops at the "#" and reads 1.
    while (i < item.size() && item[i] >= '0' && item[i] <= '9')
        ++i;
    return i + 1 < item.size() && item[i] == '.' && item[i + 1] == '#';
}

namespace {

std::string spelledNonFinite(std::string_view item) { return "（数値が「" + trimmed(item) + "」です）"; }
constexpr const char* kBeyondRange = "（数値が大きすぎます）";

}  // namespace

std::string notFiniteNumber(std::string_view item)
{
    if (spellsNonFinite(item))
        return spelledNonFinite(item);
    try {
        Val(item);
    } catch (const RuntimeError&) {
        return kBeyondRange;
    }
    return {};
}

double numberItem(std::string_view item, std::string_view fileName, std::size_t line)
{
    // Read once: every number of every legacy file comes through here.
    if (spellsNonFinite(item))
        throw badLine(fileName, line, spelledNonFinite(item));
    try {
        return Val(item);
    } catch (const RuntimeError&) {
        throw badLine(fileName, line, kBeyondRange);
    }
}

std::string notText(std::string_view utf8Line)
{
    for (const char c : utf8Line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\r')
            return "（行の終わりが CR だけです）";
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
            return "（文字でないデータがあります）";
    }
    if (utf8Line.find("\xEF\xBF\xBD") != std::string_view::npos)   // U+FFFD: bytes that are not CP932
        return "（文字でないデータがあります）";
    if (!fitsCp932(utf8Line))
        return "（CP932 にない文字があります）";
    return {};
}

}  // namespace zv::text
