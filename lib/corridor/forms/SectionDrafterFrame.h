#pragma once
// The frame of the section drawing programs (river cross-sections, longitudinal profiles,
// route cross-sections): at start the settings check, the current site and the caption
// "<title>  <site folder>"; then the program's result file must exist in the site folder,
// else a box says which survey to run first and the program ends. Its one toolbar
// button opens the section graphics window beside the program's main window.
#include "ui/MdiFrame.h"

#include <QPointer>

#include <cstdint>
#include <functional>

class QAction;

namespace zv::ui {
class Form;
}

namespace zv::corridor::forms {

class frmGR_Oudan;

struct SectionDrafterTexts {
    const char* frameName;    // object name: "MDISectdrafter"
    const char* title;        // "横断ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換"
    const char* resultFile;   // "RoadsectionKekka.sav"
    const char* missing1;     // "横断結果File がありません。"
    const char* missing2;     // "「横断測量」 からやり直してください。"
    const char* boxTitle;     // "横断データ → DXFファイル変換"
    int16_t surveyKind, viewKind;   // what the graphics window shows
    // Set the kinds once at start, before the main window shows (the route cross-section
    // program), rather than at each toolbar click.
    bool kindsAtStart;
};

class SectionDrafterFrame : public ui::MdiFrame {
    Q_OBJECT
public:
    using MainWindowMaker = std::function<ui::Form*(SectionDrafterFrame*)>;
    SectionDrafterFrame(const SectionDrafterTexts& texts, MainWindowMaker makeMain, QWidget* parent = nullptr);

    QAction* Toolbar1;   // "断面グラフィックス"

    void Toolbar1_ButtonClick();

    ui::Form* mainWindow() const;
    frmGR_Oudan* graphicsWindow() const;

protected:
    void MDIForm_Load() override;

private:
    SectionDrafterTexts texts_;
    MainWindowMaker makeMain_;
    QPointer<ui::Form> main_;
    QPointer<frmGR_Oudan> graphics_;
};

}  // namespace zv::corridor::forms
