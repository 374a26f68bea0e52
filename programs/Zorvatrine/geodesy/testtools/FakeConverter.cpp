// A stand-in for the outside datum converter, for the tests: reads a conversion input
// file and writes a result file in the converter's batch form (a head of eleven lines,
// comment lines beginning with "#", then per point the input values, the converted X and
// Y and the name). The "conversion" is a fixed shift of +100 m in X and -200 m in Y.
//
//   FakeConverter <input file> <result file>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: FakeConverter <input> <result>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    for (int i = 1; i <= 11; ++i)
        out << "FAKE CONVERTER HEAD " << i << "\r\n";
    out << "# input values, converted values, name\r\n";
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        double x = 0, y = 0;
        std::string name;
        if (!(fields >> x >> y >> name))
            continue;
        char text[160];
        std::snprintf(text, sizeof text, "%14.4f %14.4f %14.5f %14.5f ", x, y, x + 100.0, y - 200.0);
        out << text << name << "\r\n";
    }
    return out ? 0 : 1;
}
