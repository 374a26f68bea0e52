#pragma once
// The base of the calculation windows of the preparation program: a form whose controls,
// named from the shared vocabulary (CalcFields.h), are found by their names, so that the
// pick routing, the calculations and the registration reach every window alike. A window
// derived from it only makes its controls under those names.
#include "CalcFields.h"
#include "ui/Form.h"

#include <QWidget>

namespace zv::prepcalc {

struct PrepcalcState;

class CalcWindow : public ui::Form, public CalcFields {
    Q_OBJECT
public:
    CalcWindow(PrepcalcState& state, QWidget* parent = nullptr);

    PrepcalcState& state() const { return state_; }

    bool has(std::string_view name) const override;
    std::string text(std::string_view name) const override;
    void setText(std::string_view name, std::string_view text) override;
    bool isChecked(std::string_view name) const override;
    void setFocusTo(std::string_view name) override;
    void clearList(std::string_view name) override;
    void addListItem(std::string_view name, std::string_view line) override;
    void setVisible(std::string_view name, bool visible) override;
    void setForeColor(std::string_view name, uint32_t bgr) override;
    void offerResult(bool offered) override { resultOffered_ = offered; }
    bool resultOffered() const { return resultOffered_; }
    using QWidget::setVisible;

signals:
    // Points were written to the point file (its last number may have risen).
    void registered();

protected:
    QWidget* control(std::string_view name) const;

private:
    PrepcalcState& state_;
    bool resultOffered_ = false;
};

}  // namespace zv::prepcalc
