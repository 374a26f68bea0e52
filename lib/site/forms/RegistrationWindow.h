#pragma once
// The window kind through which every program registers computed points into the point
// file: a line saying what is to be registered ("計 算 点 は n 点"), how far the point file
// is filled ("座標ファイルは n 番まで登録済み"), the start number "登録は [n] 番から行う"
// (the next free number proposed, selected when the box takes the focus, Enter moving on
// to the register button), and the register and cancel buttons. Each program places these
// parts where its own window has them and adds its own controls around them; reading the
// point file's last number again, the start-number boxes and the closing message are the
// same everywhere, so they live here once.
#include "ui/Form.h"
#include "ui/Twips.h"

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::site::forms {

class RegistrationWindow : public ui::Form {
    Q_OBJECT
public:
    QLabel* Label1 = nullptr;      // what is to be registered
    QLabel* Label2 = nullptr;      // how far the point file is filled
    QLineEdit* Text1 = nullptr;    // the start number
    QPushButton* cmdOK = nullptr;  // registers (the end of the Enter chain)
    QPushButton* cmdCAN = nullptr;

    virtual void cmdOK_Click() = 0;
    virtual void cmdCAN_Click();

protected:
    RegistrationWindow(const char* name, QWidget* parent);

    // Where a window has the start row "登録は [Text1] 番から行う": in the form itself or in a
    // frame of it, with the names its two labels carry.
    struct StartRow {
        QWidget* in = nullptr;
        ui::Twips label, box, after;
        const char* labelName = "Label3";
        const char* afterName = "Label4";
        Qt::Alignment alignment = Qt::AlignCenter;
        int maxLength = 6;
        // The box selects its text when it takes the focus and Enter moves on to the register
        // button; a window whose Enter chain runs through further fields first says false.
        bool chained = true;
    };
    // The two lines of counts, in the fore colour `bgr` unless it is negative.
    void makeCountLabels(QWidget* in, const ui::Twips& first, const ui::Twips& second, int64_t bgr = -1);
    void makeStartRow(const StartRow& row);
    // The register and cancel buttons; Enter in a chained start number moves to the register one.
    void makeButtons(const ui::Twips& ok, const ui::Twips& cancel, const char* okName = "cmdOK",
                     const char* okCaption = "ＯＫ", const char* cancelCaption = "ＣＡＮ");

    // The point file's last number, read again now: another program of the site may have
    // registered points since this window opened. Throws when the point file cannot be read.
    int32_t readLastNumber();
    // "座標ファイルは n 番まで登録済み" for the last number read.
    void showFilled();
    // The next free number in the start box.
    void proposeStart();
    // The start number as typed (the entry rule has already taken it as a whole number).
    int64_t typedStart() const;

    // Refuses the start number with `text` in a box titled `title` and puts the user back in
    // the start box; returns false for the caller to return with.
    bool refuseStart(const std::string& text, const char* title);
    // A start beyond the last usable number: "登録可能点番 = n 番までです。…".
    bool refuseStartBeyondFile();
    // A start whose points would run past the last usable number, in the adjustments' words:
    // "登録範囲を超えています。…", closed by `ending` as the program's window words it; the
    // next free number is proposed again.
    bool refuseStartOutOfRange(const std::string& ending);
    // Asks whether to register although `count` points from `start` do not all fit, when they
    // do not; `ending` closes the question as the program's window words it. A "no" proposes
    // the next free number again (read anew) and returns false.
    bool fitOrAccepted(int64_t start, int64_t count, const std::string& ending);
    // "n 番まで書き込まれました。"
    void reportWritten(int64_t last);

private:
    bool chained_ = true;
};

}  // namespace zv::site::forms
