/*
 * Fits the shared observation menu to route cross-sections purely through settings: the files, the
 * questions asked before old data goes, and the functions that name the raw file and cut the end
 * line.
 */
#include "frmRoadsectionData.h"

#include "route/bas_RoadsectionDataFile.h"

namespace zv::roadsection {

namespace {

namespace datafile = route::bas_RoadsectionDataFile;

// Serves both as the survey kind of the menu and as the kind that selects the raw file's name.
constexpr int kRouteKind = 1;
// The import keeps route cross-section field books as this kind of data ("横断データ").
constexpr int kRouteSectionData = 6;

route::forms::ObservationDataMenu::MenuSettings routeSettings()
{
    route::forms::ObservationDataMenu::MenuSettings s;
    s.objectName = "frmRoadsectionData";
    s.caption = frmRoadsectionData::Caption;
    s.importKind = kRouteSectionData;
    s.rawFile = [](const std::string& model) { return datafile::rawFileName(kRouteKind, model); };
    s.convertedFile = datafile::kRouteFile;
    s.handFile = datafile::kRouteHandFile;
    s.convertQuestion = "今までの 「編集済み」 横断データが失われます。";
    s.handQuestion = "今までの 「手入力」 横断データが失われます。";
    s.questionTitle = frmRoadsectionData::Caption;
    s.cutEndLine = [](const std::filesystem::path& file) { datafile::CutAtEndLine(file); };
    s.surveyKind = kRouteKind;
    return s;
}

}  // namespace

// The settings come from a free function because the base needs them before any member of this
// class exists.
frmRoadsectionData::frmRoadsectionData(ui::MdiFrame* frame, QWidget* parent)
    : route::forms::SectionObservationMenu(routeSettings(), frame, parent)
{
}

}  // namespace zv::roadsection
