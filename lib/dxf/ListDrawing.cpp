#include "dxf/ListDrawing.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/FileMoves.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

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

namespace fs = std::filesystem;

std::string intermediateRemovedNote(const std::string& fileName)
{
    return "前回の変換用データ ( " + fileName + " ) は、別のデータの図面に使われないよう削除しました。";
}

void DropIntermediateAndRethrow(const fs::path& siteFolder, const std::string& fileName)
{
    bool removed = false;
    if (const auto old = text::findFile(siteFolder, fileName)) {
        std::error_code ec;
        removed = fs::remove(*old, ec) && !ec;
    }
    try {
        throw;
    } catch (const text::RuntimeError& e) {
        if (!removed)
            throw;
        throw text::RuntimeError(e.number(), e.description() + "\n\n" + intermediateRemovedNote(fileName));
    }
}

DrawingOutputs::DrawingOutputs(const std::string& siteFolder) : site_(siteFolder)
{
    text::removeStaleTemporaries(site_);
    const fs::path folder = site_ / text::temporaryName("run");
    if (::mkdir(folder.c_str(), 0700) != 0) {
        const int failure = errno;
        if (failure == EACCES || failure == EPERM || failure == EROFS)
            throw text::RuntimeError(text::err::PathFileAccess, text::writeProtectedText(site_));
        if (failure == ENOENT || failure == ENOTDIR)
            throw text::pathNotFound(site_);
        text::throwWriteError(failure);
    }
    folder_ = folder;
}

DrawingOutputs::~DrawingOutputs()
{
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

std::string DrawingOutputs::folder() const { return folder_.string() + "/"; }

void DrawingOutputs::commit()
{
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file(kind) || text::isTemporaryName(name))
            continue;
        // A folder, a link or a FIFO in the place of an output is not replaced.
        if (const auto old = text::findFile(site_, name); old && !fs::is_regular_file(fs::symlink_status(*old, kind)))
            throw text::RuntimeError::of(text::err::PathFileAccess);
    }
    if (ec)
        throw text::RuntimeError::of(text::err::PathFileAccess);
    // Each output was written whole and flushed where it lies; a rename within one disk
    // asks for no room, and a kill between two of them is finished by the next start.
    text::moveAllInto(folder_, site_);
}

DrawingOutputs::Into::Into(const DrawingOutputs& outputs) : saved_(site::gs().GenbaFolder)
{
    site::gs().GenbaFolder = outputs.folder();
}

DrawingOutputs::Into::~Into() { site::gs().GenbaFolder = saved_; }

}  // namespace zv::dxf
