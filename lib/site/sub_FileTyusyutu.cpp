#include "site/sub_FileTyusyutu.h"

namespace zv::site::sub_FileTyusyutu {

void FileTyusyutu(std::string_view path, std::string& fileName)
{
    // Walks back over at most 100 characters (UTF-8 sequences, not bytes).
    size_t pos = path.size();
    for (int n = 1; n <= 100 && pos > 0; ++n) {
        --pos;
        while (pos > 0 && (static_cast<unsigned char>(path[pos]) & 0xC0) == 0x80)
            --pos;
        if (path[pos] == '/' || path[pos] == '\\') {
            fileName = std::string(path.substr(pos + 1));
            return;
        }
    }
}

}  // namespace zv::site::sub_FileTyusyutu
