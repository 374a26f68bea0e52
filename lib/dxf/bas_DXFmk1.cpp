#include "dxf/bas_DXFmk1.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"
#include "ui/Launcher.h"

namespace zv::dxf::bas_DXFmk1 {

namespace fs = std::filesystem;

namespace {

constexpr const char* Linetypes[] = {
    "CONTINUOUS", "BORDER",   "BORDER2",   "BORDERX2",  "CENTER",  "CENTER2", "CENTERX2",
    "DASHDOT",    "DASHDOT2", "DASHDOTX2", "DASHED",    "DASHED2", "DASHEDX2", "DIVIDE",
    "DIVIDE2",    "DIVIDEX2", "DOT",       "DOT2",      "DOTX2",   "HIDDEN",  "HIDDEN2",
    "HIDDENX2",   "PHANTOM",  "PHANTOM2",  "PHANTOMX2",
};

Row splitLine(const std::string& line)
{
    Row row;
    size_t start = 0;
    for (size_t f = 0; f < row.size(); ++f) {
        const size_t comma = line.find(',', start);
        row[f] = text::trimmed(std::string_view(line).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return row;
}

bool isHeader(const std::string& field)
{
    return field == "P" || field == "S" || field == "C" || field == "L" || field == "SO" || field == "M";
}

std::string hexHandle(int64_t h)
{
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned long long>(h), 16).ptr;
    std::transform(buf, end, buf, [](char c) { return c >= 'a' && c <= 'f' ? char(c - 'a' + 'A') : c; });
    return std::string(buf, end);
}

// The entities of one file: the counter of handles and the attributes of the current
// header record.
class EntityWriter {
public:
    // Each line goes to the sink as it is made: a drawing of a whole site's points has
    // millions of lines, which the file takes one by one rather than a list of them all.
    // Rows come from `rows` by number (from 1), in order.
    using Emit = std::function<void(const std::string&)>;
    using Rows = std::function<const Row&(int)>;
    EntityWriter(int count, Rows rows, Emit sink) : count_(count), rows_(std::move(rows)), emit_(std::move(sink)) {}

    // A bound of the handles `count` rows take: a row makes at most one entity (a
    // polyline's head, a vertex, a circle ...) and ends at most one polyline, so two per row.
    static int64_t handleBound(int count) { return FirstHandle + 2 * int64_t(count); }

    void run(Progress& progress)
    {
        const int n = count_;
        if (n >= 1)
            progress.start(1, n + 1);
        for (int i = 1; i <= n; ++i) {
            progress.value(i);
            const Row& r = row(i);
            const std::string& kind = r[0];
            if (kind == "P" || kind == "S") {
                kind_ = "P";
                attributes(r);
                polylineHead(i);
            } else if (kind == "C") {
                kind_ = "C";
                radius_ = r[1];
                attributes(r);
            } else if (kind == "L" || kind == "SO") {
                kind_ = kind;
                attributes(r);
            } else if (kind == "M") {
                kind_ = "M";
                text_ = r[1];
                const std::string height = r[2];
                // The height must be a number: the file cannot say what a text means.
                if (!isNumber(height))
                    throw RuntimeError::of(err::TypeMismatch);
                height_ = text::Val(height);
                angle_ = r[3];
                layer_ = r[4];
            } else if (kind_ == "M") {
                textEntity(i);
            } else if (kind_ == "L") {
                line(i);
                ++i;
            } else if (kind_ == "P") {
                vertex(i);
                const std::string& next = row(i + 1)[0];
                if (next.empty() || isHeader(next))
                    seqend();
            } else if (kind_ == "C") {
                circle(i);
            } else if (kind_ == "SO") {
                solid(i);
                i += 3;
            }
        }
        closingBlock();
    }

private:
    const Row& row(int i) const
    {
        static const Row empty{};
        return i <= count_ ? rows_(i) : empty;
    }

    static bool isNumber(const std::string& s)
    {
        if (s.empty())
            return false;
        size_t digits = 0, points = 0, at = 0;
        if (s[0] == '+' || s[0] == '-')
            at = 1;
        for (; at < s.size(); ++at) {
            if (s[at] >= '0' && s[at] <= '9')
                ++digits;
            else if (s[at] == '.')
                ++points;
            else if ((s[at] == 'E' || s[at] == 'e') && digits > 0) {
                size_t e = at + 1;
                if (e < s.size() && (s[e] == '+' || s[e] == '-'))
                    ++e;
                if (e >= s.size())
                    return false;
                for (; e < s.size(); ++e)
                    if (s[e] < '0' || s[e] > '9')
                        return false;
                break;
            } else
                return false;
        }
        return digits > 0 && points <= 1;
    }

    void attributes(const Row& r)
    {
        colour_ = r[3].empty() ? "1" : r[3];
        linetypeField_ = r[2];
        layer_ = r[4];
    }

    void g(int code, const std::string& value)
    {
        emit_(groupCode(code));
        emit_(value);
    }
    void handle() { g(5, hexHandle(handle_++)); }
    static std::string colourLine(const std::string& c) { return "     " + c; }
    // The linetype of the current number; a number outside the table keeps the last one
    // (CONTINUOUS before any).
    const std::string& linetype()
    {
        if (std::string name = linetypeName(linetypeField_); !name.empty())
            linetype_ = std::move(name);
        return linetype_;
    }
    double number(const std::string& field) const { return text::Val(field); }
    void xyz(int i, int base)
    {
        const Row& r = row(i);
        g(base, dxfReal(number(r[0])));
        g(base + 10, dxfReal(number(r[1])));
        g(base + 20, dxfReal(number(r[2])));
    }

    void polylineHead(int i)
    {
        g(0, "POLYLINE");
        handle();
        g(100, "AcDbEntity");
        g(8, layer_);
        g(6, linetype());
        g(62, colourLine(colour_));
        g(100, "AcDb2dPolyline");
        g(66, "     1");
        g(10, "0.00000000000000");
        g(20, "0.00000000000000");
        g(30, dxfReal(number(row(i + 1)[2])));
        g(70, "   128");
    }
    void vertex(int i)
    {
        g(0, "VERTEX");
        handle();
        g(100, "AcDbEntity");
        g(8, "V-nasSTD");
        g(6, linetype());
        g(62, colourLine(colour_));
        g(100, "AcDbVertex");
        g(100, "AcDb2dVertex");
        xyz(i, 10);
    }
    void seqend()
    {
        g(0, "SEQEND");
        handle();
        g(100, "AcDbEntity");
        g(8, "V-nasSTD");
        g(6, linetype());
        g(62, colourLine(colour_));
    }
    void circle(int i)
    {
        g(0, "CIRCLE");
        handle();
        g(100, "AcDbEntity");
        g(8, layer_);
        g(6, linetype());
        g(62, colourLine(colour_));
        g(100, "AcDbCircle");
        xyz(i, 10);
        g(40, radius_);
    }
    void line(int i)
    {
        g(0, "LINE");
        handle();
        g(100, "AcDbEntity");
        g(8, layer_);
        g(6, linetype());
        g(62, colourLine(colour_));
        g(100, "AcDbLine");
        xyz(i, 10);
        xyz(i + 1, 11);
    }
    void solid(int i)
    {
        g(0, "SOLID");
        handle();
        g(100, "AcDbEntity");
        g(8, layer_);
        g(62, colourLine(colour_));
        g(100, "AcDbTrace");
        for (int k = 0; k < 4; ++k)
            xyz(i + k, 10 + k);
    }
    void textEntity(int i)
    {
        const std::string& colour = row(i)[3];
        g(0, "TEXT");
        handle();
        g(100, "AcDbEntity");
        g(8, layer_);
        g(6, "CONTINUOUS");
        // An empty colour would make the group unreadable; it counts as 1 as in a header.
        g(62, colourLine(colour.empty() ? "1" : colour));
        g(100, "AcDbText");
        xyz(i, 10);
        g(40, text::printNumber(checked(height_ * 1000)));
        g(1, text_);
        g(50, angle_);
        g(41, "0.8");
        g(7, TextStyleName);
        g(100, "AcDbText");
        g(999, "\\m");
    }
    void closingBlock()
    {
        static const std::pair<int, const char*> block[] = {
            {0, "ENDSEC"}, {0, "SECTION"}, {2, "OBJECTS"}, {0, "DICTIONARY"}, {5, "200000"},
            {100, "AcDbDictionary"}, {3, "ACAD_GROUP"}, {350, "200001"}, {3, "ACAD_MLINESTYLE"},
            {350, "200002"},
            // Each object names its owner after its reactors as well: a reactor alone does
            // not make an owner, and a CAD program that checks the file would have to
            // repair every drawing we write.
            {0, "DICTIONARY"}, {5, "200001"}, {102, "{ACAD_REACTORS"}, {330, "200000"},
            {102, "}"}, {330, "200000"}, {100, "AcDbDictionary"},
            {0, "DICTIONARY"}, {5, "200002"}, {102, "{ACAD_REACTORS"}, {330, "200000"},
            {102, "}"}, {330, "200000"}, {100, "AcDbDictionary"}, {3, "STANDARD"}, {350, "220000"},
            {0, "MLINESTYLE"}, {5, "220000"}, {102, "{ACAD_REACTORS"}, {330, "200002"}, {102, "}"},
            {330, "200002"},
            {100, "AcDbMlineStyle"}, {2, "STANDARD"}, {70, "     0"}, {3, ""}, {62, "     0"},
            {51, "90.00000000000000"}, {52, "90.00000000000000"}, {71, "     2"}, {49, "0.50000000000000"},
            {62, "   256"}, {6, "BYLAYER"}, {49, "-0.50000000000000"}, {62, "   256"}, {6, "BYLAYER"},
            {0, "ENDSEC"}, {0, "EOF"},
        };
        for (const auto& [code, value] : block)
            g(code, value);
    }

    int count_;
    Rows rows_;
    Emit emit_;
    int64_t handle_ = FirstHandle;
    std::string kind_;
    std::string colour_ = "1", linetypeField_, layer_, radius_, text_, angle_;
    std::string linetype_ = "CONTINUOUS";
    double height_ = 0;
};

std::string programFolder()
{
    auto& g = site::gs();
    if (g.ProgramFolder.empty())
        g.ProgramFolder = ui::programFolder();
    return g.ProgramFolder;
}

}  // namespace

std::vector<Row> readList(const fs::path& file)
{
    // Every line checked as text: a name with control bytes would reach the drawing.
    const std::vector<std::string> lines = text::readTextLines(file);
    std::vector<Row> rows;
    rows.reserve(lines.size());
    for (const auto& line : lines)
        rows.push_back(splitLine(line));
    return rows;
}

std::string dxfReal(double value)
{
    checked(value);
    // The digits of the value to 15 significant digits, as the number is shown anywhere
    // else in the suite, then placed in the fixed form with 14 decimals.
    // to_chars gives what printf's "%.14e" gives, without the cost of printf.
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, std::abs(value), std::chars_format::scientific, 14);
    const std::string e(buf, written.ptr);      // d.dddddddddddddde[+-]xx
    std::string digits = e.substr(0, 1) + e.substr(2, 14);
    const int exponent = std::stoi(e.substr(17));
    // Digits before the point: exponent + 1 (padded with zeros on either side).
    std::string whole, fraction;
    if (exponent >= 0) {
        if (digits.size() < size_t(exponent + 1))
            digits.append(size_t(exponent + 1) - digits.size(), '0');
        whole = digits.substr(0, size_t(exponent + 1));
        fraction = digits.substr(size_t(exponent + 1));
    } else {
        whole = "0";
        fraction = std::string(size_t(-exponent - 1), '0') + digits;
    }
    if (fraction.size() < 14) {
        fraction.append(14 - fraction.size(), '0');
    } else if (fraction.size() > 14) {
        // Rounds half up on the decimal digits beyond the 14th.
        const bool up = fraction[14] >= '5';
        fraction.resize(14);
        if (up) {
            std::string all = whole + fraction;
            int k = int(all.size()) - 1;
            while (k >= 0 && all[size_t(k)] == '9')
                all[size_t(k--)] = '0';
            if (k < 0)
                all.insert(0, "1");
            else
                ++all[size_t(k)];
            whole = all.substr(0, all.size() - 14);
            fraction = all.substr(all.size() - 14);
        }
    }
    const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + whole + "." + fraction;
}

std::string groupCode(int code)
{
    // Every group of every entity starts with its code: the codes a drawing uses are made
    // once, not formatted again for each of millions of groups.
    static const std::array<std::string, 1072> codes = [] {
        std::array<std::string, 1072> all;
        char buf[16];
        for (int c = 0; c < int(all.size()); ++c) {
            std::snprintf(buf, sizeof buf, "%3d", c);
            all[size_t(c)] = buf;
        }
        return all;
    }();
    if (code >= 0 && code < int(codes.size()))
        return codes[size_t(code)];
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", code);
    return buf;
}

std::string linetypeName(std::string_view field)
{
    if (field.empty())
        return Linetypes[0];
    if (field.size() > 2 || (field.size() == 2 && field[0] == '0'))
        return {};
    int n = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return {};
        n = n * 10 + (c - '0');
    }
    return n <= 24 ? Linetypes[n] : std::string{};
}

