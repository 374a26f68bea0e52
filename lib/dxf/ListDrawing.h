#pragma once
// A drawing made through the primitive list, as the section drawing programs make theirs.
#include "dxf/bas_DXFmk1.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv::dxf {

// `draw` gives the list's lines, the list is written, the drawing made from it and the
// list removed. The whole list is drawn in memory before any of it is written, so a
// refusal leaves neither a list (not one of an earlier run either) nor a new drawing.
// `draw` gives nothing when it refused and told the user why itself; a RuntimeError from
// it shows the common error box (AbortFlag 1). True when the drawing was written whole
// (AbortFlag 0). The drawing's coordinates are paper millimetres, its paper the sheet of
// gs().Drawing.Sheet.
using ListDrawer = std::function<std::optional<std::vector<std::string>>()>;
bool DrawThroughList(const std::string& outputName, const ListDrawer& draw, bas_DXFmk1::Progress& progress);

// The intermediate file a drawing program makes from its results at start: called in the
// handler of a failure to make it, removes the file of an earlier run (so that results of
// other data are never drawn or shown in its place) and throws the failure on, its text
// ending with a note that the file went when it was there.
[[noreturn]] void DropIntermediateAndRethrow(const std::filesystem::path& siteFolder, const std::string& fileName);
// "前回の変換用データ ( <file> ) は、別のデータの図面に使われないよう削除しました。"
std::string intermediateRemovedNote(const std::string& fileName);

// The outputs of a drawing run that leaves more than its drawing (side files, a grid
// file): the steps make them in a hidden folder inside the site (Into points GenbaFolder
// there while it lives), and commit() moves every file made there into the site, each
// over its old file, once all of them are whole and none stands on a folder, a link or a
// FIFO, all together (text::moveAllInto: a kill part way through the move is finished by
// the next program that opens the site). Without commit() the folder goes with all in it
// and the site stays as it was. A site that may not be written is named so; a full disk
// is DiskFull.
class DrawingOutputs {
public:
    explicit DrawingOutputs(const std::string& siteFolder);
    ~DrawingOutputs();
    DrawingOutputs(const DrawingOutputs&) = delete;
    DrawingOutputs& operator=(const DrawingOutputs&) = delete;

    // The folder the steps write to, ending with "/".
    std::string folder() const;
    // Throws RuntimeError (the site then as it was); once only.
    void commit();

    class Into {
    public:
        explicit Into(const DrawingOutputs& outputs);
        ~Into();
        Into(const Into&) = delete;
        Into& operator=(const Into&) = delete;

    private:
        std::string saved_;
    };

private:
    std::filesystem::path site_, folder_;
};

}  // namespace zv::dxf
