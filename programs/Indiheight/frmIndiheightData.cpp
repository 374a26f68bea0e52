#include "frmIndiheightData.h"

#include "bas_IndiheightDataFile.h"
#include "frmIndiheightDataIn.h"
#include "IndiheightDataFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "ui/DialogService.h"

namespace zv::indiheight {

namespace {

namespace datafile = bas_IndiheightDataFile;

route::forms::ObservationDataMenu::MenuSettings levellingSettings()
{
    route::forms::ObservationDataMenu::MenuSettings s;
    s.objectName = "frmIndiheightData";
    s.caption = frmIndiheightData::Caption;
    // The Geodimeter 600 records no indirect levelling data.
    s.excludedModels = {"ｼﾞｵｼﾞﾒｰﾀｰ 600"};
    s.importKind = datafile::kDataKind;
    s.rawFile = [](const std::string& model) { return datafile::rawFileName(model); };
    s.convertedFile = kDataFile;
    s.handFile = kDataFile;
    s.convertQuestion = "今までの 間接水準データが失われます。";
    s.handQuestion = "今までの 「編集済み」 間接水準データが失われます。";
    s.questionTitle = frmIndiheightData::Caption;
    // The entry takes the end line off as it writes, in the same replacement of the file,
    // and the first route of a new file replaces the file before.
    s.stepsCloseEntry = false;
    s.modalNewEntry = true;
    s.entryReplacesFile = true;
    // The entry writes the file back whole from its lines: one it cannot hold as text
    // (a broken byte, a character without a CP932 form) would go back changed.
    s.checkHandFile = [](const std::filesystem::path& file) { text::readTextLines(file); };
    return s;
}

}  // namespace

frmIndiheightData::frmIndiheightData(ui::MdiFrame* frame, QWidget* parent)
    : route::forms::ObservationDataMenu(levellingSettings(), frame, parent)
{
}

frmIndiheightDataIn* frmIndiheightData::entryWindow() const { return qobject_cast<frmIndiheightDataIn*>(handEntry()); }

bool frmIndiheightData::conversionAllowed()
{
    const std::string& model = site::gs().HTModel;
    if (datafile::canConvert(model))
        return true;
    ui::MsgBox(datafile::unsupportedMessage(model), ui::Icon::Exclamation, ui::Buttons::OK, Caption);
    return false;
}

void frmIndiheightData::convert()
{
    const auto& g = site::gs();
    datafile::ConversionResult result;
    try {
        result = datafile::ConvertFieldBook(g.GenbaFolder, g.HTModel, g.WorkName);
    } catch (const text::RuntimeError& e) {
        // The observation file could not be written.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    showConversionList(result.listLines, result.ok, result.errorMessage, datafile::kErrorTitle);
}

ui::Form* frmIndiheightData::makeEntryWindow(QWidget* parent) { return new frmIndiheightDataIn(parent); }

}  // namespace zv::indiheight
