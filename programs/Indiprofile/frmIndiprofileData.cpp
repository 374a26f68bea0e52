#include "frmIndiprofileData.h"

#include "frmIndiprofileDataIn.h"
#include "route/bas_IndiprofileDataFile.h"
#include "route/ProfileFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "ui/DialogService.h"

namespace zv::indiprofile {

namespace {

namespace datafile = route::bas_IndiprofileDataFile;

route::forms::ObservationDataMenu::MenuSettings profileSettings()
{
    route::forms::ObservationDataMenu::MenuSettings s;
    s.objectName = "frmIndiprofileData";
    s.caption = frmIndiprofileData::Caption;
    s.importKind = datafile::kDataKind;
    s.rawFile = [](const std::string& model) { return datafile::rawFileName(model); };
    s.convertedFile = route::kIndiprofileDataFile;
    s.handFile = route::kIndiprofileDataFile;
    s.convertQuestion = "今までの 間接縦断データが失われます。";
    s.handQuestion = "今までの 「編集済み」 間接縦断データが失われます。";
    s.questionTitle = frmIndiprofileData::Caption;
    // The entry takes the end line off as it writes, in the same replacement of the file.
    s.stepsCloseEntry = false;
    s.modalNewEntry = true;
    s.entryReplacesFile = true;
    // The entry writes the file back whole from its lines: one it cannot hold as text
    // (a broken byte, a character without a CP932 form) would go back changed.
    s.checkHandFile = [](const std::filesystem::path& file) { text::readTextLines(file); };
    return s;
}

}  // namespace

frmIndiprofileData::frmIndiprofileData(ui::MdiFrame* frame, QWidget* parent)
    : route::forms::ObservationDataMenu(profileSettings(), frame, parent)
{
}

frmIndiprofileDataIn* frmIndiprofileData::entryWindow() const
{
    return qobject_cast<frmIndiprofileDataIn*>(handEntry());
}

bool frmIndiprofileData::conversionAllowed()
{
    const std::string& model = site::gs().HTModel;
    if (datafile::canConvert(model))
        return true;
    ui::MsgBox(datafile::unsupportedMessage(model), ui::Icon::Exclamation, ui::Buttons::OK, Caption);
    return false;
}

void frmIndiprofileData::convert()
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

ui::Form* frmIndiprofileData::makeEntryWindow(QWidget* parent) { return new frmIndiprofileDataIn(parent); }

}  // namespace zv::indiprofile
