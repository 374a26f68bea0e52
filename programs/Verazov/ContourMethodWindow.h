#pragma once
// The two windows that make contour lines, "等高線の作成  （方眼方式）" (grid method,
// frmContour_1) and "等高線の作成  （三角形方式）" (triangle method, frmContour_2). They share
// their controls and their run: choose the contour interval, the grid spacing or search
// range and the SIMA dialect, load the spot heights and the densified break-line points,
// run the method (lib/contour) and write the result files; "結果表示" opens the view.
#include "contour/ContourGeneration.h"
#include "ui/Form.h"

#include <QPointer>

#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::verazov {

struct VerazovState;

class ContourMethodWindow : public ui::Form {
    Q_OBJECT
public:
    ~ContourMethodWindow() override;

    ui::Panel* SSPanel2;
    QLabel* Label8;
    QLineEdit* txtSagyou;
    QGroupBox* Frame5;
    QRadioButton* Opt10;
    QRadioButton* Opt05;
    QRadioButton* Opt02;
    QRadioButton* Opt01;
    QGroupBox* Frame2;
    QLineEdit* txtPitch;
    QLabel* Label1;
    QGroupBox* Frame3;
    QLabel* lbl_BT;
    QLabel* lbl_ET;
    QGroupBox* Frame4;
    QRadioButton* Option1;   // "Mercury_Win "
    QRadioButton* Option2;   // "その他"
    QPushButton* cmdKeisan;  // "作成開始"
    QPushButton* cmdKekka;   // "結果表示"
    QPushButton* cmdEnd;     // "CAN"

    void txtPitch_LostFocus();
    void Option1_Click();
    void Option2_Click();
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdEND_Click();

    // The contour view opened by "結果表示", while it is open.
    ui::Form* resultView() const;

protected:
    struct Setup {
        const char* name;
        const char* caption;
        int16_t method;
        const char* pitchFrame;    // caption of the frame of txtPitch
        const char* pitchLabel;    // the least value beside it
        const char* pitchDefault;  // its text at load
        double pitchLeast;         // a smaller value becomes this
        const char* pitchLeastText;
    };
    ContourMethodWindow(const Setup& setup, VerazovState& state, ui::MdiFrame* frame, QWidget* parent);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    // The method on the loaded points: interval and txtPitch's value.
    virtual contour::ContourResult generate(const std::vector<contour::HeightPoint>& points, double interval,
                                            double pitch, const contour::ContourProgress& progress) = 0;

private:
    void unloadView();

    Setup setup_;
    VerazovState& state_;
    ui::MdiFrame* frame_;
    QPointer<ui::Form> view_;
};

// The grid method: txtPitch is the grid spacing (at least 0.5 m).
class frmContour_1 : public ContourMethodWindow {
    Q_OBJECT
public:
    frmContour_1(VerazovState& state, ui::MdiFrame* frame, QWidget* parent = nullptr);

protected:
    contour::ContourResult generate(const std::vector<contour::HeightPoint>& points, double interval, double pitch,
                                    const contour::ContourProgress& progress) override;
};

// The triangle method: txtPitch is the half side of the square searched around each point
// (at least 10 m).
class frmContour_2 : public ContourMethodWindow {
    Q_OBJECT
public:
    frmContour_2(VerazovState& state, ui::MdiFrame* frame, QWidget* parent = nullptr);

protected:
    contour::ContourResult generate(const std::vector<contour::HeightPoint>& points, double interval, double pitch,
                                    const contour::ContourProgress& progress) override;
};

}  // namespace zv::verazov
