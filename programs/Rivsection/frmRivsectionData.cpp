/*
 * Adapts the shared section observation menu to river work. The class adds no behaviour:
 * riverSettings gathers file names, texts and kind numbers, and the base constructor receives
 * them.
 */
#include "frmRivsectionData.h"

#include "route/bas_RoadsectionDataFile.h"

namespace zv::rivsection {

namespace {

namespace datafile = route::bas_RoadsectionDataFile;

constexpr int kRiverKind = 2;
// The import keeps river cross-section field books as this kind of data.
constexpr int kRiverSectionData = 7;

// A free function, because it runs before the base class is constructed and so cannot use the
// object. The raw file name is a function since it depends on the instrument model, known only
// when the menu asks.
route::forms::ObservationDataMenu::MenuSettings riverSettings()
{
    route::forms::ObservationDataMenu::MenuSettings s;
    s.objectName = "frmRivsectionData";
    s.caption = frmRivsectionData::Caption;
    s.importKind = kRiverSectionData;
    s.rawFile = [](const std::string& model) { return datafile::rawFileName(kRiverKind, model); };
    s.convertedFile = datafile::kRiverFile;
    s.handFile = datafile::kRiverHandFile;
    s.convertQuestion = "今までの 「編集済み」 横断データが失われます。";
    s.handQuestion = "今までの 「手入力」 横断データが失われます。";
    s.questionTitle = "横断データ作成";
    s.cutEndLine = [](const std::filesystem::path& file) { datafile::CutAtEndLine(file); };
    s.surveyKind = kRiverKind;
    return s;
}

}  // namespace

frmRivsectionData::frmRivsectionData(ui::MdiFrame* frame, QWidget* parent)
    : route::forms::SectionObservationMenu(riverSettings(), frame, parent)
{
}

}  // namespace zv::rivsection
