#pragma once
// Small helpers every test needs: a file's raw bytes, writing raw bytes, the bytes of a
// text file the suite writes, and the run-time error number a call raises.
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zv::testing_support {

// The file's bytes as they are on disk (empty when it cannot be opened).
inline std::string fileBytes(const std::filesystem::path& p)
{
    // One read of the whole file: tests are built without optimisation, and a byte-by-byte
    // copy of the damaged-file table's 10 MB files took most of its time.
    std::ifstream in(p, std::ios::binary);
    std::string bytes;
    if (!in) return bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size <= 0) return bytes;
    bytes.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(bytes.data(), size);
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

// Writes `bytes` as the whole file, bypassing the suite's own writers.
inline void putBytes(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

// The bytes of a text file holding these lines as the suite writes it: CP932, every line
// ended by CR LF.
inline std::string crlf(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& l : lines)
        bytes += text::toCp932(l) + "\r\n";
    return bytes;
}

// The number of the RuntimeError `f` raises, 0 when it raises none.
template <typename F>
int errorNumberOf(F&& f)
{
    try {
        f();
    } catch (const text::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace zv::testing_support
