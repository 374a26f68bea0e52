#pragma once
// The splash window of the main program: the start picture for 50 ticks of a 60 ms
// timer (about three seconds), then it unloads itself.
#include "ui/Form.h"

#include <cstdint>

class QLabel;
class QTimer;

class frmStart : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmStart(QWidget* parent = nullptr);

    QLabel* Pic;
    QTimer* Tim;

    void Tim_Timer();
    int32_t TickCount() const { return TickCount_; }

    static constexpr int Ticks = 50;
    static constexpr int IntervalMs = 60;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void showEvent(QShowEvent* event) override;

private:
    int32_t TickCount_ = 0;
};
