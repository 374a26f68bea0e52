#pragma once
// The observation-data menu of the field-book programs. The field-book path: choose the
// instrument model, import its raw data, show it, convert it into the observation file
// and show that; the hand path: start the hand-typed file anew in the entry window, add
// to it, or show it. Each button marks its panel cyan and first closes the windows an
// earlier button opened. What differs between the programs is in MenuSettings and in the
// two hooks a program's menu gives: the conversion and its hand-entry window.
#include "ui/Form.h"

#include <QPointer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::fieldbook::forms {
class frmHT_Tuusin;
}
namespace zv::route::forms {

class frmRoadsectionDataIn;
class frmRoadsectionDataMak;

class ObservationDataMenu : public ui::Form {
    Q_OBJECT
public:
    struct MenuSettings {
        const char* objectName = "";
        const char* caption = "";
        // Models whose instruments record no data of this kind: left out of the chooser.
        std::vector<std::string> excludedModels;
        int importKind = 0;   // gs().HTDataKind of the import
        // The raw file shown for a model ("" for a model outside the list).
        std::function<std::string(const std::string& model)> rawFile;
        std::string convertedFile;   // written by the conversion
        std::string handFile;        // written by the hand entry
        std::string convertQuestion; // asked before the converted file is lost
        std::string handQuestion;    // asked before the hand-typed file is lost
        std::string questionTitle;
        // Cuts the hand-typed file before its end line, so that an append follows its last
        // block; raises a RuntimeError when the file cannot be read or replaced.
        std::function<void(const std::filesystem::path& file)> cutEndLine;
        // Set as gs().SurveyKind before the conversion and the hand entry open (0: left).
        int surveyKind = 0;
        // Whether a later button closes the hand entry (which then asks its close question).
        bool stepsCloseEntry = true;
        // Whether the entry of a new file waits until it is closed.
        bool modalNewEntry = false;
        // Whether the hand entry of a new file replaces the file before itself, whole, with
        // its first block (HeaderWritten 0): the menu then leaves the file alone, so that an
        // entry closed before a block was written, or a write that failed, keeps it as it was.
        bool entryReplacesFile = false;
        // Reads the hand-typed file as the entry reads it back before an append: a
        // RuntimeError (a line that is not text) is shown and no entry opens, so that a file
        // the entry could only write back changed stays byte for byte.
        std::function<void(const std::filesystem::path& file)> checkHandFile;
    };

    ObservationDataMenu(MenuSettings settings, ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~ObservationDataMenu() override;

    QLabel* Label1;
    QLabel* Label2;
    QComboBox* Combo1;
    ui::Panel* SSPanel[9];   // 1 to 8
    QPushButton* cmdFcDatain;
    QPushButton* cmdDataMi;
    QPushButton* cmdSyubo;
    QPushButton* cmdDataFileMi;
    QPushButton* cmdDataFileIn;
    QPushButton* cmdDataAppend;
    QPushButton* cmdDataFileMi2;
    QPushButton* cmdEnd;

    void Combo1_Click();
    void cmdFcDatain_Click();
    void cmdDataMi_Click();
    void cmdSyubo_Click();
    void cmdDataFileMi_Click();
    void cmdDataFileIn_Click();
    void cmdDataAppend_Click();
    void cmdDataFileMi2_Click();
    void cmdEnd_Click();

    // Panels 1 to 7 get the button face, `panel` turns cyan, and the windows of the
    // earlier step close.
    void MarkPanel(int panel);
    // False, after the model warning, while no instrument model is chosen. The answer
    // does not depend on the stop flag an earlier step may have left.
    bool CheckModel();

    fieldbook::forms::frmHT_Tuusin* importWindow() const;
    site::forms::frmKaniGosa* resultList() const;
    // The hand-entry window while it is open (nullptr otherwise).
    ui::Form* handEntry() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    // False, after the program's own message, when the chosen model cannot be converted.
    virtual bool conversionAllowed() { return true; }
    // Converts the raw field book of gs().HTModel; the surveyor has agreed to lose the
    // old file, which the conversion replaces only with a whole new one.
    virtual void convert() = 0;
    // A new hand-entry window.
    virtual ui::Form* makeEntryWindow(QWidget* parent) = 0;

    // The conversion's list in the result list, captioned with the menu, and the data
    // error box titled `errorTitle` when the conversion stopped.
    void showConversionList(const std::vector<std::string>& lines, bool ok, const std::string& errorMessage,
                            const std::string& errorTitle);

    const MenuSettings& settings() const { return settings_; }

    ui::MdiFrame* frame_;
    QPointer<site::forms::frmKaniGosa> list_;
    QPointer<ui::Form> conversion_;

private:
    void closeSteps(bool withEntry);
    void openEntry();
    bool removeSiteFile(const std::string& name);

    MenuSettings settings_;
    QPointer<fieldbook::forms::frmHT_Tuusin> tuusin_;
    QPointer<ui::Form> entry_;
};

// The menu of the cross-section programs (river or route survey): the conversion is the
// creation dialog that asks for the river or route name, the hand entry the
// cross-section entry window; both take the survey kind the menu sets.
class SectionObservationMenu : public ObservationDataMenu {
    Q_OBJECT
public:
    using ObservationDataMenu::ObservationDataMenu;

    frmRoadsectionDataIn* entryWindow() const;
    frmRoadsectionDataMak* conversionWindow() const;

protected:
    void convert() override;
    ui::Form* makeEntryWindow(QWidget* parent) override;
};

}  // namespace zv::route::forms