std::vector<std::string> entityLines(const std::vector<Row>& rows, Progress& progress)
{
    std::vector<std::string> out;
    EntityWriter(int(rows.size()), [&rows](int i) -> const Row& { return rows[size_t(i - 1)]; },
                 [&out](const std::string& line) { out.push_back(line); })
        .run(progress);
    return out;
}

Extents extentsOf(const std::vector<Row>& rows)
{
    // A field that is a number whole, as the writer takes its coordinates.
    auto number = [](const std::string& field, double& value) {
        const std::string t = text::trimmed(field);
        if (t.empty())
            return false;
        char* end = nullptr;
        value = std::strtod(t.c_str(), &end);
        return end == t.c_str() + t.size() && std::isfinite(value);
    };
    Extents e;
    auto add = [&e](double x, double y, double r) {
        if (e.empty) {
            e = {x - r, y - r, x + r, y + r, false};
            return;
        }
        e.minX = std::min(e.minX, x - r);
        e.minY = std::min(e.minY, y - r);
        e.maxX = std::max(e.maxX, x + r);
        e.maxY = std::max(e.maxY, y + r);
    };
    std::string kind;
    double radius = 0;
    for (const Row& r : rows) {
        if (isHeader(r[0])) {
            kind = r[0];
            radius = 0;
            if (kind == "C" && number(r[1], radius))
                radius = std::fabs(radius);
            continue;
        }
        double x = 0, y = 0;
        if (!kind.empty() && number(r[0], x) && number(r[1], y))
            add(x, y, kind == "C" ? radius : 0);
    }
    return e;
}

