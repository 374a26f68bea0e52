#pragma once
// The header boxes of the hand-entry field books (date, instrument model, serial number,
// observer) stand in ten-column fields of the files they are written to. Enter fits the
// text to ten columns, cut or padded with blanks, and moves the focus to the next control,
// so the box shows what the file will hold.
#include <initializer_list>
#include <utility>

class QComboBox;
class QLineEdit;
class QWidget;

namespace zv::fieldbook::forms {

// Each pair is a box and the control Enter moves to from it.
void fitTenColumnsOnEnter(std::initializer_list<std::pair<QLineEdit*, QWidget*>> boxes);

// The weather and wind boxes of a header with their choices, set to the usual day: "晴",
// "軟風".
void fillWeatherAndWind(QComboBox* weather, QComboBox* wind);

// The weather, wind and pressure-unit boxes of a route header with their choices, set to
// the usual day: "晴", "軟風", mmHg.
void fillConditionBoxes(QComboBox* weather, QComboBox* wind, QComboBox* pressureUnit);

// The entry rule of the weather and wind lists: they take free text, which the
// comma-separated weather line holds in 10 columns each without a comma.
void markWeatherAndWind(QComboBox* weather, QComboBox* wind);

// The entry rule of the weather line of a route header: the weather and wind as above; the
// temperature with its "℃", the pressure with a blank and its unit and the correction
// each fill a 10-character field, so a longer value is refused rather than written cut.
void markConditionBoxes(QComboBox* weather, QComboBox* wind, QLineEdit* temperature, QLineEdit* pressure,
                        QComboBox* pressureUnit, QLineEdit* ppm);

// The entry rule of the route line of a route header: the route name, date, instrument
// model and serial number fill 10-character fields, the observer 10 columns, none of them
// with a comma (the line is comma-separated).
void markRouteLine(QLineEdit* route, QLineEdit* date, QLineEdit* model, QLineEdit* serial, QLineEdit* observer);

}  // namespace zv::fieldbook::forms
