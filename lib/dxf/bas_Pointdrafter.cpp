#include "dxf/bas_Pointdrafter.h"

#include <cmath>
#include <variant>

#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

namespace zv::dxf::bas_Pointdrafter {

namespace fs = std::filesystem;

namespace {

// One value of a settings file, in file order.
using Field = std::variant<int16_t*, int32_t*, double*, std::string*>;

std::string valueLine(const Field& f)
{
    struct {
        std::string operator()(int16_t* v) const { return text::printNumber(*v); }
        std::string operator()(int32_t* v) const { return text::printNumber(*v); }
        std::string operator()(double* v) const { return text::printNumber(*v); }
        // Texts stand as they are: a mark shape keeps its leading blank.
        std::string operator()(std::string* v) const { return *v; }
    } visit;
    return std::visit(visit, f);
}

// The number a line holds, blanks around it ignored; false for anything else.
bool numberOf(const std::string& line, double& value)
{
    const std::string t = text::trimmed(line);
    if (t.empty())
        return false;
    size_t at = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    size_t digits = 0, points = 0;
    for (; at < t.size(); ++at) {
        const char c = t[at];
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' && points == 0)
            ++points;
        else if ((c == 'E' || c == 'e') && digits > 0) {
            size_t e = at + 1;
            if (e < t.size() && (t[e] == '+' || t[e] == '-'))
                ++e;
            if (e == t.size())
                return false;
            for (; e < t.size(); ++e)
                if (t[e] < '0' || t[e] > '9')
                    return false;
            break;
        } else
            return false;
    }
    if (digits == 0)
        return false;
    try {
        value = text::Val(t);
    } catch (const RuntimeError&) {
        return false;
    }
    return std::isfinite(value);
}

void readValue(const std::string& line, const Field& f)
{
    double v = 0;
    try {
        if (auto* s = std::get_if<std::string*>(&f)) {
            **s = text::trimmed(line);
        } else if (!numberOf(line, v)) {
            return;
        } else if (auto* i = std::get_if<int16_t*>(&f)) {
            **i = text::CInt(v);
        } else if (auto* l = std::get_if<int32_t*>(&f)) {
            **l = text::CLng(v);
        } else {
            *std::get<double*>(f) = v;
        }
    } catch (const RuntimeError&) {
        // Out of range for its type: the value keeps what it had.
    }
}

std::vector<std::string> linesOf(const std::vector<Field>& fields)
{
    std::vector<std::string> lines;
    for (const auto& f : fields)
        lines.push_back(valueLine(f));
    return lines;
}

void readFields(const fs::path& file, const std::vector<Field>& fields)
{
    const std::vector<std::string> lines = text::readLines(file);
    for (size_t i = 0; i < fields.size() && i < lines.size(); ++i)
        readValue(lines[i], fields[i]);
}

std::vector<Field> fieldsOf(site::PaperSettings& s)
{
    return {&s.DrawFlag,   &s.PaperName, &s.Height,      &s.Width,        &s.FrameColor,      &s.InnerFrame,
            &s.MarginLeft, &s.MarginTop, &s.MarginRight, &s.MarginBottom, &s.ArrowEnlargement};
}
std::vector<Field> fieldsOf(site::MeshSettings& s)
{
    return {&s.DrawFlag,  &s.Interval,    &s.Color,    &s.Kind,     &s.ArmLength,
            &s.LabelFlag, &s.LabelHeight, &s.LabelGap, &s.LabelForm};
}
std::vector<Field> fieldsOf(site::MarkSettings& s)
{
    return {&s.DrawFlag, &s.KnownShape, &s.KnownColor, &s.KnownInner, &s.KnownOuter,
            &s.NewShape, &s.NewColor,   &s.NewInner,   &s.NewOuter};
}
std::vector<Field> fieldsOf(site::NameSettings& s) { return {&s.DrawFlag, &s.TextHeight, &s.Gap, &s.Color}; }
std::vector<Field> fieldsOf(site::LineSettings& s) { return {&s.DrawFlag, &s.BackSightLength, &s.Clip, &s.Color}; }

template <typename Settings>
std::vector<std::string> settingsLines(const Settings& s)
{
    Settings copy = s;
    return linesOf(fieldsOf(copy));
}

template <typename Settings>
void save(const char* name, const Settings& s)
{
    text::atomicWriteLines(text::sitePath(site::gs().GenbaFolder, name), settingsLines(s));
}

template <typename Settings>
void load(const char* name, Settings& s)
{
    s = Settings{};
    const std::string& folder = site::gs().GenbaFolder;
    try {
        if (const auto file = text::findFile(folder, name)) {
            readFields(*file, fieldsOf(s));
        } else {
            save(name, s);
        }
    } catch (const RuntimeError&) {
        // Loading never reports: what could not be read keeps its default.
    }
}

}  // namespace

std::vector<std::string> paperLines(const site::PaperSettings& s) { return settingsLines(s); }
std::vector<std::string> meshLines(const site::MeshSettings& s) { return settingsLines(s); }
std::vector<std::string> markLines(const site::MarkSettings& s) { return settingsLines(s); }
std::vector<std::string> nameLines(const site::NameSettings& s) { return settingsLines(s); }
std::vector<std::string> lineLines(const site::LineSettings& s) { return settingsLines(s); }

void readPaper(const fs::path& file, site::PaperSettings& s) { readFields(file, fieldsOf(s)); }
void readMesh(const fs::path& file, site::MeshSettings& s) { readFields(file, fieldsOf(s)); }
void readMark(const fs::path& file, site::MarkSettings& s) { readFields(file, fieldsOf(s)); }
void readName(const fs::path& file, site::NameSettings& s) { readFields(file, fieldsOf(s)); }
void readLine(const fs::path& file, site::LineSettings& s) { readFields(file, fieldsOf(s)); }

void LoadPaperSettings() { load(PaperFileName, site::gs().Drawing.Paper); }
void SavePaperSettings() { save(PaperFileName, site::gs().Drawing.Paper); }
void LoadMeshSettings() { load(MeshFileName, site::gs().Drawing.Mesh); }
void SaveMeshSettings() { save(MeshFileName, site::gs().Drawing.Mesh); }
void LoadMarkSettings() { load(MarkFileName, site::gs().Drawing.Mark); }
void SaveMarkSettings() { save(MarkFileName, site::gs().Drawing.Mark); }
void LoadNameSettings() { load(NameFileName, site::gs().Drawing.Name); }
void SaveNameSettings() { save(NameFileName, site::gs().Drawing.Name); }
void LoadLineSettings() { load(LineFileName, site::gs().Drawing.Line); }
void SaveLineSettings() { save(LineFileName, site::gs().Drawing.Line); }

std::string refusedValue(const site::DrawingSettings& d)
{
    if (d.ScaleDenominator <= 0)
        return ScaleRefused;
    if (d.Paper.DrawFlag == 1 && (d.Paper.Height <= 0 || d.Paper.Width <= 0))
        return PaperRefused;
    if (d.Mesh.DrawFlag == 1 && d.Mesh.Interval <= 0)
        return IntervalRefused;
    return {};
}

bool CheckDrawingValues()
{
    const std::string complaint = refusedValue(site::gs().Drawing);
    if (complaint.empty())
        return true;
    ui::MsgBox(complaint, ui::Icon::Exclamation, ui::Buttons::OK, "入力エラー");
    site::gs().AbortFlag = 1;
    return false;
}

}  // namespace zv::dxf::bas_Pointdrafter