namespace {

// Sets a variable of the HEADER section (name line, then its group codes and values); one
// the template lacks is added before $INSUNITS.
void setVariable(std::vector<std::string>& lines, const std::string& name, const std::vector<int>& codes,
                 const std::vector<std::string>& values)
{
    for (size_t i = 0; i + 2 * values.size() < lines.size(); ++i) {
        const std::string item = text::trimmed(lines[i]);
        if (item == "ENDSEC")
            break;
        if (item == name) {
            for (size_t k = 0; k < values.size(); ++k)
                lines[i + 2 + 2 * k] = values[k];
            return;
        }
    }
    auto at = std::find(lines.begin(), lines.end(), "$INSUNITS");
    if (at == lines.end() || at == lines.begin())
        return;
    std::vector<std::string> added{groupCode(9), name};
    for (size_t k = 0; k < values.size(); ++k) {
        added.push_back(groupCode(codes[k]));
        added.push_back(values[k]);
    }
    lines.insert(at - 1, added.begin(), added.end());
}

}  // namespace

std::vector<std::string> headerLines(std::vector<std::string> lines, Units units, int64_t nextHandle,
                                     const std::optional<Paper>& paper, const Extents& extents,
                                     const std::optional<GroundSheet>& ground)
{
    if (!extents.empty) {
        setVariable(lines, "$EXTMIN", {10, 20, 30}, {dxfReal(extents.minX), dxfReal(extents.minY), dxfReal(0)});
        setVariable(lines, "$EXTMAX", {10, 20, 30}, {dxfReal(extents.maxX), dxfReal(extents.maxY), dxfReal(0)});
        setVariable(lines, "$LIMMIN", {10, 20}, {dxfReal(extents.minX), dxfReal(extents.minY)});
        setVariable(lines, "$LIMMAX", {10, 20}, {dxfReal(extents.maxX), dxfReal(extents.maxY)});
    }
    std::optional<GroundSheet> sheet = ground;
    if (sheet && sheet->fitExtents) {
        if (extents.empty) {
            sheet.reset();
        } else {
            const double margin = kFitMargin * sheet->denominator / 1000;
            sheet->left = extents.minX - margin;
            sheet->bottom = extents.minY - margin;
            sheet->width = (extents.maxX - extents.minX) * 1000 / sheet->denominator + 2 * kFitMargin;
            sheet->height = (extents.maxY - extents.minY) * 1000 / sheet->denominator + 2 * kFitMargin;
        }
    }
    if (sheet && sheet->denominator > 0) {
        const GroundSheet* ground = &*sheet;
        // The page in drawing units (metres of paper), the scale from ground to paper and
        // the shift that takes the sheet's corner to the page's.
        const double scale = 1.0 / ground->denominator;
        setVariable(lines, "$PLIMMIN", {10, 20}, {dxfReal(0), dxfReal(0)});
        setVariable(lines, "$PLIMMAX", {10, 20}, {dxfReal(ground->width / 1000), dxfReal(ground->height / 1000)});
        setVariable(lines, "$PINSBASE", {10, 20, 30},
                    {dxfReal(-ground->left * scale + 0.0), dxfReal(-ground->bottom * scale + 0.0), dxfReal(0)});
        setVariable(lines, "$PSVPSCALE", {40}, {dxfReal(scale)});
    }
    if (paper) {
        // Set where the template has the limits, else placed before the units.
        auto at = std::find(lines.begin(), lines.end(), "$PLIMMIN");
        if (at == lines.end()) {
            at = std::find(lines.begin(), lines.end(), "$INSUNITS");
            if (at != lines.end() && at != lines.begin()) {
                const std::vector<std::string> limits = {groupCode(9), "$PLIMMIN", groupCode(10), dxfReal(0),
                                                         groupCode(20), dxfReal(0), groupCode(9), "$PLIMMAX",
                                                         groupCode(10), dxfReal(0), groupCode(20), dxfReal(0)};
                at = lines.insert(at - 1, limits.begin(), limits.end()) + 1;
            }
        }
        if (at != lines.end() && lines.end() - at > 10 && *(at + 6) == "$PLIMMAX") {
            *(at + 2) = dxfReal(0);
            *(at + 4) = dxfReal(0);
            *(at + 8) = dxfReal(paper->width);
            *(at + 10) = dxfReal(paper->height);
        }
    }
    // The header variables are pairs of lines: "  9", the name, then the group code and
    // its value. Only the HEADER section, the template's first, holds them.
    bool unitsDone = false, seedDone = false;
    for (size_t i = 0; i + 3 < lines.size() && !(unitsDone && seedDone); ++i) {
        const std::string name = text::trimmed(lines[i]);
        if (name == "ENDSEC")
            break;
        if (name == "$INSUNITS") {
            char value[16];
            std::snprintf(value, sizeof value, "%6d", static_cast<int>(units));
            lines[i + 2] = value;
            unitsDone = true;
        } else if (name == "$HANDSEED") {
            // A CAD program gives its own new objects handles from the seed on; a seed at or
            // below one of ours would give two objects one handle.
            const std::string seed = text::trimmed(lines[i + 2]);
            if (std::strtoll(seed.c_str(), nullptr, 16) < nextHandle)
                lines[i + 2] = hexHandle(nextHandle);
            seedDone = true;
        }
    }
    return lines;
}

