#pragma once
// A data file opened for correction: its text as the editor shows it, and the form it
// is written back in. The surveyor's programs read these files byte for byte, so a save
// keeps what the file had: CP932, its line ends and whether its last line was ended.
#include <string>
#include <string_view>

namespace zv::reportviewer {

struct EditedText {
    std::string text;          // UTF-8, lines separated by "\n", no line end after the last
    std::string lineEnd;       // the file's own line end: "\r\n", "\n" or "\r"
    bool finalBreak = false;   // the last line was ended
    bool faithful = true;      // written back unchanged, the bytes would be the same
};

// Reads file bytes for editing. The line end is the first one the file uses (CR LF for a
// file without any, as the suite writes); every line end of the text becomes "\n", so a
// file that mixes several kinds is saved with its first kind throughout (every reader of
// the suite takes any kind). A file whose characters would not come back as the same
// bytes (bytes that are not CP932) is not faithful: it must not be edited, or the save
// would change lines the user never touched. A file in UTF-8 (with or without its byte-
// order mark) is decoded as UTF-8, and is not faithful either.
EditedText decodeForEditing(std::string_view bytes);

struct EncodedText {
    std::string bytes;   // the file to write; empty when badLine is set
    int badLine = 0;     // 1-based line holding a character CP932 cannot hold, else 0
};

// The bytes of an edited text in the form of the file it came from. Nothing but the
// text itself is empty.
EncodedText encodeEdited(std::string_view text, const EditedText& form);

}  // namespace zv::reportviewer
