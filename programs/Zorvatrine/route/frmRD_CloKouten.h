#pragma once
// "ｸﾛｿｲﾄﾞ曲線の交点計算": the crossings of a clothoid with a straight line, a circle or a
// second clothoid. The menu picks the kind and opens the calculator with its sketch; the
// calculator takes the elements, "計算開始" computes and lists the crossings in the result
// window beside the sketch. No report, no file.
#include "bas_RD_CloKoutenKeisan.h"
#include "RouteWindows.h"
#include "site/forms/frmKaniGosa.h"
#include "ui/Form.h"

#include <QPointer>

class QProgressBar;

namespace zv::ui {
class MdiFrame;
}

namespace zv::zorvatrine::route {

class frmRD_CloKouten : public zv::ui::Form {
    Q_OBJECT
public:
    using Kind = bas_RD_CloKoutenKeisan::Kind;
    // `frame`: the main frame the result window is shown in; none shows it on its own.
    explicit frmRD_CloKouten(Kind kind, zv::ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmRD_CloKouten() override;

    const Kind kind;
    QRadioButton* Option3;
    QRadioButton* Option6;
    QGroupBox* fraKA1;
    QLineEdit *txtKA1A, *txtKA1X, *txtKA1Y, *txtKA1T, *txtKA1R;
    QLabel *lblKA1A, *lblKA1X, *lblKA1Y, *lblKA1T, *lblKA1R;
    QPushButton* cmdKA1Clear;
    QGroupBox* fraTyoku;   // kind 1: the line through P1 and P2
    QLineEdit *txtTyoX1, *txtTyoY1, *txtTyoX2, *txtTyoY2;
    QPushButton* cmdTyokuClear;
    QGroupBox* fraEn;      // kind 2: the circle
    QLineEdit *txtMX, *txtMY, *txtMR;
    QPushButton* cmdEnClear;
    QGroupBox* fraKA2;     // kind 3: clothoid 2
    QLineEdit *txtKA2A, *txtKA2X, *txtKA2Y, *txtKA2T, *txtKA2R;
    QPushButton* cmdKA2Clear;
    QLabel* lblNone;
    QProgressBar* ProgressBar1;
    QPushButton* cmdKeisan;
    QPushButton* cmdEND;
    int decimals = 3;

    void cmdKeisan_Click();
    void cmdEnd_Click();
    // The result window of the last successful calculation while it is open.
    zv::site::forms::frmKaniGosa* results() const { return list_ && list_->isLoaded() ? list_.data() : nullptr; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void showResults(const std::vector<std::string>& lines);

    zv::ui::MdiFrame* frame_;
    QPointer<zv::site::forms::frmKaniGosa> list_;
};

// The menu "ｸﾛｿｲﾄﾞ曲線の交点計算" with the calculator and the sketch of each kind.
RouteKindMenu* makeCloKoutenMenu(zv::ui::MdiFrame* frame = nullptr);

}  // namespace zv::zorvatrine::route