fs::path listPath() { return text::sitePath(site::gs().GenbaFolder, ListFileName); }

void DeleteList() { text::removeFile(listPath()); }

void WriteDxf(const std::string& outputName, Progress& progress, Units units, const std::optional<Paper>& paper,
              const std::optional<GroundSheet>& ground)
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    const std::string folder = programFolder();
    const auto templ = text::findFile(folder, TemplateFileName);
    try {
        if (!templ || !fs::is_regular_file(*templ)) {
            ui::MsgBox("「 " + folder + TemplateFileName + " 」が見つかりません。", ui::Icon::Critical, ui::Buttons::OK,
                       "エラー");
            g.AbortFlag = 1;
        } else {
            const std::vector<std::string> header = text::readLines(*templ);
            // The list's rows are held (a compact form, a fraction of the drawing's size)
            // for the extents the header declares; the entities go to the file a block at
            // a time, so the drawing itself, several times the list, is never held whole.
            const std::vector<Row> rows = readList(listPath());
            // Replaced whole at commit; a fault before it leaves the old drawing as it was.
            text::StreamedFile out(text::sitePath(g.GenbaFolder, outputName));
            const auto line = [&out](const std::string& utf8) {
                // Most lines are ASCII, which CP932 writes as it stands.
                if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
                    out.write(utf8);
                else
                    out.write(text::toCp932(utf8));
                out.write("\r\n");
            };
            const int count = int(rows.size());
            for (const auto& l :
                 headerLines(header, units, EntityWriter::handleBound(count) + 1, paper, extentsOf(rows), ground))
                line(l);
            EntityWriter(count, [&rows](int i) -> const Row& { return rows[size_t(i - 1)]; }, line).run(progress);
            out.commit();
        }
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    progress.finish();
    // A list left behind would reach the next drawing, whose steps append to it.
    try {
        DeleteList();
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void WriteDxf(const std::string& outputName, Units units)
{
    Progress none;
    WriteDxf(outputName, none, units);
}

}  // namespace zv::dxf::bas_DXFmk1
