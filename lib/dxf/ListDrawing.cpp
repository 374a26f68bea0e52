#include "dxf/ListDrawing.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::dxf {

bool DrawThroughList(const std::string& outputName, const ListDrawer& draw, bas_DXFmk1::Progress& progress)
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        const auto lines = draw();
        if (!lines) {
            bas_DXFmk1::DeleteList();
            return false;
        }
        text::TextWriter list(text::sitePath(g.GenbaFolder, bas_DXFmk1::ListFileName));
        for (const auto& l : *lines)
            list.line(l);
        list.close();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        bas_DXFmk1::DeleteList();
        return false;
    }
    // The section drawings are drawn on paper, in millimetres, on sheets of the site's
    // sheet settings; the first sheet stands at the origin.
    const auto& sheet = g.Drawing.Sheet;
    bas_DXFmk1::WriteDxf(outputName, progress, bas_DXFmk1::Units::PaperMillimetres,
                         bas_DXFmk1::Paper{double(sheet.SheetWidth), double(sheet.SheetHeight)});
    bas_DXFmk1::DeleteList();
    return g.AbortFlag == 0;
}

}  // namespace zv::dxf
