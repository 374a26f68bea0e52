/*
 * Turns the sheet settings in gs().Drawing.Sheet into file lines, list lines and a summary text,
 * and turns a file or typed boxes back into settings. Reading and writing share one field table,
 * so both follow the same order. LoadPaperSettings has to run before DrawPaperFrame for the site's
 * file to count, since the frame is drawn from the shared sheet. sheetFromForm touches no shared
 * state and leaves storing its result to the caller.
 */
#include "dxf/bas_Yousi_DXF_Const.h"

#include "dxf/SettingsFields.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::dxf::bas_Yousi_DXF_Const {

namespace {

using settings_fields::Field;

// The order here is the line order of the file, so moving an entry would load existing files into
// the wrong fields. The pointers reach into s, which must outlive their use.
std::vector<Field> fieldsOf(site::SheetSettings& s)
{
    return {&s.SheetName,  &s.SheetHeight, &s.SheetWidth,  &s.InnerFrame,
            &s.MarginLeft, &s.MarginTop,   &s.MarginRight, &s.MarginBottom};
}

std::string num(double v) { return text::plainNumber(text::checked(v)); }

// A closed rectangle: the header and five vertices, across value first.
void rectangle(std::vector<std::string>& lines, double X0, double Y0, double H, double W)
{
    lines.push_back("P,,,0,S-SUV-TTL 用紙枠,");
    // The fifth vertex repeats the first to close the outline. With X0 = Y0 = 0, H = 594 and W =
    // 841 the across/up pairs are 0/0, 0/594, 841/594, 841/0, 0/0.
    const double across[] = {Y0, Y0, Y0 + W, Y0 + W, Y0};
    const double up[] = {X0, X0 + H, X0 + H, X0, X0};
    for (int k = 0; k < 5; ++k)
        lines.push_back(num(across[k]) + "," + num(up[k]) + ",,,,");
}

int16_t boxValue(const std::string& typed) { return text::CInt(text::Val(typed)); }

}  // namespace

const std::vector<SheetSize>& sheetSizes()
{
    static const std::vector<SheetSize> sizes = {
        {CustomSheet, 0, 0}, {"A0横", 1189, 841}, {"A0縦", 841, 1189}, {"A1横", 841, 594},
        {"A1縦", 594, 841},  {"A2横", 594, 420},  {"A2縦", 420, 594},  {"A3横", 420, 297},
        {"A3縦", 297, 420},  {"A4横", 297, 210},  {"A4縦", 210, 297},
    };
    return sizes;
}

std::optional<SheetSize> sheetSize(const std::string& name)
{
    for (const auto& s : sheetSizes())
        if (name == s.name && name != CustomSheet)
            return s;
    return std::nullopt;
}

std::vector<std::string> sheetLines(const site::SheetSettings& s)
{
    // fieldsOf needs a mutable sheet to point into, so the const one is copied first.
    site::SheetSettings copy = s;
    return settings_fields::linesOf(fieldsOf(copy));
}

void readSheet(const std::filesystem::path& file, site::SheetSettings& s)
{
    settings_fields::readFields(file, fieldsOf(s));
    // The name was written as a delimited item: a comma ends it.
    if (const auto comma = s.SheetName.find(','); comma != std::string::npos)
        s.SheetName = text::trimmed(s.SheetName.substr(0, comma));
}

void LoadPaperSettings()
{
    auto& sheet = site::gs().Drawing.Sheet;
    // Resetting first keeps values of a previously loaded sheet from surviving a missing file or
    // line.
    sheet = site::SheetSettings{};
    try {
        if (const auto file = text::findFile(site::gs().GenbaFolder, SheetFileName))
            readSheet(*file, sheet);
    } catch (const text::RuntimeError&) {
        // An unreadable file leaves the defaults, as a missing one does.
    }
}

void SavePaperSettings()
{
    text::atomicWriteLines(text::sitePath(site::gs().GenbaFolder, SheetFileName),
                           sheetLines(site::gs().Drawing.Sheet));
}

std::vector<std::string> paperFrameLines(const site::SheetSettings& s, double originX, double originY)
{
    std::vector<std::string> lines;
    rectangle(lines, originX, originY, s.SheetHeight, s.SheetWidth);
    // A 594 by 841 sheet with four margins of 15 gets an inner frame of 564 by 811, starting 15 up
    // and 15 across from the origin.
    if (s.InnerFrame == 1)
        rectangle(lines, originX + s.MarginBottom, originY + s.MarginLeft,
                  double(s.SheetHeight) - s.MarginBottom - s.MarginTop,
                  double(s.SheetWidth) - s.MarginLeft - s.MarginRight);
    return lines;
}

void DrawPaperFrame(text::TextWriter& list, double originX, double originY)
{
    for (const auto& l : paperFrameLines(site::gs().Drawing.Sheet, originX, originY))
        list.line(l);
}

std::string sheetSummary(const site::SheetSettings& s)
{
    return text::trimmed(s.SheetName) + "  " + std::to_string(s.SheetHeight) + "㎜ × " +
           std::to_string(s.SheetWidth) + "㎜";
}

site::SheetSettings sheetFromForm(const PaperForm& form)
{
    site::SheetSettings s;
    s.SheetName = form.name;
    s.SheetHeight = boxValue(form.height);
    s.SheetWidth = boxValue(form.width);
    s.InnerFrame = form.innerFrame ? 1 : 0;
    if (form.innerFrame) {
        s.MarginLeft = boxValue(form.left);
        s.MarginTop = boxValue(form.top);
        s.MarginRight = boxValue(form.right);
        s.MarginBottom = boxValue(form.bottom);
    } else {
        s.MarginLeft = s.MarginTop = s.MarginRight = s.MarginBottom = 0;
    }
    return s;
}

}  // namespace zv::dxf::bas_Yousi_DXF_Const
