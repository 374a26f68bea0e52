#pragma once
// The Japanese era of report dates: the era name and the year offset (era year =
// western year - offset), shown against the current year and kept in S_Wareki.sav.
#include "ui/Form.h"

#include <cstdint>
#include <string>

class QLineEdit;
class QPushButton;

namespace zv::site::forms {

class frmS_Wareki : public ui::Form {
    Q_OBJECT
public:
    explicit frmS_Wareki(QWidget* parent = nullptr);

    QLineEdit* txtyyyy;
    QLineEdit* txtNensa;
    QLineEdit* txtNengou;
    QLineEdit* txtWareki;
    QPushButton* cmdEnd;

    void txtNensa_LostFocus();
    void cmdEnd_Click();

    // The era year of the year shown, as txtWareki shows it.
    std::string eraYear() const;

protected:
    void Form_Load() override;

private:
    std::string Nengou;
    int16_t Nensa = 0;
};

}  // namespace zv::site::forms
