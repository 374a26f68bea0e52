/*
 * Cuts single records into text pieces and gathers the label lines of one sight into a LabelBlock.
 * The splitters fill only what the caller passes in, so a slot or output without data keeps its
 * earlier value. Both readLabelBlock overloads run the same loop, and ReadLabelBlock copies the
 * result into separate variables only after the whole block is read, so a refusal during the
 * reading leaves all of them but the zeroed distances untouched.
 */
#include "fieldbook/bas_DensiyatyouData.h"

#include "fieldbook/LabelRows.h"
#include "fieldbook/RecordText.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <vector>

namespace zv::fieldbook::bas_DensiyatyouData {

namespace {

// The characters of a UTF-8 text, one string each.
std::vector<std::string_view> characters(std::string_view s)
{
    std::vector<std::string_view> chars;
    size_t i = 0;
    while (i < s.size()) {
        size_t j = i + 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and stay with their lead byte, so
        // a three-byte kanji counts as one character towards the limit of 128.
        while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80)
            ++j;
        // The pieces are views into the caller's text and must not outlive it; join copies them.
        chars.push_back(s.substr(i, j - i));
        i = j;
    }
    return chars;
}

std::string join(const std::vector<std::string_view>& chars, size_t from, size_t to)
{
    std::string s;
    for (size_t i = from; i < to && i < chars.size(); ++i)
        s += chars[i];
    return s;
}

}  // namespace

std::string TextAfterBackquote(std::string_view source)
{
    // "a`b`c" gives "c"; a text ending in a back-quote gives the empty text, as substr accepts a
    // start equal to the length.
    const size_t at = source.rfind('`');
    return std::string(at == std::string_view::npos ? source : source.substr(at + 1));
}

int SplitCommaFields(std::string_view record, CommaSlots& cells)
{
    constexpr size_t kLimit = 128;
    const auto chars = characters(record);
    size_t pos = 0;   // index of the field's first character (0-based)
    int stored = 0;
    // "A,,B" stores "A" in slot 1 and the empty text in slot 2; "B" meets no comma, so slot 3 is
    // left alone and 2 is returned.
    for (size_t slot = 1; slot <= 9; ++slot) {
        // Reached when the 128th character was itself a comma; without this stop the branch for
        // long records would store one more, empty field.
        if (pos >= kLimit)
            break;
        size_t j = pos;
        const size_t end = std::min(chars.size(), kLimit);
        while (j < end && chars[j] != ",")
            ++j;
        if (j < end) {
            cells[slot] = join(chars, pos, j);
            ++stored;
            pos = j + 1;
            continue;
        }
        if (chars.size() >= kLimit) {
            // Ran to character 128 without a comma: the field holds up to character 127.
            cells[slot] = join(chars, pos, kLimit - 1);
            ++stored;
        }
        break;
    }
    return stored;
}

void SplitLabelValue(std::string& line, int16_t& label, std::string& value, std::string_view fileName, size_t lineNo)
{
    line = text::trimmed(line);
    const std::string head = columns(line, 1, 15);
    // The position found in the head is used on the whole line below, which works because both
    // begin at the same character: "7=12.5" gives position 1, label 7 and value "12.5".
    const size_t at = head.find('=');
    if (at == std::string::npos)
        return;
    label = static_cast<int16_t>(detail::integerAt(head.substr(0, at), fileName, lineNo, "ラベル"));
    value = line.substr(at + 1);
}

LabelBlock readLabelBlock(detail::LabelRows& in, size_t* faceSetLine)
{
    LabelBlock block;
    size_t distances = 0;
    for (;;) {
        in.next("視準の記録");
        switch (in.label()) {
        case 4: block.code = in.value(); break;
        case 6: block.targetHeight = in.number(); break;
        case 7:
        case 17: block.horizontal = in.angle(); break;
        case 8:
        case 18: block.vertical = in.angle(); break;
        case 9:
            // From the fifth label 9 on, number() is not called, so the value is not converted
            // either.
            if (distances < block.distances.size())
                block.distances[distances++] = in.number();
            break;
        case 92:
            block.faceSet = in.value();
            // The set number is still unconverted text here; ReadLabelBlock needs this line to
            // name the place if the conversion fails later.
            if (faceSetLine)
                *faceSetLine = in.line();
            break;
        // The only return: a book that ends early leaves the loop through an exception from
        // in.next.
        case 93: return block;
        default: break;
        }
    }
}

LabelBlock readLabelBlock(text::RowReader& in, size_t* faceSetLine)
{
    detail::LabelRows rows(in);
    return readLabelBlock(rows, faceSetLine);
}

void ReadLabelBlock(text::RowReader& in, double& targetHeight, int16_t& setNumber, double& horizontal, double& vertical,
                    std::array<double, 4>& distances, std::string& code)
{
    distances = {};
    size_t faceSetLine = 0;
    const LabelBlock block = readLabelBlock(in, &faceSetLine);
    if (block.code)
        code = *block.code;
    if (block.targetHeight)
        targetHeight = *block.targetHeight;
    if (block.horizontal)
        horizontal = *block.horizontal;
    if (block.vertical)
        vertical = *block.vertical;
    distances = block.distances;
    // Converted last, so when this throws, the code, height, angles and distances have already
    // been handed over.
    if (block.faceSet)
        setNumber = static_cast<int16_t>(
            detail::requiredIntegerAt(columns(*block.faceSet, 3, 5), in.fileName(), faceSetLine, "セット番号"));
}

}  // namespace zv::fieldbook::bas_DensiyatyouData
