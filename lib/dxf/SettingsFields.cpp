#include "dxf/SettingsFields.h"

#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>

namespace zv::dxf::settings_fields {

namespace {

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
    } catch (const text::RuntimeError&) {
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
    } catch (const text::RuntimeError&) {
        // Out of range for its type: the value keeps what it had.
    }
}

}  // namespace

std::vector<std::string> linesOf(const std::vector<Field>& fields)
{
    std::vector<std::string> lines;
    for (const auto& f : fields)
        lines.push_back(valueLine(f));
    return lines;
}

void readFields(const std::filesystem::path& file, const std::vector<Field>& fields)
{
    // Every line is checked as text before a value is taken: a control byte in a shape
    // or a name, or a line longer than any value's, refuses the file naming its line.
    text::RowReader rows = text::RowReader::fromFile(file, text::LineItems::kMaxNameBytes);
    // The values have no names, only their places: a line more would move every value
    // after it into the next one's field, so such a file is refused before any is taken.
    {
        text::RowReader check = rows;
        for (size_t i = 0; i < fields.size() && !check.atEnd(); ++i)
            check.wholeLine();
        while (!check.atEnd())
            if (!text::trimmed(check.wholeLine()).empty())
                throw check.error("（設定の行が " + std::to_string(fields.size()) + " 行より多くあります）");
    }
    for (size_t i = 0; i < fields.size() && !rows.atEnd(); ++i)
        readValue(rows.wholeLine(), fields[i]);
}

}  // namespace zv::dxf::settings_fields
