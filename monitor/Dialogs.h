#pragma once
// The monitor's four modal dialogs: which port to open, the line parameters, the display
// settings and the filter texts. Their controls are public so the view's flows (and the
// tests) read and set them directly.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <string>
#include <vector>

namespace zv::sernavisor {

// Qt's Japanese words for the standard dialogs and buttons (the save dialog's 場所, ファイル
//名, 保存), as every program of the suite shows them, whatever the user's language.
// False when the catalogue is not installed (Debian's qt6-translations-l10n).
bool InstallJapaneseDialogs();

// Shows a message with an OK button: text, caption.
using MessageFn = std::function<void(QWidget* parent, const QString& text, const QString& caption)>;

class CPortOpenDialog : public QDialog {
    Q_OBJECT
public:
    explicit CPortOpenDialog(QWidget* parent = nullptr);
    int chosen() const { return chosen_; }
    QComboBox* port; // 1016

private:
    int chosen_ = 0;
};

class CPortSettingsDialog : public QDialog {
    Q_OBJECT
public:
    CPortSettingsDialog(int baud, int byteSize, int parity, int stopBits, QWidget* parent = nullptr);
    int baud() const;
    int byteSize() const;
    int parity() const;
    int stopBits() const;
    QComboBox* baudList;   // 1000
    QComboBox* bitsList;   // 1001
    QComboBox* parityList; // 1002
    QComboBox* stopList;   // 1004
};

class SamplePane;

class CDisplaySettingsDialog : public QDialog {
    Q_OBJECT
public:
    CDisplaySettingsDialog(unsigned textColour, unsigned backColour, const QFont& font, int charCode,
                           bool copyOnSelection, QWidget* parent = nullptr);
    unsigned textColour() const;
    unsigned backColour() const;
    int charCode() const;
    bool fontChosen() const { return fontChosen_; }
    const QFont& chosenFont() const { return font_; }
    // Takes a font as if chosen in the font dialog (whole points).
    void takeFont(const QFont& font);
    // The font chooser; tests replace it.
    std::function<bool(QFont& font, QWidget* parent)> chooseFont;

    QRadioButton* euc;   // 1023
    QRadioButton* sjis;  // 1024
    QRadioButton* autoDetect; // 1025
    QPushButton* fontButton; // 1021
    QLabel* fontLabel;   // 1022
    QLineEdit* rgb[6];   // 1006-1011
    QPushButton* pick[2]; // 1012, 1013 (stay disabled)
    QCheckBox* copyOnSelection; // 1029
    SamplePane* sample;

private:
    void boxChanged(QLineEdit* box);
    int charCode_;
    QFont font_;
    bool fontChosen_ = false;
};

class CFilterDialog : public QDialog {
    Q_OBJECT
public:
    CFilterDialog(int filterMax, bool filtering, const std::vector<std::string>& filters, bool inverse,
                  MessageFn message, QWidget* parent = nullptr);
    std::vector<std::string> filters() const;
    void add();
    void remove();

    QCheckBox* filtering; // 1003
    QCheckBox* inverse;   // 1004
    QLineEdit* text;      // 1005
    QPushButton* addButton;    // 1028
    QPushButton* deleteButton; // 1029
    QListWidget* list;    // 1025

private:
    int filterMax_;
    MessageFn message_;
};

} // namespace zv::sernavisor
