#pragma once
// Small synthetic correction parameter files (*.par) for tests: the 16 header lines and
// node lines in the published column layout. Never a real published file.
#include "text/Cp932.h"

#include <cstdio>
#include <string>
#include <vector>

namespace zv::testing_support {

struct ParNode {
    std::string code;
    std::vector<double> values;  // one 10-column field each
};

inline std::string parField(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%10.5f", v);
    return buf;
}

// CP932 bytes with CR LF line ends; `line16` replaces "MeshCode ..." to build a bad file.
inline std::string parFileBytes(const std::vector<ParNode>& nodes, const std::string& line16 = "MeshCode dB(sec)  dL(sec)")
{
    std::string s = "JGD2011 synthetic\r\n";
    s += "Version   1.0.0            test grid\r\n";
    for (int j = 2; j <= 13; ++j)
        s += (j == 2 ? std::string("Area      test") : std::string()) + "\r\n";
    s += "\r\n" + line16 + "\r\n";
    for (const auto& n : nodes) {
        std::string line = n.code;
        for (double v : n.values)
            line += parField(v);
        s += line + "\r\n";
    }
    return text::toCp932(s);
}

}  // namespace zv::testing_support
