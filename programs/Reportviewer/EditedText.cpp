#include "EditedText.h"

#include "text/Cp932.h"

namespace zv::reportviewer {

EditedText decodeForEditing(std::string_view bytes)
{
    EditedText edited;
    edited.lineEnd = "\r\n";
    const size_t firstEnd = bytes.find_first_of("\r\n");
    if (firstEnd != std::string_view::npos) {
        if (bytes[firstEnd] == '\n')
            edited.lineEnd = "\n";
        else if (firstEnd + 1 >= bytes.size() || bytes[firstEnd + 1] != '\n')
            edited.lineEnd = "\r";
    }
    // A file another tool saved in UTF-8 shows its own characters, not mojibake; saving it
    // would rewrite it in CP932, so it is not faithful and opens for reading only.
    const std::string decoded = text::fromCp932OrUtf8(bytes);
    edited.faithful = text::toCp932(decoded) == bytes;
    std::string& out = edited.text;
    out.reserve(decoded.size());
    for (size_t i = 0; i < decoded.size(); ++i) {
        const char c = decoded[i];
        if (c == '\r') {
            if (i + 1 < decoded.size() && decoded[i + 1] == '\n')
                ++i;
            out += '\n';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == '\n') {
        out.pop_back();
        edited.finalBreak = true;
    }
    return edited;
}

EncodedText encodeEdited(std::string_view text, const EditedText& form)
{
    EncodedText encoded;
    if (text.empty())
        return encoded;
    int line = 1;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!text::fitsCp932(piece)) {
            encoded.bytes.clear();
            encoded.badLine = line;
            return encoded;
        }
        encoded.bytes += text::toCp932(piece);
        if (end == std::string_view::npos)
            break;
        encoded.bytes += form.lineEnd;
        start = end + 1;
        ++line;
    }
    if (form.finalBreak)
        encoded.bytes += form.lineEnd;
    return encoded;
}

}  // namespace zv::reportviewer
