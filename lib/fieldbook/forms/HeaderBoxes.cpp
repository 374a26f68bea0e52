#include "fieldbook/forms/HeaderBoxes.h"

#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"

#include <QComboBox>
#include <QLineEdit>

#include <string>
#include <vector>

namespace zv::fieldbook::forms {

void fitTenColumnsOnEnter(std::initializer_list<std::pair<QLineEdit*, QWidget*>> boxes)
{
    for (const auto& pair : boxes) {
        QLineEdit* box = pair.first;
        QWidget* next = pair.second;
        ui::onKeyPress(box, [box, next](int& key) {
            if (key != 13)
                return;
            key = 0;
            box->setText(ui::qs(text::fun_Str_Format::Str_Format(box->text().toStdString(), 10, 0)));
            next->setFocus();
        });
    }
}

void fillWeatherAndWind(QComboBox* weather, QComboBox* wind)
{
    static const std::vector<std::string> weathers = {"晴", "晴/曇", "晴/雨", "晴/雪", "曇", "曇/晴", "曇/雨", "曇/雪",
                                                      "雨", "雨/晴", "雨/曇", "雨/雪", "雪", "雪/晴", "雪/曇", "雪/雨"};
    static const std::vector<std::string> winds = {"無風", "軟風", "和風", "疾風", "強風"};
    weather->clear();
    for (const auto& w : weathers)
        weather->addItem(ui::qs(w));
    weather->setEditText("晴");
    wind->clear();
    for (const auto& w : winds)
        wind->addItem(ui::qs(w));
    wind->setEditText("軟風");
}

void fillConditionBoxes(QComboBox* weather, QComboBox* wind, QComboBox* pressureUnit)
{
    fillWeatherAndWind(weather, wind);
    pressureUnit->clear();
    pressureUnit->addItem("mmHg");
    pressureUnit->addItem("hPa");
    pressureUnit->setCurrentIndex(0);
    // The unit box is narrow beside the pressure: "mmHg" reads whole a little below the window's font.
    ui::shrinkFontToFit(pressureUnit);
}

void markWeatherAndWind(QComboBox* weather, QComboBox* wind)
{
    const ui::TextKind tenColumns{.refuseComma = true, .maxBytes = 10};
    ui::textEntry(weather->lineEdit(), "天候", tenColumns);
    ui::textEntry(wind->lineEdit(), "風力", tenColumns);
}

void markConditionBoxes(QComboBox* weather, QComboBox* wind, QLineEdit* temperature, QLineEdit* pressure,
                        QComboBox* pressureUnit, QLineEdit* ppm)
{
    markWeatherAndWind(weather, wind);
    ui::numberEntry(temperature, "温度", {.maxChars = 8});
    // The pressure shares its field with a blank and the unit chosen.
    auto markPressure = [pressure, pressureUnit] {
        ui::numberEntry(pressure, "気圧", {.maxChars = 9 - static_cast<int>(pressureUnit->currentText().size())});
    };
    markPressure();
    QObject::connect(pressureUnit, &QComboBox::currentTextChanged, pressure, markPressure);
    ui::numberEntry(ppm, "気象補正値", {.maxChars = 10});
}

void markRouteLine(QLineEdit* route, QLineEdit* date, QLineEdit* model, QLineEdit* serial, QLineEdit* observer)
{
    const ui::TextKind tenCharacters{.refuseComma = true, .maxChars = 10};
    ui::textEntry(route, "路線名", tenCharacters);
    ui::textEntry(date, "年月日", tenCharacters);
    ui::textEntry(model, "機種", tenCharacters);
    ui::textEntry(serial, "器械番号", tenCharacters);
    ui::textEntry(observer, "観測者", {.refuseComma = true, .maxBytes = 10});
}

}  // namespace zv::fieldbook::forms
